// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/sales/ to its table's columns.

#include "records/sales/CExportDeclareRec.h"
#include "records/sales/CExportDeclaresRec.h"
#include "records/sales/CMovingFeeRec.h"
#include "records/sales/CMovingFeesRec.h"
#include "records/sales/CPriceChangeRec.h"
#include "records/sales/CPriceChangesRec.h"
#include "records/sales/CRebateSaleRec.h"
#include "records/sales/CRebateSalesRec.h"
#include "records/sales/CSaleBillRec.h"
#include "records/sales/CSaleBillsRec.h"
#include "records/sales/CSaleDispatchRec.h"
#include "records/sales/CSaleDispatchsRec.h"
#include "records/sales/CSaleDistributionRec.h"
#include "records/sales/CSaleDistributionsRec.h"
#include "records/sales/CSaleForecastRec.h"
#include "records/sales/CSaleForecastsRec.h"
#include "records/sales/CSaleMoneyRec.h"
#include "records/sales/CSaleMoneysRec.h"
#include "records/sales/CSaleOrderRec.h"
#include "records/sales/CSaleOrdersRec.h"
#include "records/sales/CSalePlanRec.h"
#include "records/sales/CSalePlansRec.h"
#include "records/sales/CSalePostRec.h"
#include "records/sales/CSalePostsRec.h"
#include "records/sales/CSaleQuoteRec.h"
#include "records/sales/CSaleQuotesRec.h"
#include "records/sales/CSaleReceivableRec.h"
#include "records/sales/CSaleReceivablesRec.h"
#include "records/sales/CShippingInfoRec.h"
#include "records/sales/CShippingInfosRec.h"

// The layout is made on the first call and reused by later ones, so the pair list is processed
// once per run. C++ guards that first initialisation: other threads that arrive meanwhile wait
// until it ends. If it throws, nothing is kept and the next call builds the layout again.
const RecordLayout& CExportDeclareRec::Layout() {
  using R = CExportDeclareRec;
  // Each pair joins a pointer to a member of R with the text of a column. The pointer holds no
  // record's address; it only says which field to take once a record is at hand, so for a record r
  // the pair {&R::EDCode, "EDCode"} means r.EDCode. The record's own code comes first and
  // updatetime last, a pattern that each header layout here keeps.
  static const RecordLayout layout("ExportDeclare", {
                                                        {&R::EDCode, "EDCode"},
                                                        {&R::ExtCode, "ExtCode"},
                                                        {&R::CustomCode, "CustomCode"},
                                                        {&R::ExportPort, "ExportPort"},
                                                        {&R::RecodeCode, "RecodeCode"},
                                                        {&R::ExportDate, "ExportDate"},
                                                        {&R::DeclareDate, "DeclareDate"},
                                                        {&R::TradeCompany, "TradeCompany"},
                                                        {&R::ShipMethod, "ShipMethod"},
                                                        {&R::ShipTool, "ShipTool"},
                                                        {&R::ShipPaperID, "ShipPaperID"},
                                                        {&R::DispatchCompany, "DispatchCompany"},
                                                        {&R::TradeMethod, "TradeMethod"},
                                                        {&R::TaxProp, "TaxProp"},
                                                        {&R::ExchMethod, "ExchMethod"},
                                                        {&R::BusID, "BusID"},
                                                        {&R::OutsideAddress, "OutsideAddress"},
                                                        {&R::ShipPort, "ShipPort"},
                                                        {&R::InsideAddress, "InsideAddress"},
                                                        {&R::ApprovalDoc, "ApprovalDoc"},
                                                        {&R::DealMethod, "DealMethod"},
                                                        {&R::ShipCost, "ShipCost"},
                                                        {&R::InsureCost, "InsureCost"},
                                                        {&R::OtherCost, "OtherCost"},
                                                        {&R::ContractCode, "ContractCode"},
                                                        {&R::NumItem, "NumItem"},
                                                        {&R::PackType, "PackType"},
                                                        {&R::TotalWeight, "TotalWeight"},
                                                        {&R::ItemWeight, "ItemWeight"},
                                                        {&R::ContainerID, "ContainerID"},
                                                        {&R::AttachPaper, "AttachPaper"},
                                                        {&R::Producer, "Producer"},
                                                        {&R::Memo, "Memo"},
                                                        {&R::TaxDetail, "TaxDetail"},
                                                        {&R::OtherDetail, "OtherDetail"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::Maker, "Maker"},
                                                        {&R::Verifier, "Verifier"},
                                                        {&R::Changer, "Changer"},
                                                        {&R::Status, "Status"},
                                                        {&R::DocCode, "DocCode"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  // The local has static storage, so the reference stays valid after the call and until static
  // objects are destroyed at exit. Code that runs later than that, such as the destructor of a
  // longer-lived static object, must not use it.
  return layout;
}

// Line tables follow a pattern throughout these bindings: IDKey first, then the code column that
// names the header, then the line's own data, with updatetime at the end. Here EDCode ties a line
// to its ExportDeclare row, so both layouts must go on spelling that column the same way.
const RecordLayout& CExportDeclaresRec::Layout() {
  using R = CExportDeclaresRec;
  // ExchName is a column of the line here, and the declaration header has ExchMethod but no
  // ExchName. In the other sales documents that have an ExchName it sits in the header, so code
  // that looks for the currency name there finds nothing for this pair of tables.
  static const RecordLayout layout("ExportDeclares", {
                                                         {&R::IDKey, "IDKey"},
                                                         {&R::EDCode, "EDCode"},
                                                         {&R::Project, "Project"},
                                                         {&R::InvCode, "InvCode"},
                                                         {&R::Qty, "Qty"},
                                                         {&R::Price, "Price"},
                                                         {&R::Destination, "Destination"},
                                                         {&R::ExchName, "ExchName"},
                                                         {&R::Tax, "Tax"},
                                                         {&R::Color, "Color"},
                                                         {&R::Strength, "Strength"},
                                                         {&R::Sizes, "Sizes"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  // The object is const and returned by reference, so callers share one list and can't change it.
  // A caller that writes auto without the & makes its own copy instead.
  return layout;
}

// The header names its related documents by code: SOCode and SDCode are also columns of the sales
// bills and distributions, and CusCode and VenCode stand side by side. The layout lists these as
// plain columns; it says nothing of which of them must be filled for a given VouchType.
const RecordLayout& CMovingFeeRec::Layout() {
  using R = CMovingFeeRec;
  // The 28 pairs run across in rows of two, so the order is MFCode, VouchType, BusType, SaleType
  // and so on, not down the columns. A braced list keeps the order in which it is written.
  // ShippingInfo is a field of this record here, though a table of the same name also exists; the
  // shared name makes no link between them.
  static const RecordLayout layout("MovingFee", {
                                                    {&R::MFCode, "MFCode"},       {&R::VouchType, "VouchType"},
                                                    {&R::BusType, "BusType"},     {&R::SaleType, "SaleType"},
                                                    {&R::PurType, "PurType"},     {&R::ExtCode, "ExtCode"},
                                                    {&R::CompCode, "CompCode"},   {&R::DepCode, "DepCode"},
                                                    {&R::SOCode, "SOCode"},       {&R::SDCode, "SDCode"},
                                                    {&R::POCode, "POCode"},       {&R::PACode, "PACode"},
                                                    {&R::CusCode, "CusCode"},     {&R::VenCode, "VenCode"},
                                                    {&R::PayCode, "PayCode"},     {&R::TaxRate, "TaxRate"},
                                                    {&R::FeeRate, "FeeRate"},     {&R::FeeTotal, "FeeTotal"},
                                                    {&R::EnterDate, "EnterDate"}, {&R::ChangeDate, "ChangeDate"},
                                                    {&R::Maker, "Maker"},         {&R::Verifier, "Verifier"},
                                                    {&R::Changer, "Changer"},     {&R::Status, "Status"},
                                                    {&R::Memo, "Memo"},           {&R::ShippingInfo, "ShippingInfo"},
                                                    {&R::UpDown, "UpDown"},       {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

// PersonCode is bound on the line and is absent from the MovingFee header, so the lines of one
// document can name different persons. In the bills, dispatches and orders it is the other way
// round: the header has it and the lines don't.
const RecordLayout& CMovingFeesRec::Layout() {
  using R = CMovingFeesRec;
  // Price and fee columns come in unit and sum forms, UnitPrice with SumPrice and UnitFee with
  // SumFee. The layout only names them and computes nothing, so code that changes Qty has to bring
  // both sums up to date itself. Batch is a single column without a digit, unlike the Batch1 and
  // Batch2 of the bill and dispatch lines.
  static const RecordLayout layout(
      "MovingFees", {
                        {&R::IDKey, "IDKey"},           {&R::MFCode, "MFCode"},     {&R::PersonCode, "PersonCode"},
                        {&R::InvCode, "InvCode"},       {&R::Qty, "Qty"},           {&R::UnitPrice, "UnitPrice"},
                        {&R::SumPrice, "SumPrice"},     {&R::Discount, "Discount"}, {&R::UnitFee, "UnitFee"},
                        {&R::SumFee, "SumFee"},         {&R::Memo1, "Memo1"},       {&R::Batch, "Batch"},
                        {&R::Color, "Color"},           {&R::Strength, "Strength"}, {&R::Sizes, "Sizes"},
                        {&R::WhCode, "WhCode"},         {&R::AUnit, "AUnit"},       {&R::AQty, "AQty"},
                        {&R::updatetime, "updatetime"},
                    });
  return layout;
}

// This header is the shortest of the sales headers with eight columns. It keeps a Changer but has
// no ChangeDate, so code written for headers in general can't count on finding that column in each
// table.
const RecordLayout& CPriceChangeRec::Layout() {
  using R = CPriceChangeRec;
  // The table name must stay PriceChange, without the final s, since PriceChanges is the table of
  // the lines. Both names are plain text to the compiler, so a mix-up shows itself only when the
  // program runs.
  static const RecordLayout layout("PriceChange", {
                                                      {&R::PCCode, "PCCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::EnterDate, "EnterDate"},
                                                      {&R::Maker, "Maker"},
                                                      {&R::Verifier, "Verifier"},
                                                      {&R::Changer, "Changer"},
                                                      {&R::Status, "Status"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

// One row here holds all the prices of one InvCode for one PCCode, side by side in columns instead
// of one row for each price. A further price level would therefore need a new member in the class
// and a new pair here, not just more rows.
const RecordLayout& CPriceChangesRec::Layout() {
  using R = CPriceChangesRec;
  // The numbered prices SalePrice1 to SalePrice5 come before the plain SalePrice, which is a
  // column of its own and not a sixth level. A digit that differs between pointer and text, as in
  // {&R::SalePrice2, "SalePrice3"}, would compile if the pointer exists and would move one price
  // level into another's column, so compare both halves of each pair after an edit.
  static const RecordLayout layout("PriceChanges", {
                                                       {&R::IDKey, "IDKey"},
                                                       {&R::PCCode, "PCCode"},
                                                       {&R::InvCode, "InvCode"},
                                                       {&R::SalePrice1, "SalePrice1"},
                                                       {&R::SalePrice2, "SalePrice2"},
                                                       {&R::SalePrice3, "SalePrice3"},
                                                       {&R::SalePrice4, "SalePrice4"},
                                                       {&R::SalePrice5, "SalePrice5"},
                                                       {&R::SalePrice, "SalePrice"},
                                                       {&R::RefCost, "RefCost"},
                                                       {&R::RefPrice, "RefPrice"},
                                                       {&R::LeastPrice, "LeastPrice"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  // Returning by reference costs no copy of the 13 pairs, however often the layout is asked for.
  return layout;
}

// Three header columns carry the suffix Top, namely TaxRateTop, RebateRateTop and MemoTop. The
// lines have a TaxRate and a Memo without it, so the suffix keeps the value of the document apart
// from that of one line, and a query joining both tables can name each without a table prefix.
const RecordLayout& CRebateSaleRec::Layout() {
  using R = CRebateSaleRec;
  // The 23 pairs are read across in threes, with two in the last row. RSTotal comes after Status,
  // apart from the rates, and is an ordinary column: binding it doesn't add up the lines, so
  // whoever changes the RebateSales rows of an RSCode must see to the total as well.
  static const RecordLayout layout(
      "RebateSale",
      {
          {&R::RSCode, "RSCode"},       {&R::VouchType, "VouchType"},   {&R::BusType, "BusType"},
          {&R::SaleType, "SaleType"},   {&R::ExtCode, "ExtCode"},       {&R::CusCode, "CusCode"},
          {&R::CompCode, "CompCode"},   {&R::DepCode, "DepCode"},       {&R::PersonCode, "PersonCode"},
          {&R::PayCode, "PayCode"},     {&R::TaxRateTop, "TaxRateTop"}, {&R::RebateRateTop, "RebateRateTop"},
          {&R::MemoTop, "MemoTop"},     {&R::SOCode, "SOCode"},         {&R::SDCode, "SDCode"},
          {&R::EnterDate, "EnterDate"}, {&R::ChangeDate, "ChangeDate"}, {&R::Maker, "Maker"},
          {&R::Verifier, "Verifier"},   {&R::Changer, "Changer"},       {&R::Status, "Status"},
          {&R::RSTotal, "RSTotal"},     {&R::updatetime, "updatetime"},
      });
  return layout;
}

// A line leads to its header by RSCode. It has its own TaxRate beside the header's TaxRateTop; the
// layout gives neither of them priority, so a reader of the tables has to choose which one
// applies.
const RecordLayout& CRebateSalesRec::Layout() {
  using R = CRebateSalesRec;
  // The amounts go by subject: cost, tax, discount and rebate, each with a Sum column, and with a
  // unit or a rate beside it. Only cost has a third form, CostTotal, next to CostSum. The note is
  // bound as Memo, while the bill, dispatch and order lines call theirs Memo1, so a name taken
  // over from those lists won't match this table.
  static const RecordLayout layout("RebateSales", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::RSCode, "RSCode"},
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::Qty, "Qty"},
                                                      {&R::CostUnit, "CostUnit"},
                                                      {&R::CostSum, "CostSum"},
                                                      {&R::CostTotal, "CostTotal"},
                                                      {&R::TaxRate, "TaxRate"},
                                                      {&R::TaxSum, "TaxSum"},
                                                      {&R::DiscountRate, "DiscountRate"},
                                                      {&R::DiscountSum, "DiscountSum"},
                                                      {&R::RebateUnit, "RebateUnit"},
                                                      {&R::RebateSum, "RebateSum"},
                                                      {&R::LostQty, "LostQty"},
                                                      {&R::Color, "Color"},
                                                      {&R::Strength, "Strength"},
                                                      {&R::Sizes, "Sizes"},
                                                      {&R::AUnit, "AUnit"},
                                                      {&R::AQty, "AQty"},
                                                      {&R::Memo, "Memo"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

// The bill is keyed by SBCode, and it can also name an order by SOCode and a dispatch by SDCode.
// These are held as text codes and not as pointers to other records, so following one means
// loading the other table's row by that code.
const RecordLayout& CSaleBillRec::Layout() {
  using R = CSaleBillRec;
  // The customer's details carry the prefix Cus here (CusAddress, CusPhone, CusBank, CusAccount),
  // while the dispatch and order headers call theirs Address and Phone. Code that copies a header
  // from one kind of document to another must translate these names; matching columns by equal
  // name would leave them out. SBTotal stands near the end, between HeadCode and Memo.
  static const RecordLayout layout(
      "SaleBill", {
                      {&R::SBCode, "SBCode"},         {&R::VouchType, "VouchType"},   {&R::BusType, "BusType"},
                      {&R::SaleType, "SaleType"},     {&R::ExtCode, "ExtCode"},       {&R::CompCode, "CompCode"},
                      {&R::DepCode, "DepCode"},       {&R::PersonCode, "PersonCode"}, {&R::SOCode, "SOCode"},
                      {&R::SDCode, "SDCode"},         {&R::CusCode, "CusCode"},       {&R::CusAddress, "CusAddress"},
                      {&R::CusPhone, "CusPhone"},     {&R::CusBank, "CusBank"},       {&R::CusAccount, "CusAccount"},
                      {&R::PayCode, "PayCode"},       {&R::ExchName, "ExchName"},     {&R::ExchRate, "ExchRate"},
                      {&R::TaxRate, "TaxRate"},       {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"},
                      {&R::Maker, "Maker"},           {&R::Verifier, "Verifier"},     {&R::Changer, "Changer"},
                      {&R::Status, "Status"},         {&R::ItemClass, "ItemClass"},   {&R::ItemCode, "ItemCode"},
                      {&R::HeadCode, "HeadCode"},     {&R::SBTotal, "SBTotal"},       {&R::Memo, "Memo"},
                      {&R::updatetime, "updatetime"},
                  });
  return layout;
}

// The function is a static member, so the layout can be had before any invoice line exists. In a
// new record the numeric fields start at 0 and the texts are empty, because the class gives the
// numbers default values and std::string starts empty.
const RecordLayout& CSaleBillsRec::Layout() {
  using R = CSaleBillsRec;
  // Orig and Nat each have seven columns here, one more than the order lines, as both groups end
  // with MoneySum. IncomeSub and TaxSub follow as texts. Batch2 names the receivable that the line
  // bills, whereas Batch1 is an int32_t, so despite their names the two fields aren't
  // interchangeable, and code that treats them as a pair of texts won't compile.
  static const RecordLayout layout("SaleBills", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::SBCode, "SBCode"},
                                                    {&R::WhCode, "WhCode"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::QuotedPrice, "QuotedPrice"},
                                                    {&R::Qty, "Qty"},
                                                    {&R::OrigUnitPrice, "OrigUnitPrice"},
                                                    {&R::OrigTaxUnitPrice, "OrigTaxUnitPrice"},
                                                    {&R::OrigMoney, "OrigMoney"},
                                                    {&R::OrigTax, "OrigTax"},
                                                    {&R::OrigSum, "OrigSum"},
                                                    {&R::OrigDiscount, "OrigDiscount"},
                                                    {&R::OrigMoneySum, "OrigMoneySum"},
                                                    {&R::NatUnitPrice, "NatUnitPrice"},
                                                    {&R::NatTaxUnitPrice, "NatTaxUnitPrice"},
                                                    {&R::NatMoney, "NatMoney"},
                                                    {&R::NatTax, "NatTax"},
                                                    {&R::NatSum, "NatSum"},
                                                    {&R::NatDiscount, "NatDiscount"},
                                                    {&R::NatMoneySum, "NatMoneySum"},
                                                    {&R::IncomeSub, "IncomeSub"},
                                                    {&R::TaxSub, "TaxSub"},
                                                    {&R::SignDate, "SignDate"},
                                                    {&R::Memo1, "Memo1"},
                                                    {&R::Batch1, "Batch1"},
                                                    {&R::Batch2, "Batch2"},
                                                    {&R::Color, "Color"},
                                                    {&R::Strength, "Strength"},
                                                    {&R::Sizes, "Sizes"},
                                                    {&R::ProducerCode, "ProducerCode"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  // The layout describes the class and not one record, so one object serves any number of invoice
  // lines at the same time.
  return layout;
}

// A dispatch is the header with the most links: SOCode, SBCode, SRCode and SMCode are the key
// columns of the order, the bill, the receivable and the money received. SDCode is its own key,
// and that same name is also the key of SaleDistribution, so a bare SDCode doesn't tell which of
// the two tables it belongs to.
const RecordLayout& CSaleDispatchRec::Layout() {
  using R = CSaleDispatchRec;
  // These 42 columns are the 36 of SaleDistribution plus SRCode, SMCode, SDTotal, ReferFlag,
  // DefineA and DefineB. The extra ones aren't all at the end: SRCode and SMCode come between
  // SBCode and PayCode. A column meant for both kinds of document therefore has to be added to two
  // lists and to two classes.
  static const RecordLayout layout("SaleDispatch", {
                                                       {&R::SDCode, "SDCode"},
                                                       {&R::VouchType, "VouchType"},
                                                       {&R::BusType, "BusType"},
                                                       {&R::SaleType, "SaleType"},
                                                       {&R::ExtCode, "ExtCode"},
                                                       {&R::RDRCode, "RDRCode"},
                                                       {&R::SOCode, "SOCode"},
                                                       {&R::SBCode, "SBCode"},
                                                       {&R::SRCode, "SRCode"},
                                                       {&R::SMCode, "SMCode"},
                                                       {&R::PayCode, "PayCode"},
                                                       {&R::CusCode, "CusCode"},
                                                       {&R::Address, "Address"},
                                                       {&R::Phone, "Phone"},
                                                       {&R::CellPhone, "CellPhone"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::DepCode, "DepCode"},
                                                       {&R::PersonCode, "PersonCode"},
                                                       {&R::ExchName, "ExchName"},
                                                       {&R::ExchRate, "ExchRate"},
                                                       {&R::TaxRate, "TaxRate"},
                                                       {&R::ShipCode, "ShipCode"},
                                                       {&R::ShipDate, "ShipDate"},
                                                       {&R::ShipNum, "ShipNum"},
                                                       {&R::ShipAddress, "ShipAddress"},
                                                       {&R::ShipExpense, "ShipExpense"},
                                                       {&R::RetFlag, "RetFlag"},
                                                       {&R::CanReturn, "CanReturn"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::EnterDate, "EnterDate"},
                                                       {&R::ChangeDate, "ChangeDate"},
                                                       {&R::Maker, "Maker"},
                                                       {&R::Verifier, "Verifier"},
                                                       {&R::Changer, "Changer"},
                                                       {&R::Status, "Status"},
                                                       {&R::Inside, "Inside"},
                                                       {&R::DocCode, "DocCode"},
                                                       {&R::SDTotal, "SDTotal"},
                                                       {&R::ReferFlag, "ReferFlag"},
                                                       {&R::DefineA, "DefineA"},
                                                       {&R::DefineB, "DefineB"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  // Taking the address of the result gives the same pointer on each call, since one object is
  // returned throughout the run.
  return layout;
}

// Dispatch lines carry BadQty and LostQty beside Qty. They are columns of their own, and the
// layout doesn't say whether Qty includes them, so code that sums quantities has to settle that
// for itself. The class name keeps the spelling Dispatchs, which the table name repeats letter for
// letter.
const RecordLayout& CSaleDispatchsRec::Layout() {
  using R = CSaleDispatchsRec;
  // The list is the one of SaleDistributions with two differences: BadQty, LostQty, FreeA and
  // FreeB are added, and CusCode1 to CusCode3 are missing. That gives 40 + 4 - 3 = 41 pairs. When
  // a price or tax column changes in one of the two tables, check the other, as their Orig and Nat
  // groups match name for name.
  static const RecordLayout layout("SaleDispatchs", {
                                                        {&R::IDKey, "IDKey"},
                                                        {&R::SDCode, "SDCode"},
                                                        {&R::WhCode, "WhCode"},
                                                        {&R::InvCode, "InvCode"},
                                                        {&R::ExtInvCode, "ExtInvCode"},
                                                        {&R::QuotedPrice, "QuotedPrice"},
                                                        {&R::Qty, "Qty"},
                                                        {&R::RIKey, "RIKey"},
                                                        {&R::BadQty, "BadQty"},
                                                        {&R::LostQty, "LostQty"},
                                                        {&R::OrigUnitPrice, "OrigUnitPrice"},
                                                        {&R::OrigTaxUnitPrice, "OrigTaxUnitPrice"},
                                                        {&R::OrigMoney, "OrigMoney"},
                                                        {&R::OrigTax, "OrigTax"},
                                                        {&R::OrigSum, "OrigSum"},
                                                        {&R::OrigDiscount, "OrigDiscount"},
                                                        {&R::NatUnitPrice, "NatUnitPrice"},
                                                        {&R::NatTaxUnitPrice, "NatTaxUnitPrice"},
                                                        {&R::NatMoney, "NatMoney"},
                                                        {&R::NatTax, "NatTax"},
                                                        {&R::NatSum, "NatSum"},
                                                        {&R::NatDiscount, "NatDiscount"},
                                                        {&R::Batch1, "Batch1"},
                                                        {&R::Batch2, "Batch2"},
                                                        {&R::Memo1, "Memo1"},
                                                        {&R::SalePrice, "SalePrice"},
                                                        {&R::RefCost, "RefCost"},
                                                        {&R::RefPrice, "RefPrice"},
                                                        {&R::LeastPrice, "LeastPrice"},
                                                        {&R::Color, "Color"},
                                                        {&R::Strength, "Strength"},
                                                        {&R::Sizes, "Sizes"},
                                                        {&R::AUnit, "AUnit"},
                                                        {&R::AQty, "AQty"},
                                                        {&R::Position, "Position"},
                                                        {&R::ValidDate, "ValidDate"},
                                                        {&R::GiftFlag, "GiftFlag"},
                                                        {&R::ProducerCode, "ProducerCode"},
                                                        {&R::FreeA, "FreeA"},
                                                        {&R::FreeB, "FreeB"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

// The header describes one distribution with a single CusCode; its lines add CusCode1 to CusCode3.
// Code that asks which customers a distribution concerns must therefore look at both tables and
// not at the header alone.
const RecordLayout& CSaleDistributionRec::Layout() {
  using R = CSaleDistributionRec;
  // The delivery block from ShipCode to ShipExpense has the same five names in the same order as
  // in SaleDispatch and ShippingInfo. Equal names allow values to be carried over by column, but
  // nothing keeps the copies equal afterwards: each table stores its own ShipDate or ShipExpense.
  static const RecordLayout layout(
      "SaleDistribution",
      {
          {&R::SDCode, "SDCode"},         {&R::VouchType, "VouchType"},     {&R::BusType, "BusType"},
          {&R::SaleType, "SaleType"},     {&R::ExtCode, "ExtCode"},         {&R::RDRCode, "RDRCode"},
          {&R::SOCode, "SOCode"},         {&R::SBCode, "SBCode"},           {&R::PayCode, "PayCode"},
          {&R::CusCode, "CusCode"},       {&R::Address, "Address"},         {&R::Phone, "Phone"},
          {&R::CellPhone, "CellPhone"},   {&R::CompCode, "CompCode"},       {&R::DepCode, "DepCode"},
          {&R::PersonCode, "PersonCode"}, {&R::ExchName, "ExchName"},       {&R::ExchRate, "ExchRate"},
          {&R::TaxRate, "TaxRate"},       {&R::ShipCode, "ShipCode"},       {&R::ShipDate, "ShipDate"},
          {&R::ShipNum, "ShipNum"},       {&R::ShipAddress, "ShipAddress"}, {&R::ShipExpense, "ShipExpense"},
          {&R::RetFlag, "RetFlag"},       {&R::CanReturn, "CanReturn"},     {&R::Memo, "Memo"},
          {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"},   {&R::Maker, "Maker"},
          {&R::Verifier, "Verifier"},     {&R::Changer, "Changer"},         {&R::Status, "Status"},
          {&R::Inside, "Inside"},         {&R::DocCode, "DocCode"},         {&R::updatetime, "updatetime"},
      });
  return layout;
}

// SDCode here leads to a SaleDistribution row, not to a SaleDispatch row, though both headers use
// that name for their key. Loading the header through the wrong table would either find nothing or
// find an unrelated document with the same code.
const RecordLayout& CSaleDistributionsRec::Layout() {
  using R = CSaleDistributionsRec;
  // Batch1 and Batch2 are both strings in this class, unlike the bill lines, where Batch1 is an
  // int32_t. GiftFlag is an unsigned char, which a C++ stream prints as a character and not as a
  // number, so convert it to int before writing it out. AUnit and AQty form a pair: the unit is a
  // text and the quantity a double.
  static const RecordLayout layout("SaleDistributions", {
                                                            {&R::IDKey, "IDKey"},
                                                            {&R::SDCode, "SDCode"},
                                                            {&R::WhCode, "WhCode"},
                                                            {&R::InvCode, "InvCode"},
                                                            {&R::ExtInvCode, "ExtInvCode"},
                                                            {&R::QuotedPrice, "QuotedPrice"},
                                                            {&R::Qty, "Qty"},
                                                            {&R::RIKey, "RIKey"},
                                                            {&R::OrigUnitPrice, "OrigUnitPrice"},
                                                            {&R::OrigTaxUnitPrice, "OrigTaxUnitPrice"},
                                                            {&R::OrigMoney, "OrigMoney"},
                                                            {&R::OrigTax, "OrigTax"},
                                                            {&R::OrigSum, "OrigSum"},
                                                            {&R::OrigDiscount, "OrigDiscount"},
                                                            {&R::NatUnitPrice, "NatUnitPrice"},
                                                            {&R::NatTaxUnitPrice, "NatTaxUnitPrice"},
                                                            {&R::NatMoney, "NatMoney"},
                                                            {&R::NatTax, "NatTax"},
                                                            {&R::NatSum, "NatSum"},
                                                            {&R::NatDiscount, "NatDiscount"},
                                                            {&R::Batch1, "Batch1"},
                                                            {&R::Batch2, "Batch2"},
                                                            {&R::Memo1, "Memo1"},
                                                            {&R::SalePrice, "SalePrice"},
                                                            {&R::RefCost, "RefCost"},
                                                            {&R::RefPrice, "RefPrice"},
                                                            {&R::LeastPrice, "LeastPrice"},
                                                            {&R::Color, "Color"},
                                                            {&R::Strength, "Strength"},
                                                            {&R::Sizes, "Sizes"},
                                                            {&R::AUnit, "AUnit"},
                                                            {&R::AQty, "AQty"},
                                                            {&R::Position, "Position"},
                                                            {&R::ValidDate, "ValidDate"},
                                                            {&R::GiftFlag, "GiftFlag"},
                                                            {&R::ProducerCode, "ProducerCode"},
                                                            {&R::CusCode1, "CusCode1"},
                                                            {&R::CusCode2, "CusCode2"},
                                                            {&R::CusCode3, "CusCode3"},
                                                            {&R::updatetime, "updatetime"},
                                                        });
  // Because the first call does all the work of building the 40 pairs, it costs more than later
  // calls, which only check that the object exists.
  return layout;
}

const RecordLayout& CSaleForecastRec::Layout() {
  using R = CSaleForecastRec;
  // The 18 columns have the names and the order of those in SalePlan, so only the table name tells
  // a forecast header from a plan header at this level. The table text must agree with kTable in
  // the class, as the same name is written in both places and no check compares them.
  static const RecordLayout layout("SaleForecast", {
                                                       {&R::SPCode, "SPCode"},
                                                       {&R::Period, "Period"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::DepCode, "DepCode"},
                                                       {&R::PersonCode, "PersonCode"},
                                                       {&R::Apportion, "Apportion"},
                                                       {&R::Money, "Money"},
                                                       {&R::Ration, "Ration"},
                                                       {&R::Amount, "Amount"},
                                                       {&R::StartDate, "StartDate"},
                                                       {&R::EndDate, "EndDate"},
                                                       {&R::EnterDate, "EnterDate"},
                                                       {&R::ChangeDate, "ChangeDate"},
                                                       {&R::Maker, "Maker"},
                                                       {&R::Verifer, "Verifer"},
                                                       {&R::Changer, "Changer"},
                                                       {&R::Status, "Status"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CSaleForecastsRec::Layout() {
  using R = CSaleForecastsRec;
  // The nine columns match those of SalePlans one for one. SPCode ties the line to a SaleForecast
  // row, and since plan lines use the same column name for their own header, a line has to be kept
  // together with the knowledge of which table it came from.
  static const RecordLayout layout("SaleForecasts", {
                                                        {&R::IDKey, "IDKey"},
                                                        {&R::SPCode, "SPCode"},
                                                        {&R::InvCode, "InvCode"},
                                                        {&R::Unit, "Unit"},
                                                        {&R::Qty, "Qty"},
                                                        {&R::Price, "Price"},
                                                        {&R::Money1, "Money1"},
                                                        {&R::ProducerCode, "ProducerCode"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

// The header carries no amount at all: the sums received are in OrigMoney and NatMoney of the
// SaleMoneys lines. To learn how much a document brought in, add up the lines that share its
// SMCode.
const RecordLayout& CSaleMoneyRec::Layout() {
  using R = CSaleMoneyRec;
  // TaxRate is an int32_t in this class, but a double in the dispatch, order and receivable
  // headers. The pair looks the same in each list, as the type comes from the member and not from
  // the text, yet copying a rate such as 6.5 from one of those headers into this one would drop
  // the fraction and leave 6.
  static const RecordLayout layout(
      "SaleMoney", {
                       {&R::SMCode, "SMCode"},     {&R::VouchType, "VouchType"},   {&R::BusType, "BusType"},
                       {&R::SaleType, "SaleType"}, {&R::ExtCode, "ExtCode"},       {&R::CusCode, "CusCode"},
                       {&R::CompCode, "CompCode"}, {&R::DepCode, "DepCode"},       {&R::PersonCode, "PersonCode"},
                       {&R::ExchName, "ExchName"}, {&R::ExchRate, "ExchRate"},     {&R::TaxRate, "TaxRate"},
                       {&R::Memo, "Memo"},         {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"},
                       {&R::Maker, "Maker"},       {&R::Verifier, "Verifier"},     {&R::Changer, "Changer"},
                       {&R::Status, "Status"},     {&R::updatetime, "updatetime"},
                   });
  return layout;
}

// SMCode and SRCode point in two directions, one to the money received and the other to the
// receivable it pays. As SRCode stands on the line, one receipt can pay several receivables, and
// several receipts can pay towards the same one.
const RecordLayout& CSaleMoneysRec::Layout() {
  using R = CSaleMoneysRec;
  // OrigMoney and NatMoney are two stored amounts, not one amount and a rate; the rate, ExchRate,
  // is in the header. A change to either amount or to the rate isn't carried to the others by this
  // binding, so they must be updated together.
  static const RecordLayout layout("SaleMoneys", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::SMCode, "SMCode"},
                                                     {&R::SRCode, "SRCode"},
                                                     {&R::InvCode, "InvCode"},
                                                     {&R::OrigMoney, "OrigMoney"},
                                                     {&R::NatMoney, "NatMoney"},
                                                     {&R::Memo1, "Memo1"},
                                                     {&R::ProducerCode, "ProducerCode"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  // A reference can't be null, so callers have nothing to test; a failure to build the layout
  // would reach them as an exception instead.
  return layout;
}

// An order is the one header here that has both CusNotes and CompNotes besides Memo, which makes
// three separate texts. Deposit and SOTotal are stored amounts of the whole order, while
// quantities and prices are in the SaleOrders rows with the same SOCode.
const RecordLayout& CSaleOrderRec::Layout() {
  using R = CSaleOrderRec;
  // Several names differ from the dispatch header although the two lists look alike. SaleType
  // comes before BusType, there is no VouchType, and the delivery charge is ShipCost, not
  // ShipExpense. Code that makes a dispatch from an order by copying columns with equal names
  // would pass over ShipCost, so that field needs a line of its own.
  static const RecordLayout layout("SaleOrder", {
                                                    {&R::SOCode, "SOCode"},
                                                    {&R::SaleType, "SaleType"},
                                                    {&R::BusType, "BusType"},
                                                    {&R::ExtCode, "ExtCode"},
                                                    {&R::ContactPerson, "ContactPerson"},
                                                    {&R::CusCode, "CusCode"},
                                                    {&R::Address, "Address"},
                                                    {&R::Phone, "Phone"},
                                                    {&R::CellPhone, "CellPhone"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::DepCode, "DepCode"},
                                                    {&R::PersonCode, "PersonCode"},
                                                    {&R::ShipCode, "ShipCode"},
                                                    {&R::ShipAddress, "ShipAddress"},
                                                    {&R::ShipCost, "ShipCost"},
                                                    {&R::PayCode, "PayCode"},
                                                    {&R::ExchName, "ExchName"},
                                                    {&R::ExchRate, "ExchRate"},
                                                    {&R::TaxRate, "TaxRate"},
                                                    {&R::Deposit, "Deposit"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::EnterDate, "EnterDate"},
                                                    {&R::ChangeDate, "ChangeDate"},
                                                    {&R::PreDate, "PreDate"},
                                                    {&R::Maker, "Maker"},
                                                    {&R::Verifier, "Verifier"},
                                                    {&R::Changer, "Changer"},
                                                    {&R::Status, "Status"},
                                                    {&R::Inside, "Inside"},
                                                    {&R::CanReturn, "CanReturn"},
                                                    {&R::DocCode, "DocCode"},
                                                    {&R::SOTotal, "SOTotal"},
                                                    {&R::CusNotes, "CusNotes"},
                                                    {&R::CompNotes, "CompNotes"},
                                                    {&R::ReferFlag, "ReferFlag"},
                                                    {&R::DefineA, "DefineA"},
                                                    {&R::DefineB, "DefineB"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  // The reference may be kept in a long-lived object without copying, as the layout isn't rebuilt
  // or moved while the program runs.
  return layout;
}

// Order lines also hold progress: DispQty and DispMoney sit beside the ordered Qty, and
// PurOrderQty follows them. They are stored and not derived when read, so a step that changes the
// related documents has to write these columns too. For instance, with Qty 10 and DispQty 4, the
// row alone shows a difference of 6.
const RecordLayout& CSaleOrdersRec::Layout() {
  using R = CSaleOrdersRec;
  // The pairs of Orig and Nat columns are bound one by one, so a missing twin isn't noticed by the
  // compiler. OrigTotal and NatTotal come after PurOrderQty and are easily overlooked when the two
  // groups of six are edited. FreeA and FreeB, which the dispatch lines have as well, stand just
  // before updatetime.
  static const RecordLayout layout("SaleOrders", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::SOCode, "SOCode"},
                                                     {&R::InvCode, "InvCode"},
                                                     {&R::ExtInvCode, "ExtInvCode"},
                                                     {&R::QuotedPrice, "QuotedPrice"},
                                                     {&R::Qty, "Qty"},
                                                     {&R::OrigUnitPrice, "OrigUnitPrice"},
                                                     {&R::OrigTaxUnitPrice, "OrigTaxUnitPrice"},
                                                     {&R::OrigMoney, "OrigMoney"},
                                                     {&R::OrigTax, "OrigTax"},
                                                     {&R::OrigSum, "OrigSum"},
                                                     {&R::OrigDiscount, "OrigDiscount"},
                                                     {&R::NatUnitPrice, "NatUnitPrice"},
                                                     {&R::NatTaxUnitPrice, "NatTaxUnitPrice"},
                                                     {&R::NatMoney, "NatMoney"},
                                                     {&R::NatTax, "NatTax"},
                                                     {&R::NatSum, "NatSum"},
                                                     {&R::NatDiscount, "NatDiscount"},
                                                     {&R::DispQty, "DispQty"},
                                                     {&R::DispMoney, "DispMoney"},
                                                     {&R::PurOrderQty, "PurOrderQty"},
                                                     {&R::OrigTotal, "OrigTotal"},
                                                     {&R::NatTotal, "NatTotal"},
                                                     {&R::Memo1, "Memo1"},
                                                     {&R::Color, "Color"},
                                                     {&R::Strength, "Strength"},
                                                     {&R::Sizes, "Sizes"},
                                                     {&R::AUnit, "AUnit"},
                                                     {&R::AQty, "AQty"},
                                                     {&R::GiftFlag, "GiftFlag"},
                                                     {&R::ProducerCode, "ProducerCode"},
                                                     {&R::FreeA, "FreeA"},
                                                     {&R::FreeB, "FreeB"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

// A plan header has its own SPCode, but that column name is also the key of SaleForecast and
// SalePost. The same code text can thus occur in three header tables with no relation between the
// rows, and a lookup must go by table and code together.
const RecordLayout& CSalePlanRec::Layout() {
  using R = CSalePlanRec;
  // The member and its column are both spelled Verifer, with one i fewer than the Verifier of the
  // other headers such as SaleOrder. The two halves of the pair agree, so the binding holds;
  // correcting one half alone would break it, either at compile time through the member or at run
  // time through the column name. StartDate and EndDate are texts, like the other dates in this
  // class.
  static const RecordLayout layout("SalePlan", {
                                                   {&R::SPCode, "SPCode"},
                                                   {&R::Period, "Period"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::DepCode, "DepCode"},
                                                   {&R::PersonCode, "PersonCode"},
                                                   {&R::Apportion, "Apportion"},
                                                   {&R::Money, "Money"},
                                                   {&R::Ration, "Ration"},
                                                   {&R::Amount, "Amount"},
                                                   {&R::StartDate, "StartDate"},
                                                   {&R::EndDate, "EndDate"},
                                                   {&R::EnterDate, "EnterDate"},
                                                   {&R::ChangeDate, "ChangeDate"},
                                                   {&R::Maker, "Maker"},
                                                   {&R::Verifer, "Verifer"},
                                                   {&R::Changer, "Changer"},
                                                   {&R::Status, "Status"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  // Callers reach the plan columns through this one object, so a pair added above is seen
  // everywhere after the next build, with no second list to fill at run time.
  return layout;
}

// The line amount is Money1, while the header's amount is Money, so the two can be told apart in a
// join. Qty, Price and Money1 are three independent doubles: with Qty 3 and Price 20, nothing in
// the binding sets Money1 to 60.
const RecordLayout& CSalePlansRec::Layout() {
  using R = CSalePlansRec;
  // The pairs read exactly like those of SaleForecasts, but R stands for CSalePlansRec here, so
  // each pointer picks a field of this class. This is why the alias has to be declared before the
  // list: a list copied under the wrong alias would refer to another record's members.
  static const RecordLayout layout("SalePlans", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::SPCode, "SPCode"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::Unit, "Unit"},
                                                    {&R::Qty, "Qty"},
                                                    {&R::Price, "Price"},
                                                    {&R::Money1, "Money1"},
                                                    {&R::ProducerCode, "ProducerCode"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

// The header tells where a sale was made through MachineID, SuitID and CheckoutID, all of them
// texts. It has no Maker, Verifier or Changer column, unlike the bill and order headers, so
// general code that stamps a user's name on a document has no place for it in this table.
const RecordLayout& CSalePostRec::Layout() {
  using R = CSalePostRec;
  // The rows of three hide a run of flags that is split over two rows: CanReturn ends one, and
  // RetFlag, ClearFlag and SaveFlag fill the next, with StockFlag after them. All five are
  // unsigned char and start at 0. CanReturn and RetFlag have similar names but are separate
  // columns, and here CanReturn comes first, while in the dispatch header it comes second.
  static const RecordLayout layout(
      "SalePost", {
                      {&R::SPCode, "SPCode"},         {&R::MachineID, "MachineID"}, {&R::SuitID, "SuitID"},
                      {&R::CheckoutID, "CheckoutID"}, {&R::CompCode, "CompCode"},   {&R::WhCode, "WhCode"},
                      {&R::CusCode, "CusCode"},       {&R::Address, "Address"},     {&R::Phone, "Phone"},
                      {&R::PayCode, "PayCode"},       {&R::DepCode, "DepCode"},     {&R::ExchName, "ExchName"},
                      {&R::ExchRate, "ExchRate"},     {&R::TaxRate, "TaxRate"},     {&R::CanReturn, "CanReturn"},
                      {&R::RetFlag, "RetFlag"},       {&R::ClearFlag, "ClearFlag"}, {&R::SaveFlag, "SaveFlag"},
                      {&R::StockFlag, "StockFlag"},   {&R::Memo, "Memo"},           {&R::EnterDate, "EnterDate"},
                      {&R::ChangeDate, "ChangeDate"}, {&R::Status, "Status"},       {&R::updatetime, "updatetime"},
                  });
  return layout;
}

// SPCode leads to the SalePost header, where WhCode is kept; the line has no WhCode of its own.
// All lines of one voucher therefore share the header's warehouse code, unlike bill or dispatch
// lines, which each carry one.
const RecordLayout& CSalePostsRec::Layout() {
  using R = CSalePostsRec;
  // The price columns QuotedPrice, SalePrice, RefCost, RefPrice and LeastPrice stand together
  // after Memo1, whereas in the dispatch lines QuotedPrice comes much earlier, before Qty. All
  // five are doubles, so two names exchanged between pairs would pass the compiler and put one
  // price into another's column.
  static const RecordLayout layout("SalePosts", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::SPCode, "SPCode"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::Qty, "Qty"},
                                                    {&R::NatUnitPrice, "NatUnitPrice"},
                                                    {&R::NatTaxUnitPrice, "NatTaxUnitPrice"},
                                                    {&R::NatMoney, "NatMoney"},
                                                    {&R::NatTax, "NatTax"},
                                                    {&R::NatSum, "NatSum"},
                                                    {&R::NatDiscount, "NatDiscount"},
                                                    {&R::Batch1, "Batch1"},
                                                    {&R::Batch2, "Batch2"},
                                                    {&R::Memo1, "Memo1"},
                                                    {&R::QuotedPrice, "QuotedPrice"},
                                                    {&R::SalePrice, "SalePrice"},
                                                    {&R::RefCost, "RefCost"},
                                                    {&R::RefPrice, "RefPrice"},
                                                    {&R::LeastPrice, "LeastPrice"},
                                                    {&R::Color, "Color"},
                                                    {&R::Strength, "Strength"},
                                                    {&R::Sizes, "Sizes"},
                                                    {&R::Position, "Position"},
                                                    {&R::ValidDate, "ValidDate"},
                                                    {&R::GiftFlag, "GiftFlag"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  // A use of the layout before main, from the constructor of a global object, works too, because a
  // function-local static is built when it is first reached and doesn't depend on the order of
  // source files.
  return layout;
}

// A quotation has an exchange name and rate but no TaxRate and no PayCode, so an order made from
// it must take those two values from elsewhere. Its SQCode isn't among the columns of SaleOrder
// either, so the order row by itself doesn't lead back to the quotation.
const RecordLayout& CSaleQuoteRec::Layout() {
  using R = CSaleQuoteRec;
  // ValidDate stands with EnterDate and ChangeDate as a text. Texts are compared character by
  // character, so 2024-9-1 would sort after 2024-10-1; comparing such dates directly gives the
  // right order only if the format has fixed widths and starts with the year. Inside is an
  // unsigned char and DocCode a string.
  static const RecordLayout layout(
      "SaleQuote", {
                       {&R::SQCode, "SQCode"},         {&R::CusCode, "CusCode"},       {&R::Address, "Address"},
                       {&R::Phone, "Phone"},           {&R::CellPhone, "CellPhone"},   {&R::CompCode, "CompCode"},
                       {&R::ExtCode, "ExtCode"},       {&R::DepCode, "DepCode"},       {&R::PersonCode, "PersonCode"},
                       {&R::ExchName, "ExchName"},     {&R::ExchRate, "ExchRate"},     {&R::Memo, "Memo"},
                       {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"}, {&R::ValidDate, "ValidDate"},
                       {&R::Maker, "Maker"},           {&R::Verifier, "Verifier"},     {&R::Changer, "Changer"},
                       {&R::Status, "Status"},         {&R::Inside, "Inside"},         {&R::DocCode, "DocCode"},
                       {&R::updatetime, "updatetime"},
                   });
  return layout;
}

// Quotation lines have AQty but no AUnit, while the order and dispatch lines have both. A copy
// from a quotation to an order can therefore fill AQty by name but has to find the unit in another
// way.
const RecordLayout& CSaleQuotesRec::Layout() {
  using R = CSaleQuotesRec;
  // Qty, AQty, Cost, Price, Tax, ExchPrice, DisRate and Discount are eight doubles in a row, so
  // the compiler won't notice two of them bound to each other's names. DisRate and Discount are
  // stored separately, and setting one doesn't adjust the other.
  static const RecordLayout layout("SaleQuotes", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::SQCode, "SQCode"},
                                                     {&R::InvCode, "InvCode"},
                                                     {&R::Qty, "Qty"},
                                                     {&R::AQty, "AQty"},
                                                     {&R::Cost, "Cost"},
                                                     {&R::Price, "Price"},
                                                     {&R::Tax, "Tax"},
                                                     {&R::ExchPrice, "ExchPrice"},
                                                     {&R::DisRate, "DisRate"},
                                                     {&R::Discount, "Discount"},
                                                     {&R::Color, "Color"},
                                                     {&R::Strength, "Strength"},
                                                     {&R::Sizes, "Sizes"},
                                                     {&R::ProducerCode, "ProducerCode"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

// The receivable keeps four amounts at document level: SRTotal, SRSum, SRBill and SRDiscount. They
// are stored doubles with 0 as the start value, so code that adds bills or payments for an SRCode
// has to write them back; reading the row doesn't recompute them from the lines.
const RecordLayout& CSaleReceivableRec::Layout() {
  using R = CSaleReceivableRec;
  // PayDate and EarnDate are strings like EnterDate and ChangeDate, so a pair such as
  // {&R::PayDate, "EarnDate"} would compile and exchange a date for another. The rows hold two
  // pairs each, 19 rows and 38 columns. CusAddress, CusPhone, CusBank and CusAccount have the same
  // names as in SaleBill, which lets them be copied by column name.
  static const RecordLayout layout("SaleReceivable", {
                                                         {&R::SRCode, "SRCode"},         {&R::VouchType, "VouchType"},
                                                         {&R::BusType, "BusType"},       {&R::SaleType, "SaleType"},
                                                         {&R::ExtCode, "ExtCode"},       {&R::CompCode, "CompCode"},
                                                         {&R::DepCode, "DepCode"},       {&R::PersonCode, "PersonCode"},
                                                         {&R::SRTotal, "SRTotal"},       {&R::SRSum, "SRSum"},
                                                         {&R::SRBill, "SRBill"},         {&R::SRDiscount, "SRDiscount"},
                                                         {&R::SOCode, "SOCode"},         {&R::SDCode, "SDCode"},
                                                         {&R::CusCode, "CusCode"},       {&R::CusAddress, "CusAddress"},
                                                         {&R::CusPhone, "CusPhone"},     {&R::CusBank, "CusBank"},
                                                         {&R::CusAccount, "CusAccount"}, {&R::PayCode, "PayCode"},
                                                         {&R::ExchName, "ExchName"},     {&R::ExchRate, "ExchRate"},
                                                         {&R::TaxRate, "TaxRate"},       {&R::EnterDate, "EnterDate"},
                                                         {&R::ChangeDate, "ChangeDate"}, {&R::PayDate, "PayDate"},
                                                         {&R::Maker, "Maker"},           {&R::Verifier, "Verifier"},
                                                         {&R::Changer, "Changer"},       {&R::Status, "Status"},
                                                         {&R::ItemClass, "ItemClass"},   {&R::ItemCode, "ItemCode"},
                                                         {&R::HeadCode, "HeadCode"},     {&R::Memo, "Memo"},
                                                         {&R::DocCode, "DocCode"},       {&R::EarnDate, "EarnDate"},
                                                         {&R::ReferFlag, "ReferFlag"},   {&R::updatetime, "updatetime"},
                                                     });
  // The result is meant to be read through the const reference; since it is shared by all threads,
  // it must also stay unchanged after it is built.
  return layout;
}

// SRCode ties the line to its receivable, and the money lines name that same header by SRCode as
// well. They point to the receivable as a whole and not to one of its lines, so a payment isn't
// tied to a particular IDKey of this table.
const RecordLayout& CSaleReceivablesRec::Layout() {
  using R = CSaleReceivablesRec;
  // ReturnFlag is spelled out here, while the dispatch, distribution and point-of-sale headers
  // have a RetFlag, so the two need separate names in code that handles both. The flag also
  // belongs to the single line, which lets returned and sold goods stand in one receivable. The 1
  // after OrigDiscount1, OrigMoneySum1, NatDiscount1 and NatMoneySum1 is part of the column name;
  // there is no second set.
  static const RecordLayout layout("SaleReceivables", {
                                                          {&R::IDKey, "IDKey"},
                                                          {&R::SRCode, "SRCode"},
                                                          {&R::InvCode, "InvCode"},
                                                          {&R::WhCode, "WhCode"},
                                                          {&R::ReturnFlag, "ReturnFlag"},
                                                          {&R::QuotedPrice, "QuotedPrice"},
                                                          {&R::Qty, "Qty"},
                                                          {&R::OrigUnitPrice, "OrigUnitPrice"},
                                                          {&R::OrigTaxUnitPrice, "OrigTaxUnitPrice"},
                                                          {&R::OrigMoney, "OrigMoney"},
                                                          {&R::OrigTax, "OrigTax"},
                                                          {&R::OrigSum, "OrigSum"},
                                                          {&R::OrigDiscount1, "OrigDiscount1"},
                                                          {&R::OrigMoneySum1, "OrigMoneySum1"},
                                                          {&R::NatUnitPrice, "NatUnitPrice"},
                                                          {&R::NatTaxUnitPrice, "NatTaxUnitPrice"},
                                                          {&R::NatMoney, "NatMoney"},
                                                          {&R::NatTax, "NatTax"},
                                                          {&R::NatSum, "NatSum"},
                                                          {&R::NatDiscount1, "NatDiscount1"},
                                                          {&R::NatMoneySum1, "NatMoneySum1"},
                                                          {&R::IncomeSub, "IncomeSub"},
                                                          {&R::TaxSub, "TaxSub"},
                                                          {&R::SignDate, "SignDate"},
                                                          {&R::Memo1, "Memo1"},
                                                          {&R::Batch1, "Batch1"},
                                                          {&R::Batch2, "Batch2"},
                                                          {&R::ProducerCode, "ProducerCode"},
                                                          {&R::updatetime, "updatetime"},
                                                      });
  return layout;
}

// The shipment header keeps its own ShipCode, ShipDate, ShipNum, ShipAddress and ShipExpense, and
// its lines name the documents carried. One shipment can thus cover several of them, each with
// delivery data of its own that may differ from the values here.
const RecordLayout& CShippingInfoRec::Layout() {
  using R = CShippingInfoRec;
  // Status is a string in this class and starts empty, whereas the int32_t Status of the other
  // headers starts at 0. A new shipment therefore doesn't equal the text "0", and code that
  // handles several kinds of header must treat the two types apart. ShipNum is a whole number and
  // ShipExpense a double.
  static const RecordLayout layout("ShippingInfo", {
                                                       {&R::ShipInfoCode, "ShipInfoCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::DepCode, "DepCode"},
                                                       {&R::PersonCode, "PersonCode"},
                                                       {&R::ShipCode, "ShipCode"},
                                                       {&R::ShipDate, "ShipDate"},
                                                       {&R::ShipNum, "ShipNum"},
                                                       {&R::ShipAddress, "ShipAddress"},
                                                       {&R::ShipExpense, "ShipExpense"},
                                                       {&R::ArriveDate, "ArriveDate"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::Driver, "Driver"},
                                                       {&R::EnterDate, "EnterDate"},
                                                       {&R::ChangeDate, "ChangeDate"},
                                                       {&R::Maker, "Maker"},
                                                       {&R::Verifier, "Verifier"},
                                                       {&R::Changer, "Changer"},
                                                       {&R::Status, "Status"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

// A line holds no goods and no quantity, only references: ShipInfoCode to the shipment and SDCode
// to the document carried. What is in the shipment has to be read from the lines of that document.
const RecordLayout& CShippingInfosRec::Layout() {
  using R = CShippingInfosRec;
  // VouchType stands next to SDCode on the line. SDCode is the key name of both SaleDispatch and
  // SaleDistribution, so the code text by itself doesn't settle which table to search. With six
  // columns this is the shortest layout of the sales tables, yet it keeps the usual frame of
  // IDKey, header code and a closing updatetime.
  static const RecordLayout layout("ShippingInfos", {
                                                        {&R::IDKey, "IDKey"},
                                                        {&R::ShipInfoCode, "ShipInfoCode"},
                                                        {&R::VouchType, "VouchType"},
                                                        {&R::SDCode, "SDCode"},
                                                        {&R::Memo1, "Memo1"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}
