// Sanitizer runs: address
// A walk over a table's rows a part at a time (OpenRowPart), each part a
// statement of its own: on every backend it gives the rows of the plain
// selection in their order, parts of at most the rows asked for, and rows
// written between its parts as a walk may give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "db/RowTestUtil.h"
#include "records/base/CCustomerRec.h"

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

}  // namespace
