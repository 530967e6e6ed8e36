// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/stock/ to its table's columns.

#include "records/stock/CAssemVouchRec.h"
#include "records/stock/CAssemVouchsRec.h"
#include "records/stock/CCheckVouchRec.h"
#include "records/stock/CCheckVouchsRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CCurrentStockMonthRec.h"
#include "records/stock/CCurrentStocksRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CFILOCostRec.h"
#include "records/stock/COverStockVouchRec.h"
#include "records/stock/COverStockVouchsRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordListRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "records/stock/CTransVouchRec.h"
#include "records/stock/CTransVouchsRec.h"

// The pattern used throughout: a static method hands out a description of the table, so it can be
// had without a record object. Each pair joins a pointer to member, which says where the value
// sits in any record of the class, to the column name that goes with it.
const RecordLayout& CAssemVouchRec::Layout() {
  using R = CAssemVouchRec;
  // A function-local static is constructed when control first reaches it, and the language makes
  // other threads wait until that is finished, so no lock is needed. If the construction throws,
  // the next call tries again. The compiler checks the member half of a pair but not the string: a
  // misspelled member does not build, while a misspelled column name builds and is just a
  // different name.
  static const RecordLayout layout("AssemVouch", {
                                                     {&R::ASVCode, "ASVCode"},
                                                     {&R::VouchType, "VouchType"},
                                                     {&R::PSCode, "PSCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::DepCode, "DepCode"},
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::RICode, "RICode"},
                                                     {&R::ROCode, "ROCode"},
                                                     {&R::Expense, "Expense"},
                                                     {&R::Memo, "Memo"},
                                                     {&R::Accounter, "Accounter"},
                                                     {&R::EnterDate, "EnterDate"},
                                                     {&R::ChangeDate, "ChangeDate"},
                                                     {&R::Maker, "Maker"},
                                                     {&R::Verifier, "Verifier"},
                                                     {&R::Changer, "Changer"},
                                                     {&R::Status, "Status"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  // Returning a reference is sound because the static outlives the call. Every call gives the same
  // object, so callers may keep its address. It is destroyed at program exit, which puts it out of
  // reach of destructors of statics that were constructed before it.
  return layout;
}

// ASVCode ties a line to its AssemVouch header, while IDKey is the line's own key. The header has
// no warehouse column, so WhCode on the line is the one to use, and lines of one voucher may name
// different warehouses.
const RecordLayout& CAssemVouchsRec::Layout() {
  using R = CAssemVouchsRec;
  // ACost, APrice, PCost and PPrice differ by a letter or two, and any string is accepted beside
  // any member. Pairing ACost with "PCost" would therefore build and put the value under the wrong
  // column, so compare both halves of a pair when the list changes.
  static const RecordLayout layout("AssemVouchs", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::ASVCode, "ASVCode"},
                                                      {&R::Type, "Type"},
                                                      {&R::WhCode, "WhCode"},
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::RIKey, "RIKey"},
                                                      {&R::Qty, "Qty"},
                                                      {&R::ACost, "ACost"},
                                                      {&R::APrice, "APrice"},
                                                      {&R::PCost, "PCost"},
                                                      {&R::PPrice, "PPrice"},
                                                      {&R::Batch, "Batch"},
                                                      {&R::Color, "Color"},
                                                      {&R::Strength, "Strength"},
                                                      {&R::Sizes, "Sizes"},
                                                      {&R::ValidDate, "ValidDate"},
                                                      {&R::Position, "Position"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

// CVCode is the code that the CheckVouchs lines repeat. WhCode is a header column here and is
// absent from the lines, so one voucher deals with one warehouse.
const RecordLayout& CCheckVouchRec::Layout() {
  using R = CCheckVouchRec;
  // RICode and ROCode are also the leading columns of RecordIn and RecordOut, and here both can be
  // filled in the same row. Batch belongs to the header, whereas the lines have a separate column
  // named Batch1; the two names are not interchangeable.
  static const RecordLayout layout("CheckVouch", {
                                                     {&R::CVCode, "CVCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::DepCode, "DepCode"},
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::RICode, "RICode"},
                                                     {&R::ROCode, "ROCode"},
                                                     {&R::WhCode, "WhCode"},
                                                     {&R::Batch, "Batch"},
                                                     {&R::Memo, "Memo"},
                                                     {&R::Accounter, "Accounter"},
                                                     {&R::EnterDate, "EnterDate"},
                                                     {&R::ChangeDate, "ChangeDate"},
                                                     {&R::Maker, "Maker"},
                                                     {&R::Verifier, "Verifier"},
                                                     {&R::Changer, "Changer"},
                                                     {&R::Status, "Status"},
                                                     {&R::InitialFlag, "InitialFlag"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

// A line finds its voucher, and through it the company and the warehouse, by CVCode. Neither
// CompCode nor WhCode is bound here, so a selection by warehouse has to go through CheckVouch.
const RecordLayout& CCheckVouchsRec::Layout() {
  using R = CCheckVouchsRec;
  // Three quantities come in twos: Qty with CQty, BadQty with CBadQty, InitialQty with
  // CInitialQty. The strings must stay with their own members. With Qty 10 and CQty 8, exchanging
  // the two strings would show 8 under Qty and 10 under CQty, and nothing would fail to build.
  static const RecordLayout layout("CheckVouchs", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::CVCode, "CVCode"},
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::RIKey, "RIKey"},
                                                      {&R::Qty, "Qty"},
                                                      {&R::CQty, "CQty"},
                                                      {&R::BadQty, "BadQty"},
                                                      {&R::CBadQty, "CBadQty"},
                                                      {&R::InitialQty, "InitialQty"},
                                                      {&R::CInitialQty, "CInitialQty"},
                                                      {&R::Batch1, "Batch1"},
                                                      {&R::Reason, "Reason"},
                                                      {&R::ValidDate, "ValidDate"},
                                                      {&R::SalePrice, "SalePrice"},
                                                      {&R::RefCost, "RefCost"},
                                                      {&R::RefPrice, "RefPrice"},
                                                      {&R::LeastPrice, "LeastPrice"},
                                                      {&R::Color, "Color"},
                                                      {&R::Strength, "Strength"},
                                                      {&R::Sizes, "Sizes"},
                                                      {&R::Position, "Position"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

// A row stands for one item in one warehouse of one company, so it takes CompCode, WhCode and
// InvCode together to find it; there is no IDKey as in the voucher lines.
const RecordLayout& CCurrentStockRec::Layout() {
  using R = CCurrentStockRec;
  // Because WhCode can also be "SaleOrder", "PurOrder" or "ManuOrder", adding up Qty for an item
  // over all its rows mixes stock with open orders. With 10 in a real warehouse and 4 under
  // "SaleOrder" the sum is 14, though only 10 are in stock. FIFOCost and FILOCost are plain
  // numeric columns of this table that share their names with the two cost layer tables.
  static const RecordLayout layout("CurrentStock", {
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::WhCode, "WhCode"},
                                                       {&R::InvCode, "InvCode"},
                                                       {&R::Qty, "Qty"},
                                                       {&R::BadQty, "BadQty"},
                                                       {&R::InitialQty, "InitialQty"},
                                                       {&R::SalePrice, "SalePrice"},
                                                       {&R::RefCost, "RefCost"},
                                                       {&R::RefPrice, "RefPrice"},
                                                       {&R::LeastPrice, "LeastPrice"},
                                                       {&R::FIFOCost, "FIFOCost"},
                                                       {&R::FILOCost, "FILOCost"},
                                                       {&R::ProducerCode, "ProducerCode"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

// Month takes the place that CompCode has in CurrentStock: rows are told apart by month, warehouse
// and item, and the company is not a column of this table.
const RecordLayout& CCurrentStockMonthRec::Layout() {
  using R = CCurrentStockMonthRec;
  // Quantities and money run in parallel, each InitialQty, InQty, OutQty, EndQty and OtherQty
  // being followed by its Money column. Keep the two halves of such a couple together when the
  // list changes. The column is named Verifer here, in the member and in the string alike, where
  // the voucher headers have Verifier, so a lookup by the other spelling does not find it.
  static const RecordLayout layout("CurrentStockMonth", {
                                                            {&R::Month, "Month"},
                                                            {&R::WhCode, "WhCode"},
                                                            {&R::InvCode, "InvCode"},
                                                            {&R::InitialQty, "InitialQty"},
                                                            {&R::InitialMoney, "InitialMoney"},
                                                            {&R::InQty, "InQty"},
                                                            {&R::InMoney, "InMoney"},
                                                            {&R::OutQty, "OutQty"},
                                                            {&R::OutMoney, "OutMoney"},
                                                            {&R::EndQty, "EndQty"},
                                                            {&R::EndMoney, "EndMoney"},
                                                            {&R::OtherQty, "OtherQty"},
                                                            {&R::OtherMoney, "OtherMoney"},
                                                            {&R::Maker, "Maker"},
                                                            {&R::Verifer, "Verifer"},
                                                            {&R::Changer, "Changer"},
                                                            {&R::Status, "Status"},
                                                            {&R::updatetime, "updatetime"},
                                                        });
  return layout;
}

// Finer than CurrentStock: Color, Strength and Sizes join the company, warehouse and item in
// telling rows apart. One item in one warehouse can thus have many rows, for example 3 colours in
// 4 sizes at one strength give up to 12.
const RecordLayout& CCurrentStocksRec::Layout() {
  using R = CCurrentStocksRec;
  // The strings end in 1 for the three quantities, as the members do. Code that asks for "Qty" by
  // name, as it would for CurrentStock, finds no such column here. The table holds no prices or
  // costs; those are columns of CurrentStock.
  static const RecordLayout layout("CurrentStocks", {
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::WhCode, "WhCode"},
                                                        {&R::InvCode, "InvCode"},
                                                        {&R::Color, "Color"},
                                                        {&R::Strength, "Strength"},
                                                        {&R::Sizes, "Sizes"},
                                                        {&R::Qty1, "Qty1"},
                                                        {&R::BadQty1, "BadQty1"},
                                                        {&R::InitialQty1, "InitialQty1"},
                                                        {&R::ProducerCode, "ProducerCode"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

// The IDKey of a layer is that of the receipt line that opened it, so a layer can be traced to its
// RecordIns row without a further key column, and RICode leads on to the voucher header.
const RecordLayout& CFIFOCostRec::Layout() {
  using R = CFIFOCostRec;
  // Qty is what is left in the layer and Cost is per unit, so the value still held is Qty times
  // Cost. Take a layer of 5 at 2.00 followed by one of 5 at 3.00: issuing 6 first-in first-out
  // costs 5 x 2.00 + 1 x 3.00 = 13.00. CompCode turns to "done" when the layer is used up, so a
  // selection by company leaves spent layers out. EnterTime is a string, and comparing it as text
  // gives time order only if its format sorts that way.
  static const RecordLayout layout("FIFOCost", {
                                                   {&R::IDKey, "IDKey"},
                                                   {&R::RICode, "RICode"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::WhCode, "WhCode"},
                                                   {&R::InvCode, "InvCode"},
                                                   {&R::EnterTime, "EnterTime"},
                                                   {&R::Qty, "Qty"},
                                                   {&R::Cost, "Cost"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CFILOCostRec::Layout() {
  using R = CFILOCostRec;
  // The columns match FIFOCost by name and order; the table name and the order in which layers are
  // consumed set the two apart. With layers of 5 at 2.00 and then 5 at 3.00, issuing 6 last-in
  // first-out costs 5 x 3.00 + 1 x 2.00 = 17.00.
  static const RecordLayout layout("FILOCost", {
                                                   {&R::IDKey, "IDKey"},
                                                   {&R::RICode, "RICode"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::WhCode, "WhCode"},
                                                   {&R::InvCode, "InvCode"},
                                                   {&R::EnterTime, "EnterTime"},
                                                   {&R::Qty, "Qty"},
                                                   {&R::Cost, "Cost"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

// OSVCode comes first and is the value its OverStockVouchs lines carry. Changing it in a header
// without changing the lines would leave them pointing at no voucher.
const RecordLayout& COverStockVouchRec::Layout() {
  using R = COverStockVouchRec;
  // All the members bound here are strings except Status, an int32_t that starts at 0 in a new
  // record. A Status of 0 therefore looks the same whether it was set or never touched.
  static const RecordLayout layout("OverStockVouch", {
                                                         {&R::OSVCode, "OSVCode"},
                                                         {&R::CompCode, "CompCode"},
                                                         {&R::DepCode, "DepCode"},
                                                         {&R::PersonCode, "PersonCode"},
                                                         {&R::WhCode, "WhCode"},
                                                         {&R::Memo, "Memo"},
                                                         {&R::EnterDate, "EnterDate"},
                                                         {&R::ChangeDate, "ChangeDate"},
                                                         {&R::Maker, "Maker"},
                                                         {&R::Verifier, "Verifier"},
                                                         {&R::Changer, "Changer"},
                                                         {&R::Accounter, "Accounter"},
                                                         {&R::Status, "Status"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}

// Lines are kept apart by IDKey, so the same InvCode may stand on several lines of one voucher;
// OSVCode alone finds the whole set.
const RecordLayout& COverStockVouchsRec::Layout() {
  using R = COverStockVouchsRec;
  // Qty and Price are doubles and start at 0, so a line that was never filled in reads as zero and
  // not as missing. Being binary floating point, they should not be compared for exact equality
  // after arithmetic.
  static const RecordLayout layout("OverStockVouchs", {
                                                          {&R::IDKey, "IDKey"},
                                                          {&R::OSVCode, "OSVCode"},
                                                          {&R::InvCode, "InvCode"},
                                                          {&R::Qty, "Qty"},
                                                          {&R::Price, "Price"},
                                                          {&R::ProducerCode, "ProducerCode"},
                                                          {&R::updatetime, "updatetime"},
                                                      });
  return layout;
}

// RICode is the thread through the receipt tables: the RecordIns lines, the RecordList rows and
// the cost layers have it too, and a transfer voucher names its receipt by it.
const RecordLayout& CRecordInRec::Layout() {
  using R = CRecordInRec;
  // Three pairs to a line, read across and then down. The list runs in the order in which the
  // class declares its members, which makes it easy to check one against the other. EnterDate and
  // ChangeDate are bound as strings, so no date conversion takes place on the member itself.
  static const RecordLayout layout(
      "RecordIn", {
                      {&R::RICode, "RICode"},         {&R::VouchType, "VouchType"},   {&R::BusType, "BusType"},
                      {&R::RdType, "RdType"},         {&R::ExtCode, "ExtCode"},       {&R::OrderCode, "OrderCode"},
                      {&R::BillCode, "BillCode"},     {&R::CompCode, "CompCode"},     {&R::DepCode, "DepCode"},
                      {&R::PersonCode, "PersonCode"}, {&R::CusCode, "CusCode"},       {&R::VenCode, "VenCode"},
                      {&R::PurType, "PurType"},       {&R::SaleType, "SaleType"},     {&R::Source, "Source"},
                      {&R::Batch, "Batch"},           {&R::Handler, "Handler"},       {&R::Memo, "Memo"},
                      {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"}, {&R::Maker, "Maker"},
                      {&R::Verifier, "Verifier"},     {&R::Changer, "Changer"},       {&R::Accounter, "Accounter"},
                      {&R::Qualifier, "Qualifier"},   {&R::Status, "Status"},         {&R::updatetime, "updatetime"},
                  });
  return layout;
}

// IDKey matters beyond this table: the RecordList row and the cost layers of a receipt line reuse
// it, and an issue line points back with its RIKey. Giving a line a new IDKey would break those
// links.
const RecordLayout& CRecordInsRec::Layout() {
  using R = CRecordInsRec;
  // Quantities, costs and Tax are doubles, Flag and Status1 are int32_t, and the rest are strings,
  // so the pair type has to take pointers to members of different types. Batch1 and Status1 keep
  // their digit in the column name too, which sets them apart from Batch and Status of the
  // RecordIn header.
  static const RecordLayout layout("RecordIns", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::RICode, "RICode"},
                                                    {&R::WhCode, "WhCode"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::Qty, "Qty"},
                                                    {&R::BadQty, "BadQty"},
                                                    {&R::UnitCost, "UnitCost"},
                                                    {&R::Price, "Price"},
                                                    {&R::PlanUnitCost, "PlanUnitCost"},
                                                    {&R::PlanPrice, "PlanPrice"},
                                                    {&R::Flag, "Flag"},
                                                    {&R::Tax, "Tax"},
                                                    {&R::ValidDate, "ValidDate"},
                                                    {&R::SetlDate, "SetlDate"},
                                                    {&R::Batch1, "Batch1"},
                                                    {&R::Status1, "Status1"},
                                                    {&R::ROKey, "ROKey"},
                                                    {&R::SumQty, "SumQty"},
                                                    {&R::Color, "Color"},
                                                    {&R::Strength, "Strength"},
                                                    {&R::Sizes, "Sizes"},
                                                    {&R::Position, "Position"},
                                                    {&R::ProducerCode, "ProducerCode"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

// This row shares its IDKey with the RecordIns line it comes from, so the two can be matched
// directly. It repeats the warehouse, item, batch and position, which lets stock be chosen for
// issue from this table alone.
const RecordLayout& CRecordListRec::Layout() {
  using R = CRecordListRec;
  // Qty and SumQty are separate columns of the same type, and nothing but the string tells them
  // apart in the table. The batch column is named Batch here but Batch1 in RecordIns, so copying a
  // line from one record to the other has to go member by member and not by column name. Position
  // and PositionOld need the same care.
  static const RecordLayout layout("RecordList", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::RICode, "RICode"},
                                                     {&R::WhCode, "WhCode"},
                                                     {&R::InvCode, "InvCode"},
                                                     {&R::Qty, "Qty"},
                                                     {&R::SumQty, "SumQty"},
                                                     {&R::Price, "Price"},
                                                     {&R::PlanUnitCost, "PlanUnitCost"},
                                                     {&R::PlanPrice, "PlanPrice"},
                                                     {&R::Batch, "Batch"},
                                                     {&R::Color, "Color"},
                                                     {&R::Strength, "Strength"},
                                                     {&R::Sizes, "Sizes"},
                                                     {&R::Position, "Position"},
                                                     {&R::PositionOld, "PositionOld"},
                                                     {&R::ValidDate, "ValidDate"},
                                                     {&R::EnterDate, "EnterDate"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::Status, "Status"},
                                                     {&R::ProducerCode, "ProducerCode"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

// ROCode plays the part that RICode has for receipts: the RecordOuts lines carry it, and a
// transfer voucher names its issue voucher by it.
const RecordLayout& CRecordOutRec::Layout() {
  using R = CRecordOutRec;
  // Except for the leading code and the Qualifier column of RecordIn, the names and their order
  // are the same as for the receipt header. A column meant for both directions has to be added to
  // both tables, as each class has its own list and nothing is shared between them.
  static const RecordLayout layout(
      "RecordOut", {
                       {&R::ROCode, "ROCode"},         {&R::VouchType, "VouchType"},   {&R::BusType, "BusType"},
                       {&R::RdType, "RdType"},         {&R::ExtCode, "ExtCode"},       {&R::OrderCode, "OrderCode"},
                       {&R::BillCode, "BillCode"},     {&R::CompCode, "CompCode"},     {&R::DepCode, "DepCode"},
                       {&R::PersonCode, "PersonCode"}, {&R::CusCode, "CusCode"},       {&R::VenCode, "VenCode"},
                       {&R::PurType, "PurType"},       {&R::SaleType, "SaleType"},     {&R::Source, "Source"},
                       {&R::Batch, "Batch"},           {&R::Handler, "Handler"},       {&R::Memo, "Memo"},
                       {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"}, {&R::Maker, "Maker"},
                       {&R::Verifier, "Verifier"},     {&R::Changer, "Changer"},       {&R::Accounter, "Accounter"},
                       {&R::Status, "Status"},         {&R::updatetime, "updatetime"},
                   });
  return layout;
}

// RIKey names the receipt line drawn on, and so holds an IDKey of RecordIns. An issue that takes
// from two receipt lines needs two rows, as a row has room for one RIKey. Receipt lines have ROKey
// in the same place.
const RecordLayout& CRecordOutsRec::Layout() {
  using R = CRecordOutsRec;
  // BadQty and LostQty stand beside Qty as columns of their own, so a total has to name the ones
  // it means. GiftFlag is the one unsigned char here; streamed as it is, it would print as a
  // character and not as a number, so convert it to int first.
  static const RecordLayout layout("RecordOuts", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::ROCode, "ROCode"},
                                                     {&R::WhCode, "WhCode"},
                                                     {&R::InvCode, "InvCode"},
                                                     {&R::Qty, "Qty"},
                                                     {&R::BadQty, "BadQty"},
                                                     {&R::LostQty, "LostQty"},
                                                     {&R::UnitCost, "UnitCost"},
                                                     {&R::Price, "Price"},
                                                     {&R::PlanUnitCost, "PlanUnitCost"},
                                                     {&R::PlanPrice, "PlanPrice"},
                                                     {&R::Flag, "Flag"},
                                                     {&R::Tax, "Tax"},
                                                     {&R::ValidDate, "ValidDate"},
                                                     {&R::SetlDate, "SetlDate"},
                                                     {&R::Batch1, "Batch1"},
                                                     {&R::Status1, "Status1"},
                                                     {&R::RIKey, "RIKey"},
                                                     {&R::SumQty, "SumQty"},
                                                     {&R::Color, "Color"},
                                                     {&R::Strength, "Strength"},
                                                     {&R::Sizes, "Sizes"},
                                                     {&R::Position, "Position"},
                                                     {&R::GiftFlag, "GiftFlag"},
                                                     {&R::ProducerCode, "ProducerCode"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

// A transfer is stock leaving one warehouse and entering another, so this header points to two
// further vouchers, ROCode for the issue and RICode for the receipt. Both are strings and start
// empty in a new record.
const RecordLayout& CTransVouchRec::Layout() {
  using R = CTransVouchRec;
  static const RecordLayout layout("TransVouch", {
                                                     {&R::TVCode, "TVCode"},
                                                     {&R::OWhCode, "OWhCode"},
                                                     {&R::IWhCode, "IWhCode"},
                                                     {&R::ODepCode, "ODepCode"},
                                                     {&R::IDepCode, "IDepCode"},
                                                     {&R::ROCode, "ROCode"},
                                                     {&R::RICode, "RICode"},
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::Memo, "Memo"},
                                                     {&R::EnterDate, "EnterDate"},
                                                     {&R::ChangeDate, "ChangeDate"},
                                                     {&R::Maker, "Maker"},
                                                     {&R::Verifier, "Verifier"},
                                                     {&R::Changer, "Changer"},
                                                     {&R::Accounter, "Accounter"},
                                                     {&R::Status, "Status"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

// TVCode joins the line to its TransVouch header. The warehouses are found there, so a line cannot
// go to a different warehouse from the other lines of its voucher.
const RecordLayout& CTransVouchsRec::Layout() {
  using R = CTransVouchsRec;
  // Unlike the receipt and issue lines, this table names its costs ActlCost and PlanCost where
  // those have UnitCost and PlanUnitCost, and its batch column is Batch, not Batch1. PlanPrice has
  // the same name in all three. A copy from a transfer line to an issue or receipt line therefore
  // needs an explicit match for each member.
  static const RecordLayout layout("TransVouchs", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::TVCode, "TVCode"},
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::Qty, "Qty"},
                                                      {&R::RIKey, "RIKey"},
                                                      {&R::ActlCost, "ActlCost"},
                                                      {&R::ActlPrice, "ActlPrice"},
                                                      {&R::PlanCost, "PlanCost"},
                                                      {&R::PlanPrice, "PlanPrice"},
                                                      {&R::Batch, "Batch"},
                                                      {&R::ValidDate, "ValidDate"},
                                                      {&R::Color, "Color"},
                                                      {&R::Strength, "Strength"},
                                                      {&R::Sizes, "Sizes"},
                                                      {&R::Position, "Position"},
                                                      {&R::ProducerCode, "ProducerCode"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  // What is returned is const, so callers can read the shared description but cannot add or rename
  // columns through it; a column is changed in records/tables.json.
  return layout;
}
