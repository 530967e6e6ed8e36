// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/assets/ to its table's columns.

#include "records/assets/CFAAddCodeRec.h"
#include "records/assets/CFAAssetCardRec.h"
#include "records/assets/CFAAssetClassRec.h"
#include "records/assets/CFACardChangeRec.h"
#include "records/assets/CFADepartmentRec.h"
#include "records/assets/CFADeprActRec.h"
#include "records/assets/CFADeprMethodRec.h"
#include "records/assets/CFADeprRecordRec.h"
#include "records/assets/CFADisposeCodeRec.h"
#include "records/assets/CFAStatusCodeRec.h"

const RecordLayout& CFAAddCodeRec::Layout() {
  using R = CFAAddCodeRec;
  static const RecordLayout layout("FAAddCode", {
                                                    {&R::AddCode, "AddCode"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::AddName, "AddName"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CFAAssetCardRec::Layout() {
  using R = CFAAssetCardRec;
  static const RecordLayout layout("FAAssetCard", {
                                                      {&R::AssetCode, "AssetCode"},
                                                      {&R::AssetName, "AssetName"},
                                                      {&R::AssetStyle, "AssetStyle"},
                                                      {&R::AssetCCode, "AssetCCode"},
                                                      {&R::OldAssetCode, "OldAssetCode"},
                                                      {&R::StoreSite, "StoreSite"},
                                                      {&R::Prop1, "Prop1"},
                                                      {&R::Prop2, "Prop2"},
                                                      {&R::Prop3, "Prop3"},
                                                      {&R::StatusCode, "StatusCode"},
                                                      {&R::DepCode, "DepCode"},
                                                      {&R::ExtCode, "ExtCode"},
                                                      {&R::ExtName, "ExtName"},
                                                      {&R::AddCode, "AddCode"},
                                                      {&R::AddDate, "AddDate"},
                                                      {&R::AddPeriod, "AddPeriod"},
                                                      {&R::AddPerson, "AddPerson"},
                                                      {&R::DisposeCode, "DisposeCode"},
                                                      {&R::DisposeDate, "DisposeDate"},
                                                      {&R::DisposePeriod, "DisposePeriod"},
                                                      {&R::DisposePerson, "DisposePerson"},
                                                      {&R::StartDate, "StartDate"},
                                                      {&R::LifeValue, "LifeValue"},
                                                      {&R::LifeMonth, "LifeMonth"},
                                                      {&R::LifeWork, "LifeWork"},
                                                      {&R::WorkUnit, "WorkUnit"},
                                                      {&R::BV, "BV"},
                                                      {&R::DeprRate, "DeprRate"},
                                                      {&R::DeprAmount, "DeprAmount"},
                                                      {&R::DeprCode, "DeprCode"},
                                                      {&R::DeprFlag, "DeprFlag"},
                                                      {&R::BeginCount, "BeginCount"},
                                                      {&R::BeginValue, "BeginValue"},
                                                      {&R::BeginTotalDepr, "BeginTotalDepr"},
                                                      {&R::BeginTotalMonth, "BeginTotalMonth"},
                                                      {&R::BeginTotalWork, "BeginTotalWork"},
                                                      {&R::EndCount, "EndCount"},
                                                      {&R::EndValue, "EndValue"},
                                                      {&R::EndTotalDepr, "EndTotalDepr"},
                                                      {&R::EndTotalMonth, "EndTotalMonth"},
                                                      {&R::EndTotalWork, "EndTotalWork"},
                                                      {&R::Changer, "Changer"},
                                                      {&R::DocFlag, "DocFlag"},
                                                      {&R::DocCode, "DocCode"},
                                                      {&R::Memo, "Memo"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CFAAssetClassRec::Layout() {
  using R = CFAAssetClassRec;
  static const RecordLayout layout("FAAssetClass", {
                                                       {&R::AssetCCode, "AssetCCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::AssetCName, "AssetCName"},
                                                       {&R::Grade, "Grade"},
                                                       {&R::EndFlag, "EndFlag"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CFACardChangeRec::Layout() {
  using R = CFACardChangeRec;
  static const RecordLayout layout("FACardChange", {
                                                       {&R::IDKey, "IDKey"},
                                                       {&R::NewAssetCode, "NewAssetCode"},
                                                       {&R::OldAssetCode, "OldAssetCode"},
                                                       {&R::ChangeDate, "ChangeDate"},
                                                       {&R::ChangeReason, "ChangeReason"},
                                                       {&R::Changer, "Changer"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CFADepartmentRec::Layout() {
  using R = CFADepartmentRec;
  static const RecordLayout layout("FADepartment", {
                                                       {&R::DepCode, "DepCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::DepName, "DepName"},
                                                       {&R::EndFlag, "EndFlag"},
                                                       {&R::Grade, "Grade"},
                                                       {&R::SubjectNum, "SubjectNum"},
                                                       {&R::SubjectName, "SubjectName"},
                                                       {&R::SumDepr, "SumDepr"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CFADeprActRec::Layout() {
  using R = CFADeprActRec;
  static const RecordLayout layout("FADeprAct", {
                                                    {&R::Period, "Period"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::DeprDate, "DeprDate"},
                                                    {&R::UserID, "UserID"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CFADeprMethodRec::Layout() {
  using R = CFADeprMethodRec;
  static const RecordLayout layout("FADeprMethod", {
                                                       {&R::DeprCode, "DeprCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::DeprName, "DeprName"},
                                                       {&R::Grade, "Grade"},
                                                       {&R::EndFlag, "EndFlag"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CFADeprRecordRec::Layout() {
  using R = CFADeprRecordRec;
  static const RecordLayout layout("FADeprRecord", {
                                                       {&R::AssetCode, "AssetCode"},
                                                       {&R::Count1, "Count1"},
                                                       {&R::Value1, "Value1"},
                                                       {&R::Depr1, "Depr1"},
                                                       {&R::Work1, "Work1"},
                                                       {&R::TotalDepr1, "TotalDepr1"},
                                                       {&R::TotalMonth1, "TotalMonth1"},
                                                       {&R::TotalWork1, "TotalWork1"},
                                                       {&R::Count2, "Count2"},
                                                       {&R::Value2, "Value2"},
                                                       {&R::Depr2, "Depr2"},
                                                       {&R::Work2, "Work2"},
                                                       {&R::TotalDepr2, "TotalDepr2"},
                                                       {&R::TotalMonth2, "TotalMonth2"},
                                                       {&R::TotalWork2, "TotalWork2"},
                                                       {&R::Count3, "Count3"},
                                                       {&R::Value3, "Value3"},
                                                       {&R::Depr3, "Depr3"},
                                                       {&R::Work3, "Work3"},
                                                       {&R::TotalDepr3, "TotalDepr3"},
                                                       {&R::TotalMonth3, "TotalMonth3"},
                                                       {&R::TotalWork3, "TotalWork3"},
                                                       {&R::Count4, "Count4"},
                                                       {&R::Value4, "Value4"},
                                                       {&R::Depr4, "Depr4"},
                                                       {&R::Work4, "Work4"},
                                                       {&R::TotalDepr4, "TotalDepr4"},
                                                       {&R::TotalMonth4, "TotalMonth4"},
                                                       {&R::TotalWork4, "TotalWork4"},
                                                       {&R::Count5, "Count5"},
                                                       {&R::Value5, "Value5"},
                                                       {&R::Depr5, "Depr5"},
                                                       {&R::Work5, "Work5"},
                                                       {&R::TotalDepr5, "TotalDepr5"},
                                                       {&R::TotalMonth5, "TotalMonth5"},
                                                       {&R::TotalWork5, "TotalWork5"},
                                                       {&R::Count6, "Count6"},
                                                       {&R::Value6, "Value6"},
                                                       {&R::Depr6, "Depr6"},
                                                       {&R::Work6, "Work6"},
                                                       {&R::TotalDepr6, "TotalDepr6"},
                                                       {&R::TotalMonth6, "TotalMonth6"},
                                                       {&R::TotalWork6, "TotalWork6"},
                                                       {&R::Count7, "Count7"},
                                                       {&R::Value7, "Value7"},
                                                       {&R::Depr7, "Depr7"},
                                                       {&R::Work7, "Work7"},
                                                       {&R::TotalDepr7, "TotalDepr7"},
                                                       {&R::TotalMonth7, "TotalMonth7"},
                                                       {&R::TotalWork7, "TotalWork7"},
                                                       {&R::Count8, "Count8"},
                                                       {&R::Value8, "Value8"},
                                                       {&R::Depr8, "Depr8"},
                                                       {&R::Work8, "Work8"},
                                                       {&R::TotalDepr8, "TotalDepr8"},
                                                       {&R::TotalMonth8, "TotalMonth8"},
                                                       {&R::TotalWork8, "TotalWork8"},
                                                       {&R::Count9, "Count9"},
                                                       {&R::Value9, "Value9"},
                                                       {&R::Depr9, "Depr9"},
                                                       {&R::Work9, "Work9"},
                                                       {&R::TotalDepr9, "TotalDepr9"},
                                                       {&R::TotalMonth9, "TotalMonth9"},
                                                       {&R::TotalWork9, "TotalWork9"},
                                                       {&R::Count10, "Count10"},
                                                       {&R::Value10, "Value10"},
                                                       {&R::Depr10, "Depr10"},
                                                       {&R::Work10, "Work10"},
                                                       {&R::TotalDepr10, "TotalDepr10"},
                                                       {&R::TotalMonth10, "TotalMonth10"},
                                                       {&R::TotalWork10, "TotalWork10"},
                                                       {&R::Count11, "Count11"},
                                                       {&R::Value11, "Value11"},
                                                       {&R::Depr11, "Depr11"},
                                                       {&R::Work11, "Work11"},
                                                       {&R::TotalDepr11, "TotalDepr11"},
                                                       {&R::TotalMonth11, "TotalMonth11"},
                                                       {&R::TotalWork11, "TotalWork11"},
                                                       {&R::Count12, "Count12"},
                                                       {&R::Value12, "Value12"},
                                                       {&R::Depr12, "Depr12"},
                                                       {&R::Work12, "Work12"},
                                                       {&R::TotalDepr12, "TotalDepr12"},
                                                       {&R::TotalMonth12, "TotalMonth12"},
                                                       {&R::TotalWork12, "TotalWork12"},
                                                       {&R::Changer, "Changer"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CFADisposeCodeRec::Layout() {
  using R = CFADisposeCodeRec;
  static const RecordLayout layout("FADisposeCode", {
                                                        {&R::DisposeCode, "DisposeCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::DisposeName, "DisposeName"},
                                                        {&R::Memo, "Memo"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

const RecordLayout& CFAStatusCodeRec::Layout() {
  using R = CFAStatusCodeRec;
  static const RecordLayout layout("FAStatusCode", {
                                                       {&R::StatusCode, "StatusCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::StatusName, "StatusName"},
                                                       {&R::DeprFlag, "DeprFlag"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}
