#!/usr/bin/env python3
"""Writes the table catalogue and what else follows from the table list.

    python3 tools/gen_catalog.py                       write the generated files
    python3 tools/gen_catalog.py --check               exit 1 when one is out of date
    python3 tools/gen_catalog.py --new-record TABLE ... also write new record classes

records/tables.json lists the 234 tables of an account set in dispatch order
(names compared without regard to case): name, code, record class, folder of
the class under records/, columns with type and width (a column without a
width is not tested), primary key, second key, short-name key, and the tables'
departures:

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
- "emptied_when_missing": [column, ...]
                      texts that a DAO load empties when the result set lacks
                      them, where every other missing column keeps its value.

Written from the list:

- records/CatalogData.cpp: the catalogue entries with their columns, keys and
  departures, and the index of the entries by code and by name;
- records/RecordFlags.h: the record classes without SeekKey, for the compiler;
- records/RecordClasses.h: the headers of all record classes;
- records/BuiltRecords.cpp: every record class in catalogue order.

Every record class must exist as records/<folder>/<record class>.h; its binding
list is checked against its catalogue entry when its layout is first built.
--new-record writes the file pair of a record class that does not exist yet
(members and binding list from the list's columns).
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE_LIST = ROOT / "records" / "tables.json"
TABLE_COUNT = 234
HEADER = "// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file."

TYPES = {"text": "ColumnType::Text", "integer": "ColumnType::Long", "double": "ColumnType::Double",
         "flag": "ColumnType::Bool"}
MEMBER_TYPES = {"text": ("std::string", ""), "integer": ("int32_t", " = 0"), "double": ("double", " = 0"),
                "flag": ("unsigned char", " = 0")}
CACHE_FORMS = {"query": "CacheForm::kQuery", "none": "CacheForm::kNone"}
TABLE_FIELDS = {"name", "code", "record_class", "folder", "columns", "primary_key", "second_key",
                "short_name_key", "base", "seek_key", "notice", "emptied_when_missing", "cache"}
NOTICE_COLUMNS = {"receivers": ["ReceiverCompCode", "ReceiverDepCode", "ReceiverID"], "department": ["CompCode"]}
NOTICE_ADDRESSING = {None: "NoticeAddressing::kNone", "receivers": "NoticeAddressing::kReceivers",
                     "department": "NoticeAddressing::kDepartment"}


def fail(message):
    sys.exit("tables.json: " + message)


def check_table(table):
    name = table.get("name", "?")
    unknown = set(table) - TABLE_FIELDS
    if unknown:
        fail("%s: unknown fields %s" % (name, sorted(unknown)))
    columns = {c["name"]: c for c in table["columns"]}
    if len(columns) != len(table["columns"]):
        fail("%s: a column is listed twice" % name)
    for c in table["columns"]:
        if c["type"] not in TYPES:
            fail("%s.%s: unknown type %s" % (name, c["name"], c["type"]))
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
    flags = "{%s, %s, %s, %s%s}" % ("true" if table.get("base") else "false",
                                    "false" if table.get("seek_key") is False else "true",
                                    NOTICE_ADDRESSING[notice.get("to")], department,
                                    ", " + CACHE_FORMS[table["cache"]] if "cache" in table else "")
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


def generated_files(tables):
    missing = [t["record_class"] for t in tables
               if not (ROOT / "records" / t["folder"] / (t["record_class"] + ".h")).exists()]
    if missing:
        sys.exit("record classes missing (see --new-record): %s" % ", ".join(missing))
    files = {
        "records/CatalogData.cpp": catalog_source(tables),
        "records/RecordFlags.h": flags_header(tables),
        "records/RecordClasses.h": classes_header(tables),
        "records/BuiltRecords.cpp": built_source(tables),
    }
    return {path: "\n".join(lines) + "\n" for path, lines in files.items()}


def write_new_record(table):
    folder = ROOT / "records" / table["folder"]
    cls = table["record_class"]
    if (folder / (cls + ".h")).exists():
        sys.exit("%s exists already" % cls)
    folder.mkdir(parents=True, exist_ok=True)
    members = ["  %s %s%s;" % (MEMBER_TYPES[c["type"]][0], c["name"], MEMBER_TYPES[c["type"]][1])
               for c in table["columns"]]
    header = ["#pragma once", '// One row of table %s (code "%s").' % (table["name"], table["code"]),
              "#include <cstdint>", "#include <string>", "", '#include "records/RecordPattern.h"', "",
              "class %s : public CRecord<%s> {" % (cls, cls), " public:",
              "  static const RecordLayout& Layout();", ""] + members + ["};"]
    bindings = ['      {&R::%s, "%s"},' % (c["name"], c["name"]) for c in table["columns"]]
    source = ['#include "records/%s/%s.h"' % (table["folder"], cls), "",
              "const RecordLayout& %s::Layout() {" % cls, "  using R = %s;" % cls,
              '  static const RecordLayout layout("%s", {' % table["name"]] + bindings + [
              "  });", "  return layout;", "}"]
    (folder / (cls + ".h")).write_text("\n".join(header) + "\n", encoding="utf-8")
    (folder / (cls + ".cpp")).write_text("\n".join(source) + "\n", encoding="utf-8")


def stale_files(files):
    stale = []
    for path, text in files.items():
        target = ROOT / path
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            stale.append(path)
    return stale


def main(args):
    check = args[:1] == ["--check"]
    new_records = args[1:] if args[:1] == ["--new-record"] else []
    if not (args == [] or (check and len(args) == 1) or (args[:1] == ["--new-record"] and new_records)):
        sys.exit(__doc__)
    tables = load_tables()
    by_name = {t["name"]: t for t in tables}
    for name in new_records:
        if name not in by_name:
            sys.exit("no table " + name)
        write_new_record(by_name[name])
    files = generated_files(tables)
    if check:
        stale = stale_files(files)
        if stale:
            sys.exit("out of date, run python3 tools/gen_catalog.py: " + ", ".join(stale))
        print("generated files agree with records/tables.json")
        return
    for path, text in files.items():
        (ROOT / path).write_text(text, encoding="utf-8")
    print("catalogue: %d tables written" % len(tables))


if __name__ == "__main__":
    main(sys.argv[1:])
