// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/manufacture/ to its table's columns.

#include "records/manufacture/CManuCallRec.h"
#include "records/manufacture/CManuCallsRec.h"
#include "records/manufacture/CManuComputeRec.h"
#include "records/manufacture/CManuIMRRec.h"
#include "records/manufacture/CManuIMRsRec.h"
#include "records/manufacture/CManuOrderRec.h"
#include "records/manufacture/CManuOrdersRec.h"
#include "records/manufacture/CManuPlanRec.h"
#include "records/manufacture/CManuPlansRec.h"
#include "records/manufacture/CManuReportRec.h"
#include "records/manufacture/CManuReportsRec.h"
#include "records/manufacture/CManuRMRRec.h"
#include "records/manufacture/CManuRMRsRec.h"
#include "records/manufacture/CManuStoreRec.h"
#include "records/manufacture/CManuStoresRec.h"
#include "records/manufacture/CManuTotalRec.h"
#include "records/manufacture/CManuTotalsRec.h"
#include "records/manufacture/CMaterialRec.h"
#include "records/manufacture/CMaterialsRec.h"
#include "records/manufacture/CProcedureDefRec.h"
#include "records/manufacture/CProcessDefRec.h"
#include "records/manufacture/CProcessDefsRec.h"
#include "records/manufacture/CProductStructureRec.h"
#include "records/manufacture/CProductStructuresRec.h"

const RecordLayout& CManuCallRec::Layout() {
  using R = CManuCallRec;
  static const RecordLayout layout("ManuCall", {
                                                   {&R::MCCode, "MCCode"},         {&R::VouchType, "VouchType"},
                                                   {&R::ManuType, "ManuType"},     {&R::BusType, "BusType"},
                                                   {&R::ExtCode, "ExtCode"},       {&R::MOCode, "MOCode"},
                                                   {&R::CompCode, "CompCode"},     {&R::DepCode, "DepCode"},
                                                   {&R::Batch, "Batch"},           {&R::Memo, "Memo"},
                                                   {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"},
                                                   {&R::Maker, "Maker"},           {&R::Verifier, "Verifier"},
                                                   {&R::Changer, "Changer"},       {&R::Status, "Status"},
                                                   {&R::DefineA, "DefineA"},       {&R::DefineB, "DefineB"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CManuCallsRec::Layout() {
  using R = CManuCallsRec;
  static const RecordLayout layout("ManuCalls", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::MCCode, "MCCode"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::ProcessCode, "ProcessCode"},
                                                    {&R::ProcedureCode, "ProcedureCode"},
                                                    {&R::PersonCode, "PersonCode"},
                                                    {&R::StartDate, "StartDate"},
                                                    {&R::FinishDate, "FinishDate"},
                                                    {&R::PlanQty, "PlanQty"},
                                                    {&R::Qty, "Qty"},
                                                    {&R::BadQty, "BadQty"},
                                                    {&R::UnitCost, "UnitCost"},
                                                    {&R::TotalCost, "TotalCost"},
                                                    {&R::OtherCost, "OtherCost"},
                                                    {&R::LaborHour, "LaborHour"},
                                                    {&R::Batch1, "Batch1"},
                                                    {&R::Memo1, "Memo1"},
                                                    {&R::Color, "Color"},
                                                    {&R::Strength, "Strength"},
                                                    {&R::Sizes, "Sizes"},
                                                    {&R::Position, "Position"},
                                                    {&R::ValidDate, "ValidDate"},
                                                    {&R::FreeA, "FreeA"},
                                                    {&R::FreeB, "FreeB"},
                                                    {&R::FreeC, "FreeC"},
                                                    {&R::FreeD, "FreeD"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CManuComputeRec::Layout() {
  using R = CManuComputeRec;
  static const RecordLayout layout("ManuCompute", {
                                                      {&R::Levela, "Levela"},
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::Qty, "Qty"},
                                                      {&R::EnterDate, "EnterDate"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CManuIMRRec::Layout() {
  using R = CManuIMRRec;
  static const RecordLayout layout("ManuIMR", {
                                                  {&R::MICode, "MICode"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::Period, "Period"},
                                                  {&R::DepCode, "DepCode"},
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

const RecordLayout& CManuIMRsRec::Layout() {
  using R = CManuIMRsRec;
  static const RecordLayout layout("ManuIMRs", {
                                                   {&R::IDKey, "IDKey"},
                                                   {&R::MICode, "MICode"},
                                                   {&R::InvCode, "InvCode"},
                                                   {&R::ProjectCode, "ProjectCode"},
                                                   {&R::Unit, "Unit"},
                                                   {&R::Qty, "Qty"},
                                                   {&R::RequireDate, "RequireDate"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CManuOrderRec::Layout() {
  using R = CManuOrderRec;
  static const RecordLayout layout("ManuOrder", {
                                                    {&R::MOCode, "MOCode"},
                                                    {&R::ManuType, "ManuType"},
                                                    {&R::BusType, "BusType"},
                                                    {&R::ExtCode, "ExtCode"},
                                                    {&R::DepCode, "DepCode"},
                                                    {&R::PersonCode, "PersonCode"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::Period, "Period"},
                                                    {&R::EnterDate, "EnterDate"},
                                                    {&R::ChangeDate, "ChangeDate"},
                                                    {&R::StartDate, "StartDate"},
                                                    {&R::FinishDate, "FinishDate"},
                                                    {&R::Maker, "Maker"},
                                                    {&R::Verifier, "Verifier"},
                                                    {&R::Changer, "Changer"},
                                                    {&R::Status, "Status"},
                                                    {&R::DefineA, "DefineA"},
                                                    {&R::DefineB, "DefineB"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::ReferFlag, "ReferFlag"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CManuOrdersRec::Layout() {
  using R = CManuOrdersRec;
  static const RecordLayout layout("ManuOrders", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::MOCode, "MOCode"},
                                                     {&R::InvCode, "InvCode"},
                                                     {&R::Qty, "Qty"},
                                                     {&R::RecvQty, "RecvQty"},
                                                     {&R::BadQty, "BadQty"},
                                                     {&R::ProcessCode, "ProcessCode"},
                                                     {&R::SubLabel1, "SubLabel1"},
                                                     {&R::SubLabel2, "SubLabel2"},
                                                     {&R::SubLabel3, "SubLabel3"},
                                                     {&R::PlanLaborHour, "PlanLaborHour"},
                                                     {&R::PlanLaborCost, "PlanLaborCost"},
                                                     {&R::RealLaborHour, "RealLaborHour"},
                                                     {&R::RealLaborCost, "RealLaborCost"},
                                                     {&R::Memo1, "Memo1"},
                                                     {&R::Color, "Color"},
                                                     {&R::Strength, "Strength"},
                                                     {&R::Sizes, "Sizes"},
                                                     {&R::AUnit, "AUnit"},
                                                     {&R::AQty, "AQty"},
                                                     {&R::FreeA, "FreeA"},
                                                     {&R::FreeB, "FreeB"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CManuPlanRec::Layout() {
  using R = CManuPlanRec;
  static const RecordLayout layout("ManuPlan", {
                                                   {&R::MPCode, "MPCode"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::Period, "Period"},
                                                   {&R::DepCode, "DepCode"},
                                                   {&R::PlanPerson, "PlanPerson"},
                                                   {&R::StartDate, "StartDate"},
                                                   {&R::EndDate, "EndDate"},
                                                   {&R::EnterDate, "EnterDate"},
                                                   {&R::ChangeDate, "ChangeDate"},
                                                   {&R::Maker, "Maker"},
                                                   {&R::Verifer, "Verifer"},
                                                   {&R::Changer, "Changer"},
                                                   {&R::Status, "Status"},
                                                   {&R::ReferFlag, "ReferFlag"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CManuPlansRec::Layout() {
  using R = CManuPlansRec;
  static const RecordLayout layout("ManuPlans", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::MPCode, "MPCode"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::ProjectCode, "ProjectCode"},
                                                    {&R::Unit, "Unit"},
                                                    {&R::Qty, "Qty"},
                                                    {&R::StartDate1, "StartDate1"},
                                                    {&R::FinishDate, "FinishDate"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CManuReportRec::Layout() {
  using R = CManuReportRec;
  static const RecordLayout layout("ManuReport", {
                                                     {&R::MRCode, "MRCode"},         {&R::VouchType, "VouchType"},
                                                     {&R::ManuType, "ManuType"},     {&R::BusType, "BusType"},
                                                     {&R::ExtCode, "ExtCode"},       {&R::MOCode, "MOCode"},
                                                     {&R::CompCode, "CompCode"},     {&R::DepCode, "DepCode"},
                                                     {&R::Batch, "Batch"},           {&R::Memo, "Memo"},
                                                     {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"},
                                                     {&R::Maker, "Maker"},           {&R::Verifier, "Verifier"},
                                                     {&R::Changer, "Changer"},       {&R::Status, "Status"},
                                                     {&R::DefineA, "DefineA"},       {&R::DefineB, "DefineB"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CManuReportsRec::Layout() {
  using R = CManuReportsRec;
  static const RecordLayout layout("ManuReports", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::MRCode, "MRCode"},
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::ProcessCode, "ProcessCode"},
                                                      {&R::ProcedureCode, "ProcedureCode"},
                                                      {&R::PersonCode, "PersonCode"},
                                                      {&R::StartDate, "StartDate"},
                                                      {&R::FinishDate, "FinishDate"},
                                                      {&R::PlanQty, "PlanQty"},
                                                      {&R::Qty, "Qty"},
                                                      {&R::BadQty, "BadQty"},
                                                      {&R::UnitCost, "UnitCost"},
                                                      {&R::TotalCost, "TotalCost"},
                                                      {&R::OtherCost, "OtherCost"},
                                                      {&R::LaborHour, "LaborHour"},
                                                      {&R::Batch1, "Batch1"},
                                                      {&R::Memo1, "Memo1"},
                                                      {&R::Color, "Color"},
                                                      {&R::Strength, "Strength"},
                                                      {&R::Sizes, "Sizes"},
                                                      {&R::Position, "Position"},
                                                      {&R::ValidDate, "ValidDate"},
                                                      {&R::FreeA, "FreeA"},
                                                      {&R::FreeB, "FreeB"},
                                                      {&R::FreeC, "FreeC"},
                                                      {&R::FreeD, "FreeD"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CManuRMRRec::Layout() {
  using R = CManuRMRRec;
  static const RecordLayout layout("ManuRMR", {
                                                  {&R::MRCode, "MRCode"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::Period, "Period"},
                                                  {&R::DepCode, "DepCode"},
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

const RecordLayout& CManuRMRsRec::Layout() {
  using R = CManuRMRsRec;
  static const RecordLayout layout("ManuRMRs", {
                                                   {&R::IDKey, "IDKey"},
                                                   {&R::MRCode, "MRCode"},
                                                   {&R::InvCode, "InvCode"},
                                                   {&R::ProjectCode, "ProjectCode"},
                                                   {&R::Unit, "Unit"},
                                                   {&R::Qty, "Qty"},
                                                   {&R::RequireDate, "RequireDate"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CManuStoreRec::Layout() {
  using R = CManuStoreRec;
  static const RecordLayout layout("ManuStore", {
                                                    {&R::MSCode, "MSCode"},         {&R::VouchType, "VouchType"},
                                                    {&R::ManuType, "ManuType"},     {&R::BusType, "BusType"},
                                                    {&R::ExtCode, "ExtCode"},       {&R::MOCode, "MOCode"},
                                                    {&R::QCCode, "QCCode"},         {&R::RDRCode, "RDRCode"},
                                                    {&R::CompCode, "CompCode"},     {&R::DepCode, "DepCode"},
                                                    {&R::PersonCode, "PersonCode"}, {&R::Batch, "Batch"},
                                                    {&R::Handler, "Handler"},       {&R::Memo, "Memo"},
                                                    {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"},
                                                    {&R::Maker, "Maker"},           {&R::Verifier, "Verifier"},
                                                    {&R::Changer, "Changer"},       {&R::Qualifier, "Qualifier"},
                                                    {&R::Status, "Status"},         {&R::DefineA, "DefineA"},
                                                    {&R::DefineB, "DefineB"},       {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CManuStoresRec::Layout() {
  using R = CManuStoresRec;
  static const RecordLayout layout(
      "ManuStores", {
                        {&R::IDKey, "IDKey"},         {&R::MSCode, "MSCode"},     {&R::WhCode, "WhCode"},
                        {&R::InvCode, "InvCode"},     {&R::Qty, "Qty"},           {&R::BadQty, "BadQty"},
                        {&R::UnitCost, "UnitCost"},   {&R::Price, "Price"},       {&R::LaborHour, "LaborHour"},
                        {&R::LaborCost, "LaborCost"}, {&R::Batch1, "Batch1"},     {&R::Color, "Color"},
                        {&R::Strength, "Strength"},   {&R::Sizes, "Sizes"},       {&R::AUnit, "AUnit"},
                        {&R::AQty, "AQty"},           {&R::Position, "Position"}, {&R::ValidDate, "ValidDate"},
                        {&R::FreeA, "FreeA"},         {&R::FreeB, "FreeB"},       {&R::updatetime, "updatetime"},
                    });
  return layout;
}

const RecordLayout& CManuTotalRec::Layout() {
  using R = CManuTotalRec;
  static const RecordLayout layout("ManuTotal", {
                                                    {&R::MTCode, "MTCode"},
                                                    {&R::VouchType, "VouchType"},
                                                    {&R::ManuType, "ManuType"},
                                                    {&R::BusType, "BusType"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::Qty, "Qty"},
                                                    {&R::MaterialCost, "MaterialCost"},
                                                    {&R::MakingCost, "MakingCost"},
                                                    {&R::OtherCost, "OtherCost"},
                                                    {&R::TotalCost, "TotalCost"},
                                                    {&R::ProcessCode, "ProcessCode"},
                                                    {&R::WhCode, "WhCode"},
                                                    {&R::ExtCode, "ExtCode"},
                                                    {&R::MOCode, "MOCode"},
                                                    {&R::QCCode, "QCCode"},
                                                    {&R::RDRCodeIn, "RDRCodeIn"},
                                                    {&R::RDRCodeOut, "RDRCodeOut"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::DepCode, "DepCode"},
                                                    {&R::PersonCode, "PersonCode"},
                                                    {&R::Batch, "Batch"},
                                                    {&R::Handler, "Handler"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::EnterDate, "EnterDate"},
                                                    {&R::ChangeDate, "ChangeDate"},
                                                    {&R::Maker, "Maker"},
                                                    {&R::Verifier, "Verifier"},
                                                    {&R::Changer, "Changer"},
                                                    {&R::Qualifier, "Qualifier"},
                                                    {&R::Status, "Status"},
                                                    {&R::DefineA, "DefineA"},
                                                    {&R::DefineB, "DefineB"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CManuTotalsRec::Layout() {
  using R = CManuTotalsRec;
  static const RecordLayout layout("ManuTotals", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::MTCode, "MTCode"},
                                                     {&R::WhCode1, "WhCode1"},
                                                     {&R::InvCode1, "InvCode1"},
                                                     {&R::Qty1, "Qty1"},
                                                     {&R::UnitCost, "UnitCost"},
                                                     {&R::Price, "Price"},
                                                     {&R::Batch1, "Batch1"},
                                                     {&R::Color, "Color"},
                                                     {&R::Strength, "Strength"},
                                                     {&R::Sizes, "Sizes"},
                                                     {&R::AUnit, "AUnit"},
                                                     {&R::AQty, "AQty"},
                                                     {&R::Position, "Position"},
                                                     {&R::ValidDate, "ValidDate"},
                                                     {&R::FreeA, "FreeA"},
                                                     {&R::FreeB, "FreeB"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CMaterialRec::Layout() {
  using R = CMaterialRec;
  static const RecordLayout layout(
      "Material", {
                      {&R::MatCode, "MatCode"},   {&R::VouchType, "VouchType"},   {&R::BusType, "BusType"},
                      {&R::ExtCode, "ExtCode"},   {&R::OrderCode, "OrderCode"},   {&R::RDRCode, "RDRCode"},
                      {&R::CompCode, "CompCode"}, {&R::DepCode, "DepCode"},       {&R::PersonCode, "PersonCode"},
                      {&R::PSPCode, "PSPCode"},   {&R::Batch1, "Batch1"},         {&R::Handler, "Handler"},
                      {&R::Memo, "Memo"},         {&R::EnterDate, "EnterDate"},   {&R::ChangeDate, "ChangeDate"},
                      {&R::Maker, "Maker"},       {&R::Verifier, "Verifier"},     {&R::Changer, "Changer"},
                      {&R::Status, "Status"},     {&R::updatetime, "updatetime"},
                  });
  return layout;
}

const RecordLayout& CMaterialsRec::Layout() {
  using R = CMaterialsRec;
  static const RecordLayout layout("Materials", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::MatCode, "MatCode"},
                                                    {&R::WhCode, "WhCode"},
                                                    {&R::InvCode, "InvCode"},
                                                    {&R::Qty, "Qty"},
                                                    {&R::ReturnQty, "ReturnQty"},
                                                    {&R::RIKey, "RIKey"},
                                                    {&R::UnitCost, "UnitCost"},
                                                    {&R::Price, "Price"},
                                                    {&R::ValidDate, "ValidDate"},
                                                    {&R::Batch, "Batch"},
                                                    {&R::VenCode, "VenCode"},
                                                    {&R::ManuInvCode, "ManuInvCode"},
                                                    {&R::Color, "Color"},
                                                    {&R::Strength, "Strength"},
                                                    {&R::Sizes, "Sizes"},
                                                    {&R::AUnit, "AUnit"},
                                                    {&R::AQty, "AQty"},
                                                    {&R::Position, "Position"},
                                                    {&R::ProducerCode, "ProducerCode"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CProcedureDefRec::Layout() {
  using R = CProcedureDefRec;
  static const RecordLayout layout("ProcedureDef", {
                                                       {&R::ProcedureCode, "ProcedureCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::ProcedureName, "ProcedureName"},
                                                       {&R::DepCode, "DepCode"},
                                                       {&R::PersonCode, "PersonCode"},
                                                       {&R::Prop, "Prop"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::NeedTime, "NeedTime"},
                                                       {&R::Cost, "Cost"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CProcessDefRec::Layout() {
  using R = CProcessDefRec;
  static const RecordLayout layout("ProcessDef", {
                                                     {&R::ProcessCode, "ProcessCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::ProcessName, "ProcessName"},
                                                     {&R::DepCode, "DepCode"},
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::Prop, "Prop"},
                                                     {&R::Memo, "Memo"},
                                                     {&R::NeedTime, "NeedTime"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CProcessDefsRec::Layout() {
  using R = CProcessDefsRec;
  static const RecordLayout layout("ProcessDefs", {
                                                      {&R::ProcessCode, "ProcessCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::ProcedureCode, "ProcedureCode"},
                                                      {&R::Note, "Note"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CProductStructureRec::Layout() {
  using R = CProductStructureRec;
  static const RecordLayout layout("ProductStructure", {
                                                           {&R::PSPCode, "PSPCode"},
                                                           {&R::CompCode, "CompCode"},
                                                           {&R::DepCode, "DepCode"},
                                                           {&R::Memo, "Memo"},
                                                           {&R::updatetime, "updatetime"},
                                                       });
  return layout;
}

const RecordLayout& CProductStructuresRec::Layout() {
  using R = CProductStructuresRec;
  static const RecordLayout layout("ProductStructures", {
                                                            {&R::PSPCode, "PSPCode"},
                                                            {&R::PSCode, "PSCode"},
                                                            {&R::CompCode, "CompCode"},
                                                            {&R::PSType, "PSType"},
                                                            {&R::WhCode, "WhCode"},
                                                            {&R::PSQty, "PSQty"},
                                                            {&R::ProcedureName, "ProcedureName"},
                                                            {&R::DepCode1, "DepCode1"},
                                                            {&R::PersonName, "PersonName"},
                                                            {&R::Memo1, "Memo1"},
                                                            {&R::updatetime, "updatetime"},
                                                        });
  return layout;
}
