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

  // The codes and names of the rows, as the plain selection gives them.
  std::vector<std::string> Selected(const CBoundSql& condition) {
    CBoundSql sql{"select * from Customer", condition.values};
    if (!condition.text.empty()) sql.text += " where " + condition.text;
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
      // Every part is full but the last, which ends the walk.
      EXPECT_EQ(parts, expected.size() / rows + 1) << condition.text << ", parts of " << rows;
    }
  }
}

TEST_P(RowParts, RowsWrittenBetweenPartsComeAsAWalkMayGiveThem) {
  SeedCustomers();
  RowPartWalk walk;
  std::vector<std::string> walked = NextPart({}, 10, walk);
  ASSERT_EQ(walked.size(), 10u);
  const std::string readFirst = walked.front().substr(0, walked.front().find('='));
  CCustomerRec rewrittenRead = Customer(1000 - std::stoi(readFirst.substr(1)), "later");
  ASSERT_EQ(m_db.Save(rewrittenRead), 1);
  CCustomerRec rewrittenUnread = Customer(40, "later"), deleted = Customer(45, ""), added = Customer(99, "new");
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
    if (code == readFirst || i == 40 || i == 45) continue;
    EXPECT_EQ(names[code].size(), 1u) << code << " is written by nobody and comes once";
  }
  EXPECT_EQ(names[rewrittenUnread.CusCode], std::vector<std::string>{"later"});
  EXPECT_EQ(names[added.CusCode], std::vector<std::string>{"new"});
  EXPECT_TRUE(names[deleted.CusCode].empty());
  EXPECT_GE(names[readFirst].size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, RowParts,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
