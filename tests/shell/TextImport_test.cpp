// The import of master data from text files, without its dialog: the pinyin
// abbreviations, the choice of the separator, the cutting of lines, and the
// rows that an import writes into a real database file.
#include <gtest/gtest.h>

#include "db/AccountSetDb.h"
#include "platform/Dao.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/base/CCustomerRec.h"
#include "records/base/CInventoryPropRec.h"
#include "records/base/CInventoryRec.h"
#include "records/system/CGenericConfigRec.h"
#include "shell/Pinyin.h"
#include "shell/TextImport.h"
#include "support/ServerProcess.h"

namespace {

using testshell::CountRows;

TEST(Pinyin, InitialsFollowTheRangesOfTheFirstLevelCharacters) {
  struct Case {
    const char* text;
    const char* abbrev;
  } cases[] = {
      {"螺丝M8", "LSM8"},
      {"螺丝 M8", "LS8"},    // a blank takes the byte after it along
      {"螺丝-M8/A", "LS8"},  // so does any other one-byte sign
      {"螺 丝", "LS"},       // but not the lead byte of a character
      {"螺丝 ", "LS"},       // nor a byte beyond the end
      {"a °"
       "1",
       "A1"},                      // a lone lead byte goes along like any byte
      {"北京abc", "BJABC"},        // letters become capitals
      {"\xB0\xA1\xB0\xC4", "AA"},  // the first and last codes of A
      {"\xD1\x88\xD1\x89", "XY"},  // X ends at D188, Y starts at D189
      {"\xD7\xF9\xD7\xFA", "Z"},   // past the first level: nothing
      {"\xA3\xAC", ""},            // a full-width comma
      {"ab\xB0", "AB"},            // a lead byte without its trail byte
      {"\xB0"
       "1",
       "1"},  // a lead byte before a byte that is no trail byte stands alone
  };
  for (const Case& c : cases) EXPECT_EQ(PinyinAbbrev(c.text), c.abbrev) << c.text;
  EXPECT_EQ(PinyinInitial("\xC4\xC2"), "M");
  EXPECT_EQ(PinyinInitial("\xC4\xC3"), "N");
  EXPECT_EQ(PinyinInitial("\xB0"), "");
}

TEST(TextImportFile, TheFirstLineChoosesTheSeparator) {
  struct Case {
    const char* text;
    const char* separator;
  } cases[] = {
      {"a,b\tc\nd\te\n", ","},
      {"a\tb\nc,d\n", "\t"},
      {"a，b\tc\r\n", "，"},
      {"a\tb，c\n", "，"},  // the comma is preferred, wherever it stands
      {"ab\rc,d", ""},      // the first line ends at CR when there is no LF
      {"a,b", ""},          // no line end at all
      {"ab\nc,d\n", ""},
      {"\xB0,x\n", ","},  // "," after a lone lead byte still separates
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseSeparator(c.text), c.separator) << c.text;
}

TEST(TextImportFile, LinesAreCutIntoTrimmedFields) {
  using Fields = std::vector<std::string>;
  EXPECT_EQ(CutFields(" 01 , \"名称\" ,x,,\"y\"\" ,\"05\",tail", ",", 6),
            (Fields{"01", "名称", "x", "", "y\"", "\"05\""}));
  EXPECT_EQ(CutFields("01，螺丝，M8", "，", 6), (Fields{"01", "螺丝", "M8", "", "", ""}));
  EXPECT_EQ(CutFields("1\t2\t3\t4\t5\t6", "\t", 5), (Fields{"1", "2", "3", "4", "5", ""}));
  // "，" is A3AC: those bytes across two characters are no separator.
  EXPECT_EQ(CutFields("\xB0\xA3\xAC\xB0", "，", 6), (Fields{"\xB0\xA3\xAC\xB0", "", "", "", "", ""}));
}

class TextImport : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = testshell::MakeProgramDir(testing::UnitTest::GetInstance()->current_test_info()->name());
    {
      CDaoDatabase file;
      file.Create(m_dir + "/data1.mdb");
      CreateMissingTables(file, RecordSchemas());
    }
    m_set.OpenDao(m_dir + "/data1.mdb");
  }

  ImportResult Import(ImportKind kind, const std::string& content) {
    testshell::WriteFile(m_dir + "/in.txt", content);
    return ImportTextFile(m_set, kind, m_dir + "/in.txt");
  }
  long Rows(const std::string& sql) { return CountRows(m_dir + "/data1.mdb", sql); }

  std::string m_dir;
  CAccountSetDb m_set{1};
};

TEST_F(TextImport, CustomersWithoutCodesOrWithTakenCodesGetFreeCounterCodes) {
  CCustomerRec existing;
  existing.CusCode = "000002";
  existing.CompCode = "001";
  existing.CusName = "老客户";
  m_set.Save(existing);
  ASSERT_EQ(Import(ImportKind::Customer,
                   ",甲公司,张三,123,北京\r\n"
                   "000002,乙公司\n"
                   "C9,丙公司,,,,01\n"
                   ",无名\n"
                   "C10,,没有名称的行\n"),
            ImportResult::kImported);
  EXPECT_EQ(Rows("select * from Customer where CusCode = '000001' and CusName = '甲公司' and CusShort = 'JGS' "
                 "and ContactPerson = '张三' and Phone = '123' and CCCode = '99'"),
            1);
  EXPECT_EQ(Rows("select * from Customer where CusCode = '000002' and CusName = '老客户'"), 1) << "not overwritten";
  EXPECT_EQ(Rows("select * from Customer where CusCode = '000003' and CusName = '乙公司'"), 1)
      << "the taken code draws a new one; 000002 is taken as well, so the next";
  EXPECT_EQ(Rows("select * from Customer where CusCode = 'C9' and CCCode = '01'"), 1);
  EXPECT_EQ(Rows("select * from Customer where CusCode = '000004' and CCCode = '01'"), 1) << "the last class holds";
  EXPECT_EQ(Rows("select * from Customer"), 5);
  EXPECT_EQ(Rows("select * from GenericConfig where mainid = 'Customer' and subid = 'id001' and content = '000004'"),
            1);
  EXPECT_EQ(Rows("select * from CustomerClass where CCCode = '99' and CCName = 'new'"), 1);
}

TEST_F(TextImport, VendorsCountUnderTheirOwnCounter) {
  ASSERT_EQ(Import(ImportKind::Vendor, "\t供应商甲\n\t供应商乙\n"), ImportResult::kImported);
  EXPECT_EQ(Rows("select * from Vendor where VenCode = '000002' and VenName = '供应商乙'"), 1);
  EXPECT_EQ(Rows("select * from GenericConfig where mainid = 'Verndor' and content = '000002'"), 1);
  EXPECT_EQ(Rows("select * from VendorClass where VCCode = '99'"), 1);
}

TEST_F(TextImport, ItemsAndThenTheirPropertiesAreImported) {
  ASSERT_EQ(Import(ImportKind::Inventory, "I1，螺丝M8，M8，个，LABEL，01\nI2，螺母\n，无编码\n"),
            ImportResult::kImported);
  EXPECT_EQ(Rows("select * from Inventory where InvCode = 'I1' and InvName = '螺丝M8' and ReplaceItem = 'LSM8' "
                 "and Model = 'M8' and MUnit = '个' and Label = 'LABEL' and InvCCode = '01'"),
            1);
  EXPECT_EQ(Rows("select * from Inventory"), 2);
  EXPECT_EQ(Rows("select * from InventoryProp"), 2);
  EXPECT_EQ(Rows("select * from InventoryClass where InvCCode = '99'"), 1);
  ASSERT_EQ(Import(ImportKind::InventoryProp, "I1, 1,234.5 ,10,箱,5\nI9,1,2,3,4\n"), ImportResult::kImported);
  // "1,234.5" is cut at its comma: the separator comes first.
  EXPECT_EQ(Rows("select * from InventoryProp where InvCode = 'I1' and RefCost = 1 and SalePrice = 234.5"), 1);
  EXPECT_EQ(Rows("select * from Inventory where InvCode = 'I1' and MUnit = '10'"), 1);
  EXPECT_EQ(Rows("select * from InventoryProp where InvCode = 'I9'"), 0) << "nothing is created";
  ASSERT_EQ(Import(ImportKind::InventoryProp, "I2\t 1 234 \t10\t箱\t5\n"), ImportResult::kImported);
  EXPECT_EQ(Rows("select * from InventoryProp where InvCode = 'I2' and RefCost = 1234 and SalePrice = 10 "
                 "and EarnRate = 0.05"),
            1);
  EXPECT_EQ(Rows("select * from Inventory where InvCode = 'I2' and MUnit = '箱'"), 1);
}

TEST_F(TextImport, ACounterWithoutAFreeCodeStopsTheImportWithoutAnyRow) {
  CGenericConfigRec counter;
  counter.mainid = "Customer";
  counter.subid = "id001";
  counter.content = "2147483647";  // the top of the counter's range
  m_set.Save(counter);
  CCustomerRec taken;
  taken.CusCode = "2147483648";
  taken.CompCode = "001";
  m_set.Save(taken);
  EXPECT_THROW(Import(ImportKind::Customer, "A1,first\n,second\n"), CDbError);
  EXPECT_EQ(Rows("select * from Customer"), 1);
  EXPECT_EQ(Rows("select * from CustomerClass"), 0);
}

TEST_F(TextImport, FieldsAreCutOnCharacterBoundaries) {
  const std::string name(59, 'n');
  ASSERT_EQ(Import(ImportKind::Customer, "X1," + name + "名\n"), ImportResult::kImported);
  EXPECT_EQ(Rows("select * from Customer where CusName = '" + name + "'"), 1);
}

TEST_F(TextImport, FilesThatCannotBeReadChangeNothing) {
  EXPECT_EQ(ImportTextFile(m_set, ImportKind::Customer, m_dir + "/missing.txt"), ImportResult::kCannotOpen);
  EXPECT_EQ(Import(ImportKind::Customer, "no separator\nat all\n"), ImportResult::kNoSeparator);
  EXPECT_EQ(Rows("select * from CustomerClass"), 0);
}

}  // namespace
