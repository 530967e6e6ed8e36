// Sanitizer runs: address
// A walk over a table's rows a part at a time (OpenRowPart), each part a
// statement of its own: on every backend it gives the rows of the plain
// selection in their order, parts of at most the rows asked for, and rows
// written between its parts as a walk may give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "db/RowTestUtil.h"
#include "records/base/CCustomerRec.h"
#include "records/base/CSaleTypeRec.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;

constexpr int kCustomers = 50;

class RowParts : public AccountSetFixture {
 protected:
  // Customers whose codes fall as they are saved, so that no key orders
  // the rows as they are stored; every third of another company.
  void SeedCustomers() {
    for (int i = 0; i < kCustomers; ++i) {
      CCustomerRec customer = Customer(i, "name");
      ASSERT_EQ(m_db.Save(customer), 1);
    }
    // Rewritten rows: on PostgreSQL their new versions go to the table's end.
    for (int i : {3, 17}) {
      CCustomerRec customer = Customer(i, "again");
      ASSERT_EQ(m_db.Save(customer), 1);
    }
  }

  static CCustomerRec Customer(int i, const std::string& name) {
    CCustomerRec customer;
    customer.CusCode = "C" + std::to_string(1000 - i);
    customer.CompCode = i % 3 == 0 ? "002" : "001";
    customer.CusName = name;
    return customer;
  }

  // The codes and names of the rows, in the walk's order: a plain
  // selection's on SQLite (by rowid), the key's on PostgreSQL.
  std::vector<std::string> Selected(const CBoundSql& condition) {
    CBoundSql sql{"select * from Customer", condition.values};
    if (!condition.text.empty()) sql.text += " where " + condition.text;
    if (GetParam() == Backend::Postgres) sql.text += " order by CusCode, CompCode";
    std::vector<std::string> rows;
    for (auto cursor = m_db.Store().OpenRows(sql); !cursor->IsEOF(); cursor->MoveNext()) rows.push_back(Read(*cursor));
    return rows;
  }

  static std::string Read(CRowCursor& cursor) {
    CCustomerRec customer;
    cursor.Load(customer, CCustomerRec::Layout());
    return customer.CusCode + "=" + customer.CusName;
  }

  // One part of the walk; fails the test when it holds more rows than asked.
  std::vector<std::string> NextPart(const CBoundSql& condition, std::size_t rows, RowPartWalk& walk) {
    std::vector<std::string> part;
    auto cursor = m_db.Store().OpenRowPart(CCustomerRec::Layout(), condition, rows, walk);
    for (; !cursor->IsEOF(); cursor->MoveNext()) part.push_back(Read(*cursor));
    EXPECT_LE(part.size(), rows);
    return part;
  }
};

TEST_P(RowParts, GiveThePlainSelectionsRowsInItsOrder) {
  SeedCustomers();
  const CBoundSql conditions[] = {
      {"", {}},
      {"CompCode = ?", {CDbValue::Text("001")}},
      // An "or" that the position's condition must not join.
      {"CompCode = ? or CusName = ?", {CDbValue::Text("002"), CDbValue::Text("again")}},
  };
  for (const CBoundSql& condition : conditions) {
    const std::vector<std::string> expected = Selected(condition);
    for (std::size_t rows : {1, 7, 34, 100}) {
      RowPartWalk walk;
      std::vector<std::string> walked;
      std::size_t parts = 0;
      while (!walk.ended && parts <= expected.size() + 1) {
        std::vector<std::string> part = NextPart(condition, rows, walk);
        walked.insert(walked.end(), part.begin(), part.end());
        ++parts;
      }
      EXPECT_EQ(walked, expected) << condition.text << ", parts of " << rows;
      // Every part is full but the last, which ends the walk; on
      // PostgreSQL the rows whose key a statement left NULL follow.
      const std::size_t unpositionedPart = GetParam() == Backend::Postgres ? 1 : 0;
      EXPECT_EQ(parts, expected.size() / rows + 1 + unpositionedPart) << condition.text << ", parts of " << rows;
    }
  }
}

TEST_P(RowParts, RowsWrittenBetweenPartsComeAsAWalkMayGiveThem) {
  SeedCustomers();
  // Two rows that the walk reaches late, and a key that it reaches after
  // every row: by rowid or by key.
  const std::vector<std::string> order = Selected({});
  auto numberOf = [](const std::string& row) { return 1000 - std::stoi(row.substr(1, row.find('=') - 1)); };
  const int unread = numberOf(order[40]), gone = numberOf(order[45]);
  RowPartWalk walk;
  std::vector<std::string> walked = NextPart({}, 10, walk);
  ASSERT_EQ(walked.size(), 10u);
  const std::string readFirst = walked.front().substr(0, walked.front().find('='));
  CCustomerRec rewrittenRead = Customer(1000 - std::stoi(readFirst.substr(1)), "later");
  ASSERT_EQ(m_db.Save(rewrittenRead), 1);
  CCustomerRec rewrittenUnread = Customer(unread, "later"), deleted = Customer(gone, ""), added = Customer(0, "new");
  added.CusCode = "C9999";
  ASSERT_EQ(m_db.Save(rewrittenUnread), 1);
  ASSERT_EQ(m_db.DeleteByKey(deleted), 1);
  ASSERT_EQ(m_db.Save(added), 1);
  while (!walk.ended) {
    std::vector<std::string> part = NextPart({}, 10, walk);
    walked.insert(walked.end(), part.begin(), part.end());
  }

  std::map<std::string, std::vector<std::string>> names;  // by code, in the walk's order
  for (const std::string& row : walked) names[row.substr(0, row.find('='))].push_back(row.substr(row.find('=') + 1));
  for (int i = 0; i < kCustomers; ++i) {
    const std::string code = Customer(i, "").CusCode;
    if (code == readFirst || i == unread || i == gone) continue;
    EXPECT_EQ(names[code].size(), 1u) << code << " is written by nobody and comes once";
  }
  EXPECT_EQ(names[rewrittenUnread.CusCode], std::vector<std::string>{"later"});
  EXPECT_EQ(names[added.CusCode], std::vector<std::string>{"new"});
  EXPECT_TRUE(names[deleted.CusCode].empty());
  EXPECT_GE(names[readFirst].size(), 1u);
}

// Rows that are rewritten while the walk runs, through a save and by a
// statement, in a table whose early rows were deleted (and, on PostgreSQL,
// their room freed, where the new versions of rewritten rows then go, behind
// the walk): each comes exactly once, a row not yet read in its new state; a
// row whose key part a statement left NULL comes once as well.
TEST_P(RowParts, ARowThatIsRewrittenMeanwhileComesExactlyOnce) {
  SeedCustomers();
  for (int i = 0; i < 10; ++i) {
    CCustomerRec early = Customer(i, "");
    ASSERT_EQ(m_db.DeleteByKey(early), 1);
  }
  if (GetParam() == Backend::Postgres) m_db.Execute("vacuum Customer");
  m_db.Execute("insert into Customer (CusCode, CusName) values ('N1', 'no company')");
  RowPartWalk walk;
  std::vector<std::string> walked = NextPart({}, 10, walk);
  ASSERT_EQ(walked.size(), 10u);
  for (int i = 10; i < kCustomers; ++i) {
    CCustomerRec rewritten = Customer(i, "saved");
    if (i % 2 == 0) {
      ASSERT_EQ(m_db.Save(rewritten), 1);
    } else {
      m_db.Execute(CBoundSql{"update Customer set CusName = 'statement' where CusCode = ?",
                             {CDbValue::Text(rewritten.CusCode)}});
    }
  }
  while (!walk.ended) {
    std::vector<std::string> part = NextPart({}, 10, walk);
    walked.insert(walked.end(), part.begin(), part.end());
  }
  std::map<std::string, std::vector<std::string>> names;
  for (const std::string& row : walked) names[row.substr(0, row.find('='))].push_back(row.substr(row.find('=') + 1));
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kCustomers - 10 + 1));
  for (int i = 10; i < kCustomers; ++i) {
    const std::string code = Customer(i, "").CusCode;
    ASSERT_EQ(names[code].size(), 1u) << code;
    const bool readFirst = std::any_of(walked.begin(), walked.begin() + 10,
                                       [&](const std::string& row) { return row.starts_with(code + "="); });
    if (!readFirst) {
      EXPECT_EQ(names[code][0], i % 2 == 0 ? "saved" : "statement") << code;
    }
  }
  EXPECT_EQ(names["N1"], std::vector<std::string>{"no company"});
}

INSTANTIATE_TEST_SUITE_P(Backends, RowParts,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

// A shape that a PostgreSQL database not made by the server may give the
// table SaleType (key SaleType, CompCode): the statements that give it to
// the table as the server makes it (a unique index over the key, the
// second key's index, columns that may hold NULL), and whether a key may
// then be stored twice.
struct SaleTypeShape {
  const char* name;
  std::vector<const char*> statements;
  bool keyTwice;
};

const SaleTypeShape kAsTheServerMakesIt{"as the server makes it", {}, false};
const SaleTypeShape kPrimaryKey{"with a primary key instead of its indexes",
                                {"drop index SaleType__PrimaryKey", "drop index SaleType__SecondKey1",
                                 "alter table SaleType add primary key (SaleType, CompCode)"},
                                false};
const SaleTypeShape kNotNullKey{"with its key NOT NULL and its indexes",
                                {"alter table SaleType alter column SaleType set not null",
                                 "alter table SaleType alter column CompCode set not null"},
                                false};
const SaleTypeShape kWithoutIndexes{
    "without indexes", {"drop index SaleType__PrimaryKey", "drop index SaleType__SecondKey1"}, true};

const SaleTypeShape kShapes[] = {
    kAsTheServerMakesIt,
    kWithoutIndexes,
    {"with an index over its key that is not unique",
     {"drop index SaleType__PrimaryKey", "create index SaleType_bykey on SaleType (SaleType, CompCode)"},
     true},
    {"with a unique index over its key and its name",
     {"drop index SaleType__PrimaryKey",
      "create unique index SaleType_byname on SaleType (SaleType, CompCode, SaleName)"},
     true},
    {"with a unique index over a part of its key",
     {"drop index SaleType__PrimaryKey", "create unique index SaleType_bytype on SaleType (SaleType)"},
     false},
    kPrimaryKey,
    kNotNullKey,
    {"with its key NOT NULL and no index",
     {"drop index SaleType__PrimaryKey", "drop index SaleType__SecondKey1",
      "alter table SaleType alter column SaleType set not null",
      "alter table SaleType alter column CompCode set not null"},
     true},
};

// Walks over SaleType on PostgreSQL, whose rows a walk by key alone tells
// apart only where a unique index holds one row per key.
class RowPartsOnPostgres : public AccountSetFixture {
 protected:
  // The table anew, empty, as the server makes it, then of the shape.
  void Shape(const SaleTypeShape& shape) {
    m_db.Execute("drop table if exists SaleTypeRows cascade");
    m_db.Execute("drop table if exists SaleType");
    for (const std::string& sql :
         CreateTableStatements(MakeTableSchema(CSaleTypeRec::Layout().Table()), SchemaDialect::Postgres)) {
      m_db.Execute(sql);
    }
    for (const char* sql : shape.statements) m_db.Execute(sql);
  }

  // Types S0000 ... of company 001 named "a", stored in an order that is not
  // the key's; where the shape lets a key be stored twice, every third also
  // named "b", stored after all of them.
  void SeedTypes(int types, bool twice) {
    const std::string count = std::to_string(types);
    m_db.Execute(
        "insert into SaleType (SaleType, CompCode, SaleName, Deflt, updatetime) select 'S' || "
        "lpad(((i * 37) % " +
        count +
        ")::text, 4, '0'), '001', 'a', 0, '20260115-08:00:00' from "
        "generate_series(0, " +
        count + " - 1) i");
    if (twice) {
      m_db.Execute(
          "insert into SaleType (SaleType, CompCode, SaleName, Deflt, updatetime) select SaleType, "
          "CompCode, 'b', 1, updatetime from SaleType where right(SaleType, 4)::int % 3 = 0");
    }
  }

  static std::string KeyOf(const CSaleTypeRec& type) { return type.SaleType + "/" + type.CompCode; }

  // Every row of the table by its key: its names, sorted.
  std::map<std::string, std::vector<std::string>> Stored() {
    std::map<std::string, std::vector<std::string>> stored;
    for (auto rows = m_db.Store().OpenRows({"select * from SaleType", {}}); !rows->IsEOF(); rows->MoveNext()) {
      CSaleTypeRec type;
      rows->Load(type, CSaleTypeRec::Layout());
      stored[KeyOf(type)].push_back(type.SaleName);
    }
    for (auto& [key, names] : stored) std::sort(names.begin(), names.end());
    return stored;
  }

  // One part of the walk, its rows' keys and names; fails the test when it
  // holds more than twice the rows asked for (where a part has a bound).
  std::vector<CSaleTypeRec> NextPart(std::size_t rows, RowPartWalk& walk) {
    std::vector<CSaleTypeRec> part;
    auto cursor = m_db.Store().OpenRowPart(CSaleTypeRec::Layout(), {}, rows, walk);
    for (; !cursor->IsEOF(); cursor->MoveNext()) {
      part.emplace_back();
      cursor->Load(part.back(), CSaleTypeRec::Layout());
    }
    if (m_bPartsBounded) {
      EXPECT_LE(part.size(), 2 * rows);
    }
    return part;
  }
  bool m_bPartsBounded = true;

  using Parts = std::vector<std::vector<CSaleTypeRec>>;
  // The walk's parts until it ends (at most a bound that a walk in a loop
  // passes), what is given done after each but the last.
  Parts Walk(std::size_t rows, const std::function<void(const std::vector<CSaleTypeRec>& part)>& betweenParts = {}) {
    Parts parts;
    RowPartWalk walk;
    while (!walk.ended && parts.size() < 10000) {
      parts.push_back(NextPart(rows, walk));
      if (betweenParts && !walk.ended) betweenParts(parts.back());
    }
    return parts;
  }

  // The names of the rows of the parts by their keys, sorted.
  static std::map<std::string, std::vector<std::string>> NamesByKey(const Parts& parts) {
    std::map<std::string, std::vector<std::string>> names;
    for (const std::vector<CSaleTypeRec>& part : parts) {
      for (const CSaleTypeRec& type : part) names[KeyOf(type)].push_back(type.SaleName);
    }
    for (auto& [key, ofKey] : names) std::sort(ofKey.begin(), ofKey.end());
    return names;
  }
};

// Keys stored twice, a part's end falling between the two rows of a key or
// right after them: every row comes once, on a table of any shape, also
// while every row is rewritten between the parts (its new version stored
// elsewhere in the table, in room that a vacuum freed, too) and a key that
// ended a part is saved anew.
TEST_P(RowPartsOnPostgres, EveryRowComesOnceOnATableOfAnyShape) {
  constexpr int kTypes = 60;
  for (const SaleTypeShape& shape : kShapes) {
    bool crossed = false;
    for (std::size_t rows : {1, 2, 5, 64}) {
      Shape(shape);
      SeedTypes(kTypes, shape.keyTwice);
      const std::map<std::string, std::vector<std::string>> before = Stored();
      std::set<std::string> saved;
      int between = 0;
      const Parts parts = Walk(rows, [&](const std::vector<CSaleTypeRec>& part) {
        m_db.Execute("update SaleType set Deflt = 1 - Deflt");
        if (++between % 4 == 0) m_db.Execute("vacuum SaleType");
        // A save sets one name for every row of its key.
        if (part.empty() || before.at(KeyOf(part.back())).size() > 1) return;
        CSaleTypeRec again = part.back();
        again.SaleName = "saved";
        ASSERT_EQ(m_db.Save(again), 1);
        saved.insert(KeyOf(again));
      });
      const std::map<std::string, std::vector<std::string>> walked = NamesByKey(parts);
      ASSERT_EQ(walked.size(), before.size()) << shape.name << ", parts of " << rows;
      for (const auto& [key, names] : walked) {
        const std::vector<std::string> expected = saved.contains(key) ? std::vector<std::string>{"a"} : before.at(key);
        EXPECT_EQ(names, expected) << key << " " << shape.name << ", parts of " << rows;
      }
      crossed = crossed || std::any_of(parts.begin(), parts.end(),
                                       [&](const std::vector<CSaleTypeRec>& part) { return part.size() > rows; });
    }
    // Some key stored twice reached past the rows that its part asked for.
    EXPECT_EQ(crossed, shape.keyTwice) << shape.name;
  }
}

// Rows whose key a statement left NULL, more than a part holds: they come
// after the others, a part at a time within the same bound, each once, also
// while they are rewritten between the parts; a NULL key part is no key
// part's value (a blank, "n"). Rows of one key with a NULL part that are more
// than a part holds come once each when nothing writes them meanwhile.
TEST_P(RowPartsOnPostgres, RowsWithANullKeyPartComeOnceAPartAtATime) {
  constexpr std::size_t kRows = 7;
  const std::vector<const char*> nullRows = {
      // 10 keys of 4 rows each, 20 of one row, one key of 6 rows.
      "insert into SaleType (CompCode, SaleName) select 'C' || (i % 10), 'null type ' || i from "
      "generate_series(1, 40) i",
      "insert into SaleType (SaleType, SaleName) select 'N' || i, 'null company ' || i from generate_series(1, 20) i",
      "insert into SaleType (SaleName) select 'both null ' || i from generate_series(1, 6) i",
      "insert into SaleType (SaleType, CompCode, SaleName) values (' ', '001', 'blank'), ('n', '001', 'n'), "
      "('vn', 'n', 'vn')",
  };
  for (const SaleTypeShape& shape : {kAsTheServerMakesIt, kWithoutIndexes}) {
    Shape(shape);
    SeedTypes(30, shape.keyTwice);
    for (const char* sql : nullRows) m_db.Execute(sql);
    const std::map<std::string, std::vector<std::string>> stored = Stored();
    std::size_t nullParts = 0;
    const Parts parts = Walk(kRows, [&](const std::vector<CSaleTypeRec>& part) {
      m_db.Execute("update SaleType set Deflt = 1 - Deflt");
      m_db.Execute("vacuum SaleType");
      if (!part.empty() && part.front().SaleName.find("null") != std::string::npos) ++nullParts;
    });
    EXPECT_EQ(NamesByKey(parts), stored) << shape.name;
    EXPECT_GE(nullParts, 66 / (2 * kRows)) << shape.name;
    for (const std::vector<CSaleTypeRec>& part : parts) {
      // The rows without a NULL key part come first.
      if (part.empty() || part.front().SaleName.find("null") != std::string::npos) continue;
      for (const CSaleTypeRec& type : part) EXPECT_EQ(type.SaleName.find("null"), std::string::npos) << shape.name;
    }
  }
  Shape(kAsTheServerMakesIt);
  m_db.Execute("insert into SaleType (CompCode, SaleName) select '001', 'null ' || i from generate_series(1, 40) i");
  const std::map<std::string, std::vector<std::string>> stored = Stored();
  const Parts parts = Walk(kRows);
  EXPECT_EQ(NamesByKey(parts), stored);
  EXPECT_GE(parts.size(), 40 / (2 * kRows));
}

// A view in the table's place, whose rows have no place of their own in it:
// the rows without a NULL key part come by key, a part at a time, the
// others in one selection after them, every row once.
TEST_P(RowPartsOnPostgres, TheRowsOfAViewComeOnce) {
  constexpr std::size_t kRows = 7;
  Shape({"a view over the table",
         {"alter table SaleType rename to SaleTypeRows", "create view SaleType as select * from SaleTypeRows"},
         false});
  SeedTypes(50, false);
  m_db.Execute("insert into SaleType (CompCode, SaleName) select '001', 'null ' || i from generate_series(1, 20) i");
  const std::map<std::string, std::vector<std::string>> stored = Stored();
  m_bPartsBounded = false;
  const Parts parts = Walk(kRows);
  EXPECT_EQ(NamesByKey(parts), stored);
  EXPECT_EQ(parts.size(), 50 / kRows + 2);
  EXPECT_EQ(parts.back().size(), 20u);
}

// The rows of a table whose key columns cannot hold NULL (NOT NULL, or a
// primary key's) are walked by key alone: the walk ends with its last part
// by key and looks for no row with a NULL key part, which would cost a read
// of the whole table; where the key may hold NULL one more part looks.
TEST_P(RowPartsOnPostgres, ATableWhoseKeyCannotBeNullIsWalkedByKeyAlone) {
  constexpr int kTypes = 50;
  constexpr std::size_t kRows = 7;
  const struct {
    const SaleTypeShape& shape;
    std::size_t parts;
  } cases[] = {
      {kAsTheServerMakesIt, kTypes / kRows + 2},
      {kPrimaryKey, kTypes / kRows + 1},
      {kNotNullKey, kTypes / kRows + 1},
  };
  for (const auto& c : cases) {
    Shape(c.shape);
    SeedTypes(kTypes, false);
    const Parts parts = Walk(kRows);
    EXPECT_EQ(parts.size(), c.parts) << c.shape.name;
    EXPECT_EQ(NamesByKey(parts), Stored()) << c.shape.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, RowPartsOnPostgres, testing::Values(Backend::Postgres), row_test::BackendName);

}  // namespace
