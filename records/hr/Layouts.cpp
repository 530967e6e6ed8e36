// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/hr/ to its table's columns.

#include "records/hr/CHRBaseInfoRec.h"
#include "records/hr/CHREmplyTrainRec.h"
#include "records/hr/CHREvaluateRec.h"
#include "records/hr/CHRPersonDefineRec.h"
#include "records/hr/CHRPersonDetailRec.h"
#include "records/hr/CHRPostChangeRec.h"
#include "records/hr/CHRRelationShipRec.h"
#include "records/hr/CHRResultRec.h"
#include "records/hr/CHRRewPunRec.h"
#include "records/hr/CHRsAbsenseRec.h"
#include "records/hr/CHRsCountSalaryRec.h"
#include "records/hr/CHRsEmplySuitRec.h"
#include "records/hr/CHRsSalaryDetailRec.h"
#include "records/hr/CHRsSalaryPayOutRec.h"
#include "records/hr/CHRsSuitRec.h"
#include "records/hr/CHRsSuitItemRec.h"
#include "records/hr/CHRsTimeSalaryRec.h"
#include "records/hr/CHRTrainRec.h"
#include "records/hr/CHRWorkExpRec.h"
#include "records/hr/CHRWorkReportRec.h"

const RecordLayout& CHRBaseInfoRec::Layout() {
  using R = CHRBaseInfoRec;
  static const RecordLayout layout("HRBaseInfo", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::sType, "sType"},
                                                     {&R::sName, "sName"},
                                                     {&R::fValue, "fValue"},
                                                     {&R::fPara1, "fPara1"},
                                                     {&R::fPara2, "fPara2"},
                                                     {&R::sPara1, "sPara1"},
                                                     {&R::sPara2, "sPara2"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CHREmplyTrainRec::Layout() {
  using R = CHREmplyTrainRec;
  static const RecordLayout layout("HREmplyTrain", {
                                                       {&R::TrainCode, "TrainCode"},
                                                       {&R::PersonCode, "PersonCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::sTrainTitle, "sTrainTitle"},
                                                       {&R::sTrainContent, "sTrainContent"},
                                                       {&R::sBeginDate, "sBeginDate"},
                                                       {&R::sEndDate, "sEndDate"},
                                                       {&R::sMoney, "sMoney"},
                                                       {&R::sTrainer, "sTrainer"},
                                                       {&R::sResult, "sResult"},
                                                       {&R::sPersonMemo, "sPersonMemo"},
                                                       {&R::EnterDate, "EnterDate"},
                                                       {&R::ChangeDate, "ChangeDate"},
                                                       {&R::Maker, "Maker"},
                                                       {&R::Changer, "Changer"},
                                                       {&R::Status, "Status"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CHREvaluateRec::Layout() {
  using R = CHREvaluateRec;
  static const RecordLayout layout("HREvaluate", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::sTopicID, "sTopicID"},
                                                     {&R::sEvaluateTopic, "sEvaluateTopic"},
                                                     {&R::sEvaluateContent, "sEvaluateContent"},
                                                     {&R::sEvaluateMan, "sEvaluateMan"},
                                                     {&R::sEvaluateTime, "sEvaluateTime"},
                                                     {&R::sEvaluateResult, "sEvaluateResult"},
                                                     {&R::sMemo, "sMemo"},
                                                     {&R::sOperator, "sOperator"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CHRPersonDefineRec::Layout() {
  using R = CHRPersonDefineRec;
  static const RecordLayout layout(
      "HRPersonDefine", {
                            {&R::PersonCode, "PersonCode"}, {&R::CompCode, "CompCode"},     {&R::sField01, "sField01"},
                            {&R::sValue01, "sValue01"},     {&R::sField02, "sField02"},     {&R::sValue02, "sValue02"},
                            {&R::sField03, "sField03"},     {&R::sValue03, "sValue03"},     {&R::sField04, "sField04"},
                            {&R::sValue04, "sValue04"},     {&R::sField05, "sField05"},     {&R::sValue05, "sValue05"},
                            {&R::sField06, "sField06"},     {&R::sValue06, "sValue06"},     {&R::sField07, "sField07"},
                            {&R::sValue07, "sValue07"},     {&R::sField08, "sField08"},     {&R::sValue08, "sValue08"},
                            {&R::sField09, "sField09"},     {&R::sValue09, "sValue09"},     {&R::sField10, "sField10"},
                            {&R::sValue10, "sValue10"},     {&R::updatetime, "updatetime"},
                        });
  return layout;
}

const RecordLayout& CHRPersonDetailRec::Layout() {
  using R = CHRPersonDetailRec;
  static const RecordLayout layout("HRPersonDetail", {
                                                         {&R::PersonCode, "PersonCode"},
                                                         {&R::CompCode, "CompCode"},
                                                         {&R::sSex, "sSex"},
                                                         {&R::sEducate, "sEducate"},
                                                         {&R::sNative, "sNative"},
                                                         {&R::sEmplyType, "sEmplyType"},
                                                         {&R::sMarried, "sMarried"},
                                                         {&R::sBirthDay, "sBirthDay"},
                                                         {&R::sPost, "sPost"},
                                                         {&R::sTitle, "sTitle"},
                                                         {&R::sOfficeRank, "sOfficeRank"},
                                                         {&R::sTechTitle, "sTechTitle"},
                                                         {&R::sCollege, "sCollege"},
                                                         {&R::sProfession, "sProfession"},
                                                         {&R::sPhone, "sPhone"},
                                                         {&R::sInsuranceNo, "sInsuranceNo"},
                                                         {&R::sIntent, "sIntent"},
                                                         {&R::sNation, "sNation"},
                                                         {&R::sHuKou, "sHuKou"},
                                                         {&R::sPolity, "sPolity"},
                                                         {&R::sLanguage, "sLanguage"},
                                                         {&R::sForeignLangLevel, "sForeignLangLevel"},
                                                         {&R::sComputerLevel, "sComputerLevel"},
                                                         {&R::sSpecialSkill, "sSpecialSkill"},
                                                         {&R::sWorkTime, "sWorkTime"},
                                                         {&R::sWorkAge, "sWorkAge"},
                                                         {&R::sInTime, "sInTime"},
                                                         {&R::sOutTime, "sOutTime"},
                                                         {&R::sWorkAgeInCorp, "sWorkAgeInCorp"},
                                                         {&R::sSignTime, "sSignTime"},
                                                         {&R::sNoSignTime, "sNoSignTime"},
                                                         {&R::sSalaryRank, "sSalaryRank"},
                                                         {&R::sEmail, "sEmail"},
                                                         {&R::sPostAddress, "sPostAddress"},
                                                         {&R::PostCode, "PostCode"},
                                                         {&R::sIDCard, "sIDCard"},
                                                         {&R::sPhotoID, "sPhotoID"},
                                                         {&R::sBankName, "sBankName"},
                                                         {&R::sBankNo, "sBankNo"},
                                                         {&R::sMemo, "sMemo"},
                                                         {&R::sReserved, "sReserved"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}

const RecordLayout& CHRPostChangeRec::Layout() {
  using R = CHRPostChangeRec;
  static const RecordLayout layout("HRPostChange", {
                                                       {&R::IDKey, "IDKey"},
                                                       {&R::PersonCode, "PersonCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::sChangeType, "sChangeType"},
                                                       {&R::sPriorDeptNo, "sPriorDeptNo"},
                                                       {&R::sPriorDept, "sPriorDept"},
                                                       {&R::sPriorTitle, "sPriorTitle"},
                                                       {&R::sDeptNo, "sDeptNo"},
                                                       {&R::sDept, "sDept"},
                                                       {&R::sTitle, "sTitle"},
                                                       {&R::sTime, "sTime"},
                                                       {&R::sReason, "sReason"},
                                                       {&R::sHandleMan, "sHandleMan"},
                                                       {&R::sMemo, "sMemo"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CHRRelationShipRec::Layout() {
  using R = CHRRelationShipRec;
  static const RecordLayout layout("HRRelationShip", {
                                                         {&R::IDKey, "IDKey"},
                                                         {&R::PersonCode, "PersonCode"},
                                                         {&R::CompCode, "CompCode"},
                                                         {&R::sRName, "sRName"},
                                                         {&R::sRelationShip, "sRelationShip"},
                                                         {&R::sRWorkCorp, "sRWorkCorp"},
                                                         {&R::sRTitle, "sRTitle"},
                                                         {&R::sRDept, "sRDept"},
                                                         {&R::sRPhone, "sRPhone"},
                                                         {&R::sRPolity, "sRPolity"},
                                                         {&R::sRMemo, "sRMemo"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}

const RecordLayout& CHRResultRec::Layout() {
  using R = CHRResultRec;
  static const RecordLayout layout("HRResult", {
                                                   {&R::PersonCode, "PersonCode"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::sYear, "sYear"},
                                                   {&R::sMonth, "sMonth"},
                                                   {&R::ScoreA, "ScoreA"},
                                                   {&R::ScoreB, "ScoreB"},
                                                   {&R::ScoreC, "ScoreC"},
                                                   {&R::ScoreD, "ScoreD"},
                                                   {&R::ScoreTotal, "ScoreTotal"},
                                                   {&R::Sale, "Sale"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CHRRewPunRec::Layout() {
  using R = CHRRewPunRec;
  static const RecordLayout layout("HRRewPun", {
                                                   {&R::IDKey, "IDKey"},
                                                   {&R::PersonCode, "PersonCode"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::sFlag, "sFlag"},
                                                   {&R::sStateFlag, "sStateFlag"},
                                                   {&R::sName, "sName"},
                                                   {&R::sContent, "sContent"},
                                                   {&R::sReason, "sReason"},
                                                   {&R::sApprover, "sApprover"},
                                                   {&R::sApproveDept, "sApproveDept"},
                                                   {&R::sApproveTime, "sApproveTime"},
                                                   {&R::sEffectTime, "sEffectTime"},
                                                   {&R::sMemo, "sMemo"},
                                                   {&R::sCancelTime, "sCancelTime"},
                                                   {&R::sCancelReason, "sCancelReason"},
                                                   {&R::sOperator, "sOperator"},
                                                   {&R::sOperateTime, "sOperateTime"},
                                                   {&R::sMoney, "sMoney"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CHRsAbsenseRec::Layout() {
  using R = CHRsAbsenseRec;
  static const RecordLayout layout("HRsAbsense", {
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::sDate, "sDate"},
                                                     {&R::sType, "sType"},
                                                     {&R::sTurn, "sTurn"},
                                                     {&R::sStart, "sStart"},
                                                     {&R::sEnd, "sEnd"},
                                                     {&R::sHours, "sHours"},
                                                     {&R::sMoney, "sMoney"},
                                                     {&R::sRemark, "sRemark"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CHRsCountSalaryRec::Layout() {
  using R = CHRsCountSalaryRec;
  static const RecordLayout layout("HRsCountSalary", {
                                                         {&R::IDKey, "IDKey"},
                                                         {&R::PersonCode, "PersonCode"},
                                                         {&R::CompCode, "CompCode"},
                                                         {&R::sNo, "sNo"},
                                                         {&R::sDate, "sDate"},
                                                         {&R::sProductNo, "sProductNo"},
                                                         {&R::sProductName, "sProductName"},
                                                         {&R::sProductType, "sProductType"},
                                                         {&R::sWorkProNo, "sWorkProNo"},
                                                         {&R::sWorkName, "sWorkName"},
                                                         {&R::sWorkSort, "sWorkSort"},
                                                         {&R::sPrice, "sPrice"},
                                                         {&R::sAmount, "sAmount"},
                                                         {&R::sSum, "sSum"},
                                                         {&R::Cost, "Cost"},
                                                         {&R::BadQty, "BadQty"},
                                                         {&R::DefectQty, "DefectQty"},
                                                         {&R::ReturnQty, "ReturnQty"},
                                                         {&R::DepCode, "DepCode"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}

const RecordLayout& CHRsEmplySuitRec::Layout() {
  using R = CHRsEmplySuitRec;
  static const RecordLayout layout("HRsEmplySuit", {
                                                       {&R::PersonCode, "PersonCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::sSuitNo, "sSuitNo"},
                                                       {&R::sSalaryDegree, "sSalaryDegree"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CHRsSalaryDetailRec::Layout() {
  using R = CHRsSalaryDetailRec;
  static const RecordLayout layout(
      "HRsSalaryDetail",
      {
          {&R::PersonCode, "PersonCode"},     {&R::CompCode, "CompCode"},         {&R::sDate, "sDate"},
          {&R::sBatchNo, "sBatchNo"},         {&R::sSuitNo, "sSuitNo"},           {&R::sTotal, "sTotal"},
          {&R::sItemName1, "sItemName1"},     {&R::sItemValue1, "sItemValue1"},   {&R::sItemName2, "sItemName2"},
          {&R::sItemValue2, "sItemValue2"},   {&R::sItemName3, "sItemName3"},     {&R::sItemValue3, "sItemValue3"},
          {&R::sItemName4, "sItemName4"},     {&R::sItemValue4, "sItemValue4"},   {&R::sItemName5, "sItemName5"},
          {&R::sItemValue5, "sItemValue5"},   {&R::sItemName6, "sItemName6"},     {&R::sItemValue6, "sItemValue6"},
          {&R::sItemName7, "sItemName7"},     {&R::sItemValue7, "sItemValue7"},   {&R::sItemName8, "sItemName8"},
          {&R::sItemValue8, "sItemValue8"},   {&R::sItemName9, "sItemName9"},     {&R::sItemValue9, "sItemValue9"},
          {&R::sItemName10, "sItemName10"},   {&R::sItemValue10, "sItemValue10"}, {&R::sItemName11, "sItemName11"},
          {&R::sItemValue11, "sItemValue11"}, {&R::sItemName12, "sItemName12"},   {&R::sItemValue12, "sItemValue12"},
          {&R::sItemName13, "sItemName13"},   {&R::sItemValue13, "sItemValue13"}, {&R::sItemName14, "sItemName14"},
          {&R::sItemValue14, "sItemValue14"}, {&R::sItemName15, "sItemName15"},   {&R::sItemValue15, "sItemValue15"},
          {&R::sItemName16, "sItemName16"},   {&R::sItemValue16, "sItemValue16"}, {&R::sItemName17, "sItemName17"},
          {&R::sItemValue17, "sItemValue17"}, {&R::sItemName18, "sItemName18"},   {&R::sItemValue18, "sItemValue18"},
          {&R::sItemName19, "sItemName19"},   {&R::sItemValue19, "sItemValue19"}, {&R::sItemName20, "sItemName20"},
          {&R::sItemValue20, "sItemValue20"}, {&R::updatetime, "updatetime"},
      });
  return layout;
}

const RecordLayout& CHRsSalaryPayOutRec::Layout() {
  using R = CHRsSalaryPayOutRec;
  static const RecordLayout layout("HRsSalaryPayOut", {
                                                          {&R::IDKey, "IDKey"},
                                                          {&R::PersonCode, "PersonCode"},
                                                          {&R::CompCode, "CompCode"},
                                                          {&R::PersonName, "PersonName"},
                                                          {&R::sPayDate, "sPayDate"},
                                                          {&R::sSalaryDate, "sSalaryDate"},
                                                          {&R::sBeginDate, "sBeginDate"},
                                                          {&R::sEndDate, "sEndDate"},
                                                          {&R::sReceiver, "sReceiver"},
                                                          {&R::sTotal, "sTotal"},
                                                          {&R::sRemark, "sRemark"},
                                                          {&R::sPayer, "sPayer"},
                                                          {&R::updatetime, "updatetime"},
                                                      });
  return layout;
}

const RecordLayout& CHRsSuitRec::Layout() {
  using R = CHRsSuitRec;
  static const RecordLayout layout("HRsSuit", {
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::sSuitNo, "sSuitNo"},
                                                  {&R::sSuitName, "sSuitName"},
                                                  {&R::sflag, "sflag"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

const RecordLayout& CHRsSuitItemRec::Layout() {
  using R = CHRsSuitItemRec;
  static const RecordLayout layout("HRsSuitItem", {
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::sSuitNo, "sSuitNo"},
                                                      {&R::sItemNo, "sItemNo"},
                                                      {&R::sItemName, "sItemName"},
                                                      {&R::sFormula, "sFormula"},
                                                      {&R::sItemValue, "sItemValue"},
                                                      {&R::sflag, "sflag"},
                                                      {&R::sFormulaText, "sFormulaText"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CHRsTimeSalaryRec::Layout() {
  using R = CHRsTimeSalaryRec;
  static const RecordLayout layout("HRsTimeSalary", {
                                                        {&R::IDKey, "IDKey"},
                                                        {&R::sNo, "sNo"},
                                                        {&R::sDate, "sDate"},
                                                        {&R::PersonCode, "PersonCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::sWorkType, "sWorkType"},
                                                        {&R::sUnit, "sUnit"},
                                                        {&R::sPrice, "sPrice"},
                                                        {&R::sTime, "sTime"},
                                                        {&R::sTimeSalary, "sTimeSalary"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

const RecordLayout& CHRTrainRec::Layout() {
  using R = CHRTrainRec;
  static const RecordLayout layout("HRTrain", {
                                                  {&R::TrainCode, "TrainCode"},
                                                  {&R::sTrainTitle, "sTrainTitle"},
                                                  {&R::sTrainContent, "sTrainContent"},
                                                  {&R::sBeginDate, "sBeginDate"},
                                                  {&R::sEndDate, "sEndDate"},
                                                  {&R::sMoney, "sMoney"},
                                                  {&R::sTrainer, "sTrainer"},
                                                  {&R::sResult, "sResult"},
                                                  {&R::sMemo, "sMemo"},
                                                  {&R::EnterDate, "EnterDate"},
                                                  {&R::ChangeDate, "ChangeDate"},
                                                  {&R::Maker, "Maker"},
                                                  {&R::Verifier, "Verifier"},
                                                  {&R::Changer, "Changer"},
                                                  {&R::Status, "Status"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

const RecordLayout& CHRWorkExpRec::Layout() {
  using R = CHRWorkExpRec;
  static const RecordLayout layout("HRWorkExp", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::PersonCode, "PersonCode"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::sBeginDate, "sBeginDate"},
                                                    {&R::sEndDate, "sEndDate"},
                                                    {&R::sWorkCorp, "sWorkCorp"},
                                                    {&R::sTitle, "sTitle"},
                                                    {&R::sDept, "sDept"},
                                                    {&R::sRank, "sRank"},
                                                    {&R::sMemo, "sMemo"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CHRWorkReportRec::Layout() {
  using R = CHRWorkReportRec;
  static const RecordLayout layout("HRWorkReport", {
                                                       {&R::IDKey, "IDKey"},
                                                       {&R::PersonCode, "PersonCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::WorkDate, "WorkDate"},
                                                       {&R::CusName, "CusName"},
                                                       {&R::ContactPerson, "ContactPerson"},
                                                       {&R::PersonTitle, "PersonTitle"},
                                                       {&R::Phone, "Phone"},
                                                       {&R::CompanyField, "CompanyField"},
                                                       {&R::CompanyProp1, "CompanyProp1"},
                                                       {&R::CompanyProp2, "CompanyProp2"},
                                                       {&R::BeginTime, "BeginTime"},
                                                       {&R::EndTime, "EndTime"},
                                                       {&R::WorkSummery1, "WorkSummery1"},
                                                       {&R::WorkSummery2, "WorkSummery2"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::CommuteFee, "CommuteFee"},
                                                       {&R::OtherFee, "OtherFee"},
                                                       {&R::Maker, "Maker"},
                                                       {&R::Verifier1, "Verifier1"},
                                                       {&R::Verifier2, "Verifier2"},
                                                       {&R::Status, "Status"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}
