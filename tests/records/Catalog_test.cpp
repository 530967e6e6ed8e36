// The table catalogue: all 234 tables with distinct codes in dispatch order,
// found by code and by name, consistent keys, the tables' departures, and
// every record class that exists listed in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "records/BuiltRecords.h"
#include "records/Catalog.h"
#include "records/base/CCustomerRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CRecordInsRec.h"

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for a negative char, which
// any byte above 127 is where char is signed.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Copies the names into strings in key-part order, so that two keys compare by text and by order
// rather than by the addresses of their const char* names.
std::vector<std::string> KeyNames(const TableEntry& table) {
  std::vector<std::string> names;
  for (const TableColumn* column : table.PrimaryKey()) names.push_back(column->name);
  return names;
}

TEST(Catalog, HoldsAllTablesWithDistinctWellFormedCodes) {
  ASSERT_EQ(CatalogTables().size(), 234u);
  std::set<std::string> codes;
  int twoChar = 0, threeChar = 0;
  for (const TableEntry& table : CatalogTables()) {
    std::string code = table.code;
    // insert reports false in .second when the code is already in the set, so a repeated code is
    // named here and the loop still goes on to the remaining tables.
    EXPECT_TRUE(codes.insert(code).second) << "code " << code << " twice";
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return std::isdigit(c) || std::isupper(c); }))
        << code;
    (code.size() == 2 ? twoChar : threeChar)++;
    // The class name is derived from the table name: WTOrders must give CWTOrdersRec.
    EXPECT_EQ(std::string(table.recordClass), "C" + std::string(table.name) + "Rec");
  }
  // 108 and 126 add up to the 234 entries. A table added to the catalogue moves the total and one
  // of these two figures.
  EXPECT_EQ(twoChar, 108);
  EXPECT_EQ(threeChar, 126);
}

TEST(Catalog, StandsInDispatchOrder) {
  auto tables = CatalogTables();
  EXPECT_EQ(std::string(tables.front().name), "ACBank");
  EXPECT_EQ(std::string(tables.back().name), "WTOrders");
  for (std::size_t i = 1; i < tables.size(); ++i) {
    // Names are compared in lower case, and strictly, so two names that differ only in case would
    // fail too. By plain bytes "ACLocal" would come before "Account", since 'L' sorts before 'c';
    // in lower case "account" comes before "aclocal".
    EXPECT_LT(Lower(tables[i - 1].name), Lower(tables[i].name)) << "at " << i + 1;
  }
  // Gives the place in the catalogue counted from 1. The subtraction has a meaning only while
  // FindTableByName returns a pointer into the array that tables views, so the names asked for
  // here must exist.
  auto position = [&](const char* name) { return FindTableByName(name) - tables.data() + 1; };
  EXPECT_EQ(position("ACCheck") + 1, position("Account"));
  EXPECT_EQ(position("AccountLink") + 1, position("ACLocal"));
  EXPECT_EQ(position("CRMSaleHistory") + 1, position("CRMSaleHistorys"));
  EXPECT_EQ(position("CRMSaleHistorys") + 1, position("CRMSaleOpp"));
}

// "12" and "12J" are both codes and each finds its own table, so a lookup may not stop at a common
// prefix. Case and blanks count as well: "wt2", " 04" and "04 " find nothing although "WT2" and
// "04" do.
TEST(Catalog, CodesMatchWholeAndExactly) {
  struct Case {
    const char* code;
    const char* table;  // nullptr: no table
  } cases[] = {{"12", "InventoryClass"}, {"12J", "GlobalConfig"}, {"0A", "CurrentStocks"},
               {"04", "CurrentStock"},   {"WT2", "WTOrders"},     {"wt2", nullptr},
               {" 04", nullptr},         {"04 ", nullptr},        {"", nullptr},
               {" ", nullptr},           {"1", nullptr}};
  for (const Case& c : cases) {
    const TableEntry* table = FindTableByCode(c.code);
    // EXPECT_STREQ takes two null pointers as equal and a null pointer as different from any
    // string, so one line covers both the hits and the misses.
    EXPECT_STREQ(table ? table->name : nullptr, c.table) << "'" << c.code << "'";
  }
}

// The near misses around "Customer" are one letter short, one letter long, in lower case and with
// a leading blank. Each must give nullptr rather than the closest table.
TEST(Catalog, NamesMatchWholeAndExactly) {
  struct Case {
    const char* name;
    const char* table;  // nullptr: no table
  } cases[] = {{"ACBank", "ACBank"},   {"WTOrders", "WTOrders"}, {"Customer", "Customer"},
               {"ACLocal", "ACLocal"}, {"customer", nullptr},    {"Customers", nullptr},
               {"Custome", nullptr},   {" Customer", nullptr},   {"", nullptr}};
  for (const Case& c : cases) {
    const TableEntry* table = FindTableByName(c.name);
    EXPECT_STREQ(table ? table->name : nullptr, c.table) << "'" << c.name << "'";
  }
}

TEST(Catalog, EveryTableAndItsRecordClassIsFoundByCodeAndByName) {
  for (const TableEntry& table : CatalogTables()) {
    // Compares addresses, not contents: the lookup must return this very entry. Were a code held
    // by two tables, at least one of them would fail here.
    EXPECT_EQ(FindTableByCode(table.code), &table) << table.code;
    EXPECT_EQ(FindTableByName(table.name), &table) << table.name;
    const BuiltRecord* byCode = FindBuiltRecordByCode(table.code);
    // ASSERT ends the test on a null pointer, because the next check calls through byCode.
    ASSERT_NE(byCode, nullptr) << table.code;
    EXPECT_EQ(&byCode->layout().Table(), &table);
    EXPECT_EQ(FindBuiltRecordByName(table.name), byCode);
  }
  EXPECT_EQ(FindBuiltRecordByCode("wt2"), nullptr);
  EXPECT_EQ(FindBuiltRecordByName("customer"), nullptr);
}

// The lists are gathered in catalogue order, so the comparisons below fix the order of the names
// as well as the names themselves.
TEST(Catalog, DeparturesStandOnTheirTables) {
  std::vector<std::string> base, withoutSeekKey, emptied, notices;
  for (const TableEntry& table : CatalogTables()) {
    if (table.flags.base) base.push_back(table.name);
    if (table.flags.notice != NoticeAddressing::kNone) {
      const char* department = table.flags.noticeDepartment;
      // A notice is noted as table and department column, such as "OADiscussion.DiscussDepCode",
      // or as the bare table name when noticeDepartment is null, as for "OAEvents".
      notices.push_back(std::string(table.name) + (department != nullptr ? std::string(".") + department : ""));
    }
    if (!table.flags.hasSeekKey) withoutSeekKey.push_back(table.name);
    for (const TableColumn& column : table.columns) {
      if (column.emptiedByDaoLoadWhenMissing) emptied.push_back(std::string(table.name) + "." + column.name);
    }
  }
  // This has to be an ASSERT: front() and back() on an empty vector are undefined.
  ASSERT_EQ(base.size(), 56u);
  EXPECT_EQ(base.front(), "ACBank");
  EXPECT_EQ(base.back(), "Warehouses");
  EXPECT_EQ(withoutSeekKey.size(), 45u);
  EXPECT_EQ(emptied, (std::vector<std::string>{"Customer.cuspassword"}));
  EXPECT_EQ(notices,
            (std::vector<std::string>{"OADiscussion.DiscussDepCode", "OADiscussions.MessageDepCode", "OAEvents"}));
  EXPECT_EQ(FindTableByCode("148")->flags.notice, NoticeAddressing::kReceivers);
  EXPECT_EQ(FindTableByCode("149")->flags.notice, NoticeAddressing::kDepartment);
  // The record classes read the same list at compile time.
  EXPECT_FALSE(kRecordHasSeekKey<CCustomerRec>);
  EXPECT_FALSE(kRecordHasSeekKey<CFIFOCostRec>);
  EXPECT_TRUE(kRecordHasSeekKey<CRecordInsRec>);
  // The run-time flags of two of these tables must agree with the compile-time constants above.
  // FIFOCost has no seek key in either form, RecordIns has one in both.
  EXPECT_FALSE(FindTableByName("FIFOCost")->flags.hasSeekKey);
  EXPECT_TRUE(FindTableByName("RecordIns")->flags.hasSeekKey);
}

TEST(Catalog, KeysNameColumnsOfTheirTable) {
  int withSecondKey = 0;
  for (const TableEntry& table : CatalogTables()) {
    auto key = table.PrimaryKey();
    ASSERT_FALSE(key.empty()) << table.name;
    // Key parts are numbered from 1 without gaps and PrimaryKey() returns them in that order: in a
    // key of three columns the parts read 1, 2, 3.
    for (std::size_t i = 0; i < key.size(); ++i) EXPECT_EQ(key[i]->keyPart, static_cast<int>(i + 1)) << table.name;
    // Column names are const char*, so the comparison goes through string_view; == on the pointers
    // would compare addresses. The match is exact in case.
    auto hasColumn = [&](const char* name) {
      return std::any_of(table.columns.begin(), table.columns.end(),
                         [&](const TableColumn& c) { return std::string_view(c.name) == name; });
    };
    for (const char* name : table.secondKey) EXPECT_TRUE(hasColumn(name)) << table.name << "." << name;
    for (const char* name : table.shortNameKey) EXPECT_TRUE(hasColumn(name)) << table.name << "." << name;
    // The bool adds 0 or 1, so this counts tables that have a second key, not the columns in it.
    withSecondKey += !table.secondKey.empty();
    // Every table ends with updatetime, so a new column has to be placed before it.
    EXPECT_STREQ(table.columns.back().name, "updatetime") << table.name;
    for (const TableColumn& column : table.columns) {
      // Only texts carry a width; for any other column type it must stay 0.
      if (column.type != ColumnType::Text) {
        EXPECT_EQ(column.width, 0) << table.name << "." << column.name;
      }
    }
  }
  EXPECT_EQ(withSecondKey, 80);
  // The expected key alternates text and number parts, which shows that the order of the parts
  // matters and not just which columns belong to the key.
  EXPECT_EQ(KeyNames(*FindTableByName("SortBy")),
            (std::vector<std::string>{"key1", "num1", "key2", "num2", "key3", "num3"}));
  EXPECT_EQ(KeyNames(*FindTableByName("ACSumDeptCheck")),
            (std::vector<std::string>{"Year", "AccountCode", "CompCode", "CheckCode", "DepCode"}));
  EXPECT_FALSE(FindTableByName("Customer")->shortNameKey.empty());
}

TEST(Catalog, EveryBuiltRecordClassIsListedWithItsKey) {
  // The keys as the stock tables' descriptions give them.
  const std::map<std::string, std::vector<std::string>> stockKeys = {
      {"RecordIn", {"RICode"}},
      {"RecordIns", {"IDKey"}},
      {"RecordOut", {"ROCode"}},
      {"RecordOuts", {"IDKey"}},
      {"CurrentStock", {"CompCode", "WhCode", "InvCode"}},
      {"CurrentStocks", {"CompCode", "WhCode", "InvCode", "Color", "Strength", "Sizes"}},
      {"CurrentStockMonth", {"Month", "WhCode", "InvCode"}},
      {"FIFOCost", {"IDKey"}},
      {"FILOCost", {"IDKey"}},
      {"RecordList", {"IDKey"}},
      {"TransVouch", {"TVCode"}},
      {"TransVouchs", {"IDKey"}},
      {"CheckVouch", {"CVCode"}},
      {"CheckVouchs", {"IDKey"}},
      {"AssemVouch", {"ASVCode"}},
      {"AssemVouchs", {"IDKey"}},
      {"OverStockVouch", {"OSVCode"}},
      {"OverStockVouchs", {"IDKey"}}};
  std::set<std::string> built;
  for (const BuiltRecord& record : BuiltRecords()) {
    const TableEntry* table = FindTableByName(record.table);
    ASSERT_NE(table, nullptr) << record.table;
    const RecordLayout& layout = record.layout();  // raises when the binding leaves the catalogue
    EXPECT_EQ(&layout.Table(), table);
    std::vector<std::string> classKey;
    for (const RecordColumn* column : layout.Key()) classKey.push_back(column->column->name);
    // The key bound by the record class must equal the catalogue's key, with the same names in the
    // same order.
    EXPECT_EQ(classKey, KeyNames(*table)) << record.table;
    // Only the stock tables have a second, independent statement of their key in this test. For
    // the other tables the check against the catalogue above stands alone.
    if (stockKeys.count(record.table)) {
      EXPECT_EQ(classKey, stockKeys.at(record.table)) << record.table;
    }
    built.insert(record.table);
  }
  // Without this line a stock table that drops out of BuiltRecords() would go unnoticed, since the
  // loop above would simply never meet its name.
  for (const auto& [table, key] : stockKeys) EXPECT_TRUE(built.count(table)) << table << " not built";
  // Every class under records/ is in the list (tools/gen_catalog.py writes it).
  const std::filesystem::path records =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "records";
  std::set<std::string> found;
  // The directory is worked out from __FILE__, so the source tree must be present where the test
  // runs; the iterator throws if the directory does not exist.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(records)) {
    std::string file = entry.path().filename().string();
    if (file.size() > 6 && file.starts_with("C") && file.ends_with("Rec.h")) {
      // Cuts the leading "C" and the trailing "Rec.h", six characters together: CCustomerRec.h has
      // 14 characters, so substr(1, 8) gives "Customer". The size check above leaves at least one
      // character for the name.
      found.insert(file.substr(1, file.size() - 6));
    }
  }
  // Equality works in both directions: a header whose class is not in the list fails, and so does
  // a listed class without a header.
  EXPECT_EQ(found, built);
}

TEST(Catalog, SchemaHoldsTheBuiltTables) {
  const auto& schemas = RecordSchemas();
  ASSERT_EQ(schemas.size(), BuiltRecords().size());
  const TableSchema* recordIns = nullptr;
  for (const TableSchema* schema : schemas) {
    // The schema is looked up by name, so the test does not depend on the order of
    // RecordSchemas().
    if (std::string_view(schema->name) == "RecordIns") recordIns = schema;
  }
  ASSERT_NE(recordIns, nullptr);
  // The size is asserted first because the checks below index columns 4 and 22 directly.
  ASSERT_EQ(recordIns->columns.size(), 24u);
  EXPECT_STREQ(recordIns->columns[4].name, "Qty");
  EXPECT_EQ(recordIns->columns[4].type, ColumnType::Double);
  EXPECT_EQ(recordIns->columns[22].width, 16);
  // These vectors hold const char*, so == compares pointers. The check passes only if the key
  // refers to the same string as column 0, not to an equal copy.
  EXPECT_EQ(recordIns->primaryKey, (std::vector<const char*>{recordIns->columns[0].name}));
  ASSERT_EQ(recordIns->secondKeys.size(), 1u);
  // Here the names are copied into std::string first, so this key is compared by its text.
  EXPECT_EQ(std::vector<std::string>(recordIns->secondKeys[0].begin(), recordIns->secondKeys[0].end()),
            (std::vector<std::string>{"RICode", "WhCode", "InvCode", "Color", "Strength", "Sizes"}));
}

}  // namespace
