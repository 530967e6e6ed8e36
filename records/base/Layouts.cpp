// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/base/ to its table's columns.

#include "records/base/CBusTypeRec.h"
#include "records/base/CCompanyRec.h"
#include "records/base/CCustomerRec.h"
#include "records/base/CCustomerClassRec.h"
#include "records/base/CDefineColorRec.h"
#include "records/base/CDefineSizeRec.h"
#include "records/base/CDefineStrengthRec.h"
#include "records/base/CDepartmentRec.h"
#include "records/base/CDistrictCodeRec.h"
#include "records/base/CExchangeRec.h"
#include "records/base/CExpenseRec.h"
#include "records/base/CGenericDefineRec.h"
#include "records/base/CInventoryRec.h"
#include "records/base/CInventoryClassRec.h"
#include "records/base/CInventoryCustomerRec.h"
#include "records/base/CInventoryPropRec.h"
#include "records/base/CInventoryUnitRec.h"
#include "records/base/CInventoryVendorRec.h"
#include "records/base/CManuTypeRec.h"
#include "records/base/CPayConditionRec.h"
#include "records/base/CPersonRec.h"
#include "records/base/CProducerRec.h"
#include "records/base/CProducerClassRec.h"
#include "records/base/CPurTypeRec.h"
#include "records/base/CSaleTypeRec.h"
#include "records/base/CShippingRec.h"
#include "records/base/CTradeCodeRec.h"
#include "records/base/CVendorRec.h"
#include "records/base/CVendorClassRec.h"
#include "records/base/CWarehouseRec.h"
#include "records/base/CWarehousesRec.h"

// Gives the description of table BusType that all CBusTypeRec objects share. Each pair joins a
// pointer to member with a column name. Such a pointer names a field without naming an object:
// &R::BusName, applied to a given record, yields that record's BusName. Four pairs therefore serve
// any number of records.
const RecordLayout& CBusTypeRec::Layout() {
  using R = CBusTypeRec;
  // A function-local static is constructed when control first reaches this line, and later calls
  // skip the construction. Since C++11, threads that arrive while it is under way wait for it to
  // finish, so the list is built once and no caller sees it half made.
  static const RecordLayout layout("BusType", {
                                                  {&R::BusType, "BusType"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::BusName, "BusName"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  // The reference outlives the call because the layout has static storage duration. Were the word
  // static dropped above, the layout would be destroyed on return and the reference would dangle.
  return layout;
}

// CompCode leads here, as the company's own code, whereas in BusType above it comes second, after
// the table's code. From EndFlag to updatetime the eight remaining names and their order are those
// of Department, so a column added to both tables has to be added in both lists.
const RecordLayout& CCompanyRec::Layout() {
  using R = CCompanyRec;
  // R means CCompanyRec in this function alone. The pair for CompCode reads letter for letter as
  // it does in the other functions, yet it points to a member of another class. A pair copied from
  // elsewhere compiles only if this class has a member of that name.
  static const RecordLayout layout("Company", {
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::CompName, "CompName"},
                                                  {&R::EndFlag, "EndFlag"},
                                                  {&R::Grade, "Grade"},
                                                  {&R::PersonCode, "PersonCode"},
                                                  {&R::Prop, "Prop"},
                                                  {&R::Phone, "Phone"},
                                                  {&R::Address, "Address"},
                                                  {&R::Memo, "Memo"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

// Binds 46 columns, the same number as Producer and Vendor, but not the same set. Customer has
// cuspassword and no Tax, and it has OutAddress, OutType and ARMoney where the other two have
// InAddress, InType and APMoney. Email and Web also come before ContactPerson here, and Products
// before StartDate, so a block of pairs can't be carried over unchecked.
const RecordLayout& CCustomerRec::Layout() {
  using R = CCustomerRec;
  // The compiler checks only the left half of a pair. LegelPerson is spelt the same way in both
  // halves; respelling the member alone stops the build, while respelling the string alone builds
  // and hands the layout another column name.
  static const RecordLayout layout("Customer", {
                                                   {&R::CusCode, "CusCode"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::CusName, "CusName"},
                                                   {&R::CusShort, "CusShort"},
                                                   {&R::CCCode, "CCCode"},
                                                   {&R::DistCode, "DistCode"},
                                                   {&R::TradeCode, "TradeCode"},
                                                   {&R::Address, "Address"},
                                                   {&R::PostCode, "PostCode"},
                                                   {&R::RegCode, "RegCode"},
                                                   {&R::Bank, "Bank"},
                                                   {&R::Account, "Account"},
                                                   {&R::DevDate, "DevDate"},
                                                   {&R::LegelPerson, "LegelPerson"},
                                                   {&R::cuspassword, "cuspassword"},
                                                   {&R::Email, "Email"},
                                                   {&R::Web, "Web"},
                                                   {&R::ContactPerson, "ContactPerson"},
                                                   {&R::Phone, "Phone"},
                                                   {&R::Fax, "Fax"},
                                                   {&R::BP, "BP"},
                                                   {&R::BusPerson, "BusPerson"},
                                                   {&R::CellPhone, "CellPhone"},
                                                   {&R::DisRate, "DisRate"},
                                                   {&R::CreGrade, "CreGrade"},
                                                   {&R::CreLine, "CreLine"},
                                                   {&R::CreDate, "CreDate"},
                                                   {&R::PayCode, "PayCode"},
                                                   {&R::OutAddress, "OutAddress"},
                                                   {&R::OutType, "OutType"},
                                                   {&R::HeadCode, "HeadCode"},
                                                   {&R::WhCode, "WhCode"},
                                                   {&R::DepCode, "DepCode"},
                                                   {&R::ARMoney, "ARMoney"},
                                                   {&R::LastDate, "LastDate"},
                                                   {&R::LastMoney, "LastMoney"},
                                                   {&R::LRDate, "LRDate"},
                                                   {&R::LRMoney, "LRMoney"},
                                                   {&R::Products, "Products"},
                                                   {&R::StartDate, "StartDate"},
                                                   {&R::EndDate, "EndDate"},
                                                   {&R::Frequency, "Frequency"},
                                                   {&R::Maker, "Maker"},
                                                   {&R::Changer, "Changer"},
                                                   {&R::Memo, "Memo"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  // The first call pays for building all 46 entries; later calls only return the reference, so
  // calling this for each record costs little.
  return layout;
}

// Follows the order code, CompCode, name, Grade, EndFlag, Memo, updatetime, which
// InventoryCustomer, InventoryVendor, ProducerClass and VendorClass follow too. Only the first and
// third pairs change from one to the next, here CCCode and CCName. CCCode is also the fifth column
// of Customer.
const RecordLayout& CCustomerClassRec::Layout() {
  using R = CCustomerClassRec;
  static const RecordLayout layout("CustomerClass", {
                                                        {&R::CCCode, "CCCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::CCName, "CCName"},
                                                        {&R::Grade, "Grade"},
                                                        {&R::EndFlag, "EndFlag"},
                                                        {&R::Memo, "Memo"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

// A static member, so callers need no record to learn the columns. The key columns named in the
// header are the first three pairs, which leaves updatetime as the one column outside the key. An
// item with the colours Red and Blue in one company thus takes two rows, equal in InvCode and
// CompCode and different in Color.
const RecordLayout& CDefineColorRec::Layout() {
  using R = CDefineColorRec;
  // The qualified form &R::Color is required: only a qualified name after the ampersand makes a
  // pointer to member. A bare &Color would ask for the address of a field in some object, and a
  // static function has no object.
  static const RecordLayout layout("DefineColor", {
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::Color, "Color"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

// Has the shape of DefineColor with Sizes as the third pair. The member and the column are both
// plural although the class and the table say Size. Writing &R::Size would not compile, but
// writing "Size" as the column text would, so the text needs the closer look.
const RecordLayout& CDefineSizeRec::Layout() {
  using R = CDefineSizeRec;
  static const RecordLayout layout("DefineSize", {
                                                     {&R::InvCode, "InvCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::Sizes, "Sizes"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

// Shares its first, second and fourth names with DefineColor and DefineSize. If this function is
// used as a pattern for another table, the compiler catches a leftover &R::Strength in a class
// without that member, but it accepts a leftover table name, since that is only text.
const RecordLayout& CDefineStrengthRec::Layout() {
  using R = CDefineStrengthRec;
  static const RecordLayout layout("DefineStrength", {
                                                         {&R::InvCode, "InvCode"},
                                                         {&R::CompCode, "CompCode"},
                                                         {&R::Strength, "Strength"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}

// EndFlag comes before Grade here, as in Company, while DistrictCode and the class tables have
// Grade first. The members differ in type too: EndFlag is an unsigned char and Grade an int32_t.
// Crossing the two column names would still compile, because the text is not compared with the
// member.
const RecordLayout& CDepartmentRec::Layout() {
  using R = CDepartmentRec;
  // The eleven pairs stand in the order in which the header declares the members. Keeping to that
  // order lets a reader find a field without a pair by running down both lists side by side.
  static const RecordLayout layout("Department", {
                                                     {&R::DepCode, "DepCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::DepName, "DepName"},
                                                     {&R::EndFlag, "EndFlag"},
                                                     {&R::Grade, "Grade"},
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::Prop, "Prop"},
                                                     {&R::Phone, "Phone"},
                                                     {&R::Address, "Address"},
                                                     {&R::Memo, "Memo"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

// PostCode and PhoneCode are bound as strings, so a code such as "010" keeps its three characters;
// an integer member would hold 10. Grade and EndFlag are the only members here that are not text.
// DistCode, the first pair, is also the sixth column of Customer, Producer and Vendor.
const RecordLayout& CDistrictCodeRec::Layout() {
  using R = CDistrictCodeRec;
  static const RecordLayout layout("DistrictCode", {
                                                       {&R::DistCode, "DistCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::DistName, "DistName"},
                                                       {&R::PostCode, "PostCode"},
                                                       {&R::PhoneCode, "PhoneCode"},
                                                       {&R::Grade, "Grade"},
                                                       {&R::EndFlag, "EndFlag"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

// The word Exchange appears in two roles: as the first argument it names the table, and in the
// sixth pair it names a column of that table. Renaming one doesn't rename the other. The member
// behind the column is a double that begins at 0, so a new record holds a rate of 0 until one is
// set, and dividing by it before then gives no usable amount.
const RecordLayout& CExchangeRec::Layout() {
  using R = CExchangeRec;
  static const RecordLayout layout("Exchange", {
                                                   {&R::FCurrency, "FCurrency"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::FName, "FName"},
                                                   {&R::LCurrency, "LCurrency"},
                                                   {&R::LName, "LName"},
                                                   {&R::Exchange, "Exchange"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

// All five member pointers have the same type, pointer to std::string. The type therefore gives no
// help against a mix-up: {&R::ExpName, "Memo"} would compile as readily as the right pair, and
// only reading the two halves together shows the difference.
const RecordLayout& CExpenseRec::Layout() {
  using R = CExpenseRec;
  static const RecordLayout layout("Expense", {
                                                  {&R::ExpCode, "ExpCode"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::ExpName, "ExpName"},
                                                  {&R::Memo, "Memo"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

// CompCode is third here, after DefineType, because the key has three parts and the list gives
// them in the header's order. The same DefineCode may thus stand in one company under several
// types: the code "X" with the types "a" and "b" makes two rows. Code that takes the second column
// for the company, as fits most tables here, would read DefineType.
const RecordLayout& CGenericDefineRec::Layout() {
  using R = CGenericDefineRec;
  // Text1, Text2 and Text3 are three separate members, not an array, so each needs a pair of its
  // own. A fourth text would need a new member as well as a new pair.
  static const RecordLayout layout("GenericDefine", {
                                                        {&R::DefineCode, "DefineCode"},
                                                        {&R::DefineType, "DefineType"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::DefineName, "DefineName"},
                                                        {&R::Text1, "Text1"},
                                                        {&R::Text2, "Text2"},
                                                        {&R::Text3, "Text3"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

// Binds 28 columns whose members are of four types: 14 strings, five doubles, seven unsigned chars
// and two int32_t. InvCCode, InvCusCode and InvVenCode are the names that head the layouts of
// InventoryClass, InventoryCustomer and InventoryVendor, so a rename of one of them touches two
// tables.
const RecordLayout& CInventoryRec::Layout() {
  using R = CInventoryRec;
  // The first argument is the table name, and the braces hold the whole column list. Comsume and
  // Accessary are spelt alike as members and as column names; the string is what the layout
  // receives as the column, so its spelling must be that of the table and not of a dictionary.
  static const RecordLayout layout("Inventory", {
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::InvName, "InvName"},
                                                    {&R::InvCCode, "InvCCode"},
                                                    {&R::InvCusCode, "InvCusCode"},
                                                    {&R::InvVenCode, "InvVenCode"},
                                                    {&R::Label, "Label"},
                                                    {&R::Model, "Model"},
                                                    {&R::MUnit, "MUnit"},
                                                    {&R::AUnit, "AUnit"},
                                                    {&R::BUnit, "BUnit"},
                                                    {&R::MQty, "MQty"},
                                                    {&R::AQty, "AQty"},
                                                    {&R::BQty, "BQty"},
                                                    {&R::Weight, "Weight"},
                                                    {&R::Volume, "Volume"},
                                                    {&R::ReplaceItem, "ReplaceItem"},
                                                    {&R::Sale, "Sale"},
                                                    {&R::Purchase, "Purchase"},
                                                    {&R::Self, "Self"},
                                                    {&R::Comsume, "Comsume"},
                                                    {&R::Producing, "Producing"},
                                                    {&R::Service, "Service"},
                                                    {&R::Accessary, "Accessary"},
                                                    {&R::LevelNum, "LevelNum"},
                                                    {&R::Status, "Status"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  // Each caller gets the same const object, so the layout can't be changed through this reference
  // and may be kept for as long as the program runs normally.
  return layout;
}

// Begins with the same order as the other class tables, up to Memo, and then puts four more
// columns before updatetime. Each rate is a double and is followed by its flag, which is a string.
// In a new record SaleChangeRate is 0 and SaleChangeFlag is empty, whereas EndFlag is the number
// 0, so a test that suits one flag doesn't suit the other.
const RecordLayout& CInventoryClassRec::Layout() {
  using R = CInventoryClassRec;
  static const RecordLayout layout("InventoryClass", {
                                                         {&R::InvCCode, "InvCCode"},
                                                         {&R::CompCode, "CompCode"},
                                                         {&R::InvCName, "InvCName"},
                                                         {&R::Grade, "Grade"},
                                                         {&R::EndFlag, "EndFlag"},
                                                         {&R::Memo, "Memo"},
                                                         {&R::SaleChangeRate, "SaleChangeRate"},
                                                         {&R::SaleChangeFlag, "SaleChangeFlag"},
                                                         {&R::PurChangeRate, "PurChangeRate"},
                                                         {&R::PurChangeFlag, "PurChangeFlag"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}

// Differs from InventoryVendor in the table name and in the first and third pairs, InvCusCode and
// InvCusName here against InvVenCode and InvVenName there. InvCusCode also occurs in Inventory, as
// the fifth column.
const RecordLayout& CInventoryCustomerRec::Layout() {
  using R = CInventoryCustomerRec;
  static const RecordLayout layout("InventoryCustomer", {
                                                            {&R::InvCusCode, "InvCusCode"},
                                                            {&R::CompCode, "CompCode"},
                                                            {&R::InvCusName, "InvCusName"},
                                                            {&R::Grade, "Grade"},
                                                            {&R::EndFlag, "EndFlag"},
                                                            {&R::Memo, "Memo"},
                                                            {&R::updatetime, "updatetime"},
                                                        });
  return layout;
}

// The longest list here, with 65 columns, 39 of them doubles. Many neighbours have the same type
// and similar names, such as LeastPrice and MostPrice or LMakingCost and CMakingCost. Two crossed
// column names among them would compile and would put plausible numbers in the wrong fields, so
// compare both halves of a pair after an edit.
const RecordLayout& CInventoryPropRec::Layout() {
  using R = CInventoryPropRec;
  // The groups do not all run in the same order. The stock limits go Color, Size, Strength, each
  // with Safe, Top and Low, but the flags go ColorFlag, StrengthFlag, SizeFlag. SalePrice without
  // a number is a column apart from SalePrice1 to SalePrice5 and comes after Qty.
  static const RecordLayout layout("InventoryProp", {
                                                        {&R::InvCode, "InvCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::VenCode, "VenCode"},
                                                        {&R::ProducerCode, "ProducerCode"},
                                                        {&R::ExchRate, "ExchRate"},
                                                        {&R::TaxRate, "TaxRate"},
                                                        {&R::SalePrice1, "SalePrice1"},
                                                        {&R::SalePrice2, "SalePrice2"},
                                                        {&R::SalePrice3, "SalePrice3"},
                                                        {&R::SalePrice4, "SalePrice4"},
                                                        {&R::SalePrice5, "SalePrice5"},
                                                        {&R::SalePMemo1, "SalePMemo1"},
                                                        {&R::SalePMemo2, "SalePMemo2"},
                                                        {&R::SalePMemo3, "SalePMemo3"},
                                                        {&R::SalePMemo4, "SalePMemo4"},
                                                        {&R::SalePMemo5, "SalePMemo5"},
                                                        {&R::Qty, "Qty"},
                                                        {&R::SalePrice, "SalePrice"},
                                                        {&R::RefCost, "RefCost"},
                                                        {&R::RefPrice, "RefPrice"},
                                                        {&R::LeastPrice, "LeastPrice"},
                                                        {&R::MostPrice, "MostPrice"},
                                                        {&R::NewCost, "NewCost"},
                                                        {&R::StandCost, "StandCost"},
                                                        {&R::LMaterialCost, "LMaterialCost"},
                                                        {&R::LLaborCost, "LLaborCost"},
                                                        {&R::LMakingCost, "LMakingCost"},
                                                        {&R::LOverHeadCost, "LOverHeadCost"},
                                                        {&R::CMaterialCost, "CMaterialCost"},
                                                        {&R::CLaborCost, "CLaborCost"},
                                                        {&R::CMakingCost, "CMakingCost"},
                                                        {&R::COverHeadCost, "COverHeadCost"},
                                                        {&R::Advance, "Advance"},
                                                        {&R::BatchQty, "BatchQty"},
                                                        {&R::OverStock, "OverStock"},
                                                        {&R::SafeSum, "SafeSum"},
                                                        {&R::TopSum, "TopSum"},
                                                        {&R::LowSum, "LowSum"},
                                                        {&R::ColorSafeSum, "ColorSafeSum"},
                                                        {&R::ColorTopSum, "ColorTopSum"},
                                                        {&R::ColorLowSum, "ColorLowSum"},
                                                        {&R::SizeSafeSum, "SizeSafeSum"},
                                                        {&R::SizeTopSum, "SizeTopSum"},
                                                        {&R::SizeLowSum, "SizeLowSum"},
                                                        {&R::StrengthSafeSum, "StrengthSafeSum"},
                                                        {&R::StrengthTopSum, "StrengthTopSum"},
                                                        {&R::StrengthLowSum, "StrengthLowSum"},
                                                        {&R::ABC, "ABC"},
                                                        {&R::StartDate, "StartDate"},
                                                        {&R::EndDate, "EndDate"},
                                                        {&R::Status, "Status"},
                                                        {&R::QualityFlag, "QualityFlag"},
                                                        {&R::BatchFlag, "BatchFlag"},
                                                        {&R::OverStockFlag, "OverStockFlag"},
                                                        {&R::ColorFlag, "ColorFlag"},
                                                        {&R::StrengthFlag, "StrengthFlag"},
                                                        {&R::SizeFlag, "SizeFlag"},
                                                        {&R::EarnType, "EarnType"},
                                                        {&R::EarnRate, "EarnRate"},
                                                        {&R::Batch, "Batch"},
                                                        {&R::ProcessCode, "ProcessCode"},
                                                        {&R::PositionFlag, "PositionFlag"},
                                                        {&R::Position, "Position"},
                                                        {&R::WhCode, "WhCode"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  // Returned by reference, so that asking for the layout doesn't copy its 65 entries. A caller
  // that writes auto instead of const auto& asks for a copy.
  return layout;
}

// The third key column is Unit, so an item with the units "box" and "piece" has two rows, each
// with a Qty of its own. Qty is the only double here and begins at 0, so code that divides by it
// must first make sure that it has been set.
const RecordLayout& CInventoryUnitRec::Layout() {
  using R = CInventoryUnitRec;
  static const RecordLayout layout("InventoryUnit", {
                                                        {&R::InvCode, "InvCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::Unit, "Unit"},
                                                        {&R::Qty, "Qty"},
                                                        {&R::Memo, "Memo"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

// The pairs follow the order of InventoryCustomer, with Grade as an int32_t and EndFlag as an
// unsigned char. InvVenCode is the code of this table and the sixth column of Inventory; the
// vendor's own code, in table Vendor, is VenCode, which is a different name.
const RecordLayout& CInventoryVendorRec::Layout() {
  using R = CInventoryVendorRec;
  static const RecordLayout layout("InventoryVendor", {
                                                          {&R::InvVenCode, "InvVenCode"},
                                                          {&R::CompCode, "CompCode"},
                                                          {&R::InvVenName, "InvVenName"},
                                                          {&R::Grade, "Grade"},
                                                          {&R::EndFlag, "EndFlag"},
                                                          {&R::Memo, "Memo"},
                                                          {&R::updatetime, "updatetime"},
                                                      });
  return layout;
}

// CompCode is third here, behind the name, and is not part of the key, unlike in the tables keyed
// by a code and CompCode. If type "01" is stored for company A and then updated for company B,
// there is still one row, now with company B. ManuType is both the table name and the first
// column.
const RecordLayout& CManuTypeRec::Layout() {
  using R = CManuTypeRec;
  static const RecordLayout layout("ManuType", {
                                                   {&R::ManuType, "ManuType"},
                                                   {&R::ManuName, "ManuName"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::Deflt, "Deflt"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

// Nine of the 13 columns are int32_t: CreDays and the four steps, each a FaDays followed by its
// FaRate. Whole numbers drop fractions, so assigning 2.5 to FaRate1 stores 2. The steps are
// separate members, and code that goes through them has to name each one.
const RecordLayout& CPayConditionRec::Layout() {
  using R = CPayConditionRec;
  // Days and rates alternate and have one type, so a pair such as {&R::FaDays2, "FaRate2"} would
  // pass the compiler. The number at the end should agree in both halves, and so should the word
  // before it.
  static const RecordLayout layout("PayCondition", {
                                                       {&R::PayCode, "PayCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::PayName, "PayName"},
                                                       {&R::CreDays, "CreDays"},
                                                       {&R::FaDays1, "FaDays1"},
                                                       {&R::FaRate1, "FaRate1"},
                                                       {&R::FaDays2, "FaDays2"},
                                                       {&R::FaRate2, "FaRate2"},
                                                       {&R::FaDays3, "FaDays3"},
                                                       {&R::FaRate3, "FaRate3"},
                                                       {&R::FaDays4, "FaDays4"},
                                                       {&R::FaRate4, "FaRate4"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

// All seven members are strings, so a new record is empty throughout. DepCode is the first column
// of Department and the fourth here. PersonCode is the reverse case: the first column here, and an
// ordinary one in Department, Company and Warehouse.
const RecordLayout& CPersonRec::Layout() {
  using R = CPersonRec;
  static const RecordLayout layout("Person", {
                                                 {&R::PersonCode, "PersonCode"},
                                                 {&R::CompCode, "CompCode"},
                                                 {&R::PersonName, "PersonName"},
                                                 {&R::DepCode, "DepCode"},
                                                 {&R::Prop, "Prop"},
                                                 {&R::Memo, "Memo"},
                                                 {&R::updatetime, "updatetime"},
                                             });
  return layout;
}

// From DistCode, the sixth pair, to the end, the 41 column names and their order are the same as
// in Vendor. The differences lie in the first five pairs, where ProducerCode, ProducerName,
// ProducerShort and PCCode take the place of the vendor's names and CompCode stays second. A
// column added to the common part of one table may well be wanted in the other.
const RecordLayout& CProducerRec::Layout() {
  using R = CProducerRec;
  // The pairs are arguments to a single constructor call. If that call ends in an exception, for
  // example when memory runs out, the static counts as not yet initialised and the next call to
  // Layout() tries again.
  static const RecordLayout layout("Producer", {
                                                   {&R::ProducerCode, "ProducerCode"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::ProducerName, "ProducerName"},
                                                   {&R::ProducerShort, "ProducerShort"},
                                                   {&R::PCCode, "PCCode"},
                                                   {&R::DistCode, "DistCode"},
                                                   {&R::TradeCode, "TradeCode"},
                                                   {&R::Address, "Address"},
                                                   {&R::PostCode, "PostCode"},
                                                   {&R::RegCode, "RegCode"},
                                                   {&R::Bank, "Bank"},
                                                   {&R::Account, "Account"},
                                                   {&R::DevDate, "DevDate"},
                                                   {&R::LegelPerson, "LegelPerson"},
                                                   {&R::ContactPerson, "ContactPerson"},
                                                   {&R::Phone, "Phone"},
                                                   {&R::Fax, "Fax"},
                                                   {&R::Email, "Email"},
                                                   {&R::Web, "Web"},
                                                   {&R::BP, "BP"},
                                                   {&R::BusPerson, "BusPerson"},
                                                   {&R::CellPhone, "CellPhone"},
                                                   {&R::DisRate, "DisRate"},
                                                   {&R::CreGrade, "CreGrade"},
                                                   {&R::CreLine, "CreLine"},
                                                   {&R::CreDate, "CreDate"},
                                                   {&R::PayCode, "PayCode"},
                                                   {&R::InAddress, "InAddress"},
                                                   {&R::InType, "InType"},
                                                   {&R::HeadCode, "HeadCode"},
                                                   {&R::WhCode, "WhCode"},
                                                   {&R::DepCode, "DepCode"},
                                                   {&R::APMoney, "APMoney"},
                                                   {&R::LastDate, "LastDate"},
                                                   {&R::LastMoney, "LastMoney"},
                                                   {&R::LRDate, "LRDate"},
                                                   {&R::LRMoney, "LRMoney"},
                                                   {&R::StartDate, "StartDate"},
                                                   {&R::EndDate, "EndDate"},
                                                   {&R::Frequency, "Frequency"},
                                                   {&R::Tax, "Tax"},
                                                   {&R::Products, "Products"},
                                                   {&R::Maker, "Maker"},
                                                   {&R::Changer, "Changer"},
                                                   {&R::Memo, "Memo"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

// The first pair, PCCode, is also the fifth column of Producer. Since the member is a string in
// both classes, the two can be compared directly, with no conversion. The rest follows the common
// order of the class tables, Grade before EndFlag.
const RecordLayout& CProducerClassRec::Layout() {
  using R = CProducerClassRec;
  static const RecordLayout layout("ProducerClass", {
                                                        {&R::PCCode, "PCCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::PCName, "PCName"},
                                                        {&R::Grade, "Grade"},
                                                        {&R::EndFlag, "EndFlag"},
                                                        {&R::Memo, "Memo"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

// Deflt is an unsigned char that begins at 0, and the other five members are strings. The table
// and its first column are both called PurType, so a search for the quoted name finds two places
// in this function that mean different things.
const RecordLayout& CPurTypeRec::Layout() {
  using R = CPurTypeRec;
  static const RecordLayout layout("PurType", {
                                                  {&R::PurType, "PurType"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::PurName, "PurName"},
                                                  {&R::RdCode, "RdCode"},
                                                  {&R::Deflt, "Deflt"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

// Has the columns of PurType without RdCode, so Deflt is the fourth pair here and the fifth there.
// Code that picks out columns by position can't treat the two tables alike; the column names are
// the steadier handle.
const RecordLayout& CSaleTypeRec::Layout() {
  using R = CSaleTypeRec;
  static const RecordLayout layout("SaleType", {
                                                   {&R::SaleType, "SaleType"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::SaleName, "SaleName"},
                                                   {&R::Deflt, "Deflt"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

// The shortest form a table takes here: code, company, name and updatetime, all strings. BusType
// has the same form, while DefineColor also has four columns but uses its third as part of the
// key.
const RecordLayout& CShippingRec::Layout() {
  using R = CShippingRec;
  static const RecordLayout layout("Shipping", {
                                                   {&R::ShipCode, "ShipCode"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::ShipName, "ShipName"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

// TradeCode names the table, its first column and the member behind that column. The same column
// name is the seventh in Customer, Producer and Vendor, where it is an ordinary column and not the
// start of the key.
const RecordLayout& CTradeCodeRec::Layout() {
  using R = CTradeCodeRec;
  static const RecordLayout layout("TradeCode", {
                                                    {&R::TradeCode, "TradeCode"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::TradeName, "TradeName"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

// The 46 pairs match those of Producer except for the first, third, fourth and fifth, which are
// VenCode, VenName, VenShort and VCCode here. Both lists have InAddress, InType, APMoney and Tax,
// unlike Customer. Because R stands for CVendorRec, the pairs that look the same still point to
// this class's own members, and the layouts of the two classes can't be exchanged.
const RecordLayout& CVendorRec::Layout() {
  using R = CVendorRec;
  // Products comes after Tax here and before Maker. In Customer it comes before StartDate, so the
  // tail of that list can't be pasted here as it stands, even though most of its names would
  // compile.
  static const RecordLayout layout("Vendor", {
                                                 {&R::VenCode, "VenCode"},
                                                 {&R::CompCode, "CompCode"},
                                                 {&R::VenName, "VenName"},
                                                 {&R::VenShort, "VenShort"},
                                                 {&R::VCCode, "VCCode"},
                                                 {&R::DistCode, "DistCode"},
                                                 {&R::TradeCode, "TradeCode"},
                                                 {&R::Address, "Address"},
                                                 {&R::PostCode, "PostCode"},
                                                 {&R::RegCode, "RegCode"},
                                                 {&R::Bank, "Bank"},
                                                 {&R::Account, "Account"},
                                                 {&R::DevDate, "DevDate"},
                                                 {&R::LegelPerson, "LegelPerson"},
                                                 {&R::ContactPerson, "ContactPerson"},
                                                 {&R::Phone, "Phone"},
                                                 {&R::Fax, "Fax"},
                                                 {&R::Email, "Email"},
                                                 {&R::Web, "Web"},
                                                 {&R::BP, "BP"},
                                                 {&R::BusPerson, "BusPerson"},
                                                 {&R::CellPhone, "CellPhone"},
                                                 {&R::DisRate, "DisRate"},
                                                 {&R::CreGrade, "CreGrade"},
                                                 {&R::CreLine, "CreLine"},
                                                 {&R::CreDate, "CreDate"},
                                                 {&R::PayCode, "PayCode"},
                                                 {&R::InAddress, "InAddress"},
                                                 {&R::InType, "InType"},
                                                 {&R::HeadCode, "HeadCode"},
                                                 {&R::WhCode, "WhCode"},
                                                 {&R::DepCode, "DepCode"},
                                                 {&R::APMoney, "APMoney"},
                                                 {&R::LastDate, "LastDate"},
                                                 {&R::LastMoney, "LastMoney"},
                                                 {&R::LRDate, "LRDate"},
                                                 {&R::LRMoney, "LRMoney"},
                                                 {&R::StartDate, "StartDate"},
                                                 {&R::EndDate, "EndDate"},
                                                 {&R::Frequency, "Frequency"},
                                                 {&R::Tax, "Tax"},
                                                 {&R::Products, "Products"},
                                                 {&R::Maker, "Maker"},
                                                 {&R::Changer, "Changer"},
                                                 {&R::Memo, "Memo"},
                                                 {&R::updatetime, "updatetime"},
                                             });
  return layout;
}

// VCCode is the key's first part here and the fifth column of Vendor. Besides the table name, only
// VCCode and VCName set this list apart from CustomerClass and ProducerClass, so compare those
// places first when the lists are edited together.
const RecordLayout& CVendorClassRec::Layout() {
  using R = CVendorClassRec;
  static const RecordLayout layout("VendorClass", {
                                                      {&R::VCCode, "VCCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::VCName, "VCName"},
                                                      {&R::Grade, "Grade"},
                                                      {&R::EndFlag, "EndFlag"},
                                                      {&R::Memo, "Memo"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

// Address comes before Phone here, the reverse of Department and Company. Both are strings, so
// crossing them would compile. Pos is an unsigned char and FundQuota a double, both 0 in a new
// record; the other ten members are strings, including ValueStyle, which has to be compared as
// text.
const RecordLayout& CWarehouseRec::Layout() {
  using R = CWarehouseRec;
  static const RecordLayout layout("Warehouse", {
                                                    {&R::WhCode, "WhCode"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::WhName, "WhName"},
                                                    {&R::DepCode, "DepCode"},
                                                    {&R::Address, "Address"},
                                                    {&R::Phone, "Phone"},
                                                    {&R::PersonCode, "PersonCode"},
                                                    {&R::ValueStyle, "ValueStyle"},
                                                    {&R::Pos, "Pos"},
                                                    {&R::FundQuota, "FundQuota"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

// The third key column is Position, so one warehouse has as many rows here as it has positions:
// the positions "A-1" and "A-2" of one WhCode and CompCode are two rows. The note column is Memo1,
// not Memo as in Warehouse, in the member and in the text alike.
const RecordLayout& CWarehousesRec::Layout() {
  using R = CWarehousesRec;
  // This table name and that of the function above differ only in the final s. Both are accepted
  // as text, so a dropped letter would give this class's columns the name of the other table
  // without an error from the compiler.
  static const RecordLayout layout("Warehouses", {
                                                     {&R::WhCode, "WhCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::Position, "Position"},
                                                     {&R::Memo1, "Memo1"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  // As in the functions above, the layout exists only once this has been called. Code that runs
  // before main() can therefore call it without depending on the order in which source files
  // initialise their globals.
  return layout;
}
