#!/usr/bin/env python3
"""Writes the table catalogue and the list of built record classes.

    python3 tools/gen_catalog.py TABLES_JSON [--new-record TABLE ...]

TABLES_JSON lists the 234 tables of an account set (name, code, record class,
domain folder, columns with type and width, primary key, second key, short-name
key). Two files are written:

- records/CatalogData.cpp: every table in dispatch order (names compared without
  regard to case), its columns with type, width and key position, its second key
  and short-name key. CORRECTIONS below is applied first: where the list is known
  to be wrong for a table, the table's correction is written there.
- records/BuiltRecords.cpp: every record class that exists as
  records/<domain>/C<Table>Rec.h, in catalogue order, for the schema and the
  tests. Run the script again after adding a record class.

--new-record writes the file pair of a record class that does not exist yet
(members and binding list from the catalogue columns), for the table's own
description to be checked against and its departures added to.
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Per-table corrections of the list, applied before writing: table name ->
# {"columns": [...], "primary_key": [...], "second_key": [...], "code": ...}.
# Empty: the list agrees with every table description checked so far.
CORRECTIONS = {}

TYPES = {"text": "ColumnType::Text", "integer": "ColumnType::Long", "double": "ColumnType::Double",
         "flag": "ColumnType::Bool"}


def load_tables(path):
    tables = json.loads(pathlib.Path(path).read_text(encoding="utf-8"))
    for table in tables:
        table.update(CORRECTIONS.get(table["name"], {}))
    tables.sort(key=lambda t: t["name"].lower())
    if len(tables) != 234:
        sys.exit("expected 234 tables, got %d" % len(tables))
    return tables


def c_names(names):
    return "{" + ", ".join('"%s"' % n for n in names) + "}"


def column_line(column, key):
    width = column["width"] or 0
    key_part = key.index(column["name"]) + 1 if column["name"] in key else 0
    return '    {"%s", %s, %d, %d},' % (column["name"], TYPES[column["type"]], width, key_part)


def write_catalog(tables):
    out = ["// Written by tools/gen_catalog.py; edit the list or its corrections there, not this file.",
           '#include "records/Catalog.h"', "", "namespace {", ""]
    for t in tables:
        ident = t["name"]
        key = t["primary_key"]
        missing = [k for k in key + t["second_key"] if k not in [c["name"] for c in t["columns"]]]
        if missing:
            sys.exit("%s: key columns %s are not columns" % (ident, missing))
        out.append("constexpr TableColumn k%sColumns[] = {" % ident)
        out.extend(column_line(c, key) for c in t["columns"])
        out.append("};")
        for kind, names in (("Second", t["second_key"]), ("Short", t.get("short_name_key", []))):
            if names:
                out.append("constexpr const char* k%s%s[] = %s;" % (ident, kind, c_names(names)))
        out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const TableEntry kCatalogTables[kCatalogTableCount] = {")
    for t in tables:
        ident = t["name"]
        second = "k%sSecond" % ident if t["second_key"] else "{}"
        short = "k%sShort" % ident if t.get("short_name_key") else "{}"
        out.append('    {"%s", "%s", "%s", "%s", k%sColumns, %s, %s},' %
                   (t["name"], t["code"], t["rec_class"], t["folder"], ident, second, short))
    out.append("};")
    (ROOT / "records" / "CatalogData.cpp").write_text("\n".join(out) + "\n", encoding="utf-8")


def write_built(tables):
    built = [t for t in tables if (ROOT / "records" / t["folder"] / (t["rec_class"] + ".h")).exists()]
    out = ["// Written by tools/gen_catalog.py from the record classes found under records/.",
           '#include "records/BuiltRecords.h"', ""]
    out.extend('#include "records/%s/%s.h"' % (t["folder"], t["rec_class"]) for t in built)
    out += ["", "std::span<const BuiltRecord> BuiltRecords() {", "  static const BuiltRecord kBuilt[] = {"]
    out.extend('      {"%s", &%s::Layout, &NewRecord<%s>},' % (t["name"], t["rec_class"], t["rec_class"])
               for t in built)
    out += ["  };", "  return kBuilt;", "}"]
    (ROOT / "records" / "BuiltRecords.cpp").write_text("\n".join(out) + "\n", encoding="utf-8")
    return built


MEMBER_TYPES = {"text": ("std::string", ""), "integer": ("int32_t", " = 0"), "double": ("double", " = 0"),
                "flag": ("unsigned char", " = 0")}


def write_new_record(table):
    folder = ROOT / "records" / table["folder"]
    cls = table["rec_class"]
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


def main():
    if len(sys.argv) < 2 or (len(sys.argv) > 2 and sys.argv[2] != "--new-record"):
        sys.exit(__doc__)
    tables = load_tables(sys.argv[1])
    by_name = {t["name"]: t for t in tables}
    for name in sys.argv[3:]:
        if name not in by_name:
            sys.exit("no table " + name)
        write_new_record(by_name[name])
    write_catalog(tables)
    built = write_built(tables)
    print("catalogue: %d tables; built record classes: %d" % (len(tables), len(built)))


if __name__ == "__main__":
    main()
