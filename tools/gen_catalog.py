#!/usr/bin/env python3
"""Writes the table catalogue, the record classes and what else follows from the table list.

    python3 tools/gen_catalog.py           write the generated files
    python3 tools/gen_catalog.py --check   exit 1 when one is out of date

records/tables.json lists the 234 tables of an account set in dispatch order
(names compared without regard to case): name, code, record class, folder of
the class under records/, "doc" (what a row is, the comment of the class),
columns with type, width (a column without a width is not tested) and an
optional "note" (the comment of the member), primary key, second key,
short-name key, and the tables' departures:

- "family": F         the tables of one family share the record base F,
                      written from the columns that all of them have: code
                      that serves each of them alike takes a F<Rec>;
- "base": true        the change broadcast passes the table's changes on and
                      the login push sends its rows, in list order;
- "seek_key": false   the record class has no SeekKey;
- "cache": "query"    the table cache keeps no table recordset of the table and
                      finds its row by a query on its first column;
- "cache": "none"     the table cache has no save of the table (the other
                      tables take a table recordset per index in the cache);
- "notice": {"to": "receivers"}
                      an office notice that the change broadcast passes on to
                      the clients its ReceiverCompCode, ReceiverDepCode or
                      ReceiverID names;
- "notice": {"to": "department", "column": C}
                      an office notice that goes to the department in column C,
                      or with "all" there to every client of its CompCode;
- "fill_percent": N   on PostgreSQL the table is created with its pages filled
                      to N percent (10 to 100) by inserts: a table whose rows
                      are updated in place then finds room for a row's new
                      version on its page, and the update writes no index
                      entry (the balances, rewritten by every posting and
                      period command);
- "emptied_when_missing": [column, ...]
                      texts that a DAO load empties when the result set lacks
                      them, where every other missing column keeps its value.

Written from the list, each file with the banner below:

- records/CatalogData.cpp: the catalogue entries with their columns, keys and
  departures, and the index of the entries by code and by name;
- records/RecordFlags.h: the record classes without SeekKey, for the compiler;
- records/RecordClasses.h: the headers of all record classes;
- records/BuiltRecords.cpp: every record class in catalogue order;
- records/<folder>/<record class>.h: the class, one member per column in
  column order, named as the column (text std::string, integer int32_t,
  double double, flag unsigned char);
- records/<folder>/<family>.h: the shared base of a family;
- records/<folder>/Layouts.cpp: the binding of every class of the folder
  to its columns.

A table or a column is added by its entry in the list and a run of this
program. A list that would not give valid classes is refused with a message
naming the table and the column: an unknown type, a name that is no C++
identifier or that a record already has from its message header, a width on
a number. A generated file under records/<folder>/ that the list no longer gives (a
table taken out) is removed; --check names it.
"""
import json
import keyword
import pathlib
import re
import subprocess
import sys
import textwrap

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE_LIST = ROOT / "records" / "tables.json"
TABLE_COUNT = 234
HEADER = "// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file."

TYPES = {"text": "ColumnType::Text", "integer": "ColumnType::Long", "double": "ColumnType::Double",
         "flag": "ColumnType::Bool"}
MEMBER_TYPES = {"text": ("std::string", ""), "integer": ("int32_t", " = 0"), "double": ("double", " = 0"),
                "flag": ("unsigned char", " = 0")}
CACHE_FORMS = {"query": "CacheForm::kQuery", "none": "CacheForm::kNone"}
TABLE_FIELDS = {"name", "code", "record_class", "folder", "doc", "family", "columns", "primary_key", "second_key",
                "short_name_key", "base", "seek_key", "notice", "emptied_when_missing", "cache",
                "fill_percent"}
COLUMN_FIELDS = {"name", "type", "width", "note"}
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*$")
FOLDER = re.compile(r"[a-z][a-z0-9_]*$")
# The fields that every record has from its message header (msg/MsgHeader.h):
# a column of one of these names would hide it.
HEADER_FIELDS = {"entdate", "logid", "src", "dest", "sockettype", "msgseqno", "msgtype", "msgcode", "sendto",
                 "sendroute", "recvfrom", "recvroute", "rexmit", "reject", "logtime", "size", "socketmsg"}
# Names that the record pattern gives every class.
PATTERN_NAMES = {"Layout", "CheckLengths", "Pack", "Unpack", "PackText", "LoadValues", "BuildInsertSql",
                 "BuildUpdateSql", "kHasSeekKey", "CRecord", "CMsgHeader"}
LAYOUTS_FILE = "Layouts.cpp"
NOTICE_COLUMNS = {"receivers": ["ReceiverCompCode", "ReceiverDepCode", "ReceiverID"], "department": ["CompCode"]}
NOTICE_ADDRESSING = {None: "NoticeAddressing::kNone", "receivers": "NoticeAddressing::kReceivers",
                     "department": "NoticeAddressing::kDepartment"}


def fail(message):
    sys.exit("tables.json: " + message)


def is_identifier(text):
    return isinstance(text, str) and IDENTIFIER.match(text) is not None and not keyword.iskeyword(text) \
        and text not in CPP_KEYWORDS


# C++ keywords that are not Python's (Python's own are refused through keyword).
CPP_KEYWORDS = {"alignas", "alignof", "asm", "auto", "bool", "case", "catch", "char", "char8_t", "char16_t",
                "char32_t", "const", "consteval", "constexpr", "constinit", "const_cast", "continue",
                "co_await", "co_return", "co_yield", "decltype", "default", "delete", "do", "double",
                "dynamic_cast", "enum", "explicit", "export", "extern", "float", "friend", "goto", "inline", "int",
                "long", "mutable", "namespace", "new", "noexcept", "operator", "private", "protected", "public",
                "register", "reinterpret_cast", "requires", "short", "signed", "sizeof", "static",
                "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
                "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
                "wchar_t", "bitand", "bitor", "compl", "not_eq", "or_eq", "xor", "xor_eq", "and_eq"}


def is_comment_text(text):
    return isinstance(text, str) and text.strip() != "" and not any(ord(ch) < 0x20 for ch in text)


def check_names(table):
    name = table.get("name", "?")
    for field in ("name", "record_class"):
        if not is_identifier(table.get(field)):
            fail("%s: %s %r is no C++ name" % (name, field, table.get(field)))
    if not isinstance(table.get("folder"), str) or not FOLDER.match(table["folder"]):
        fail("%s: folder %r must be a lower-case folder name" % (name, table.get("folder")))
    if "family" in table and (not is_identifier(table["family"]) or table["family"] == table["record_class"]):
        fail("%s: family %r is no C++ name of its own" % (name, table["family"]))
    if not is_comment_text(table.get("doc")):
        fail("%s: doc must be one line of text saying what a row is" % name)
    if not isinstance(table.get("code"), str) or not re.match(r"[0-9A-Z]+$", table["code"]):
        fail("%s: code %r must be digits and capitals" % (name, table.get("code")))


def check_column(name, c):
    column = c.get("name") if isinstance(c, dict) else None
    where = "%s.%s" % (name, column)
    if not isinstance(c, dict) or set(c) - COLUMN_FIELDS:
        fail("%s: a column has the fields name, type, width and note only" % where)
    if not is_identifier(column) or column in PATTERN_NAMES:
        fail("%s: the column name is no C++ name that a record member can take" % where)
    if column in HEADER_FIELDS:
        fail("%s: the column name is a field of the message header, which every record has" % where)
    if c.get("type") not in TYPES:
        fail("%s: unknown type %r (one of %s)" % (where, c.get("type"), ", ".join(sorted(TYPES))))
    if "width" in c and (c["type"] != "text" or not isinstance(c["width"], int) or isinstance(c["width"], bool)
                         or c["width"] <= 0):
        fail("%s: only a text has a width, a whole number above 0" % where)
    if "note" in c and not is_comment_text(c["note"]):
        fail("%s: a note is one line of text" % where)


def check_table(table):
    name = table.get("name", "?")
    unknown = set(table) - TABLE_FIELDS
    if unknown:
        fail("%s: unknown fields %s" % (name, sorted(unknown)))
    check_names(table)
    if not isinstance(table.get("columns"), list) or not table["columns"]:
        fail("%s: no columns" % name)
    for c in table["columns"]:
        check_column(name, c)
        if c["name"] in (table["record_class"], table.get("family")):
            fail("%s.%s: a member cannot take the name of its class" % (name, c["name"]))
    columns = {}
    for c in table["columns"]:
        if c["name"] in columns:
            fail("%s.%s: the column is listed twice" % (name, c["name"]))
        columns[c["name"]] = c
    if not table["primary_key"]:
        fail("%s: no primary key" % name)
    for kind in ("primary_key", "second_key", "short_name_key", "emptied_when_missing"):
        missing = [k for k in table.get(kind, []) if k not in columns]
        if missing:
            fail("%s: %s names %s, which are not columns" % (name, kind, missing))
    for flag in ("base", "seek_key"):
        if not isinstance(table.get(flag, False), bool):
            fail("%s: %s must be true or false" % (name, flag))
    if "cache" in table and table["cache"] not in CACHE_FORMS:
        fail("%s: cache must be \"query\" or \"none\"" % name)
    fill = table.get("fill_percent", 100)
    if not isinstance(fill, int) or isinstance(fill, bool) or not 10 <= fill <= 100:
        fail("%s: fill_percent must be a whole number from 10 to 100" % name)
    check_notice(table, columns)
    for column in table.get("emptied_when_missing", []):
        if columns[column]["type"] != "text":
            fail("%s.%s: only a text can be emptied by a load" % (name, column))


def check_notice(table, columns):
    notice = table.get("notice")
    if notice is None:
        return
    name = table["name"]
    to = notice.get("to") if isinstance(notice, dict) else None
    if to not in NOTICE_COLUMNS or set(notice) - {"to", "column"}:
        fail("%s: notice must be {\"to\": \"receivers\"} or {\"to\": \"department\", \"column\": C}" % name)
    if (to == "department") != ("column" in notice):
        fail("%s: a department notice, and only it, names its department column" % name)
    for column in NOTICE_COLUMNS[to] + ([notice["column"]] if "column" in notice else []):
        if columns.get(column, {}).get("type") != "text":
            fail("%s: a notice is addressed by the text column %s" % (name, column))


def load_tables():
    tables = json.loads(TABLE_LIST.read_text(encoding="utf-8"))
    if len(tables) != TABLE_COUNT:
        fail("expected %d tables, got %d" % (TABLE_COUNT, len(tables)))
    for table in tables:
        check_table(table)
    names = [t["name"] for t in tables]
    if names != sorted(names, key=str.lower):
        fail("the tables must stand in dispatch order (names without regard to case)")
    for field in ("name", "code", "record_class"):
        values = [t[field] for t in tables]
        twice = sorted({v for v in values if values.count(v) > 1})
        if twice:
            fail("%s given to more than one table: %s" % (field, twice))
    return tables


def c_names(names):
    return "{" + ", ".join('"%s"' % n for n in names) + "}"


def column_line(column, table):
    key = table["primary_key"]
    key_part = key.index(column["name"]) + 1 if column["name"] in key else 0
    emptied = "true" if column["name"] in table.get("emptied_when_missing", []) else "false"
    return '    {"%s", %s, %d, %d, %s},' % (column["name"], TYPES[column["type"]], column.get("width", 0), key_part,
                                            emptied)


def entry_line(table):
    ident = table["name"]
    second = "k%sSecond" % ident if table.get("second_key") else "{}"
    short = "k%sShort" % ident if table.get("short_name_key") else "{}"
    notice = table.get("notice", {})
    department = '"%s"' % notice["column"] if "column" in notice else "nullptr"
    cache = CACHE_FORMS.get(table.get("cache"), "CacheForm::kSeek")
    tail = ", %s, %d" % (cache, table["fill_percent"]) if "fill_percent" in table else (
        ", " + cache if "cache" in table else "")
    flags = "{%s, %s, %s, %s%s}" % ("true" if table.get("base") else "false",
                                    "false" if table.get("seek_key") is False else "true",
                                    NOTICE_ADDRESSING[notice.get("to")], department, tail)
    return '    {"%s", "%s", "%s", "%s", k%sColumns, %s, %s, %s},' % (
        table["name"], table["code"], table["record_class"], table["folder"], ident, second, short, flags)


def index_lines(name, tables, field):
    # Byte order, as std::string_view compares: the lookups search it by halves.
    order = sorted(range(len(tables)), key=lambda i: tables[i][field].encode("utf-8"))
    lines = ["const std::uint16_t %s[kCatalogTableCount] = {" % name]
    for start in range(0, len(order), 16):
        lines.append("    " + ", ".join(str(i) for i in order[start:start + 16]) + ",")
    return lines + ["};"]


def catalog_source(tables):
    out = [HEADER, '#include "records/Catalog.h"', "", "namespace {", ""]
    for t in tables:
        ident = t["name"]
        out.append("constexpr TableColumn k%sColumns[] = {" % ident)
        out.extend(column_line(c, t) for c in t["columns"])
        out.append("};")
        for kind, names in (("Second", t.get("second_key")), ("Short", t.get("short_name_key"))):
            if names:
                out.append("constexpr const char* k%s%s[] = %s;" % (ident, kind, c_names(names)))
        out.append("")
    out += ["}  // namespace", "", "const TableEntry kCatalogTables[kCatalogTableCount] = {"]
    out.extend(entry_line(t) for t in tables)
    out += ["};", ""]
    out += ["// The positions of the entries in kCatalogTables ordered by code, then by name."]
    out += index_lines("kCatalogByCode", tables, "code") + [""]
    out += index_lines("kCatalogByName", tables, "name")
    return out


def flags_header(tables):
    out = ["#pragma once", HEADER,
           "// The record classes without SeekKey: CRecord<Rec>::kHasSeekKey reads this.", "",
           "template <class Rec>", "inline constexpr bool kRecordHasSeekKey = true;", ""]
    for t in tables:
        if t.get("seek_key") is False:
            out.append("class %s;" % t["record_class"])
            out.append("template <>")
            out.append("inline constexpr bool kRecordHasSeekKey<%s> = false;" % t["record_class"])
    return out


def classes_header(tables):
    out = ["#pragma once", HEADER, "// Every record class.", ""]
    out.extend('#include "records/%s/%s.h"' % (t["folder"], t["record_class"]) for t in tables)
    return out


def built_source(tables):
    out = [HEADER, '#include "records/BuiltRecords.h"', "", '#include "records/RecordClasses.h"', "",
           "std::span<const BuiltRecord> BuiltRecords() {", "  static const BuiltRecord kBuilt[] = {"]
    out.extend('      {"%s", &%s::Layout, &NewRecord<%s>},' % (t["name"], t["record_class"], t["record_class"])
               for t in tables)
    out += ["  };", "  return kBuilt;", "}"]
    return out


def comment_lines(text, indent=""):
    return [indent + "// " + line for line in textwrap.wrap(text, 110 - len(indent) - 3, break_on_hyphens=False)]


def member_line(column):
    member_type, initial = MEMBER_TYPES[column["type"]]
    line = "  %s %s%s;" % (member_type, column["name"], initial)
    return line + ("  // " + column["note"] if "note" in column else "")


def families(tables):
    """Each family's tables and the columns that all of them share, in the first table's order."""
    found = {}
    for t in tables:
        if "family" in t:
            found.setdefault(t["family"], []).append(t)
    shared = {}
    for family, members in found.items():
        first = members[0]
        if any(m["folder"] != first["folder"] for m in members):
            fail("%s: the tables of family %s stand in one folder" % (first["name"], family))
        types = [{c["name"]: c["type"] for c in m["columns"]} for m in members]
        columns = [c for c in first["columns"] if all(kind.get(c["name"]) == c["type"] for kind in types)]
        if not columns:
            fail("%s: the tables of family %s share no column" % (first["name"], family))
        shared[family] = (members, columns)
    return shared


def record_header(table, shared):
    cls = table["record_class"]
    family = table.get("family")
    own = table["columns"]
    if family:
        names = {c["name"] for c in shared[family][1]}
        own = [c for c in table["columns"] if c["name"] not in names]
        include, base = "records/%s/%s.h" % (table["folder"], family), "%s<%s>" % (family, cls)
    else:
        include, base = "records/RecordPattern.h", "CRecord<%s>" % cls
    out = ["#pragma once", HEADER]
    out += comment_lines(table["doc"]) + ['// Table %s, code "%s".' % (table["name"], table["code"])]
    out += ["#include <cstdint>", "#include <string>", "", '#include "%s"' % include, "",
            "class %s : public %s {" % (cls, base), " public:", "  static const RecordLayout& Layout();"]
    if own:
        out.append("")
    return out + [member_line(c) for c in own] + ["};"]


def family_header(family, members, columns):
    names = ", ".join(m["name"] for m in members)
    out = ["#pragma once", HEADER]
    out += comment_lines("The columns that the tables %s share, as the base of their record classes, so that "
                         "code serves all of them through %s<Rec>; each class adds the columns of its own table."
                         % (names, family))
    out += ["#include <cstdint>", "#include <string>", "", '#include "records/RecordPattern.h"', "",
            "template <class Rec>", "class %s : public CRecord<Rec> {" % family, " public:"]
    out += [member_line(c) for c in columns]
    return out + ["", " protected:", "  // Only as the base of its record classes.", "  %s() = default;" % family,
                  "};"]


def layouts_source(folder, tables):
    out = [HEADER, "// The binding of each record class of records/%s/ to its table's columns." % folder, ""]
    out += ['#include "records/%s/%s.h"' % (folder, t["record_class"]) for t in tables]
    for t in tables:
        out += ["", "const RecordLayout& %s::Layout() {" % t["record_class"], "  using R = %s;" % t["record_class"],
                '  static const RecordLayout layout("%s", {' % t["name"]]
        out += ['      {&R::%s, "%s"},' % (c["name"], c["name"]) for c in t["columns"]]
        out += ["  });", "  return layout;", "}"]
    return out


def record_files(tables):
    files = {}
    shared = families(tables)
    for family, (members, columns) in shared.items():
        files["records/%s/%s.h" % (members[0]["folder"], family)] = family_header(family, members, columns)
    folders = {}
    for t in tables:
        files["records/%s/%s.h" % (t["folder"], t["record_class"])] = record_header(t, shared)
        folders.setdefault(t["folder"], []).append(t)
    for folder, members in folders.items():
        files["records/%s/%s" % (folder, LAYOUTS_FILE)] = layouts_source(folder, members)
    return files


def generated_files(tables):
    files = {
        "records/CatalogData.cpp": catalog_source(tables),
        "records/RecordFlags.h": flags_header(tables),
        "records/RecordClasses.h": classes_header(tables),
        "records/BuiltRecords.cpp": built_source(tables),
    }
    files.update(record_files(tables))
    return {path: laid_out(path, "\n".join(lines) + "\n") for path, lines in files.items()}


def laid_out(path, text):
    """The text as .clang-format lays out the rest of the tree, so that the
    generated files pass the same layout check as the hand-written ones."""
    done = subprocess.run(["clang-format", "--assume-filename=" + str(ROOT / path)], input=text, cwd=ROOT,
                          capture_output=True, text=True, encoding="utf-8", check=False)
    if done.returncode != 0:
        sys.exit("clang-format failed on %s: %s" % (path, done.stderr.strip()))
    return done.stdout


def leftover_files(files):
    """Generated files under records/<folder>/ that the list no longer gives."""
    left = []
    for path in sorted((ROOT / "records").glob("*/*")):
        relative = path.relative_to(ROOT).as_posix()
        if relative not in files and path.suffix in (".h", ".cpp") and is_generated(path):
            left.append(relative)
    return left


def is_generated(path):
    return HEADER in path.read_text(encoding="utf-8").split("\n", 3)[:3]


def stale_files(files):
    stale = []
    for path, text in files.items():
        target = ROOT / path
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            stale.append(path)
    return stale


def main(args):
    if args not in ([], ["--check"]):
        sys.exit(__doc__)
    tables = load_tables()
    files = generated_files(tables)
    if args == ["--check"]:
        stale = stale_files(files) + leftover_files(files)
        if stale:
            sys.exit("out of date, run python3 tools/gen_catalog.py: " + ", ".join(stale))
        print("generated files agree with records/tables.json")
        return
    for path in leftover_files(files):
        (ROOT / path).unlink()
    for path, text in files.items():
        target = ROOT / path
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            target.write_text(text, encoding="utf-8")
    print("catalogue and record classes: %d tables written" % len(tables))


if __name__ == "__main__":
    main(sys.argv[1:])
