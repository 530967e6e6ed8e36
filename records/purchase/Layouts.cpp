// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/purchase/ to its table's columns.

#include "records/purchase/CPurArrivalRec.h"
#include "records/purchase/CPurArrivalsRec.h"
#include "records/purchase/CPurBillRec.h"
#include "records/purchase/CPurBillsRec.h"
#include "records/purchase/CPurMoneyRec.h"
#include "records/purchase/CPurMoneysRec.h"
#include "records/purchase/CPurOrderRec.h"
#include "records/purchase/CPurOrdersRec.h"
#include "records/purchase/CPurPayableRec.h"
#include "records/purchase/CPurPayablesRec.h"
#include "records/purchase/CPurPlanRec.h"
#include "records/purchase/CPurPlansRec.h"
#include "records/purchase/CPurQuoteRec.h"
#include "records/purchase/CPurQuotesRec.h"
#include "records/purchase/CQualityCheckRec.h"
#include "records/purchase/CQualityChecksRec.h"
#include "records/purchase/CRebatePurRec.h"
#include "records/purchase/CRebatePursRec.h"
#include "records/purchase/CVendorProductsRec.h"

const RecordLayout& CPurArrivalRec::Layout() {
  using R = CPurArrivalRec;
  static const RecordLayout layout("PurArrival", {
                                                     {&R::PACode, "PACode"},
                                                     {&R::VouchType, "VouchType"},
                                                     {&R::BusType, "BusType"},
                                                     {&R::PurType, "PurType"},
                                                     {&R::ExtCode, "ExtCode"},
                                                     {&R::RDRCode, "RDRCode"},
                                                     {&R::POCode, "POCode"},
                                                     {&R::QCCode, "QCCode"},
                                                     {&R::PBCode, "PBCode"},
                                                     {&R::PPCode, "PPCode"},
                                                     {&R::PMCode, "PMCode"},
                                                     {&R::PayCode, "PayCode"},
                                                     {&R::VenCode, "VenCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::DepCode, "DepCode"},
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::ShipCode, "ShipCode"},
                                                     {&R::ShipAddress, "ShipAddress"},
                                                     {&R::ShipCost, "ShipCost"},
                                                     {&R::ExchName, "ExchName"},
                                                     {&R::ExchRate, "ExchRate"},
                                                     {&R::TaxRate, "TaxRate"},
                                                     {&R::Tax, "Tax"},
                                                     {&R::CanReturn, "CanReturn"},
                                                     {&R::QVDate, "QVDate"},
                                                     {&R::Memo, "Memo"},
                                                     {&R::EnterDate, "EnterDate"},
                                                     {&R::ChangeDate, "ChangeDate"},
                                                     {&R::Maker, "Maker"},
                                                     {&R::Verifier, "Verifier"},
                                                     {&R::Changer, "Changer"},
                                                     {&R::Qualifier, "Qualifier"},
                                                     {&R::Status, "Status"},
                                                     {&R::Inside, "Inside"},
                                                     {&R::DocCode, "DocCode"},
                                                     {&R::PATotal, "PATotal"},
                                                     {&R::ReferFlag, "ReferFlag"},
                                                     {&R::DefineA, "DefineA"},
                                                     {&R::DefineB, "DefineB"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CPurArrivalsRec::Layout() {
  using R = CPurArrivalsRec;
  static const RecordLayout layout("PurArrivals", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::PACode, "PACode"},
                                                      {&R::WhCode, "WhCode"},
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::ExtInvCode, "ExtInvCode"},
                                                      {&R::BadQty, "BadQty"},
                                                      {&R::RecvQty, "RecvQty"},
                                                      {&R::UnitCost, "UnitCost"},
                                                      {&R::Price, "Price"},
                                                      {&R::OrigUnitPrice, "OrigUnitPrice"},
                                                      {&R::OrigMoney, "OrigMoney"},
                                                      {&R::OrigTax, "OrigTax"},
                                                      {&R::OrigSum, "OrigSum"},
                                                      {&R::OrigDiscount, "OrigDiscount"},
                                                      {&R::NatUnitPrice, "NatUnitPrice"},
                                                      {&R::NatMoney, "NatMoney"},
                                                      {&R::NatTax, "NatTax"},
                                                      {&R::NatSum, "NatSum"},
                                                      {&R::NatDiscount, "NatDiscount"},
                                                      {&R::ExchPrice, "ExchPrice"},
                                                      {&R::Memo1, "Memo1"},
                                                      {&R::Batch, "Batch"},
                                                      {&R::RIKey, "RIKey"},
                                                      {&R::Color, "Color"},
                                                      {&R::Strength, "Strength"},
                                                      {&R::Sizes, "Sizes"},
                                                      {&R::AUnit, "AUnit"},
                                                      {&R::AQty, "AQty"},
                                                      {&R::Position, "Position"},
                                                      {&R::ValidDate, "ValidDate"},
                                                      {&R::ProducerCode, "ProducerCode"},
                                                      {&R::FreeA, "FreeA"},
                                                      {&R::FreeB, "FreeB"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CPurBillRec::Layout() {
  using R = CPurBillRec;
  static const RecordLayout layout(
      "PurBill", {
                     {&R::PBCode, "PBCode"},         {&R::VouchType, "VouchType"}, {&R::BusType, "BusType"},
                     {&R::PurType, "PurType"},       {&R::ExtCode, "ExtCode"},     {&R::VenCode, "VenCode"},
                     {&R::CompCode, "CompCode"},     {&R::DepCode, "DepCode"},     {&R::PersonCode, "PersonCode"},
                     {&R::PayCode, "PayCode"},       {&R::ExchName, "ExchName"},   {&R::ExchRate, "ExchRate"},
                     {&R::TaxRate, "TaxRate"},       {&R::Memo, "Memo"},           {&R::POCode, "POCode"},
                     {&R::PACode, "PACode"},         {&R::SetlDate, "SetlDate"},   {&R::EnterDate, "EnterDate"},
                     {&R::ChangeDate, "ChangeDate"}, {&R::Maker, "Maker"},         {&R::Verifier, "Verifier"},
                     {&R::Changer, "Changer"},       {&R::Status, "Status"},       {&R::ItemClass, "ItemClass"},
                     {&R::ItemCode, "ItemCode"},     {&R::HeadCode, "HeadCode"},   {&R::PBTotal, "PBTotal"},
                     {&R::updatetime, "updatetime"},
                 });
  return layout;
}

const RecordLayout& CPurBillsRec::Layout() {
  using R = CPurBillsRec;
  static const RecordLayout layout("PurBills", {
                                                   {&R::IDKey, "IDKey"},
                                                   {&R::PBCode, "PBCode"},
                                                   {&R::InvCode, "InvCode"},
                                                   {&R::InDate, "InDate"},
                                                   {&R::Qty, "Qty"},
                                                   {&R::OrigCost, "OrigCost"},
                                                   {&R::OrigMoney, "OrigMoney"},
                                                   {&R::OrigTaxPrice, "OrigTaxPrice"},
                                                   {&R::OrigSum, "OrigSum"},
                                                   {&R::NatCost, "NatCost"},
                                                   {&R::NatMoney, "NatMoney"},
                                                   {&R::NatTaxPrice, "NatTaxPrice"},
                                                   {&R::NatSum, "NatSum"},
                                                   {&R::ExMoney, "ExMoney"},
                                                   {&R::LostQty, "LostQty"},
                                                   {&R::LostMoney, "LostMoney"},
                                                   {&R::NLostQty, "NLostQty"},
                                                   {&R::NLostMoney, "NLostMoney"},
                                                   {&R::OrigTotal, "OrigTotal"},
                                                   {&R::NatTotal, "NatTotal"},
                                                   {&R::DebitHead, "DebitHead"},
                                                   {&R::TaxHead, "TaxHead"},
                                                   {&R::SignDate, "SignDate"},
                                                   {&R::Color, "Color"},
                                                   {&R::Strength, "Strength"},
                                                   {&R::Sizes, "Sizes"},
                                                   {&R::ProducerCode, "ProducerCode"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CPurMoneyRec::Layout() {
  using R = CPurMoneyRec;
  static const RecordLayout layout(
      "PurMoney", {
                      {&R::PMCode, "PMCode"},     {&R::VouchType, "VouchType"},   {&R::BusType, "BusType"},
                      {&R::PurType, "PurType"},   {&R::ExtCode, "ExtCode"},       {&R::VenCode, "VenCode"},
                      {&R::CompCode, "CompCode"}, {&R::DepCode, "DepCode"},       {&R::PersonCode, "PersonCode"},
                      {&R::ExchName, "ExchName"}, {&R::ExchRate, "ExchRate"},     {&R::TaxRate, "TaxRate"},
                      {&R::Memo, "Memo"},         {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"},
                      {&R::Maker, "Maker"},       {&R::Verifier, "Verifier"},     {&R::Changer, "Changer"},
                      {&R::Status, "Status"},     {&R::updatetime, "updatetime"},
                  });
  return layout;
}

const RecordLayout& CPurMoneysRec::Layout() {
  using R = CPurMoneysRec;
  static const RecordLayout layout("PurMoneys", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::PMCode, "PMCode"},
                                                    {&R::PPCode, "PPCode"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::OrigMoney, "OrigMoney"},
                                                    {&R::NatMoney, "NatMoney"},
                                                    {&R::Memo1, "Memo1"},
                                                    {&R::ProducerCode, "ProducerCode"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CPurOrderRec::Layout() {
  using R = CPurOrderRec;
  static const RecordLayout layout("PurOrder", {
                                                   {&R::POCode, "POCode"},
                                                   {&R::PurType, "PurType"},
                                                   {&R::BusType, "BusType"},
                                                   {&R::ExtCode, "ExtCode"},
                                                   {&R::ContactPerson, "ContactPerson"},
                                                   {&R::VenCode, "VenCode"},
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
                                                   {&R::Period, "Period"},
                                                   {&R::EnterDate, "EnterDate"},
                                                   {&R::ChangeDate, "ChangeDate"},
                                                   {&R::ArriDate, "ArriDate"},
                                                   {&R::Maker, "Maker"},
                                                   {&R::Verifier, "Verifier"},
                                                   {&R::Changer, "Changer"},
                                                   {&R::Status, "Status"},
                                                   {&R::Inside, "Inside"},
                                                   {&R::CanReturn, "CanReturn"},
                                                   {&R::DocCode, "DocCode"},
                                                   {&R::POTotal, "POTotal"},
                                                   {&R::ReferFlag, "ReferFlag"},
                                                   {&R::DefineA, "DefineA"},
                                                   {&R::DefineB, "DefineB"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CPurOrdersRec::Layout() {
  using R = CPurOrdersRec;
  static const RecordLayout layout("PurOrders", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::POCode, "POCode"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::ExtInvCode, "ExtInvCode"},
                                                    {&R::QuotedPrice, "QuotedPrice"},
                                                    {&R::Qty, "Qty"},
                                                    {&R::OrigUnitPrice, "OrigUnitPrice"},
                                                    {&R::OrigMoney, "OrigMoney"},
                                                    {&R::OrigTax, "OrigTax"},
                                                    {&R::OrigSum, "OrigSum"},
                                                    {&R::OrigDiscount, "OrigDiscount"},
                                                    {&R::NatUnitPrice, "NatUnitPrice"},
                                                    {&R::NatMoney, "NatMoney"},
                                                    {&R::NatTax, "NatTax"},
                                                    {&R::NatSum, "NatSum"},
                                                    {&R::NatDiscount, "NatDiscount"},
                                                    {&R::RecvQty, "RecvQty"},
                                                    {&R::RecvMoney, "RecvMoney"},
                                                    {&R::InvoQty, "InvoQty"},
                                                    {&R::OrigTotal, "OrigTotal"},
                                                    {&R::NatTotal, "NatTotal"},
                                                    {&R::Memo1, "Memo1"},
                                                    {&R::Color, "Color"},
                                                    {&R::Strength, "Strength"},
                                                    {&R::Sizes, "Sizes"},
                                                    {&R::AUnit, "AUnit"},
                                                    {&R::AQty, "AQty"},
                                                    {&R::ProducerCode, "ProducerCode"},
                                                    {&R::FreeA, "FreeA"},
                                                    {&R::FreeB, "FreeB"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CPurPayableRec::Layout() {
  using R = CPurPayableRec;
  static const RecordLayout layout(
      "PurPayable", {
                        {&R::PPCode, "PPCode"},         {&R::VouchType, "VouchType"}, {&R::BusType, "BusType"},
                        {&R::PurType, "PurType"},       {&R::ExtCode, "ExtCode"},     {&R::VenCode, "VenCode"},
                        {&R::CompCode, "CompCode"},     {&R::DepCode, "DepCode"},     {&R::PersonCode, "PersonCode"},
                        {&R::PayCode, "PayCode"},       {&R::ExchName, "ExchName"},   {&R::ExchRate, "ExchRate"},
                        {&R::TaxRate, "TaxRate"},       {&R::Memo, "Memo"},           {&R::PPTotal, "PPTotal"},
                        {&R::PPSum, "PPSum"},           {&R::PPBill, "PPBill"},       {&R::PPDiscount, "PPDiscount"},
                        {&R::POCode, "POCode"},         {&R::PACode, "PACode"},       {&R::EnterDate, "EnterDate"},
                        {&R::ChangeDate, "ChangeDate"}, {&R::PayDate, "PayDate"},     {&R::Maker, "Maker"},
                        {&R::Verifier, "Verifier"},     {&R::Changer, "Changer"},     {&R::ReferFlag, "ReferFlag"},
                        {&R::Status, "Status"},         {&R::ItemClass, "ItemClass"}, {&R::ItemCode, "ItemCode"},
                        {&R::HeadCode, "HeadCode"},     {&R::DocCode, "DocCode"},     {&R::updatetime, "updatetime"},
                    });
  return layout;
}

const RecordLayout& CPurPayablesRec::Layout() {
  using R = CPurPayablesRec;
  static const RecordLayout layout("PurPayables", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::PPCode, "PPCode"},
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::ReturnFlag, "ReturnFlag"},
                                                      {&R::InDate, "InDate"},
                                                      {&R::Qty, "Qty"},
                                                      {&R::OrigCost, "OrigCost"},
                                                      {&R::OrigMoney, "OrigMoney"},
                                                      {&R::OrigTaxPrice, "OrigTaxPrice"},
                                                      {&R::OrigSum, "OrigSum"},
                                                      {&R::NatCost, "NatCost"},
                                                      {&R::NatMoney, "NatMoney"},
                                                      {&R::NatTaxPrice, "NatTaxPrice"},
                                                      {&R::NatSum, "NatSum"},
                                                      {&R::ExMoney, "ExMoney"},
                                                      {&R::LostQty, "LostQty"},
                                                      {&R::LostMoney, "LostMoney"},
                                                      {&R::NLostQty, "NLostQty"},
                                                      {&R::NLostMoney, "NLostMoney"},
                                                      {&R::OrigTotal1, "OrigTotal1"},
                                                      {&R::NatTotal1, "NatTotal1"},
                                                      {&R::DebitHead, "DebitHead"},
                                                      {&R::TaxHead, "TaxHead"},
                                                      {&R::SignDate, "SignDate"},
                                                      {&R::ProducerCode, "ProducerCode"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CPurPlanRec::Layout() {
  using R = CPurPlanRec;
  static const RecordLayout layout("PurPlan", {
                                                  {&R::PPCode, "PPCode"},
                                                  {&R::Period, "Period"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::DepCode, "DepCode"},
                                                  {&R::StartDate, "StartDate"},
                                                  {&R::EndDate, "EndDate"},
                                                  {&R::EnterDate, "EnterDate"},
                                                  {&R::ChangeDate, "ChangeDate"},
                                                  {&R::Maker, "Maker"},
                                                  {&R::Verifier, "Verifier"},
                                                  {&R::Changer, "Changer"},
                                                  {&R::ReferFlag, "ReferFlag"},
                                                  {&R::Status, "Status"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

const RecordLayout& CPurPlansRec::Layout() {
  using R = CPurPlansRec;
  static const RecordLayout layout("PurPlans", {
                                                   {&R::IDKey, "IDKey"},
                                                   {&R::PPCode, "PPCode"},
                                                   {&R::InvCode, "InvCode"},
                                                   {&R::Unit, "Unit"},
                                                   {&R::Qty, "Qty"},
                                                   {&R::Price, "Price"},
                                                   {&R::ArriDate, "ArriDate"},
                                                   {&R::Purchaser, "Purchaser"},
                                                   {&R::ProducerCode, "ProducerCode"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CPurQuoteRec::Layout() {
  using R = CPurQuoteRec;
  static const RecordLayout layout("PurQuote", {
                                                   {&R::PQCode, "PQCode"},         {&R::VouchType, "VouchType"},
                                                   {&R::CompCode, "CompCode"},     {&R::DepCode, "DepCode"},
                                                   {&R::PersonCode, "PersonCode"}, {&R::ExtCode, "ExtCode"},
                                                   {&R::ExchName, "ExchName"},     {&R::ExchRate, "ExchRate"},
                                                   {&R::VenCode, "VenCode"},       {&R::Memo, "Memo"},
                                                   {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"},
                                                   {&R::Maker, "Maker"},           {&R::Verifier, "Verifier"},
                                                   {&R::Changer, "Changer"},       {&R::Status, "Status"},
                                                   {&R::Inside, "Inside"},         {&R::DocCode, "DocCode"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CPurQuotesRec::Layout() {
  using R = CPurQuotesRec;
  static const RecordLayout layout("PurQuotes", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::PQCode, "PQCode"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::Unit, "Unit"},
                                                    {&R::Qty, "Qty"},
                                                    {&R::ArriDate, "ArriDate"},
                                                    {&R::Price, "Price"},
                                                    {&R::DisRate, "DisRate"},
                                                    {&R::Cost, "Cost"},
                                                    {&R::TaxRate, "TaxRate"},
                                                    {&R::OfferDate, "OfferDate"},
                                                    {&R::Color, "Color"},
                                                    {&R::Strength, "Strength"},
                                                    {&R::Sizes, "Sizes"},
                                                    {&R::ProducerCode, "ProducerCode"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CQualityCheckRec::Layout() {
  using R = CQualityCheckRec;
  static const RecordLayout layout("QualityCheck", {
                                                       {&R::QCCode, "QCCode"},         {&R::VouchType, "VouchType"},
                                                       {&R::BusType, "BusType"},       {&R::ExtCode, "ExtCode"},
                                                       {&R::POCode, "POCode"},         {&R::MOCode, "MOCode"},
                                                       {&R::QRCode, "QRCode"},         {&R::VenCode, "VenCode"},
                                                       {&R::CompCode, "CompCode"},     {&R::DepCode, "DepCode"},
                                                       {&R::PersonCode, "PersonCode"}, {&R::MotorCode, "MotorCode"},
                                                       {&R::QVDate, "QVDate"},         {&R::Memo, "Memo"},
                                                       {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"},
                                                       {&R::Maker, "Maker"},           {&R::Verifier, "Verifier"},
                                                       {&R::Changer, "Changer"},       {&R::Qualifier, "Qualifier"},
                                                       {&R::Status, "Status"},         {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CQualityChecksRec::Layout() {
  using R = CQualityChecksRec;
  static const RecordLayout layout("QualityChecks",
                                   {
                                       {&R::IDKey, "IDKey"},           {&R::QCCode, "QCCode"},
                                       {&R::WhCode, "WhCode"},         {&R::InvCode, "InvCode"},
                                       {&R::ExtInvCode, "ExtInvCode"}, {&R::Qty, "Qty"},
                                       {&R::BadQty, "BadQty"},         {&R::RecvQty, "RecvQty"},
                                       {&R::QVQty, "QVQty"},           {&R::QVMemo, "QVMemo"},
                                       {&R::RetQty, "RetQty"},         {&R::UnitCost, "UnitCost"},
                                       {&R::Price, "Price"},           {&R::ExchPrice, "ExchPrice"},
                                       {&R::Memo1, "Memo1"},           {&R::Batch, "Batch"},
                                       {&R::Color, "Color"},           {&R::Strength, "Strength"},
                                       {&R::Sizes, "Sizes"},           {&R::Position, "Position"},
                                       {&R::ValidDate, "ValidDate"},   {&R::ProducerCode, "ProducerCode"},
                                       {&R::updatetime, "updatetime"},
                                   });
  return layout;
}

const RecordLayout& CRebatePurRec::Layout() {
  using R = CRebatePurRec;
  static const RecordLayout layout(
      "RebatePur",
      {
          {&R::RPCode, "RPCode"},       {&R::VouchType, "VouchType"},   {&R::BusType, "BusType"},
          {&R::PurType, "PurType"},     {&R::ExtCode, "ExtCode"},       {&R::VenCode, "VenCode"},
          {&R::CompCode, "CompCode"},   {&R::DepCode, "DepCode"},       {&R::PersonCode, "PersonCode"},
          {&R::PayCode, "PayCode"},     {&R::TaxRateTop, "TaxRateTop"}, {&R::RebateRateTop, "RebateRateTop"},
          {&R::MemoTop, "MemoTop"},     {&R::POCode, "POCode"},         {&R::PACode, "PACode"},
          {&R::EnterDate, "EnterDate"}, {&R::ChangeDate, "ChangeDate"}, {&R::Maker, "Maker"},
          {&R::Verifier, "Verifier"},   {&R::Changer, "Changer"},       {&R::Status, "Status"},
          {&R::RPTotal, "RPTotal"},     {&R::updatetime, "updatetime"},
      });
  return layout;
}

const RecordLayout& CRebatePursRec::Layout() {
  using R = CRebatePursRec;
  static const RecordLayout layout("RebatePurs", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::RPCode, "RPCode"},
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

const RecordLayout& CVendorProductsRec::Layout() {
  using R = CVendorProductsRec;
  static const RecordLayout layout("VendorProducts", {
                                                         {&R::VenCode, "VenCode"},
                                                         {&R::InvCode, "InvCode"},
                                                         {&R::MaxSupply, "MaxSupply"},
                                                         {&R::SumProbation, "SumProbation"},
                                                         {&R::SumPassable, "SumPassable"},
                                                         {&R::LatestRate, "LatestRate"},
                                                         {&R::LatestPrice, "LatestPrice"},
                                                         {&R::IncludeTax, "IncludeTax"},
                                                         {&R::ShipCostRoad, "ShipCostRoad"},
                                                         {&R::ShipCostRail, "ShipCostRail"},
                                                         {&R::ShipCostOther, "ShipCostOther"},
                                                         {&R::Package, "Package"},
                                                         {&R::Memo, "Memo"},
                                                         {&R::ProducerCode, "ProducerCode"},
                                                         {&R::ProducerName, "ProducerName"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}
