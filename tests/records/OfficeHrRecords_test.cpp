// The office, vehicle, personnel and payroll records: the body and statements
// of a filled record (record_test::Fill), written out in full, of each table
// that departs from the others; the save and reload of every record on a
// SQLite file (DAO layer and SQLite ODBC driver) and through its statements on
// SQLite and PostgreSQL; and the departures and examples of single tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>

#include "db/RecordIo.h"
#include "msg/TextHelpers.h"
#include "records/RecordDb.h"
#include "records/RecordGroups.h"

namespace {

using record_test::BodyOf;
using record_test::F;
using record_test::FilledRecord;
using record_test::RecordCase;
using record_test::Repeat;
using record_test::TableOf;

// A case holds the table name, body, INSERT and UPDATE of a filled record. Values follow from a
// column's position i, counted from zero. Key texts are K and i; other texts are x'i if i leaves 1
// when divided by 3, else empty. Whole numbers are -7 * (i + 1), so position 2 gives -21. Real
// numbers measure 1.25 * i + 0.5, negative at odd positions (5 gives -6.75), positive at 6 (8.00),
// and 0 where 4 divides i. DOCFLAG is 1 instead. A moved column thus changes its expected value as
// well as its place.
const RecordCase kCases[] = {
    {"HRBaseInfo", "K0\bK1\b-21\b\b0\b-6.75000000\b8.00000000\bx'7\b\b\b",
     "INSERT INTO HRBaseInfo VALUES ( 'K0', 'K1', -21, ' ',         0.0000000000,        -6.7500000000, "
     "        8.0000000000, 'x''7', ' ', ' ' )",
     "UPDATE HRBaseInfo SET HRBaseInfo.STYPE = -21, HRBaseInfo.SNAME = ' ', "
     "HRBaseInfo.FVALUE =         0.0000000000, HRBaseInfo.FPARA1 =        -6.7500000000, "
     "HRBaseInfo.FPARA2 =         8.0000000000, HRBaseInfo.SPARA1 = 'x''7', HRBaseInfo.SPARA2 = ' ', "
     "HRBaseInfo.UPDATETIME = ' ' WHERE  HRBaseInfo.IDKEY = 'K0' and HRBaseInfo.COMPCODE = 'K1'"},
    {"HREmplyTrain", "K0\bK1\bK2\b\bx'4\b\b\b-56\b\b\bx'10\b\b\bx'13\b\b-112\bx'16\b",
     "INSERT INTO HREmplyTrain VALUES ( 'K0', 'K1', 'K2', ' ', 'x''4', ' ', ' ', -56, ' ', ' ', "
     "'x''10', ' ', ' ', 'x''13', ' ', -112, 'x''16' )",
     "UPDATE HREmplyTrain SET HREmplyTrain.STRAINTITLE = ' ', HREmplyTrain.STRAINCONTENT = 'x''4', "
     "HREmplyTrain.SBEGINDATE = ' ', HREmplyTrain.SENDDATE = ' ', HREmplyTrain.SMONEY = -56, "
     "HREmplyTrain.STRAINER = ' ', HREmplyTrain.SRESULT = ' ', HREmplyTrain.SPERSONMEMO = 'x''10', "
     "HREmplyTrain.ENTERDATE = ' ', HREmplyTrain.CHANGEDATE = ' ', HREmplyTrain.MAKER = 'x''13', "
     "HREmplyTrain.CHANGER = ' ', HREmplyTrain.STATUS = -112, HREmplyTrain.UPDATETIME = 'x''16'"
     " WHERE  HREmplyTrain.TRAINCODE = 'K0' and HREmplyTrain.PERSONCODE = 'K1' and "
     "HREmplyTrain.COMPCODE = 'K2'"},
    {"HREvaluate", "K0\bx'1\b\b-28\bx'4\b\b\bx'7\b\b\bx'10\b\b",
     "INSERT INTO HREvaluate VALUES ( 'K0', 'x''1', ' ', -28, 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10', ' ' )",
     "UPDATE HREvaluate SET HREvaluate.PERSONCODE = 'x''1', HREvaluate.COMPCODE = ' ', "
     "HREvaluate.STOPICID = -28, HREvaluate.SEVALUATETOPIC = 'x''4', HREvaluate.SEVALUATECONTENT = ' ', "
     "HREvaluate.SEVALUATEMAN = ' ', HREvaluate.SEVALUATETIME = 'x''7', "
     "HREvaluate.SEVALUATERESULT = ' ', HREvaluate.SMEMO = ' ', HREvaluate.SOPERATOR = 'x''10', "
     "HREvaluate.UPDATETIME = ' ' WHERE  HREvaluate.IDKEY = 'K0'"},
    {"HRPersonDefine", "K0\bK1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\bx'22\b",
     "INSERT INTO HRPersonDefine VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10', ' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', 'x''22' )",
     "UPDATE HRPersonDefine SET HRPersonDefine.SFIELD01 = ' ', HRPersonDefine.SVALUE01 = ' ', "
     "HRPersonDefine.SFIELD02 = 'x''4', HRPersonDefine.SVALUE02 = ' ', HRPersonDefine.SFIELD03 = ' ', "
     "HRPersonDefine.SVALUE03 = 'x''7', HRPersonDefine.SFIELD04 = ' ', HRPersonDefine.SVALUE04 = ' ', "
     "HRPersonDefine.SFIELD05 = 'x''10', HRPersonDefine.SVALUE05 = ' ', HRPersonDefine.SFIELD06 = ' ', "
     "HRPersonDefine.SVALUE06 = 'x''13', HRPersonDefine.SFIELD07 = ' ', HRPersonDefine.SVALUE07 = ' ', "
     "HRPersonDefine.SFIELD08 = 'x''16', HRPersonDefine.SVALUE08 = ' ', HRPersonDefine.SFIELD09 = ' ', "
     "HRPersonDefine.SVALUE09 = 'x''19', HRPersonDefine.SFIELD10 = ' ', HRPersonDefine.SVALUE10 = ' ', "
     "HRPersonDefine.UPDATETIME = 'x''22' WHERE  HRPersonDefine.PERSONCODE = 'K0' and "
     "HRPersonDefine.COMPCODE = 'K1'"},
    {"HRPersonDetail",
     "K0\bK1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\bx'22\b\b\b-182\b\b\b-203\b\b"
     "\bx'31\b\b\bx'34\b\b\bx'37\b\b\bx'40\b\b",
     "INSERT INTO HRPersonDetail VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10', ' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', 'x''22', ' ', ' ', "
     "-182, ' ', ' ', -203, ' ', ' ', 'x''31', ' ', ' ', 'x''34', ' ', ' ', 'x''37', ' ', ' ', 'x''40', "
     "' ' )",
     "UPDATE HRPersonDetail SET HRPersonDetail.SSEX = ' ', HRPersonDetail.SEDUCATE = ' ', "
     "HRPersonDetail.SNATIVE = 'x''4', HRPersonDetail.SEMPLYTYPE = ' ', HRPersonDetail.SMARRIED = ' ', "
     "HRPersonDetail.SBIRTHDAY = 'x''7', HRPersonDetail.SPOST = ' ', HRPersonDetail.STITLE = ' ', "
     "HRPersonDetail.SOFFICERANK = 'x''10', HRPersonDetail.STECHTITLE = ' ', "
     "HRPersonDetail.SCOLLEGE = ' ', HRPersonDetail.SPROFESSION = 'x''13', HRPersonDetail.SPHONE = ' ', "
     "HRPersonDetail.SINSURANCENO = ' ', HRPersonDetail.SINTENT = 'x''16', "
     "HRPersonDetail.SNATION = ' ', HRPersonDetail.SHUKOU = ' ', HRPersonDetail.SPOLITY = 'x''19', "
     "HRPersonDetail.SLANGUAGE = ' ', HRPersonDetail.SFOREIGNLANGLEVEL = ' ', "
     "HRPersonDetail.SCOMPUTERLEVEL = 'x''22', HRPersonDetail.SSPECIALSKILL = ' ', "
     "HRPersonDetail.SWORKTIME = ' ', HRPersonDetail.SWORKAGE = -182, HRPersonDetail.SINTIME = ' ', "
     "HRPersonDetail.SOUTTIME = ' ', HRPersonDetail.SWORKAGEINCORP = -203, "
     "HRPersonDetail.SSIGNTIME = ' ', HRPersonDetail.SNOSIGNTIME = ' ', "
     "HRPersonDetail.SSALARYRANK = 'x''31', HRPersonDetail.SEMAIL = ' ', "
     "HRPersonDetail.SPOSTADDRESS = ' ', HRPersonDetail.POSTCODE = 'x''34', "
     "HRPersonDetail.SIDCARD = ' ', HRPersonDetail.SPHOTOID = ' ', HRPersonDetail.SBANKNAME = 'x''37', "
     "HRPersonDetail.SBANKNO = ' ', HRPersonDetail.SMEMO = ' ', HRPersonDetail.SRESERVED = 'x''40', "
     "HRPersonDetail.UPDATETIME = ' ' WHERE  HRPersonDetail.PERSONCODE = 'K0' and "
     "HRPersonDetail.COMPCODE = 'K1'"},
    {"HRPostChange", "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b",
     "INSERT INTO HRPostChange VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10', ' ', ' ', 'x''13', ' ' )",
     "UPDATE HRPostChange SET HRPostChange.PERSONCODE = 'x''1', HRPostChange.COMPCODE = ' ', "
     "HRPostChange.SCHANGETYPE = ' ', HRPostChange.SPRIORDEPTNO = 'x''4', "
     "HRPostChange.SPRIORDEPT = ' ', HRPostChange.SPRIORTITLE = ' ', HRPostChange.SDEPTNO = 'x''7', "
     "HRPostChange.SDEPT = ' ', HRPostChange.STITLE = ' ', HRPostChange.STIME = 'x''10', "
     "HRPostChange.SREASON = ' ', HRPostChange.SHANDLEMAN = ' ', HRPostChange.SMEMO = 'x''13', "
     "HRPostChange.UPDATETIME = ' ' WHERE  HRPostChange.IDKEY = 'K0'"},
    {"HRRelationShip", "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b",
     "INSERT INTO HRRelationShip VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10', ' ' )",
     "UPDATE HRRelationShip SET HRRelationShip.PERSONCODE = 'x''1', HRRelationShip.COMPCODE = ' ', "
     "HRRelationShip.SRNAME = ' ', HRRelationShip.SRELATIONSHIP = 'x''4', "
     "HRRelationShip.SRWORKCORP = ' ', HRRelationShip.SRTITLE = ' ', HRRelationShip.SRDEPT = 'x''7', "
     "HRRelationShip.SRPHONE = ' ', HRRelationShip.SRPOLITY = ' ', HRRelationShip.SRMEMO = 'x''10', "
     "HRRelationShip.UPDATETIME = ' ' WHERE  HRRelationShip.IDKEY = 'K0'"},
    {"HRResult", "K0\bK1\bK2\bK3\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\bx'10\b",
     "INSERT INTO HRResult VALUES ( 'K0', 'K1', 'K2', 'K3',         0.0000000000,        -6.7500000000, "
     "        8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, 'x''10' )",
     "UPDATE HRResult SET HRResult.SCOREA =         0.0000000000, "
     "HRResult.SCOREB =        -6.7500000000, HRResult.SCOREC =         8.0000000000, "
     "HRResult.SCORED =        -9.2500000000, HRResult.SCORETOTAL =         0.0000000000, "
     "HRResult.SALE =       -11.7500000000, HRResult.UPDATETIME = 'x''10'"
     " WHERE  HRResult.PERSONCODE = 'K0' and HRResult.COMPCODE = 'K1' and HRResult.SYEAR = 'K2' and "
     "HRResult.SMONTH = 'K3'"},
    {"HRRewPun", "K0\bx'1\b\b-28\b-35\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b-21.75000000\b\b",
     "INSERT INTO HRRewPun VALUES ( 'K0', 'x''1', ' ', -28, -35, ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
     "' ', ' ', 'x''13', ' ', ' ', 'x''16',       -21.7500000000, ' ' )",
     "UPDATE HRRewPun SET HRRewPun.PERSONCODE = 'x''1', HRRewPun.COMPCODE = ' ', HRRewPun.SFLAG = -28, "
     "HRRewPun.SSTATEFLAG = -35, HRRewPun.SNAME = ' ', HRRewPun.SCONTENT = ' ', "
     "HRRewPun.SREASON = 'x''7', HRRewPun.SAPPROVER = ' ', HRRewPun.SAPPROVEDEPT = ' ', "
     "HRRewPun.SAPPROVETIME = 'x''10', HRRewPun.SEFFECTTIME = ' ', HRRewPun.SMEMO = ' ', "
     "HRRewPun.SCANCELTIME = 'x''13', HRRewPun.SCANCELREASON = ' ', HRRewPun.SOPERATOR = ' ', "
     "HRRewPun.SOPERATETIME = 'x''16', HRRewPun.SMONEY =       -21.7500000000, HRRewPun.UPDATETIME = ' '"
     " WHERE  HRRewPun.IDKEY = 'K0'"},
    {"HRsAbsense", "K0\bK1\bK2\b\bx'4\b\b\b-9.25000000\b0\b\bx'10\b",
     "INSERT INTO HRsAbsense VALUES ( 'K0', 'K1', 'K2', ' ', 'x''4', ' ', ' ',        -9.2500000000, "
     "        0.0000000000, ' ', 'x''10' )",
     "UPDATE HRsAbsense SET HRsAbsense.STYPE = ' ', HRsAbsense.STURN = 'x''4', HRsAbsense.SSTART = ' ', "
     "HRsAbsense.SEND = ' ', HRsAbsense.SHOURS =        -9.2500000000, "
     "HRsAbsense.SMONEY =         0.0000000000, HRsAbsense.SREMARK = ' ', "
     "HRsAbsense.UPDATETIME = 'x''10' WHERE  HRsAbsense.PERSONCODE = 'K0' and "
     "HRsAbsense.COMPCODE = 'K1' and HRsAbsense.SDATE = 'K2'"},
    {"HRsCountSalary",
     "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b-14.25000000\b0\b-16.75000000\b18.00000000\b-19.25000000\b0\b"
     "-21.75000000\b\bx'19\b",
     "INSERT INTO HRsCountSalary VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10',       -14.2500000000,         0.0000000000,       -16.7500000000,        18.0000000000, "
     "      -19.2500000000,         0.0000000000,       -21.7500000000, ' ', 'x''19' )",
     "UPDATE HRsCountSalary SET HRsCountSalary.PERSONCODE = 'x''1', HRsCountSalary.COMPCODE = ' ', "
     "HRsCountSalary.SNO = ' ', HRsCountSalary.SDATE = 'x''4', HRsCountSalary.SPRODUCTNO = ' ', "
     "HRsCountSalary.SPRODUCTNAME = ' ', HRsCountSalary.SPRODUCTTYPE = 'x''7', "
     "HRsCountSalary.SWORKPRONO = ' ', HRsCountSalary.SWORKNAME = ' ', "
     "HRsCountSalary.SWORKSORT = 'x''10', HRsCountSalary.SPRICE =       -14.2500000000, "
     "HRsCountSalary.SAMOUNT =         0.0000000000, HRsCountSalary.SSUM =       -16.7500000000, "
     "HRsCountSalary.COST =        18.0000000000, HRsCountSalary.BADQTY =       -19.2500000000, "
     "HRsCountSalary.DEFECTQTY =         0.0000000000, HRsCountSalary.RETURNQTY =       -21.7500000000, "
     "HRsCountSalary.DEPCODE = ' ', HRsCountSalary.UPDATETIME = 'x''19'"
     " WHERE  HRsCountSalary.IDKEY = 'K0'"},
    {"HRsEmplySuit", "K0\bK1\b-21\b-4.25000000\bx'4\b",
     "INSERT INTO HRsEmplySuit VALUES ( 'K0', 'K1', -21,        -4.2500000000, 'x''4' )",
     "UPDATE HRsEmplySuit SET HRsEmplySuit.SSUITNO = -21, "
     "HRsEmplySuit.SSALARYDEGREE =        -4.2500000000, HRsEmplySuit.UPDATETIME = 'x''4'"
     " WHERE  HRsEmplySuit.PERSONCODE = 'K0' and HRsEmplySuit.COMPCODE = 'K1'"},
    {"HRsSalaryDetail",
     "K0\bK1\bK2\b-28\b-35\b-6.75000000\b\b-9.25000000\b\b-11.75000000\bx'10\b-14.25000000\b\b"
     "-16.75000000\b\b-19.25000000\bx'16\b-21.75000000\b\b-24.25000000\b\b-26.75000000\bx'22\b"
     "-29.25000000\b\b-31.75000000\b\b-34.25000000\bx'28\b-36.75000000\b\b-39.25000000\b\b-41.75000000\b"
     "x'34\b-44.25000000\b\b-46.75000000\b\b-49.25000000\bx'40\b-51.75000000\b\b-54.25000000\b\b"
     "-56.75000000\bx'46\b",
     "INSERT INTO HRsSalaryDetail VALUES ( 'K0', 'K1', 'K2', -28, -35,        -6.7500000000, ' ', "
     "       -9.2500000000, ' ',       -11.7500000000, 'x''10',       -14.2500000000, ' ', "
     "      -16.7500000000, ' ',       -19.2500000000, 'x''16',       -21.7500000000, ' ', "
     "      -24.2500000000, ' ',       -26.7500000000, 'x''22',       -29.2500000000, ' ', "
     "      -31.7500000000, ' ',       -34.2500000000, 'x''28',       -36.7500000000, ' ', "
     "      -39.2500000000, ' ',       -41.7500000000, 'x''34',       -44.2500000000, ' ', "
     "      -46.7500000000, ' ',       -49.2500000000, 'x''40',       -51.7500000000, ' ', "
     "      -54.2500000000, ' ',       -56.7500000000, 'x''46' )",
     "UPDATE HRsSalaryDetail SET HRsSalaryDetail.SBATCHNO = -28, HRsSalaryDetail.SSUITNO = -35, "
     "HRsSalaryDetail.STOTAL =        -6.7500000000, HRsSalaryDetail.SITEMNAME1 = ' ', "
     "HRsSalaryDetail.SITEMVALUE1 =        -9.2500000000, HRsSalaryDetail.SITEMNAME2 = ' ', "
     "HRsSalaryDetail.SITEMVALUE2 =       -11.7500000000, HRsSalaryDetail.SITEMNAME3 = 'x''10', "
     "HRsSalaryDetail.SITEMVALUE3 =       -14.2500000000, HRsSalaryDetail.SITEMNAME4 = ' ', "
     "HRsSalaryDetail.SITEMVALUE4 =       -16.7500000000, HRsSalaryDetail.SITEMNAME5 = ' ', "
     "HRsSalaryDetail.SITEMVALUE5 =       -19.2500000000, HRsSalaryDetail.SITEMNAME6 = 'x''16', "
     "HRsSalaryDetail.SITEMVALUE6 =       -21.7500000000, HRsSalaryDetail.SITEMNAME7 = ' ', "
     "HRsSalaryDetail.SITEMVALUE7 =       -24.2500000000, HRsSalaryDetail.SITEMNAME8 = ' ', "
     "HRsSalaryDetail.SITEMVALUE8 =       -26.7500000000, HRsSalaryDetail.SITEMNAME9 = 'x''22', "
     "HRsSalaryDetail.SITEMVALUE9 =       -29.2500000000, HRsSalaryDetail.SITEMNAME10 = ' ', "
     "HRsSalaryDetail.SITEMVALUE10 =       -31.7500000000, HRsSalaryDetail.SITEMNAME11 = ' ', "
     "HRsSalaryDetail.SITEMVALUE11 =       -34.2500000000, HRsSalaryDetail.SITEMNAME12 = 'x''28', "
     "HRsSalaryDetail.SITEMVALUE12 =       -36.7500000000, HRsSalaryDetail.SITEMNAME13 = ' ', "
     "HRsSalaryDetail.SITEMVALUE13 =       -39.2500000000, HRsSalaryDetail.SITEMNAME14 = ' ', "
     "HRsSalaryDetail.SITEMVALUE14 =       -41.7500000000, HRsSalaryDetail.SITEMNAME15 = 'x''34', "
     "HRsSalaryDetail.SITEMVALUE15 =       -44.2500000000, HRsSalaryDetail.SITEMNAME16 = ' ', "
     "HRsSalaryDetail.SITEMVALUE16 =       -46.7500000000, HRsSalaryDetail.SITEMNAME17 = ' ', "
     "HRsSalaryDetail.SITEMVALUE17 =       -49.2500000000, HRsSalaryDetail.SITEMNAME18 = 'x''40', "
     "HRsSalaryDetail.SITEMVALUE18 =       -51.7500000000, HRsSalaryDetail.SITEMNAME19 = ' ', "
     "HRsSalaryDetail.SITEMVALUE19 =       -54.2500000000, HRsSalaryDetail.SITEMNAME20 = ' ', "
     "HRsSalaryDetail.SITEMVALUE20 =       -56.7500000000, HRsSalaryDetail.UPDATETIME = 'x''46'"
     " WHERE  HRsSalaryDetail.PERSONCODE = 'K0' and HRsSalaryDetail.COMPCODE = 'K1' and "
     "HRsSalaryDetail.SDATE = 'K2'"},
    {"HRsSalaryPayOut", "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b-11.75000000\bx'10\b\b\b",
     "INSERT INTO HRsSalaryPayOut VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', "
     "      -11.7500000000, 'x''10', ' ', ' ' )",
     "UPDATE HRsSalaryPayOut SET HRsSalaryPayOut.PERSONCODE = 'x''1', HRsSalaryPayOut.COMPCODE = ' ', "
     "HRsSalaryPayOut.PERSONNAME = ' ', HRsSalaryPayOut.SPAYDATE = 'x''4', "
     "HRsSalaryPayOut.SSALARYDATE = ' ', HRsSalaryPayOut.SBEGINDATE = ' ', "
     "HRsSalaryPayOut.SENDDATE = 'x''7', HRsSalaryPayOut.SRECEIVER = ' ', "
     "HRsSalaryPayOut.STOTAL =       -11.7500000000, HRsSalaryPayOut.SREMARK = 'x''10', "
     "HRsSalaryPayOut.SPAYER = ' ', HRsSalaryPayOut.UPDATETIME = ' ' WHERE  HRsSalaryPayOut.IDKEY = 'K0'"},
    {"HRsSuit", "K0\b-14\b\b-28\bx'4\b", "INSERT INTO HRsSuit VALUES ( 'K0', -14, ' ', -28, 'x''4' )",
     "UPDATE HRsSuit SET HRsSuit.SSUITNAME = ' ', HRsSuit.SFLAG = -28, HRsSuit.UPDATETIME = 'x''4'"
     " WHERE  HRsSuit.COMPCODE = 'K0' and HRsSuit.SSUITNO = -14"},
    {"HRsSuitItem", "K0\b-14\b-21\b\bx'4\b-6.75000000\b-49\bx'7\b\b",
     "INSERT INTO HRsSuitItem VALUES ( 'K0', -14, -21, ' ', 'x''4',        -6.7500000000, -49, 'x''7', "
     "' ' )",
     "UPDATE HRsSuitItem SET HRsSuitItem.SITEMNAME = ' ', HRsSuitItem.SFORMULA = 'x''4', "
     "HRsSuitItem.SITEMVALUE =        -6.7500000000, HRsSuitItem.SFLAG = -49, "
     "HRsSuitItem.SFORMULATEXT = 'x''7', HRsSuitItem.UPDATETIME = ' '"
     " WHERE  HRsSuitItem.COMPCODE = 'K0' and HRsSuitItem.SSUITNO = -14 and HRsSuitItem.SITEMNO = -21"},
    {"HRsTimeSalary", "K0\bx'1\b\b\bx'4\b\b\b-9.25000000\b0\b-11.75000000\bx'10\b",
     "INSERT INTO HRsTimeSalary VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', "
     "       -9.2500000000,         0.0000000000,       -11.7500000000, 'x''10' )",
     "UPDATE HRsTimeSalary SET HRsTimeSalary.SNO = 'x''1', HRsTimeSalary.SDATE = ' ', "
     "HRsTimeSalary.PERSONCODE = ' ', HRsTimeSalary.COMPCODE = 'x''4', HRsTimeSalary.SWORKTYPE = ' ', "
     "HRsTimeSalary.SUNIT = ' ', HRsTimeSalary.SPRICE =        -9.2500000000, "
     "HRsTimeSalary.STIME =         0.0000000000, HRsTimeSalary.STIMESALARY =       -11.7500000000, "
     "HRsTimeSalary.UPDATETIME = 'x''10' WHERE  HRsTimeSalary.IDKEY = 'K0'"},
    {"HRTrain", "K0\bx'1\b\b\bx'4\b-42\b\bx'7\b\b\bx'10\b\b\bx'13\b-105\b\bx'16\b",
     "INSERT INTO HRTrain VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', -42, ' ', 'x''7', ' ', ' ', 'x''10', "
     "' ', ' ', 'x''13', -105, ' ', 'x''16' )",
     "UPDATE HRTrain SET HRTrain.STRAINTITLE = 'x''1', HRTrain.STRAINCONTENT = ' ', "
     "HRTrain.SBEGINDATE = ' ', HRTrain.SENDDATE = 'x''4', HRTrain.SMONEY = -42, "
     "HRTrain.STRAINER = ' ', HRTrain.SRESULT = 'x''7', HRTrain.SMEMO = ' ', HRTrain.ENTERDATE = ' ', "
     "HRTrain.CHANGEDATE = 'x''10', HRTrain.MAKER = ' ', HRTrain.VERIFIER = ' ', "
     "HRTrain.CHANGER = 'x''13', HRTrain.STATUS = -105, HRTrain.COMPCODE = ' ', "
     "HRTrain.UPDATETIME = 'x''16' WHERE  HRTrain.TRAINCODE = 'K0'"},
    {"HRWorkExp", "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b",
     "INSERT INTO HRWorkExp VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10' )",
     "UPDATE HRWorkExp SET HRWorkExp.PERSONCODE = 'x''1', HRWorkExp.COMPCODE = ' ', "
     "HRWorkExp.SBEGINDATE = ' ', HRWorkExp.SENDDATE = 'x''4', HRWorkExp.SWORKCORP = ' ', "
     "HRWorkExp.STITLE = ' ', HRWorkExp.SDEPT = 'x''7', HRWorkExp.SRANK = ' ', HRWorkExp.SMEMO = ' ', "
     "HRWorkExp.UPDATETIME = 'x''10' WHERE  HRWorkExp.IDKEY = 'K0'"},
    {"OAContact", "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\bx'22\b",
     "INSERT INTO OAContact VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10', ' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', 'x''22' )",
     "UPDATE OAContact SET OAContact.TYPE = 'x''1', OAContact.NAME = ' ', OAContact.SEX = ' ', "
     "OAContact.NATIONALITY = 'x''4', OAContact.EDUCATION = ' ', OAContact.BIRTHDAY = ' ', "
     "OAContact.POST = 'x''7', OAContact.PROFESSION = ' ', OAContact.PHONEHOME = ' ', "
     "OAContact.PHONEOFFICE = 'x''10', OAContact.PHONECELL = ' ', OAContact.EMAIL = ' ', "
     "OAContact.PERSONWEB = 'x''13', OAContact.SIGNTIME = ' ', OAContact.HOMEADDRESS = ' ', "
     "OAContact.OFFICEADDRESS = 'x''16', OAContact.POSTCODE = ' ', OAContact.MEMO = ' ', "
     "OAContact.RESERVED = 'x''19', OAContact.USERID = ' ', OAContact.COMPCODE = ' ', "
     "OAContact.UPDATETIME = 'x''22' WHERE  OAContact.IDKEY = 'K0'"},
    {"OADiscussions", "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b",
     "INSERT INTO OADiscussions VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10' )",
     "UPDATE OADiscussions SET OADiscussions.DISCUSSCODE = 'x''1', OADiscussions.MESSAGECONTENT = ' ', "
     "OADiscussions.MESSAGEID = ' ', OADiscussions.MESSAGEDATE = 'x''4', "
     "OADiscussions.MESSAGEDEPCODE = ' ', OADiscussions.SENDERID = ' ', "
     "OADiscussions.SENDERNAME = 'x''7', OADiscussions.SENDERDEPCODE = ' ', "
     "OADiscussions.COMPCODE = ' ', OADiscussions.UPDATETIME = 'x''10' WHERE  OADiscussions.IDKEY = 'K0'"},
    {"OAInfoShare", "K0\bx'1\b\b\bx'4\b\b\b1\b\b\bx'10\b\b\bx'13\b\b\bx'16\b",
     "INSERT INTO OAInfoShare VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 1, ' ', ' ', 'x''10', "
     "' ', ' ', 'x''13', ' ', ' ', 'x''16' )",
     "UPDATE OAInfoShare SET OAInfoShare.TYPE = 'x''1', OAInfoShare.SUBJECT = ' ', "
     "OAInfoShare.TITLE = ' ', OAInfoShare.ENTERDATE = 'x''4', OAInfoShare.MAKERID = ' ', "
     "OAInfoShare.MAKERNAME = ' ', OAInfoShare.DOCFLAG = 1, OAInfoShare.DOCCODE = ' ', "
     "OAInfoShare.DEPCODE = ' ', OAInfoShare.COMPCODE = 'x''10', OAInfoShare.STATUS = ' ', "
     "OAInfoShare.MEMO = ' ', OAInfoShare.TEXT1 = 'x''13', OAInfoShare.TEXT2 = ' ', "
     "OAInfoShare.TEXT3 = ' ', OAInfoShare.UPDATETIME = 'x''16' WHERE  OAInfoShare.INFOSHARECODE = 'K0'"},
    {"OAListDone", "K0\bK1\b-21\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b",
     "INSERT INTO OAListDone VALUES ( 'K0', 'K1', -21, ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10', ' ', ' ', 'x''13', ' ' )",
     "UPDATE OAListDone SET OAListDone.SUBJECT = ' ', OAListDone.TITLE = 'x''4', OAListDone.TYPE = ' ', "
     "OAListDone.ENTERDATE = ' ', OAListDone.READERCODE = 'x''7', OAListDone.READERNAME = ' ', "
     "OAListDone.MAKERID = ' ', OAListDone.MAKERCODE = 'x''10', OAListDone.MAKERNAME = ' ', "
     "OAListDone.STATUS = ' ', OAListDone.COMPCODE = 'x''13', OAListDone.UPDATETIME = ' '"
     " WHERE  OAListDone.EVERYCODE = 'K0' and OAListDone.READERID = 'K1' and OAListDone.STEPS = -21"},
    {"OAMeetings", "K0\bx'1\b\b\b", "INSERT INTO OAMeetings VALUES ( 'K0', 'x''1', ' ', ' ' )",
     "UPDATE OAMeetings SET OAMeetings.MEETINGCODE = 'x''1', OAMeetings.MEETINGLOG = ' ', "
     "OAMeetings.UPDATETIME = ' ' WHERE  OAMeetings.IDKEY = 'K0'"},
    {"OAMotorTrain", "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b",
     "INSERT INTO OAMotorTrain VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10' )",
     "UPDATE OAMotorTrain SET OAMotorTrain.MOTORUNITCODE = 'x''1', OAMotorTrain.BEGINDATE = ' ', "
     "OAMotorTrain.ENDDATE = ' ', OAMotorTrain.CONTENT = 'x''4', OAMotorTrain.FEEDBACK = ' ', "
     "OAMotorTrain.DRIVERLIST1 = ' ', OAMotorTrain.DRIVERLIST2 = 'x''7', OAMotorTrain.MEMO = ' ', "
     "OAMotorTrain.COMPCODE = ' ', OAMotorTrain.UPDATETIME = 'x''10' WHERE  OAMotorTrain.IDKEY = 'K0'"},
    {"OASchedule", "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\b",
     "INSERT INTO OASchedule VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10', ' ', ' ', 'x''13', ' ', ' ' )",
     "UPDATE OASchedule SET OASchedule.TYPE = 'x''1', OASchedule.SUBJECT = ' ', "
     "OASchedule.ADDRESS = ' ', OASchedule.PRIORITY = 'x''4', OASchedule.STATUS = ' ', "
     "OASchedule.BEGINTIME = ' ', OASchedule.ENDTIME = 'x''7', OASchedule.ALARMTIME = ' ', "
     "OASchedule.CONTENT = ' ', OASchedule.VERIFIER = 'x''10', OASchedule.MEMO = ' ', "
     "OASchedule.RESERVED = ' ', OASchedule.USERID = 'x''13', OASchedule.COMPCODE = ' ', "
     "OASchedule.UPDATETIME = ' ' WHERE  OASchedule.IDKEY = 'K0'"},
    {"OAWorkDiary", "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b",
     "INSERT INTO OAWorkDiary VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
     "'x''10', ' ' )",
     "UPDATE OAWorkDiary SET OAWorkDiary.TYPE = 'x''1', OAWorkDiary.SUBJECT = ' ', "
     "OAWorkDiary.CONTENT = ' ', OAWorkDiary.STATUS = 'x''4', OAWorkDiary.WORKDATE = ' ', "
     "OAWorkDiary.BEGINTIME = ' ', OAWorkDiary.ENDTIME = 'x''7', OAWorkDiary.MEMO = ' ', "
     "OAWorkDiary.MAKER = ' ', OAWorkDiary.COMPCODE = 'x''10', OAWorkDiary.UPDATETIME = ' '"
     " WHERE  OAWorkDiary.IDKEY = 'K0'"},
};

TEST(OfficeHrRecords, OnlyThePersonnelTablesHaveASeekKey) {
  // ForEachRecord calls the lambda once for each type of the list and hands the type over as the
  // template parameter Rec. A record class added to OfficeHrRecordTypes therefore enters every
  // such loop in these tests.
  ForEachRecord<OfficeHrRecordTypes>([&]<class Rec>() {
    // The table cache indexes none of the office tables.
    EXPECT_EQ(Rec::kHasSeekKey, std::string(Rec::Layout().Table().domain) == "hr") << TableOf<Rec>();
  });
}

// The filled record of each table that departs from the others (names in
// small letters, a key part that is a number, texts without a width) packs and
// builds its statements exactly.
TEST(OfficeHrRecords, DeparturesPackAndBuildTheirStatementsExactly) {
  // kCases does not name every table. OAVoteCount and OAMotor, for instance, have written examples
  // further down, and HRWorkReport and OAMotorSchedule have their new body checked in the next
  // test.
  ExpectFilledTextsOfCases<OfficeHrRecordTypes>(kCases);
}

TEST(OfficeHrRecords, NewRecordsPackAsTheirTablesCount) {
  // Each body is spelled as runs of fields, Repeat(n, "") for n empty texts and Repeat(n, "0") for
  // n numbers at zero. HRsSuit reads empty, 0, empty, 0, empty, which is "\b0\b\b0\b\b". Whole and
  // real numbers look alike here, because a real zero also packs as a bare 0. The run lengths add
  // up to the number of columns, 42 for HRPersonDetail.
  const std::map<std::string, std::string> bodies = {
      {"HRPersonDetail", Repeat(25, "") + Repeat(1, "0") + Repeat(2, "") + Repeat(1, "0") + Repeat(13, "")},
      {"HRBaseInfo", Repeat(2, "") + Repeat(1, "0") + Repeat(1, "") + Repeat(3, "0") + Repeat(3, "")},
      {"HRPersonDefine", Repeat(23, "")},
      {"HREvaluate", Repeat(3, "") + Repeat(1, "0") + Repeat(8, "")},
      {"HREmplyTrain", Repeat(7, "") + Repeat(1, "0") + Repeat(7, "") + Repeat(1, "0") + Repeat(1, "")},
      {"HRPostChange", Repeat(15, "")},
      {"HRRelationShip", Repeat(12, "")},
      {"HRRewPun", Repeat(3, "") + Repeat(2, "0") + Repeat(12, "") + Repeat(1, "0") + Repeat(1, "")},
      {"HRWorkReport", Repeat(16, "") + Repeat(2, "0") + Repeat(3, "") + Repeat(1, "0") + Repeat(1, "")},
      {"HRWorkExp", Repeat(11, "")},
      {"HRTrain", Repeat(5, "") + Repeat(1, "0") + Repeat(8, "") + Repeat(1, "0") + Repeat(2, "")},
      {"HRsTimeSalary", Repeat(7, "") + Repeat(3, "0") + Repeat(1, "")},
      {"HRsSalaryPayOut", Repeat(9, "") + Repeat(1, "0") + Repeat(3, "")},
      {"HRsSuit", Repeat(1, "") + Repeat(1, "0") + Repeat(1, "") + Repeat(1, "0") + Repeat(1, "")},
      {"HRsSuitItem", Repeat(1, "") + Repeat(2, "0") + Repeat(2, "") + Repeat(2, "0") + Repeat(2, "")},
      {"HRsEmplySuit", Repeat(2, "") + Repeat(2, "0") + Repeat(1, "")},
      {"OAListDone", Repeat(2, "") + Repeat(1, "0") + Repeat(12, "")},
      {"OAMotorSchedule", Repeat(4, "") + Repeat(1, "0") + Repeat(5, "") + Repeat(1, "0") + Repeat(2, "") +
                              Repeat(7, "0") + Repeat(3, "")},
  };
  // Counts the tables that were really compared; the lambda captures it by reference, so the count
  // survives from one record type to the next.
  int checked = 0;
  ForEachRecord<OfficeHrRecordTypes>([&]<class Rec>() {
    auto expected = bodies.find(TableOf<Rec>());
    // This return leaves the lambda for one record type only, and the loop goes on with the next
    // type. Tables without an entry in the map are passed over here.
    if (expected == bodies.end()) return;
    ++checked;
    EXPECT_EQ(BodyOf(Rec()), expected->second) << TableOf<Rec>();
    // A body that ends early leaves the remaining columns as a new record has them.
    CMsgPacket empty;
    // The record is filled before it unpacks the empty body. Starting from a new record, the
    // comparison would hold even if Unpack did nothing at all; from a filled one, each key, text
    // and number has to be reset.
    Rec unpacked = FilledRecord<Rec>();
    unpacked.Unpack(empty);
    EXPECT_EQ(BodyOf(unpacked), expected->second) << TableOf<Rec>();
  });
  // A table name in the map that matches no record type would be passed over in silence and its
  // body never compared. Requiring as many comparisons as there are entries turns a misspelt or
  // removed table into a failure.
  EXPECT_EQ(checked, static_cast<int>(bodies.size()));
}

TEST(OfficeHrRecords, WrittenExamplesOfSingleTables) {
  // These examples set a few members by hand and leave the others as a new record has them, so the
  // place of each value in the body can be read off directly, without the rule for filled records.
  COADiscussionsRec message;
  message.IDKey = "D1-1";
  message.DiscussCode = "D1";
  message.MessageContent = "ok";
  message.MessageDepCode = "all";
  message.CompCode = "001";
  // The notice filter finds the department sixth and the company tenth.
  EXPECT_EQ(BodyOf(message), "D1-1\bD1\bok\b\b\ball\b\b\b\b001\b\b");

  // YesVote and AbsentVote are set to different values and the number between them is left alone,
  // so a swap of neighbouring counts would show.
  COAVoteCountRec vote;
  vote.VoteCode = "V1";
  vote.DocFlag = 1;
  vote.YesVote = 3;
  vote.AbsentVote = 2;
  // Fifteen fields: the code, five empty texts, DocFlag 1, an empty text, the counts 3, 0 and 2,
  // and four empty texts. The count that was not set still takes its field as 0, which keeps the
  // later columns in place.
  EXPECT_EQ(BodyOf(vote), "V1\b\b\b\b\b\b1\b\b3\b0\b2\b\b\b\b\b");
  // The same fifteen columns in the same order as in the body, with each empty text as one space
  // and the four whole numbers without quotes.
  EXPECT_EQ(vote.BuildInsertSql("OAVoteCount"),
            "INSERT INTO OAVoteCount VALUES ( 'V1', ' ', ' ', ' ', ' ', ' ', 1, ' ', 3, 0, 2, ' ', ' ', ' ', ' ' )");

  COAContactRec contact;
  contact.IDKey = "C1";
  contact.Name = "N1";
  contact.userid = "u1";
  contact.CompCode = "001";
  // The user follows 17 empty fields after the name, which puts it at position 20 counted from
  // zero, and the company comes right after it. The last empty field is the update time.
  EXPECT_EQ(BodyOf(contact), "C1\b\bN1\b" + Repeat(17, "") + "u1\b001\b\b");

  // The key of this table mixes a text and a number, so its WHERE clause needs both ways of
  // writing a value.
  CHRsSuitRec suit;
  suit.CompCode = "001";
  suit.sSuitNo = 3;
  suit.updatetime = "T";
  // The number in the key is compared without quotes, as SSUITNO = 3, while the company is quoted.
  // The members sSuitNo and updatetime mix small and capital letters, but their columns are
  // written in capitals.
  EXPECT_EQ(suit.BuildUpdateSql("HRsSuit"),
            "UPDATE HRsSuit SET HRsSuit.SSUITNAME = ' ', HRsSuit.SFLAG = 0, HRsSuit.UPDATETIME = 'T' "
            "WHERE  HRsSuit.COMPCODE = '001' and HRsSuit.SSUITNO = 3");

  COAMotorRec motor;
  // 1234.5 has an exact binary form, so the expected digits hold no rounding error in either
  // format.
  motor.RoadFee = 1234.5;
  // The separators on both sides make the match cover a whole field. Without them a longer number
  // that ends or begins with the same digits would also be found.
  EXPECT_NE(BodyOf(motor).find("\b1234.50000000\b"), std::string::npos);
  // The number has 15 characters with its ten decimals, so five spaces pad it to 20, and the sixth
  // space in front belongs to the comma.
  EXPECT_NE(motor.BuildInsertSql("OAMotor").find(",      1234.5000000000, "), std::string::npos);
}

// Column names here contain one another at the beginning or at the end. Each part names the longer
// column in the list and checks that the shorter one keeps what it held.
TEST(OfficeHrRecords, NamesNeverMatchInsideOtherNames) {
  CHRsSalaryDetailRec detail;
  detail.sItemName1 = "kept";
  std::string values[] = {"tenth", "10.5", "x"};
  // LoadValues takes the list of names and this array; the number behind each name is the index of
  // its value. The array serves all the calls in this test, so index 0 always means "tenth" and
  // index 1 means 10.5.
  detail.LoadValues(",SITEMNAME10-000,SITEMVALUE10-001,", values);
  // SITEMNAME1 is the beginning of SITEMNAME10. The text "kept" was set before loading, which also
  // shows that a column not named in the list is left alone; LoadValues does not reset it as
  // Unpack does.
  EXPECT_EQ(detail.sItemName1, "kept");
  // Zero is the value of a new record, so this fails as soon as SITEMVALUE1 is matched inside
  // SITEMVALUE10, which would give 10.5.
  EXPECT_EQ(detail.sItemValue1, 0);
  EXPECT_EQ(detail.sItemName10, "tenth");
  EXPECT_EQ(detail.sItemValue10, 10.5);

  CHRsSuitItemRec item;
  item.sFormula = "kept";
  // The same case with letters instead of digits: SFORMULA begins SFORMULATEXT, so only the end of
  // the name tells the two columns apart.
  item.LoadValues(",SFORMULATEXT-000,", values);
  EXPECT_EQ(item.sFormula, "kept");
  EXPECT_EQ(item.sFormulaText, "tenth");

  COAMotorWorkReportRec report;
  // Here the shorter name stands at the end: PRICE closes both UNITPRICE and GASPRICE. A match
  // that checked only where a name ends would put 10.5 into Price.
  report.LoadValues(",UNITPRICE-001,GASPRICE-001,", values);
  EXPECT_EQ(report.Price, 0);
  EXPECT_EQ(report.UnitPrice, 10.5);

  // The vehicle and driver tables name a unit MoterUnitCode, letter for letter.
  COAMotorRec motor;
  COAMotorDriverRec driver;
  // MOTORUNITCODE differs from the column name in one letter. A name that matches no column is
  // ignored without an error, so both members stay empty; a caller who spells the name the usual
  // way gets no value and no warning.
  motor.LoadValues(",MOTORUNITCODE-000,", values);
  driver.LoadValues(",MOTORUNITCODE-000,", values);
  EXPECT_EQ(motor.MoterUnitCode, "");
  EXPECT_EQ(driver.MoterUnitCode, "");
  // The same value under the spelling the table uses does arrive, which shows that the empty
  // results above came from the name and not from the value or its index.
  motor.LoadValues(",MOTERUNITCODE-000,", values);
  EXPECT_EQ(motor.MoterUnitCode, "tenth");
}

// Gives the RecordDaoTest fixture a suite name of its own. The tests below use its database m_dao
// and its helpers such as Save and SaveSeekAndLoad.
class OfficeHrRecordDb : public record_test::RecordDaoTest {};

TEST_F(OfficeHrRecordDb, EveryRecordIsSavedSoughtAndLoaded) {
  ForEachRecord<OfficeHrRecordTypes>([&]<class Rec>() {
    // The loop runs all record types inside one test, so a failure message alone would not say
    // which one broke. The trace adds the table name to each failure raised in this scope, those
    // inside the called helper included.
    SCOPED_TRACE(TableOf<Rec>());
    // The type has to be given explicitly because the call has no argument to deduce it from. The
    // lambda reaches the fixture through the captured this.
    SaveSeekAndLoad<Rec>();
  });
}

// Checks the two unusual kinds of key: one that holds whole numbers, with a negative one among
// them, and one made of four texts.
TEST_F(OfficeHrRecordDb, SeekKeyTakesWholeNumbersAndFourTexts) {
  CHRsSuitItemRec item;
  item.CompCode = "001";
  item.sSuitNo = 3;
  // A negative item number is used so that the seek must respect the sign; the test later looks
  // for 2 and must miss.
  item.sItemNo = -2;
  item.sItemName = "base";
  Save(item);
  CHRResultRec score;
  score.PersonCode = "P1";
  score.CompCode = "001";
  // Year and month are both texts in this key, so exchanging them in a seek still compiles and can
  // be noticed only by its result.
  score.sYear = "2026";
  score.sMonth = "12";
  // 87.5 is exact in binary, so it can be compared for equality after it has been stored and read
  // back.
  score.ScoreTotal = 87.5;
  Save(score);

  CDaoRecordset items(&m_dao);
  // A DAO seek needs a recordset opened as a table with an index made current. For that reason the
  // open type is Table and SetCurrentIndex comes before the first SeekKey.
  items.Open(DaoOpenType::Table, "HRsSuitItem");
  items.SetCurrentIndex(kPrimaryKeyIndex);
  // A seek that finds no row gives 0. The missing key comes before the existing one, so the hit
  // below cannot be left over from an earlier seek on this recordset.
  EXPECT_EQ(SeekKey<CHRsSuitItemRec>(items, std::string("001"), 3, 2), 0);
  // ASSERT ends the test when the row is not found, because the load that follows reads the row
  // the seek has moved to. The parts are company, suit and item; the first is passed as a
  // std::string here, while the seeks below pass plain literals.
  ASSERT_EQ(SeekKey<CHRsSuitItemRec>(items, std::string("001"), 3, -2), 1);
  CHRsSuitItemRec found;
  // LoadDao reads the recordset's current row, so it has to come after the successful seek and
  // before any other move.
  LoadDao(found, items);
  EXPECT_EQ(found.sItemName, "base");

  CDaoRecordset scores(&m_dao);
  scores.Open(DaoOpenType::Table, "HRResult");
  scores.SetCurrentIndex(kPrimaryKeyIndex);
  // Three of the four parts match and only the month differs, so a seek that compared just the
  // first parts of the key would wrongly succeed.
  EXPECT_EQ(SeekKey<CHRResultRec>(scores, "P1", "001", "2026", "11"), 0);
  // Person, company, year, month is the order of the key. With the last two exchanged, the same
  // four texts must find nothing.
  EXPECT_EQ(SeekKey<CHRResultRec>(scores, "P1", "001", "12", "2026"), 0) << "parts in the index's order";
  ASSERT_EQ(SeekKey<CHRResultRec>(scores, "P1", "001", "2026", "12"), 1);
  CHRResultRec month;
  LoadDao(month, scores);
  EXPECT_EQ(month.ScoreTotal, 87.5);
}

// A value-parameterised fixture: each TEST_P of this suite runs once for each source listed in the
// instantiation at the end.
class OfficeHrRecordOdbc : public record_test::RecordOdbcTest {};

TEST_P(OfficeHrRecordOdbc, EveryRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachRecord<OfficeHrRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(TableOf<Rec>());
    // Unlike the DAO test, this one goes through the SQL text the record builds, so quoting,
    // number format and column order have to be accepted by the database and not just equal an
    // expected string.
    InsertAndUpdate<Rec>();
  });
}

TEST_P(OfficeHrRecordOdbc, TextsWithoutAWidthAreStoredWhole) {
  // Counts the tables that have at least one text without a width. The final comparison needs it,
  // because a loop that found no such column would otherwise pass without having tested anything.
  int tables = 0;
  ForEachRecord<OfficeHrRecordTypes>([&]<class Rec>() {
    // Starting from a filled record gives the key columns and the numbers definite values, so the
    // row can be inserted and then compared field by field.
    Rec record = FilledRecord<Rec>();
    bool longText = false;
    for (const RecordColumn& c : Rec::Layout().Columns()) {
      // A width of zero or less marks a text without a limit. The check of the type has to come
      // first for a second reason: the std::get below throws std::bad_variant_access when the
      // member is not a text.
      if (c.column->type != ColumnType::Text || c.column->width > 0) continue;
      // The layout keeps its member pointers in terms of the base class CMsgHeader, and the
      // expression applies one to the derived record, so one loop serves all record types. The
      // text has 5000 letters to exceed any small limit, then a character outside ASCII to test
      // the encoding, then a quote at the very end, which is lost or breaks the statement if the
      // text is cut or not escaped.
      record.*std::get<std::string CMsgHeader::*>(c.member) = std::string(5000, 'L') + "库'";
      longText = true;
    }
    // Leaves the lambda for this record type only; tables whose texts all have a width are covered
    // by the test above.
    if (!longText) return;
    ++tables;
    m_db.ExecuteSQL(record.BuildInsertSql(TableOf<Rec>()));
    // The body read back is compared whole, so the long text must come back with its full length,
    // its last character and a single quote. An empty text goes in as one space, and the
    // comparison holds only if it comes back as empty.
    EXPECT_EQ(LoadedBody<Rec>(record_test::SelectAll<Rec>()), BodyOf(record)) << TableOf<Rec>();
  });
  // Six tables have such a column. Giving a width to the last unlimited text of a table, or adding
  // a table with one, changes this number and has to be matched here.
  EXPECT_EQ(tables, 6);
}

// Without this instantiation the TEST_P bodies would have no parameter to run with. SourceName
// supplies the last part of each test's name, so a failure tells which database it came from;
// GoogleTest requires those names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Sources, OfficeHrRecordOdbc,
                         testing::Values(record_test::Source::Sqlite, record_test::Source::Postgres),
                         record_test::SourceName);

}  // namespace
