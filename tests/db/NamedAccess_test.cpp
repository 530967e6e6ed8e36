// The operations that callers name by their table (login, counters, start-up)
// are the generic row access of that table's record class; stock and the user
// by name go through the generic calls.
#include <gtest/gtest.h>

#include "db/RowTestUtil.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/system/CGenericConfigRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/system/CUserInfoRec.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;

// Saves one row in each of four tables, then reads it back through a fresh record that holds only
// key fields, so a matching value can only have come from the store. The order of the saves
// matters, since the last step compares the announcements the fixture gathered with that same
// order. The whole sequence runs once per backend.
class NamedAccess : public AccountSetFixture {};

TEST_P(NamedAccess, UsersConfigurationAndStockAreSavedAndFoundByTheirNamedOperations) {
  CUserInfoRec user;
  user.userid = "u1";
  user.CompCode = "001";
  user.username = "Ann";
  user.active = "Y";
  ASSERT_EQ(m_db.SaveUserInfo(user), 1);
  // The second key here is company and user name; userid stays unset, so the find must fill it
  // from the row.
  CUserInfoRec byName;
  byName.CompCode = "001";
  byName.username = "Ann";
  ASSERT_EQ(m_db.FindBySecondKey(byName), 1);
  EXPECT_EQ(byName.userid, "u1");
  CUserInfoRec byKey;
  byKey.userid = "u1";
  byKey.CompCode = "001";
  ASSERT_EQ(m_db.FindUserInfoByKey(byKey), 1);
  EXPECT_EQ(byKey.active, "Y");

  CGlobalConfigRec global;
  global.mainid = "auto";
  global.subid = "backuptime";
  global.CompCode = "001";
  global.content = "13";
  ASSERT_EQ(m_db.SaveGlobalConfig(global), 1);
  CGlobalConfigRec globalProbe;
  globalProbe.mainid = "auto";
  globalProbe.subid = "backuptime";
  globalProbe.CompCode = "001";
  ASSERT_EQ(m_db.FindGlobalConfigByKey(globalProbe), 1);
  EXPECT_EQ(globalProbe.content, "13");

  CGenericConfigRec counter;
  counter.mainid = "RI";
  counter.subid = "001";
  // The content is text, so the leading zeros must survive: "000041" may not come back as "41".
  counter.content = "000041";
  ASSERT_EQ(m_db.SaveGenericConfig(counter), 1);
  CGenericConfigRec counterProbe;
  counterProbe.mainid = "RI";
  counterProbe.subid = "001";
  ASSERT_EQ(m_db.FindGenericConfigByKey(counterProbe), 1);
  EXPECT_EQ(counterProbe.content, "000041");

  CCurrentStockRec stock;
  stock.CompCode = "001";
  stock.WhCode = "SaleOrder";
  stock.InvCode = "A100";
  stock.Qty = 3;
  ASSERT_EQ(m_db.Save(stock), 1);
  CCurrentStockRec stockProbe;
  stockProbe.CompCode = "001";
  stockProbe.WhCode = "SaleOrder";
  stockProbe.InvCode = "A100";
  ASSERT_EQ(m_db.FindByKey(stockProbe), 1);
  EXPECT_EQ(stockProbe.Qty, 3);

  // One code per save, in save order: user, global, generic, stock. The finds between them must
  // announce nothing.
  const char* codes[] = {"UR", "12J", "GC", "04"};
  // Stops the test on a differing count, which keeps the index below within m_announced.
  ASSERT_EQ(m_announced.size(), std::size(codes));
  for (std::size_t i = 0; i < std::size(codes); ++i) EXPECT_EQ(m_announced[i].change.msgtype, codes[i]);
}

INSTANTIATE_TEST_SUITE_P(Backends, NamedAccess, testing::Values(Backend::SqliteFile, Backend::SqliteOdbc),
                         row_test::BackendName);

}  // namespace
