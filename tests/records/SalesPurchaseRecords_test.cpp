// The sales billing, collection, forecast, planning, pricing and rebate
// records and the purchase order and arrival records: the body and statements
// of a filled record per table, the worked rows of the tables' descriptions,
// the columns where a table departs from its sister tables, and every record
// saved and loaded through a SQLite set and through ODBC sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "records/RecordDb.h"
#include "records/RecordGroups.h"

namespace {

using record_test::F;
using FilledCase = record_test::RecordCase;
using record_test::Ops;

const std::map<std::string, Ops>& AllOps() {
  static const std::map<std::string, Ops> kOps = record_test::OpsByTable<SalesPurchaseRecordTypes>();
  return kOps;
}

const FilledCase kFilledCases[] = {
    {"SalePost",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b0\b-16.75000000\b0\b1\b0\b1\b0\bx'19\b\b\b-161\b\b",
         "INSERT INTO SalePost VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
         "' ',         0.0000000000,       -16.7500000000, 0, 1, 0, 1, 0, 'x''19', ' ', ' ', -161, ' ' )",
         "UPDATE SalePost SET SalePost.MACHINEID = 'x''1', SalePost.SUITID = ' ', SalePost.CHECKOUTID = ' ', "
         "SalePost.COMPCODE = 'x''4', SalePost.WHCODE = ' ', SalePost.CUSCODE = ' ', "
         "SalePost.ADDRESS = 'x''7', SalePost.PHONE = ' ', SalePost.PAYCODE = ' ', "
         "SalePost.DEPCODE = 'x''10', SalePost.EXCHNAME = ' ', SalePost.EXCHRATE =         0.0000000000, "
         "SalePost.TAXRATE =       -16.7500000000, SalePost.CANRETURN = 0, SalePost.RETFLAG = 1, "
         "SalePost.CLEARFLAG = 0, SalePost.SAVEFLAG = 1, SalePost.STOCKFLAG = 0, SalePost.MEMO = 'x''19', "
         "SalePost.ENTERDATE = ' ', SalePost.CHANGEDATE = ' ', SalePost.STATUS = -161, "
         "SalePost.UPDATETIME = ' ' WHERE  SalePost.SPCODE = 'K0'"},
    {"SaleBills",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b-14.25000000\b"
         "0\b-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b\b\bx'22\b\b"
         "-175\bx'25\b\b\bx'28\b\b\b",
         "INSERT INTO SaleBills VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, "
         "       13.0000000000,       -14.2500000000,         0.0000000000,       -16.7500000000, "
         "       18.0000000000,       -19.2500000000,         0.0000000000,       -21.7500000000, "
         "       23.0000000000,       -24.2500000000, ' ', ' ', 'x''22', ' ', -175, 'x''25', ' ', ' ', "
         "'x''28', ' ', ' ' )",
         "UPDATE SaleBills SET SaleBills.SBCODE = 'x''1', SaleBills.WHCODE = ' ', SaleBills.INVCODE = ' ', "
         "SaleBills.QUOTEDPRICE =         0.0000000000, SaleBills.QTY =        -6.7500000000, "
         "SaleBills.ORIGUNITPRICE =         8.0000000000, SaleBills.ORIGTAXUNITPRICE =        -9.2500000000, "
         "SaleBills.ORIGMONEY =         0.0000000000, SaleBills.ORIGTAX =       -11.7500000000, "
         "SaleBills.ORIGSUM =        13.0000000000, SaleBills.ORIGDISCOUNT =       -14.2500000000, "
         "SaleBills.ORIGMONEYSUM =         0.0000000000, SaleBills.NATUNITPRICE =       -16.7500000000, "
         "SaleBills.NATTAXUNITPRICE =        18.0000000000, SaleBills.NATMONEY =       -19.2500000000, "
         "SaleBills.NATTAX =         0.0000000000, SaleBills.NATSUM =       -21.7500000000, "
         "SaleBills.NATDISCOUNT =        23.0000000000, SaleBills.NATMONEYSUM =       -24.2500000000, "
         "SaleBills.INCOMESUB = ' ', SaleBills.TAXSUB = ' ', SaleBills.SIGNDATE = 'x''22', "
         "SaleBills.MEMO1 = ' ', SaleBills.BATCH1 = -175, SaleBills.BATCH2 = 'x''25', SaleBills.COLOR = ' ', "
         "SaleBills.STRENGTH = ' ', SaleBills.SIZES = 'x''28', SaleBills.PRODUCERCODE = ' ', "
         "SaleBills.UPDATETIME = ' ' WHERE  SaleBills.IDKEY = 'K0'"},
    {"SaleReceivable",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b0\b-11.75000000\b13.00000000\b-14.25000000\b\bx'13\b\b\bx'16\b\b\bx'19\b"
         "\b-26.75000000\b28.00000000\b\b\bx'25\b\b\bx'28\b-210\b\bx'31\b\b\bx'34\b\b\bx'37\b",
         "INSERT INTO SaleReceivable VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', "
         "        0.0000000000,       -11.7500000000,        13.0000000000,       -14.2500000000, ' ', "
         "'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ',       -26.7500000000,        28.0000000000, "
         "' ', ' ', 'x''25', ' ', ' ', 'x''28', -210, ' ', 'x''31', ' ', ' ', 'x''34', ' ', ' ', 'x''37' )",
         "UPDATE SaleReceivable SET SaleReceivable.VOUCHTYPE = 'x''1', SaleReceivable.BUSTYPE = ' ', "
         "SaleReceivable.SALETYPE = ' ', SaleReceivable.EXTCODE = 'x''4', SaleReceivable.COMPCODE = ' ', "
         "SaleReceivable.DEPCODE = ' ', SaleReceivable.PERSONCODE = 'x''7', "
         "SaleReceivable.SRTOTAL =         0.0000000000, SaleReceivable.SRSUM =       -11.7500000000, "
         "SaleReceivable.SRBILL =        13.0000000000, SaleReceivable.SRDISCOUNT =       -14.2500000000, "
         "SaleReceivable.SOCODE = ' ', SaleReceivable.SDCODE = 'x''13', SaleReceivable.CUSCODE = ' ', "
         "SaleReceivable.CUSADDRESS = ' ', SaleReceivable.CUSPHONE = 'x''16', SaleReceivable.CUSBANK = ' ', "
         "SaleReceivable.CUSACCOUNT = ' ', SaleReceivable.PAYCODE = 'x''19', SaleReceivable.EXCHNAME = ' ', "
         "SaleReceivable.EXCHRATE =       -26.7500000000, SaleReceivable.TAXRATE =        28.0000000000, "
         "SaleReceivable.ENTERDATE = ' ', SaleReceivable.CHANGEDATE = ' ', SaleReceivable.PAYDATE = 'x''25', "
         "SaleReceivable.MAKER = ' ', SaleReceivable.VERIFIER = ' ', SaleReceivable.CHANGER = 'x''28', "
         "SaleReceivable.STATUS = -210, SaleReceivable.ITEMCLASS = ' ', SaleReceivable.ITEMCODE = 'x''31', "
         "SaleReceivable.HEADCODE = ' ', SaleReceivable.MEMO = ' ', SaleReceivable.DOCCODE = 'x''34', "
         "SaleReceivable.EARNDATE = ' ', SaleReceivable.REFERFLAG = ' ', "
         "SaleReceivable.UPDATETIME = 'x''37' WHERE  SaleReceivable.SRCODE = 'K0'"},
    {"SaleBill",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b-21.75000000\b23.00000000\bx'19\b\b\bx'22\b"
         "\b-175\bx'\b\b\b0\b\b\b",
         "INSERT INTO SaleBill VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
         "' ', ' ', 'x''13', ' ', ' ', 'x''16',       -21.7500000000,        23.0000000000, 'x''19', ' ', "
         "' ', 'x''22', ' ', -175, 'x''', ' ', ' ',         0.0000000000, ' ', ' ' )",
         "UPDATE SaleBill SET SaleBill.VOUCHTYPE = 'x''1', SaleBill.BUSTYPE = ' ', SaleBill.SALETYPE = ' ', "
         "SaleBill.EXTCODE = 'x''4', SaleBill.COMPCODE = ' ', SaleBill.DEPCODE = ' ', "
         "SaleBill.PERSONCODE = 'x''7', SaleBill.SOCODE = ' ', SaleBill.SDCODE = ' ', "
         "SaleBill.CUSCODE = 'x''10', SaleBill.CUSADDRESS = ' ', SaleBill.CUSPHONE = ' ', "
         "SaleBill.CUSBANK = 'x''13', SaleBill.CUSACCOUNT = ' ', SaleBill.PAYCODE = ' ', "
         "SaleBill.EXCHNAME = 'x''16', SaleBill.EXCHRATE =       -21.7500000000, "
         "SaleBill.TAXRATE =        23.0000000000, SaleBill.ENTERDATE = 'x''19', SaleBill.CHANGEDATE = ' ', "
         "SaleBill.MAKER = ' ', SaleBill.VERIFIER = 'x''22', SaleBill.CHANGER = ' ', SaleBill.STATUS = -175, "
         "SaleBill.ITEMCLASS = 'x''', SaleBill.ITEMCODE = ' ', SaleBill.HEADCODE = ' ', "
         "SaleBill.SBTOTAL =         0.0000000000, SaleBill.MEMO = ' ', "
         "SaleBill.UPDATETIME = ' ' WHERE  SaleBill.SBCODE = 'K0'"},
    {"SaleReceivables",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b-14.25000000\b"
         "0\b-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b0\b\bx'22\b"
         "\b\b-182\b\b\bx'28\b",
         "INSERT INTO SaleReceivables VALUES ( 'K0', 'x''1', ' ', ' ', 0,        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, "
         "       13.0000000000,       -14.2500000000,         0.0000000000,       -16.7500000000, "
         "       18.0000000000,       -19.2500000000,         0.0000000000,       -21.7500000000, "
         "       23.0000000000,       -24.2500000000,         0.0000000000, ' ', 'x''22', ' ', ' ', -182, "
         "' ', ' ', 'x''28' )",
         "UPDATE SaleReceivables SET SaleReceivables.SRCODE = 'x''1', SaleReceivables.INVCODE = ' ', "
         "SaleReceivables.WHCODE = ' ', SaleReceivables.RETURNFLAG = 0, "
         "SaleReceivables.QUOTEDPRICE =        -6.7500000000, SaleReceivables.QTY =         8.0000000000, "
         "SaleReceivables.ORIGUNITPRICE =        -9.2500000000, "
         "SaleReceivables.ORIGTAXUNITPRICE =         0.0000000000, "
         "SaleReceivables.ORIGMONEY =       -11.7500000000, SaleReceivables.ORIGTAX =        13.0000000000, "
         "SaleReceivables.ORIGSUM =       -14.2500000000, "
         "SaleReceivables.ORIGDISCOUNT1 =         0.0000000000, "
         "SaleReceivables.ORIGMONEYSUM1 =       -16.7500000000, "
         "SaleReceivables.NATUNITPRICE =        18.0000000000, "
         "SaleReceivables.NATTAXUNITPRICE =       -19.2500000000, "
         "SaleReceivables.NATMONEY =         0.0000000000, SaleReceivables.NATTAX =       -21.7500000000, "
         "SaleReceivables.NATSUM =        23.0000000000, SaleReceivables.NATDISCOUNT1 =       -24.2500000000, "
         "SaleReceivables.NATMONEYSUM1 =         0.0000000000, SaleReceivables.INCOMESUB = ' ', "
         "SaleReceivables.TAXSUB = 'x''22', SaleReceivables.SIGNDATE = ' ', SaleReceivables.MEMO1 = ' ', "
         "SaleReceivables.BATCH1 = -182, SaleReceivables.BATCH2 = ' ', SaleReceivables.PRODUCERCODE = ' ', "
         "SaleReceivables.UPDATETIME = 'x''28' WHERE  SaleReceivables.IDKEY = 'K0'"},
    {"SaleMoney",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\b13.00000000\b-84\b\bx'13\b\b\bx'16\b\b-133\bx'19\b",
         "INSERT INTO SaleMoney VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
         "       13.0000000000, -84, ' ', 'x''13', ' ', ' ', 'x''16', ' ', -133, 'x''19' )",
         "UPDATE SaleMoney SET SaleMoney.VOUCHTYPE = 'x''1', SaleMoney.BUSTYPE = ' ', "
         "SaleMoney.SALETYPE = ' ', SaleMoney.EXTCODE = 'x''4', SaleMoney.CUSCODE = ' ', "
         "SaleMoney.COMPCODE = ' ', SaleMoney.DEPCODE = 'x''7', SaleMoney.PERSONCODE = ' ', "
         "SaleMoney.EXCHNAME = ' ', SaleMoney.EXCHRATE =        13.0000000000, SaleMoney.TAXRATE = -84, "
         "SaleMoney.MEMO = ' ', SaleMoney.ENTERDATE = 'x''13', SaleMoney.CHANGEDATE = ' ', "
         "SaleMoney.MAKER = ' ', SaleMoney.VERIFIER = 'x''16', SaleMoney.CHANGER = ' ', "
         "SaleMoney.STATUS = -133, SaleMoney.UPDATETIME = 'x''19' WHERE  SaleMoney.SMCODE = 'K0'"},
    {"SaleMoneys",
         "K0\bx'1\b\b\b0\b-6.75000000\b\bx'7\b\b",
         "INSERT INTO SaleMoneys VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, "
         "' ', 'x''7', ' ' )",
         "UPDATE SaleMoneys SET SaleMoneys.SMCODE = 'x''1', SaleMoneys.SRCODE = ' ', "
         "SaleMoneys.INVCODE = ' ', SaleMoneys.ORIGMONEY =         0.0000000000, "
         "SaleMoneys.NATMONEY =        -6.7500000000, SaleMoneys.MEMO1 = ' ', "
         "SaleMoneys.PRODUCERCODE = 'x''7', SaleMoneys.UPDATETIME = ' ' WHERE  SaleMoneys.IDKEY = 'K0'"},
    {"SaleForecast",
         "K0\bx'1\b\b\bx'4\b-6.75000000\b8.00000000\b-9.25000000\b0\b\bx'10\b\b\bx'13\b\b\b-119\b\b",
         "INSERT INTO SaleForecast VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4',        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000, ' ', 'x''10', ' ', ' ', 'x''13', "
         "' ', ' ', -119, ' ' )",
         "UPDATE SaleForecast SET SaleForecast.PERIOD = 'x''1', SaleForecast.COMPCODE = ' ', "
         "SaleForecast.DEPCODE = ' ', SaleForecast.PERSONCODE = 'x''4', "
         "SaleForecast.APPORTION =        -6.7500000000, SaleForecast.MONEY =         8.0000000000, "
         "SaleForecast.RATION =        -9.2500000000, SaleForecast.AMOUNT =         0.0000000000, "
         "SaleForecast.STARTDATE = ' ', SaleForecast.ENDDATE = 'x''10', SaleForecast.ENTERDATE = ' ', "
         "SaleForecast.CHANGEDATE = ' ', SaleForecast.MAKER = 'x''13', SaleForecast.VERIFER = ' ', "
         "SaleForecast.CHANGER = ' ', SaleForecast.STATUS = -119, "
         "SaleForecast.UPDATETIME = ' ' WHERE  SaleForecast.SPCODE = 'K0'"},
    {"SaleForecasts",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\bx'7\b\b",
         "INSERT INTO SaleForecasts VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000, "
         "       -6.7500000000,         8.0000000000, 'x''7', ' ' )",
         "UPDATE SaleForecasts SET SaleForecasts.SPCODE = 'x''1', SaleForecasts.INVCODE = ' ', "
         "SaleForecasts.UNIT = ' ', SaleForecasts.QTY =         0.0000000000, "
         "SaleForecasts.PRICE =        -6.7500000000, SaleForecasts.MONEY1 =         8.0000000000, "
         "SaleForecasts.PRODUCERCODE = 'x''7', SaleForecasts.UPDATETIME = ' ' WHERE  SaleForecasts.IDKEY = 'K0"
         "'"},
    {"ExportDeclare",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b-26.75000000\b28.00000000\b"
         "-29.25000000\b\b-182\b\b-34.25000000\b0\b\b\bx'31\b\b\bx'34\b\b\bx'37\b\b-280\bx'40\b\b",
         "INSERT INTO ExportDeclare VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
         "'x''10', ' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ',       -26.7500000000, "
         "       28.0000000000,       -29.2500000000, ' ', -182, ' ',       -34.2500000000, "
         "        0.0000000000, ' ', ' ', 'x''31', ' ', ' ', 'x''34', ' ', ' ', 'x''37', ' ', -280, 'x''40', "
         "' ' )",
         "UPDATE ExportDeclare SET ExportDeclare.EXTCODE = 'x''1', ExportDeclare.CUSTOMCODE = ' ', "
         "ExportDeclare.EXPORTPORT = ' ', ExportDeclare.RECODECODE = 'x''4', ExportDeclare.EXPORTDATE = ' ', "
         "ExportDeclare.DECLAREDATE = ' ', ExportDeclare.TRADECOMPANY = 'x''7', "
         "ExportDeclare.SHIPMETHOD = ' ', ExportDeclare.SHIPTOOL = ' ', ExportDeclare.SHIPPAPERID = 'x''10', "
         "ExportDeclare.DISPATCHCOMPANY = ' ', ExportDeclare.TRADEMETHOD = ' ', "
         "ExportDeclare.TAXPROP = 'x''13', ExportDeclare.EXCHMETHOD = ' ', ExportDeclare.BUSID = ' ', "
         "ExportDeclare.OUTSIDEADDRESS = 'x''16', ExportDeclare.SHIPPORT = ' ', "
         "ExportDeclare.INSIDEADDRESS = ' ', ExportDeclare.APPROVALDOC = 'x''19', "
         "ExportDeclare.DEALMETHOD = ' ', ExportDeclare.SHIPCOST =       -26.7500000000, "
         "ExportDeclare.INSURECOST =        28.0000000000, ExportDeclare.OTHERCOST =       -29.2500000000, "
         "ExportDeclare.CONTRACTCODE = ' ', ExportDeclare.NUMITEM = -182, ExportDeclare.PACKTYPE = ' ', "
         "ExportDeclare.TOTALWEIGHT =       -34.2500000000, ExportDeclare.ITEMWEIGHT =         0.0000000000, "
         "ExportDeclare.CONTAINERID = ' ', ExportDeclare.ATTACHPAPER = ' ', ExportDeclare.PRODUCER = 'x''31', "
         "ExportDeclare.MEMO = ' ', ExportDeclare.TAXDETAIL = ' ', ExportDeclare.OTHERDETAIL = 'x''34', "
         "ExportDeclare.COMPCODE = ' ', ExportDeclare.MAKER = ' ', ExportDeclare.VERIFIER = 'x''37', "
         "ExportDeclare.CHANGER = ' ', ExportDeclare.STATUS = -280, ExportDeclare.DOCCODE = 'x''40', "
         "ExportDeclare.UPDATETIME = ' ' WHERE  ExportDeclare.EDCODE = 'K0'"},
    {"ExportDeclares",
         "K0\bx'1\b\b\b0\b-6.75000000\b\bx'7\b0\b\bx'10\b\b\b",
         "INSERT INTO ExportDeclares VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000, "
         "       -6.7500000000, ' ', 'x''7',         0.0000000000, ' ', 'x''10', ' ', ' ' )",
         "UPDATE ExportDeclares SET ExportDeclares.EDCODE = 'x''1', ExportDeclares.PROJECT = ' ', "
         "ExportDeclares.INVCODE = ' ', ExportDeclares.QTY =         0.0000000000, "
         "ExportDeclares.PRICE =        -6.7500000000, ExportDeclares.DESTINATION = ' ', "
         "ExportDeclares.EXCHNAME = 'x''7', ExportDeclares.TAX =         0.0000000000, "
         "ExportDeclares.COLOR = ' ', ExportDeclares.STRENGTH = 'x''10', ExportDeclares.SIZES = ' ', "
         "ExportDeclares.UPDATETIME = ' ' WHERE  ExportDeclares.IDKEY = 'K0'"},
    {"SaleDistribution",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b-21.75000000\b23.00000000\bx'19\b\b-154\b"
         "x'22\b-29.25000000\b0\b1\b\b\bx'28\b\b\bx'31\b-231\b1\bx'34\b\b",
         "INSERT INTO SaleDistribution VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
         "'x''10', ' ', ' ', 'x''13', ' ', ' ', 'x''16',       -21.7500000000,        23.0000000000, 'x''19', "
         "' ', -154, 'x''22',       -29.2500000000, 0, 1, ' ', ' ', 'x''28', ' ', ' ', 'x''31', -231, 1, "
         "'x''34', ' ' )",
         "UPDATE SaleDistribution SET SaleDistribution.VOUCHTYPE = 'x''1', SaleDistribution.BUSTYPE = ' ', "
         "SaleDistribution.SALETYPE = ' ', SaleDistribution.EXTCODE = 'x''4', SaleDistribution.RDRCODE = ' ', "
         "SaleDistribution.SOCODE = ' ', SaleDistribution.SBCODE = 'x''7', SaleDistribution.PAYCODE = ' ', "
         "SaleDistribution.CUSCODE = ' ', SaleDistribution.ADDRESS = 'x''10', SaleDistribution.PHONE = ' ', "
         "SaleDistribution.CELLPHONE = ' ', SaleDistribution.COMPCODE = 'x''13', "
         "SaleDistribution.DEPCODE = ' ', SaleDistribution.PERSONCODE = ' ', "
         "SaleDistribution.EXCHNAME = 'x''16', SaleDistribution.EXCHRATE =       -21.7500000000, "
         "SaleDistribution.TAXRATE =        23.0000000000, SaleDistribution.SHIPCODE = 'x''19', "
         "SaleDistribution.SHIPDATE = ' ', SaleDistribution.SHIPNUM = -154, "
         "SaleDistribution.SHIPADDRESS = 'x''22', SaleDistribution.SHIPEXPENSE =       -29.2500000000, "
         "SaleDistribution.RETFLAG = 0, SaleDistribution.CANRETURN = 1, SaleDistribution.MEMO = ' ', "
         "SaleDistribution.ENTERDATE = ' ', SaleDistribution.CHANGEDATE = 'x''28', "
         "SaleDistribution.MAKER = ' ', SaleDistribution.VERIFIER = ' ', SaleDistribution.CHANGER = 'x''31', "
         "SaleDistribution.STATUS = -231, SaleDistribution.INSIDE = 1, SaleDistribution.DOCCODE = 'x''34', "
         "SaleDistribution.UPDATETIME = ' ' WHERE  SaleDistribution.SDCODE = 'K0'"},
    {"SaleDistributions",
         "K0\bx'1\b\b\bx'4\b-6.75000000\b8.00000000\bx'7\b0\b-11.75000000\b13.00000000\b-14.25000000\b0\b"
         "-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b\b\bx'22\b"
         "-29.25000000\b0\b-31.75000000\b33.00000000\b\bx'28\b\b\b-39.25000000\b\b\b0\b\b\bx'37\b\b\b",
         "INSERT INTO SaleDistributions VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4',        -6.7500000000, "
         "        8.0000000000, 'x''7',         0.0000000000,       -11.7500000000,        13.0000000000, "
         "      -14.2500000000,         0.0000000000,       -16.7500000000,        18.0000000000, "
         "      -19.2500000000,         0.0000000000,       -21.7500000000,        23.0000000000, "
         "      -24.2500000000, ' ', ' ', 'x''22',       -29.2500000000,         0.0000000000, "
         "      -31.7500000000,        33.0000000000, ' ', 'x''28', ' ', ' ',       -39.2500000000, ' ', ' ', "
         "0, ' ', ' ', 'x''37', ' ', ' ' )",
         "UPDATE SaleDistributions SET SaleDistributions.SDCODE = 'x''1', SaleDistributions.WHCODE = ' ', "
         "SaleDistributions.INVCODE = ' ', SaleDistributions.EXTINVCODE = 'x''4', "
         "SaleDistributions.QUOTEDPRICE =        -6.7500000000, SaleDistributions.QTY =         8.0000000000, "
         "SaleDistributions.RIKEY = 'x''7', SaleDistributions.ORIGUNITPRICE =         0.0000000000, "
         "SaleDistributions.ORIGTAXUNITPRICE =       -11.7500000000, "
         "SaleDistributions.ORIGMONEY =        13.0000000000, "
         "SaleDistributions.ORIGTAX =       -14.2500000000, SaleDistributions.ORIGSUM =         0.0000000000, "
         "SaleDistributions.ORIGDISCOUNT =       -16.7500000000, "
         "SaleDistributions.NATUNITPRICE =        18.0000000000, "
         "SaleDistributions.NATTAXUNITPRICE =       -19.2500000000, "
         "SaleDistributions.NATMONEY =         0.0000000000, SaleDistributions.NATTAX =       -21.7500000000, "
         "SaleDistributions.NATSUM =        23.0000000000, "
         "SaleDistributions.NATDISCOUNT =       -24.2500000000, SaleDistributions.BATCH1 = ' ', "
         "SaleDistributions.BATCH2 = ' ', SaleDistributions.MEMO1 = 'x''22', "
         "SaleDistributions.SALEPRICE =       -29.2500000000, "
         "SaleDistributions.REFCOST =         0.0000000000, "
         "SaleDistributions.REFPRICE =       -31.7500000000, "
         "SaleDistributions.LEASTPRICE =        33.0000000000, SaleDistributions.COLOR = ' ', "
         "SaleDistributions.STRENGTH = 'x''28', SaleDistributions.SIZES = ' ', SaleDistributions.AUNIT = ' ', "
         "SaleDistributions.AQTY =       -39.2500000000, SaleDistributions.POSITION = ' ', "
         "SaleDistributions.VALIDDATE = ' ', SaleDistributions.GIFTFLAG = 0, "
         "SaleDistributions.PRODUCERCODE = ' ', SaleDistributions.CUSCODE1 = ' ', "
         "SaleDistributions.CUSCODE2 = 'x''37', SaleDistributions.CUSCODE3 = ' ', "
         "SaleDistributions.UPDATETIME = ' ' WHERE  SaleDistributions.IDKEY = 'K0'"},
    {"RebateSale",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\b13.00000000\b-14.25000000\b\bx'13\b\b\bx'16\b\b\bx'19\b-147\b"
         "-26.75000000\bx'22\b",
         "INSERT INTO RebateSale VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
         "       13.0000000000,       -14.2500000000, ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', "
         "-147,       -26.7500000000, 'x''22' )",
         "UPDATE RebateSale SET RebateSale.VOUCHTYPE = 'x''1', RebateSale.BUSTYPE = ' ', "
         "RebateSale.SALETYPE = ' ', RebateSale.EXTCODE = 'x''4', RebateSale.CUSCODE = ' ', "
         "RebateSale.COMPCODE = ' ', RebateSale.DEPCODE = 'x''7', RebateSale.PERSONCODE = ' ', "
         "RebateSale.PAYCODE = ' ', RebateSale.TAXRATETOP =        13.0000000000, "
         "RebateSale.REBATERATETOP =       -14.2500000000, RebateSale.MEMOTOP = ' ', "
         "RebateSale.SOCODE = 'x''13', RebateSale.SDCODE = ' ', RebateSale.ENTERDATE = ' ', "
         "RebateSale.CHANGEDATE = 'x''16', RebateSale.MAKER = ' ', RebateSale.VERIFIER = ' ', "
         "RebateSale.CHANGER = 'x''19', RebateSale.STATUS = -147, RebateSale.RSTOTAL =       -26.7500000000, "
         "RebateSale.UPDATETIME = 'x''22' WHERE  RebateSale.RSCODE = 'K0'"},
    {"RebateSales",
         "K0\bx'1\b\b-4.25000000\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b"
         "-14.25000000\b0\b-16.75000000\b\b\bx'16\b\b23.00000000\bx'19\b\b",
         "INSERT INTO RebateSales VALUES ( 'K0', 'x''1', ' ',        -4.2500000000,         0.0000000000, "
         "       -6.7500000000,         8.0000000000,        -9.2500000000,         0.0000000000, "
         "      -11.7500000000,        13.0000000000,       -14.2500000000,         0.0000000000, "
         "      -16.7500000000, ' ', ' ', 'x''16', ' ',        23.0000000000, 'x''19', ' ' )",
         "UPDATE RebateSales SET RebateSales.RSCODE = 'x''1', RebateSales.INVCODE = ' ', "
         "RebateSales.QTY =        -4.2500000000, RebateSales.COSTUNIT =         0.0000000000, "
         "RebateSales.COSTSUM =        -6.7500000000, RebateSales.COSTTOTAL =         8.0000000000, "
         "RebateSales.TAXRATE =        -9.2500000000, RebateSales.TAXSUM =         0.0000000000, "
         "RebateSales.DISCOUNTRATE =       -11.7500000000, RebateSales.DISCOUNTSUM =        13.0000000000, "
         "RebateSales.REBATEUNIT =       -14.2500000000, RebateSales.REBATESUM =         0.0000000000, "
         "RebateSales.LOSTQTY =       -16.7500000000, RebateSales.COLOR = ' ', RebateSales.STRENGTH = ' ', "
         "RebateSales.SIZES = 'x''16', RebateSales.AUNIT = ' ', RebateSales.AQTY =        23.0000000000, "
         "RebateSales.MEMO = 'x''19', RebateSales.UPDATETIME = ' ' WHERE  RebateSales.IDKEY = 'K0'"},
    {"MovingFee",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b-19.25000000\b0\b-21.75000000\b\bx'19\b\b\bx'22\b"
         "-168\b\bx'25\b\b\b",
         "INSERT INTO MovingFee VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
         "' ', ' ', 'x''13', ' ',       -19.2500000000,         0.0000000000,       -21.7500000000, ' ', "
         "'x''19', ' ', ' ', 'x''22', -168, ' ', 'x''25', ' ', ' ' )",
         "UPDATE MovingFee SET MovingFee.VOUCHTYPE = 'x''1', MovingFee.BUSTYPE = ' ', "
         "MovingFee.SALETYPE = ' ', MovingFee.PURTYPE = 'x''4', MovingFee.EXTCODE = ' ', "
         "MovingFee.COMPCODE = ' ', MovingFee.DEPCODE = 'x''7', MovingFee.SOCODE = ' ', "
         "MovingFee.SDCODE = ' ', MovingFee.POCODE = 'x''10', MovingFee.PACODE = ' ', "
         "MovingFee.CUSCODE = ' ', MovingFee.VENCODE = 'x''13', MovingFee.PAYCODE = ' ', "
         "MovingFee.TAXRATE =       -19.2500000000, MovingFee.FEERATE =         0.0000000000, "
         "MovingFee.FEETOTAL =       -21.7500000000, MovingFee.ENTERDATE = ' ', "
         "MovingFee.CHANGEDATE = 'x''19', MovingFee.MAKER = ' ', MovingFee.VERIFIER = ' ', "
         "MovingFee.CHANGER = 'x''22', MovingFee.STATUS = -168, MovingFee.MEMO = ' ', "
         "MovingFee.SHIPPINGINFO = 'x''25', MovingFee.UPDOWN = ' ', "
         "MovingFee.UPDATETIME = ' ' WHERE  MovingFee.MFCODE = 'K0'"},
    {"MovingFees",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\bx'10\b-84\b\bx'13\b\b\bx'16\b"
         "-21.75000000\b\b",
         "INSERT INTO MovingFees VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, 'x''10', "
         "-84, ' ', 'x''13', ' ', ' ', 'x''16',       -21.7500000000, ' ' )",
         "UPDATE MovingFees SET MovingFees.MFCODE = 'x''1', MovingFees.PERSONCODE = ' ', "
         "MovingFees.INVCODE = ' ', MovingFees.QTY =         0.0000000000, "
         "MovingFees.UNITPRICE =        -6.7500000000, MovingFees.SUMPRICE =         8.0000000000, "
         "MovingFees.DISCOUNT =        -9.2500000000, MovingFees.UNITFEE =         0.0000000000, "
         "MovingFees.SUMFEE =       -11.7500000000, MovingFees.MEMO1 = 'x''10', MovingFees.BATCH = -84, "
         "MovingFees.COLOR = ' ', MovingFees.STRENGTH = 'x''13', MovingFees.SIZES = ' ', "
         "MovingFees.WHCODE = ' ', MovingFees.AUNIT = 'x''16', MovingFees.AQTY =       -21.7500000000, "
         "MovingFees.UPDATETIME = ' ' WHERE  MovingFees.IDKEY = 'K0'"},
    {"SalePlan",
         "K0\bx'1\b\b\bx'4\b-6.75000000\b8.00000000\b-9.25000000\b0\b\bx'10\b\b\bx'13\b\b\b-119\b\b",
         "INSERT INTO SalePlan VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4',        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000, ' ', 'x''10', ' ', ' ', 'x''13', "
         "' ', ' ', -119, ' ' )",
         "UPDATE SalePlan SET SalePlan.PERIOD = 'x''1', SalePlan.COMPCODE = ' ', SalePlan.DEPCODE = ' ', "
         "SalePlan.PERSONCODE = 'x''4', SalePlan.APPORTION =        -6.7500000000, "
         "SalePlan.MONEY =         8.0000000000, SalePlan.RATION =        -9.2500000000, "
         "SalePlan.AMOUNT =         0.0000000000, SalePlan.STARTDATE = ' ', SalePlan.ENDDATE = 'x''10', "
         "SalePlan.ENTERDATE = ' ', SalePlan.CHANGEDATE = ' ', SalePlan.MAKER = 'x''13', "
         "SalePlan.VERIFER = ' ', SalePlan.CHANGER = ' ', SalePlan.STATUS = -119, "
         "SalePlan.UPDATETIME = ' ' WHERE  SalePlan.SPCODE = 'K0'"},
    {"SalePlans",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\bx'7\b\b",
         "INSERT INTO SalePlans VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, "
         "        8.0000000000, 'x''7', ' ' )",
         "UPDATE SalePlans SET SalePlans.SPCODE = 'x''1', SalePlans.INVCODE = ' ', SalePlans.UNIT = ' ', "
         "SalePlans.QTY =         0.0000000000, SalePlans.PRICE =        -6.7500000000, "
         "SalePlans.MONEY1 =         8.0000000000, SalePlans.PRODUCERCODE = 'x''7', "
         "SalePlans.UPDATETIME = ' ' WHERE  SalePlans.IDKEY = 'K0'"},
    {"PriceChange",
         "K0\bx'1\b\b\bx'4\b\b-49\bx'7\b",
         "INSERT INTO PriceChange VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', -49, 'x''7' )",
         "UPDATE PriceChange SET PriceChange.COMPCODE = 'x''1', PriceChange.ENTERDATE = ' ', "
         "PriceChange.MAKER = ' ', PriceChange.VERIFIER = 'x''4', PriceChange.CHANGER = ' ', "
         "PriceChange.STATUS = -49, PriceChange.UPDATETIME = 'x''7' WHERE  PriceChange.PCCODE = 'K0'"},
    {"PriceChanges",
         "K0\bx'1\b\b-4.25000000\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b"
         "-14.25000000\b\b",
         "INSERT INTO PriceChanges VALUES ( 'K0', 'x''1', ' ',        -4.2500000000,         0.0000000000, "
         "       -6.7500000000,         8.0000000000,        -9.2500000000,         0.0000000000, "
         "      -11.7500000000,        13.0000000000,       -14.2500000000, ' ' )",
         "UPDATE PriceChanges SET PriceChanges.PCCODE = 'x''1', PriceChanges.INVCODE = ' ', "
         "PriceChanges.SALEPRICE1 =        -4.2500000000, PriceChanges.SALEPRICE2 =         0.0000000000, "
         "PriceChanges.SALEPRICE3 =        -6.7500000000, PriceChanges.SALEPRICE4 =         8.0000000000, "
         "PriceChanges.SALEPRICE5 =        -9.2500000000, PriceChanges.SALEPRICE =         0.0000000000, "
         "PriceChanges.REFCOST =       -11.7500000000, PriceChanges.REFPRICE =        13.0000000000, "
         "PriceChanges.LEASTPRICE =       -14.2500000000, "
         "PriceChanges.UPDATETIME = ' ' WHERE  PriceChanges.IDKEY = 'K0'"},
    {"SaleQuote",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\b13.00000000\b\b\bx'13\b\b\bx'16\b\b-133\b1\b\b\b",
         "INSERT INTO SaleQuote VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
         "       13.0000000000, ' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', -133, 1, ' ', ' ' )",
         "UPDATE SaleQuote SET SaleQuote.CUSCODE = 'x''1', SaleQuote.ADDRESS = ' ', SaleQuote.PHONE = ' ', "
         "SaleQuote.CELLPHONE = 'x''4', SaleQuote.COMPCODE = ' ', SaleQuote.EXTCODE = ' ', "
         "SaleQuote.DEPCODE = 'x''7', SaleQuote.PERSONCODE = ' ', SaleQuote.EXCHNAME = ' ', "
         "SaleQuote.EXCHRATE =        13.0000000000, SaleQuote.MEMO = ' ', SaleQuote.ENTERDATE = ' ', "
         "SaleQuote.CHANGEDATE = 'x''13', SaleQuote.VALIDDATE = ' ', SaleQuote.MAKER = ' ', "
         "SaleQuote.VERIFIER = 'x''16', SaleQuote.CHANGER = ' ', SaleQuote.STATUS = -133, "
         "SaleQuote.INSIDE = 1, SaleQuote.DOCCODE = ' ', "
         "SaleQuote.UPDATETIME = ' ' WHERE  SaleQuote.SQCODE = 'K0'"},
    {"SaleQuotes",
         "K0\bx'1\b\b-4.25000000\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b\b\b"
         "x'13\b\b\b",
         "INSERT INTO SaleQuotes VALUES ( 'K0', 'x''1', ' ',        -4.2500000000,         0.0000000000, "
         "       -6.7500000000,         8.0000000000,        -9.2500000000,         0.0000000000, "
         "      -11.7500000000,        13.0000000000, ' ', ' ', 'x''13', ' ', ' ' )",
         "UPDATE SaleQuotes SET SaleQuotes.SQCODE = 'x''1', SaleQuotes.INVCODE = ' ', "
         "SaleQuotes.QTY =        -4.2500000000, SaleQuotes.AQTY =         0.0000000000, "
         "SaleQuotes.COST =        -6.7500000000, SaleQuotes.PRICE =         8.0000000000, "
         "SaleQuotes.TAX =        -9.2500000000, SaleQuotes.EXCHPRICE =         0.0000000000, "
         "SaleQuotes.DISRATE =       -11.7500000000, SaleQuotes.DISCOUNT =        13.0000000000, "
         "SaleQuotes.COLOR = ' ', SaleQuotes.STRENGTH = ' ', SaleQuotes.SIZES = 'x''13', "
         "SaleQuotes.PRODUCERCODE = ' ', SaleQuotes.UPDATETIME = ' ' WHERE  SaleQuotes.IDKEY = 'K0'"},
    {"ShippingInfo",
         "K0\bx'1\b\b\bx'4\b\b-49\bx'7\b0\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\b",
         "INSERT INTO ShippingInfo VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', -49, 'x''7', "
         "        0.0000000000, ' ', 'x''10', ' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ' )",
         "UPDATE ShippingInfo SET ShippingInfo.COMPCODE = 'x''1', ShippingInfo.DEPCODE = ' ', "
         "ShippingInfo.PERSONCODE = ' ', ShippingInfo.SHIPCODE = 'x''4', ShippingInfo.SHIPDATE = ' ', "
         "ShippingInfo.SHIPNUM = -49, ShippingInfo.SHIPADDRESS = 'x''7', "
         "ShippingInfo.SHIPEXPENSE =         0.0000000000, ShippingInfo.ARRIVEDATE = ' ', "
         "ShippingInfo.MEMO = 'x''10', ShippingInfo.DRIVER = ' ', ShippingInfo.ENTERDATE = ' ', "
         "ShippingInfo.CHANGEDATE = 'x''13', ShippingInfo.MAKER = ' ', ShippingInfo.VERIFIER = ' ', "
         "ShippingInfo.CHANGER = 'x''16', ShippingInfo.STATUS = ' ', "
         "ShippingInfo.UPDATETIME = ' ' WHERE  ShippingInfo.SHIPINFOCODE = 'K0'"},
    {"ShippingInfos",
         "K0\bx'1\b\b\bx'4\b\b",
         "INSERT INTO ShippingInfos VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ' )",
         "UPDATE ShippingInfos SET ShippingInfos.SHIPINFOCODE = 'x''1', ShippingInfos.VOUCHTYPE = ' ', "
         "ShippingInfos.SDCODE = ' ', ShippingInfos.MEMO1 = 'x''4', "
         "ShippingInfos.UPDATETIME = ' ' WHERE  ShippingInfos.IDKEY = 'K0'"},
    {"PurOrder",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b-14.25000000\b\bx'13\b18.00000000\b-19.25000000\b0\b\b\bx'19\b"
         "\b\bx'22\b\b\b-182\b0\b1\bx'28\b-36.75000000\b\bx'31\b\b\b",
         "INSERT INTO PurOrder VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
         "      -14.2500000000, ' ', 'x''13',        18.0000000000,       -19.2500000000, "
         "        0.0000000000, ' ', ' ', 'x''19', ' ', ' ', 'x''22', ' ', ' ', -182, 0, 1, 'x''28', "
         "      -36.7500000000, ' ', 'x''31', ' ', ' ' )",
         "UPDATE PurOrder SET PurOrder.PURTYPE = 'x''1', PurOrder.BUSTYPE = ' ', PurOrder.EXTCODE = ' ', "
         "PurOrder.CONTACTPERSON = 'x''4', PurOrder.VENCODE = ' ', PurOrder.COMPCODE = ' ', "
         "PurOrder.DEPCODE = 'x''7', PurOrder.PERSONCODE = ' ', PurOrder.SHIPCODE = ' ', "
         "PurOrder.SHIPADDRESS = 'x''10', PurOrder.SHIPCOST =       -14.2500000000, PurOrder.PAYCODE = ' ', "
         "PurOrder.EXCHNAME = 'x''13', PurOrder.EXCHRATE =        18.0000000000, "
         "PurOrder.TAXRATE =       -19.2500000000, PurOrder.DEPOSIT =         0.0000000000, "
         "PurOrder.MEMO = ' ', PurOrder.PERIOD = ' ', PurOrder.ENTERDATE = 'x''19', "
         "PurOrder.CHANGEDATE = ' ', PurOrder.ARRIDATE = ' ', PurOrder.MAKER = 'x''22', "
         "PurOrder.VERIFIER = ' ', PurOrder.CHANGER = ' ', PurOrder.STATUS = -182, PurOrder.INSIDE = 0, "
         "PurOrder.CANRETURN = 1, PurOrder.DOCCODE = 'x''28', PurOrder.POTOTAL =       -36.7500000000, "
         "PurOrder.REFERFLAG = ' ', PurOrder.DEFINEA = 'x''31', PurOrder.DEFINEB = ' ', "
         "PurOrder.UPDATETIME = ' ' WHERE  PurOrder.POCODE = 'K0'"},
    {"PurOrders",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b-14.25000000\b"
         "0\b-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b0\b\bx'22\b"
         "\b\bx'25\b33.00000000\b\bx'28\b\b\b",
         "INSERT INTO PurOrders VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, "
         "       13.0000000000,       -14.2500000000,         0.0000000000,       -16.7500000000, "
         "       18.0000000000,       -19.2500000000,         0.0000000000,       -21.7500000000, "
         "       23.0000000000,       -24.2500000000,         0.0000000000, ' ', 'x''22', ' ', ' ', 'x''25', "
         "       33.0000000000, ' ', 'x''28', ' ', ' ' )",
         "UPDATE PurOrders SET PurOrders.POCODE = 'x''1', PurOrders.INVCODE = ' ', "
         "PurOrders.EXTINVCODE = ' ', PurOrders.QUOTEDPRICE =         0.0000000000, "
         "PurOrders.QTY =        -6.7500000000, PurOrders.ORIGUNITPRICE =         8.0000000000, "
         "PurOrders.ORIGMONEY =        -9.2500000000, PurOrders.ORIGTAX =         0.0000000000, "
         "PurOrders.ORIGSUM =       -11.7500000000, PurOrders.ORIGDISCOUNT =        13.0000000000, "
         "PurOrders.NATUNITPRICE =       -14.2500000000, PurOrders.NATMONEY =         0.0000000000, "
         "PurOrders.NATTAX =       -16.7500000000, PurOrders.NATSUM =        18.0000000000, "
         "PurOrders.NATDISCOUNT =       -19.2500000000, PurOrders.RECVQTY =         0.0000000000, "
         "PurOrders.RECVMONEY =       -21.7500000000, PurOrders.INVOQTY =        23.0000000000, "
         "PurOrders.ORIGTOTAL =       -24.2500000000, PurOrders.NATTOTAL =         0.0000000000, "
         "PurOrders.MEMO1 = ' ', PurOrders.COLOR = 'x''22', PurOrders.STRENGTH = ' ', PurOrders.SIZES = ' ', "
         "PurOrders.AUNIT = 'x''25', PurOrders.AQTY =        33.0000000000, PurOrders.PRODUCERCODE = ' ', "
         "PurOrders.FREEA = 'x''28', PurOrders.FREEB = ' ', "
         "PurOrders.UPDATETIME = ' ' WHERE  PurOrders.IDKEY = 'K0'"},
    {"PurArrival",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b23.00000000\bx'19\b0\b-26.75000000\b0\b"
         "1\b\bx'25\b\b\bx'28\b\b\bx'31\b-231\b1\bx'34\b-44.25000000\b\bx'37\b\b\b",
         "INSERT INTO PurArrival VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
         "'x''10', ' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ',        23.0000000000, 'x''19', "
         "        0.0000000000,       -26.7500000000, 0, 1, ' ', 'x''25', ' ', ' ', 'x''28', ' ', ' ', "
         "'x''31', -231, 1, 'x''34',       -44.2500000000, ' ', 'x''37', ' ', ' ' )",
         "UPDATE PurArrival SET PurArrival.VOUCHTYPE = 'x''1', PurArrival.BUSTYPE = ' ', "
         "PurArrival.PURTYPE = ' ', PurArrival.EXTCODE = 'x''4', PurArrival.RDRCODE = ' ', "
         "PurArrival.POCODE = ' ', PurArrival.QCCODE = 'x''7', PurArrival.PBCODE = ' ', "
         "PurArrival.PPCODE = ' ', PurArrival.PMCODE = 'x''10', PurArrival.PAYCODE = ' ', "
         "PurArrival.VENCODE = ' ', PurArrival.COMPCODE = 'x''13', PurArrival.DEPCODE = ' ', "
         "PurArrival.PERSONCODE = ' ', PurArrival.SHIPCODE = 'x''16', PurArrival.SHIPADDRESS = ' ', "
         "PurArrival.SHIPCOST =        23.0000000000, PurArrival.EXCHNAME = 'x''19', "
         "PurArrival.EXCHRATE =         0.0000000000, PurArrival.TAXRATE =       -26.7500000000, "
         "PurArrival.TAX = 0, PurArrival.CANRETURN = 1, PurArrival.QVDATE = ' ', PurArrival.MEMO = 'x''25', "
         "PurArrival.ENTERDATE = ' ', PurArrival.CHANGEDATE = ' ', PurArrival.MAKER = 'x''28', "
         "PurArrival.VERIFIER = ' ', PurArrival.CHANGER = ' ', PurArrival.QUALIFIER = 'x''31', "
         "PurArrival.STATUS = -231, PurArrival.INSIDE = 1, PurArrival.DOCCODE = 'x''34', "
         "PurArrival.PATOTAL =       -44.2500000000, PurArrival.REFERFLAG = ' ', "
         "PurArrival.DEFINEA = 'x''37', PurArrival.DEFINEB = ' ', "
         "PurArrival.UPDATETIME = ' ' WHERE  PurArrival.PACODE = 'K0'"},
    {"PurArrivals",
         "K0\bx'1\b\b\bx'4\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b-14.25000000\b"
         "0\b-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b\b\bx'22\b\b"
         "\bx'25\b\b-34.25000000\bx'28\b\b\bx'31\b\b\b",
         "INSERT INTO PurArrivals VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4',        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, "
         "       13.0000000000,       -14.2500000000,         0.0000000000,       -16.7500000000, "
         "       18.0000000000,       -19.2500000000,         0.0000000000,       -21.7500000000, "
         "       23.0000000000,       -24.2500000000, ' ', ' ', 'x''22', ' ', ' ', 'x''25', ' ', "
         "      -34.2500000000, 'x''28', ' ', ' ', 'x''31', ' ', ' ' )",
         "UPDATE PurArrivals SET PurArrivals.PACODE = 'x''1', PurArrivals.WHCODE = ' ', "
         "PurArrivals.INVCODE = ' ', PurArrivals.EXTINVCODE = 'x''4', "
         "PurArrivals.BADQTY =        -6.7500000000, PurArrivals.RECVQTY =         8.0000000000, "
         "PurArrivals.UNITCOST =        -9.2500000000, PurArrivals.PRICE =         0.0000000000, "
         "PurArrivals.ORIGUNITPRICE =       -11.7500000000, PurArrivals.ORIGMONEY =        13.0000000000, "
         "PurArrivals.ORIGTAX =       -14.2500000000, PurArrivals.ORIGSUM =         0.0000000000, "
         "PurArrivals.ORIGDISCOUNT =       -16.7500000000, PurArrivals.NATUNITPRICE =        18.0000000000, "
         "PurArrivals.NATMONEY =       -19.2500000000, PurArrivals.NATTAX =         0.0000000000, "
         "PurArrivals.NATSUM =       -21.7500000000, PurArrivals.NATDISCOUNT =        23.0000000000, "
         "PurArrivals.EXCHPRICE =       -24.2500000000, PurArrivals.MEMO1 = ' ', PurArrivals.BATCH = ' ', "
         "PurArrivals.RIKEY = 'x''22', PurArrivals.COLOR = ' ', PurArrivals.STRENGTH = ' ', "
         "PurArrivals.SIZES = 'x''25', PurArrivals.AUNIT = ' ', PurArrivals.AQTY =       -34.2500000000, "
         "PurArrivals.POSITION = 'x''28', PurArrivals.VALIDDATE = ' ', PurArrivals.PRODUCERCODE = ' ', "
         "PurArrivals.FREEA = 'x''31', PurArrivals.FREEB = ' ', "
         "PurArrivals.UPDATETIME = ' ' WHERE  PurArrivals.IDKEY = 'K0'"},
};

class SalesPurchaseRecord : public testing::TestWithParam<FilledCase> {
 protected:
  const Ops& ops() const { return AllOps().at(GetParam().table); }
};

TEST_P(SalesPurchaseRecord, PacksAndBuildsItsStatementsExactly) {
  ops().expectFilledTexts(GetParam());
}

TEST_P(SalesPurchaseRecord, RoundTripsThroughItsMessageText) { ops().expectRoundTrip(GetParam().body); }

TEST_P(SalesPurchaseRecord, LoadsFromTheTextsOfAResultRow) {
  ops().expectLoadFromRow(GetParam().body);
}

TEST_P(SalesPurchaseRecord, TextsFitTheirWidthsExactly) { ops().expectTextsFitTheirWidths(); }

INSTANTIATE_TEST_SUITE_P(SalesPurchase, SalesPurchaseRecord, testing::ValuesIn(kFilledCases),
                         [](const auto& info) { return std::string(info.param.table); });

TEST(SalesPurchaseRecords, EveryClassIsTested) {
  std::set<std::string> cased;
  for (const FilledCase& c : kFilledCases) cased.insert(c.table);
  for (const auto& [table, ops] : AllOps()) EXPECT_TRUE(cased.count(table)) << table;
  EXPECT_EQ(cased.size(), AllOps().size());
}

// A row given by the values of some columns, every other text empty and every
// other number 0, with its statements and, where given, its body ("" if not).
struct WorkedRow {
  const char* table;
  std::vector<std::pair<const char*, const char*>> values;
  std::string insert, update, body;
};

const WorkedRow kWorkedRows[] = {
    {"RebateSale",
     {{"RSCode", "RS0001"}, {"CusCode", "C001"}, {"CompCode", "001"}, {"Maker", "Li"},
      {"TaxRateTop", "17"}, {"RebateRateTop", "2.5"}, {"Status", "0"}, {"RSTotal", "250.5"}},
     "INSERT INTO RebateSale VALUES ( 'RS0001', ' ', ' ', ' ', ' ', 'C001', '001', ' ', ' ', ' ', "
     "       17.0000000000,         2.5000000000, ' ', ' ', ' ', ' ', ' ', 'Li', ' ', ' ', 0, "
     "      250.5000000000, ' ' )",
     "UPDATE RebateSale SET RebateSale.VOUCHTYPE = ' ', RebateSale.BUSTYPE = ' ', "
     "RebateSale.SALETYPE = ' ', RebateSale.EXTCODE = ' ', RebateSale.CUSCODE = 'C001', "
     "RebateSale.COMPCODE = '001', RebateSale.DEPCODE = ' ', RebateSale.PERSONCODE = ' ', "
     "RebateSale.PAYCODE = ' ', RebateSale.TAXRATETOP =        17.0000000000, "
     "RebateSale.REBATERATETOP =         2.5000000000, RebateSale.MEMOTOP = ' ', RebateSale.SOCODE = ' ', "
     "RebateSale.SDCODE = ' ', RebateSale.ENTERDATE = ' ', RebateSale.CHANGEDATE = ' ', "
     "RebateSale.MAKER = 'Li', RebateSale.VERIFIER = ' ', RebateSale.CHANGER = ' ', "
     "RebateSale.STATUS = 0, RebateSale.RSTOTAL =       250.5000000000, "
     "RebateSale.UPDATETIME = ' ' WHERE  RebateSale.RSCODE = 'RS0001'",
     ""},
    {"RebateSales",
     {{"IDKey", "K0001"}, {"RSCode", "RS0001"}, {"InvCode", "A100"}, {"Qty", "10"}, {"CostUnit", "5"},
      {"CostSum", "50"}, {"TaxRate", "17"}, {"TaxSum", "8.5"}, {"RebateUnit", "0.25"}, {"RebateSum", "2.5"}},
     "INSERT INTO RebateSales VALUES ( 'K0001', 'RS0001', 'A100',        10.0000000000, "
     "        5.0000000000,        50.0000000000,         0.0000000000,        17.0000000000, "
     "        8.5000000000,         0.0000000000,         0.0000000000,         0.2500000000, "
     "        2.5000000000,         0.0000000000, ' ', ' ', ' ', ' ',         0.0000000000, ' ', ' ' )",
     "UPDATE RebateSales SET RebateSales.RSCODE = 'RS0001', RebateSales.INVCODE = 'A100', "
     "RebateSales.QTY =        10.0000000000, RebateSales.COSTUNIT =         5.0000000000, "
     "RebateSales.COSTSUM =        50.0000000000, RebateSales.COSTTOTAL =         0.0000000000, "
     "RebateSales.TAXRATE =        17.0000000000, RebateSales.TAXSUM =         8.5000000000, "
     "RebateSales.DISCOUNTRATE =         0.0000000000, RebateSales.DISCOUNTSUM =         0.0000000000, "
     "RebateSales.REBATEUNIT =         0.2500000000, RebateSales.REBATESUM =         2.5000000000, "
     "RebateSales.LOSTQTY =         0.0000000000, RebateSales.COLOR = ' ', RebateSales.STRENGTH = ' ', "
     "RebateSales.SIZES = ' ', RebateSales.AUNIT = ' ', RebateSales.AQTY =         0.0000000000, "
     "RebateSales.MEMO = ' ', RebateSales.UPDATETIME = ' ' WHERE  RebateSales.IDKEY = 'K0001'",
     ""},
    {"MovingFee",
     {{"MFCode", "MF0001"}, {"CompCode", "001"}, {"CusCode", "C001"}, {"TaxRate", "17"},
      {"FeeRate", "3.5"}, {"FeeTotal", "350"}, {"Maker", "Li"}, {"Status", "1"}},
     "INSERT INTO MovingFee VALUES ( 'MF0001', ' ', ' ', ' ', ' ', ' ', '001', ' ', ' ', ' ', ' ', ' ', "
     "'C001', ' ', ' ',        17.0000000000,         3.5000000000,       350.0000000000, ' ', ' ', 'Li', "
     "' ', ' ', 1, ' ', ' ', ' ', ' ' )",
     "UPDATE MovingFee SET MovingFee.VOUCHTYPE = ' ', MovingFee.BUSTYPE = ' ', MovingFee.SALETYPE = ' ', "
     "MovingFee.PURTYPE = ' ', MovingFee.EXTCODE = ' ', MovingFee.COMPCODE = '001', "
     "MovingFee.DEPCODE = ' ', MovingFee.SOCODE = ' ', MovingFee.SDCODE = ' ', MovingFee.POCODE = ' ', "
     "MovingFee.PACODE = ' ', MovingFee.CUSCODE = 'C001', MovingFee.VENCODE = ' ', "
     "MovingFee.PAYCODE = ' ', MovingFee.TAXRATE =        17.0000000000, "
     "MovingFee.FEERATE =         3.5000000000, MovingFee.FEETOTAL =       350.0000000000, "
     "MovingFee.ENTERDATE = ' ', MovingFee.CHANGEDATE = ' ', MovingFee.MAKER = 'Li', "
     "MovingFee.VERIFIER = ' ', MovingFee.CHANGER = ' ', MovingFee.STATUS = 1, MovingFee.MEMO = ' ', "
     "MovingFee.SHIPPINGINFO = ' ', MovingFee.UPDOWN = ' ', "
     "MovingFee.UPDATETIME = ' ' WHERE  MovingFee.MFCODE = 'MF0001'",
     ""},
    {"MovingFees",
     {{"IDKey", "K0001"}, {"MFCode", "MF0001"}, {"InvCode", "INV01"}, {"Qty", "10"},
      {"UnitPrice", "2.5"}, {"SumPrice", "25"}, {"Discount", "0"}, {"UnitFee", "0.35"}, {"SumFee", "3.5"},
      {"Batch", "3"}, {"AQty", "0"}},
     "INSERT INTO MovingFees VALUES ( 'K0001', 'MF0001', ' ', 'INV01',        10.0000000000, "
     "        2.5000000000,        25.0000000000,         0.0000000000,         0.3500000000, "
     "        3.5000000000, ' ', 3, ' ', ' ', ' ', ' ', ' ',         0.0000000000, ' ' )",
     "UPDATE MovingFees SET MovingFees.MFCODE = 'MF0001', MovingFees.PERSONCODE = ' ', "
     "MovingFees.INVCODE = 'INV01', MovingFees.QTY =        10.0000000000, "
     "MovingFees.UNITPRICE =         2.5000000000, MovingFees.SUMPRICE =        25.0000000000, "
     "MovingFees.DISCOUNT =         0.0000000000, MovingFees.UNITFEE =         0.3500000000, "
     "MovingFees.SUMFEE =         3.5000000000, MovingFees.MEMO1 = ' ', MovingFees.BATCH = 3, "
     "MovingFees.COLOR = ' ', MovingFees.STRENGTH = ' ', MovingFees.SIZES = ' ', MovingFees.WHCODE = ' ', "
     "MovingFees.AUNIT = ' ', MovingFees.AQTY =         0.0000000000, "
     "MovingFees.UPDATETIME = ' ' WHERE  MovingFees.IDKEY = 'K0001'",
     ""},
    {"SalePlan",
     {{"SPCode", "SP1"}, {"CompCode", "001"}, {"Money", "1500"}, {"Ration", "0.25"}, {"Status", "1"}},
     "INSERT INTO SalePlan VALUES ( 'SP1', ' ', '001', ' ', ' ',         0.0000000000, "
     "     1500.0000000000,         0.2500000000,         0.0000000000, ' ', ' ', ' ', ' ', ' ', ' ', "
     "' ', 1, ' ' )",
     "UPDATE SalePlan SET SalePlan.PERIOD = ' ', SalePlan.COMPCODE = '001', SalePlan.DEPCODE = ' ', "
     "SalePlan.PERSONCODE = ' ', SalePlan.APPORTION =         0.0000000000, "
     "SalePlan.MONEY =      1500.0000000000, SalePlan.RATION =         0.2500000000, "
     "SalePlan.AMOUNT =         0.0000000000, SalePlan.STARTDATE = ' ', SalePlan.ENDDATE = ' ', "
     "SalePlan.ENTERDATE = ' ', SalePlan.CHANGEDATE = ' ', SalePlan.MAKER = ' ', SalePlan.VERIFER = ' ', "
     "SalePlan.CHANGER = ' ', SalePlan.STATUS = 1, "
     "SalePlan.UPDATETIME = ' ' WHERE  SalePlan.SPCODE = 'SP1'",
     "SP1\b\b001\b\b\b0\b1500.00000000\b0.25000000\b0\b\b\b\b\b\b\b\b1\b\b"},
    {"SalePlans",
     {{"IDKey", "K1"}, {"SPCode", "SP1"}, {"InvCode", "A100"}, {"Unit", "box"}, {"Qty", "10"},
      {"Price", "2.5"}, {"Money1", "25"}},
     "INSERT INTO SalePlans VALUES ( 'K1', 'SP1', 'A100', 'box',        10.0000000000, "
     "        2.5000000000,        25.0000000000, ' ', ' ' )",
     "UPDATE SalePlans SET SalePlans.SPCODE = 'SP1', SalePlans.INVCODE = 'A100', SalePlans.UNIT = 'box', "
     "SalePlans.QTY =        10.0000000000, SalePlans.PRICE =         2.5000000000, "
     "SalePlans.MONEY1 =        25.0000000000, SalePlans.PRODUCERCODE = ' ', "
     "SalePlans.UPDATETIME = ' ' WHERE  SalePlans.IDKEY = 'K1'",
     "K1\bSP1\bA100\bbox\b10.00000000\b2.50000000\b25.00000000\b\b\b"},
    {"PriceChange",
     {{"PCCode", "PC1"}, {"CompCode", "001"}, {"Maker", "M1"}, {"Status", "1"}},
     "INSERT INTO PriceChange VALUES ( 'PC1', '001', ' ', 'M1', ' ', ' ', 1, ' ' )",
     "UPDATE PriceChange SET PriceChange.COMPCODE = '001', PriceChange.ENTERDATE = ' ', "
     "PriceChange.MAKER = 'M1', PriceChange.VERIFIER = ' ', PriceChange.CHANGER = ' ', "
     "PriceChange.STATUS = 1, PriceChange.UPDATETIME = ' ' WHERE  PriceChange.PCCODE = 'PC1'",
     ""},
    {"PriceChanges",
     {{"IDKey", "K1"}, {"PCCode", "C1"}, {"InvCode", "I1"}, {"SalePrice1", "12.5"}, {"SalePrice", "10"}},
     "INSERT INTO PriceChanges VALUES ( 'K1', 'C1', 'I1',        12.5000000000,         0.0000000000, "
     "        0.0000000000,         0.0000000000,         0.0000000000,        10.0000000000, "
     "        0.0000000000,         0.0000000000,         0.0000000000, ' ' )",
     "UPDATE PriceChanges SET PriceChanges.PCCODE = 'C1', PriceChanges.INVCODE = 'I1', "
     "PriceChanges.SALEPRICE1 =        12.5000000000, PriceChanges.SALEPRICE2 =         0.0000000000, "
     "PriceChanges.SALEPRICE3 =         0.0000000000, PriceChanges.SALEPRICE4 =         0.0000000000, "
     "PriceChanges.SALEPRICE5 =         0.0000000000, PriceChanges.SALEPRICE =        10.0000000000, "
     "PriceChanges.REFCOST =         0.0000000000, PriceChanges.REFPRICE =         0.0000000000, "
     "PriceChanges.LEASTPRICE =         0.0000000000, "
     "PriceChanges.UPDATETIME = ' ' WHERE  PriceChanges.IDKEY = 'K1'",
     ""},
    {"SaleQuote",
     {{"SQCode", "Q1"}, {"CusCode", "C1"}, {"ExchRate", "1"}, {"Status", "0"}, {"Inside", "1"},
      {"updatetime", "U1"}},
     "INSERT INTO SaleQuote VALUES ( 'Q1', 'C1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', "
     "        1.0000000000, ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 1, ' ', 'U1' )",
     "UPDATE SaleQuote SET SaleQuote.CUSCODE = 'C1', SaleQuote.ADDRESS = ' ', SaleQuote.PHONE = ' ', "
     "SaleQuote.CELLPHONE = ' ', SaleQuote.COMPCODE = ' ', SaleQuote.EXTCODE = ' ', "
     "SaleQuote.DEPCODE = ' ', SaleQuote.PERSONCODE = ' ', SaleQuote.EXCHNAME = ' ', "
     "SaleQuote.EXCHRATE =         1.0000000000, SaleQuote.MEMO = ' ', SaleQuote.ENTERDATE = ' ', "
     "SaleQuote.CHANGEDATE = ' ', SaleQuote.VALIDDATE = ' ', SaleQuote.MAKER = ' ', "
     "SaleQuote.VERIFIER = ' ', SaleQuote.CHANGER = ' ', SaleQuote.STATUS = 0, SaleQuote.INSIDE = 1, "
     "SaleQuote.DOCCODE = ' ', SaleQuote.UPDATETIME = 'U1' WHERE  SaleQuote.SQCODE = 'Q1'",
     ""},
    {"SaleQuotes",
     {{"IDKey", "K1"}, {"SQCode", "Q1"}, {"InvCode", "I1"}, {"Qty", "2.5"}, {"Price", "4"},
      {"updatetime", "U1"}},
     "INSERT INTO SaleQuotes VALUES ( 'K1', 'Q1', 'I1',         2.5000000000,         0.0000000000, "
     "        0.0000000000,         4.0000000000,         0.0000000000,         0.0000000000, "
     "        0.0000000000,         0.0000000000, ' ', ' ', ' ', ' ', 'U1' )",
     "UPDATE SaleQuotes SET SaleQuotes.SQCODE = 'Q1', SaleQuotes.INVCODE = 'I1', "
     "SaleQuotes.QTY =         2.5000000000, SaleQuotes.AQTY =         0.0000000000, "
     "SaleQuotes.COST =         0.0000000000, SaleQuotes.PRICE =         4.0000000000, "
     "SaleQuotes.TAX =         0.0000000000, SaleQuotes.EXCHPRICE =         0.0000000000, "
     "SaleQuotes.DISRATE =         0.0000000000, SaleQuotes.DISCOUNT =         0.0000000000, "
     "SaleQuotes.COLOR = ' ', SaleQuotes.STRENGTH = ' ', SaleQuotes.SIZES = ' ', "
     "SaleQuotes.PRODUCERCODE = ' ', SaleQuotes.UPDATETIME = 'U1' WHERE  SaleQuotes.IDKEY = 'K1'",
     ""},
    {"ShippingInfo",
     {{"ShipInfoCode", "SI1"}, {"CompCode", "001"}, {"ShipCode", "S01"}, {"ShipNum", "2"},
      {"ShipExpense", "35.5"}, {"Status", "1"}},
     "INSERT INTO ShippingInfo VALUES ( 'SI1', '001', ' ', ' ', 'S01', ' ', 2, ' ',        35.5000000000, "
     "' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '1', ' ' )",
     "UPDATE ShippingInfo SET ShippingInfo.COMPCODE = '001', ShippingInfo.DEPCODE = ' ', "
     "ShippingInfo.PERSONCODE = ' ', ShippingInfo.SHIPCODE = 'S01', ShippingInfo.SHIPDATE = ' ', "
     "ShippingInfo.SHIPNUM = 2, ShippingInfo.SHIPADDRESS = ' ', "
     "ShippingInfo.SHIPEXPENSE =        35.5000000000, ShippingInfo.ARRIVEDATE = ' ', "
     "ShippingInfo.MEMO = ' ', ShippingInfo.DRIVER = ' ', ShippingInfo.ENTERDATE = ' ', "
     "ShippingInfo.CHANGEDATE = ' ', ShippingInfo.MAKER = ' ', ShippingInfo.VERIFIER = ' ', "
     "ShippingInfo.CHANGER = ' ', ShippingInfo.STATUS = '1', "
     "ShippingInfo.UPDATETIME = ' ' WHERE  ShippingInfo.SHIPINFOCODE = 'SI1'",
     "SI1\b001\b\b\bS01\b\b2\b\b35.50000000\b\b\b\b\b\b\b\b\b1\b\b"},
    {"ShippingInfos",
     {{"IDKey", "K1"}, {"ShipInfoCode", "SI1"}, {"SDCode", "D1"}},
     "INSERT INTO ShippingInfos VALUES ( 'K1', 'SI1', ' ', 'D1', ' ', ' ' )",
     "UPDATE ShippingInfos SET ShippingInfos.SHIPINFOCODE = 'SI1', ShippingInfos.VOUCHTYPE = ' ', "
     "ShippingInfos.SDCODE = 'D1', ShippingInfos.MEMO1 = ' ', "
     "ShippingInfos.UPDATETIME = ' ' WHERE  ShippingInfos.IDKEY = 'K1'",
     "K1\bSI1\b\bD1\b\b\b"},
    {"PurOrder",
     {{"POCode", "PO1"}, {"VenCode", "V01"}, {"ExchRate", "1"}, {"TaxRate", "17"}, {"POTotal", "250"},
      {"Inside", "1"}},
     "INSERT INTO PurOrder VALUES ( 'PO1', ' ', ' ', ' ', ' ', 'V01', ' ', ' ', ' ', ' ', ' ', "
     "        0.0000000000, ' ', ' ',         1.0000000000,        17.0000000000,         0.0000000000, "
     "' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 1, 0, ' ',       250.0000000000, ' ', ' ', ' ', ' ' )",
     "UPDATE PurOrder SET PurOrder.PURTYPE = ' ', PurOrder.BUSTYPE = ' ', PurOrder.EXTCODE = ' ', "
     "PurOrder.CONTACTPERSON = ' ', PurOrder.VENCODE = 'V01', PurOrder.COMPCODE = ' ', "
     "PurOrder.DEPCODE = ' ', PurOrder.PERSONCODE = ' ', PurOrder.SHIPCODE = ' ', "
     "PurOrder.SHIPADDRESS = ' ', PurOrder.SHIPCOST =         0.0000000000, PurOrder.PAYCODE = ' ', "
     "PurOrder.EXCHNAME = ' ', PurOrder.EXCHRATE =         1.0000000000, "
     "PurOrder.TAXRATE =        17.0000000000, PurOrder.DEPOSIT =         0.0000000000, "
     "PurOrder.MEMO = ' ', PurOrder.PERIOD = ' ', PurOrder.ENTERDATE = ' ', PurOrder.CHANGEDATE = ' ', "
     "PurOrder.ARRIDATE = ' ', PurOrder.MAKER = ' ', PurOrder.VERIFIER = ' ', PurOrder.CHANGER = ' ', "
     "PurOrder.STATUS = 0, PurOrder.INSIDE = 1, PurOrder.CANRETURN = 0, PurOrder.DOCCODE = ' ', "
     "PurOrder.POTOTAL =       250.0000000000, PurOrder.REFERFLAG = ' ', PurOrder.DEFINEA = ' ', "
     "PurOrder.DEFINEB = ' ', PurOrder.UPDATETIME = ' ' WHERE  PurOrder.POCODE = 'PO1'",
     "PO1\b\b\b\b\bV01\b\b\b\b\b\b0\b\b\b1.00000000\b17.00000000\b0\b\b\b\b\b\b\b\b\b0\b1\b0\b\b"
     "250.00000000\b\b\b\b\b"},
    {"PurOrders",
     {{"IDKey", "K1"}, {"POCode", "P1"}, {"InvCode", "I1"}, {"Qty", "2.5"}, {"OrigUnitPrice", "4"}},
     "INSERT INTO PurOrders VALUES ( 'K1', 'P1', 'I1', ' ',         0.0000000000,         2.5000000000, "
     "        4.0000000000,         0.0000000000,         0.0000000000,         0.0000000000, "
     "        0.0000000000,         0.0000000000,         0.0000000000,         0.0000000000, "
     "        0.0000000000,         0.0000000000,         0.0000000000,         0.0000000000, "
     "        0.0000000000,         0.0000000000,         0.0000000000, ' ', ' ', ' ', ' ', ' ', "
     "        0.0000000000, ' ', ' ', ' ', ' ' )",
     "UPDATE PurOrders SET PurOrders.POCODE = 'P1', PurOrders.INVCODE = 'I1', PurOrders.EXTINVCODE = ' ', "
     "PurOrders.QUOTEDPRICE =         0.0000000000, PurOrders.QTY =         2.5000000000, "
     "PurOrders.ORIGUNITPRICE =         4.0000000000, PurOrders.ORIGMONEY =         0.0000000000, "
     "PurOrders.ORIGTAX =         0.0000000000, PurOrders.ORIGSUM =         0.0000000000, "
     "PurOrders.ORIGDISCOUNT =         0.0000000000, PurOrders.NATUNITPRICE =         0.0000000000, "
     "PurOrders.NATMONEY =         0.0000000000, PurOrders.NATTAX =         0.0000000000, "
     "PurOrders.NATSUM =         0.0000000000, PurOrders.NATDISCOUNT =         0.0000000000, "
     "PurOrders.RECVQTY =         0.0000000000, PurOrders.RECVMONEY =         0.0000000000, "
     "PurOrders.INVOQTY =         0.0000000000, PurOrders.ORIGTOTAL =         0.0000000000, "
     "PurOrders.NATTOTAL =         0.0000000000, PurOrders.MEMO1 = ' ', PurOrders.COLOR = ' ', "
     "PurOrders.STRENGTH = ' ', PurOrders.SIZES = ' ', PurOrders.AUNIT = ' ', "
     "PurOrders.AQTY =         0.0000000000, PurOrders.PRODUCERCODE = ' ', PurOrders.FREEA = ' ', "
     "PurOrders.FREEB = ' ', PurOrders.UPDATETIME = ' ' WHERE  PurOrders.IDKEY = 'K1'",
     "K1\bP1\bI1\b\b0\b2.50000000\b4.00000000\b0\b0\b0\b0\b0\b0\b0\b0\b0\b0\b0\b0\b0\b0\b\b\b\b\b\b0\b\b\b"
     "\b\b"},
    {"PurArrival",
     {{"PACode", "PA1"}, {"POCode", "PO1"}, {"VenCode", "V01"}, {"ExchRate", "1"}, {"TaxRate", "17"},
      {"Tax", "1"}, {"PATotal", "250"}},
     "INSERT INTO PurArrival VALUES ( 'PA1', ' ', ' ', ' ', ' ', ' ', 'PO1', ' ', ' ', ' ', ' ', ' ', "
     "'V01', ' ', ' ', ' ', ' ', ' ',         0.0000000000, ' ',         1.0000000000, "
     "       17.0000000000, 1, 0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0, ' ', "
     "      250.0000000000, ' ', ' ', ' ', ' ' )",
     "UPDATE PurArrival SET PurArrival.VOUCHTYPE = ' ', PurArrival.BUSTYPE = ' ', "
     "PurArrival.PURTYPE = ' ', PurArrival.EXTCODE = ' ', PurArrival.RDRCODE = ' ', "
     "PurArrival.POCODE = 'PO1', PurArrival.QCCODE = ' ', PurArrival.PBCODE = ' ', "
     "PurArrival.PPCODE = ' ', PurArrival.PMCODE = ' ', PurArrival.PAYCODE = ' ', "
     "PurArrival.VENCODE = 'V01', PurArrival.COMPCODE = ' ', PurArrival.DEPCODE = ' ', "
     "PurArrival.PERSONCODE = ' ', PurArrival.SHIPCODE = ' ', PurArrival.SHIPADDRESS = ' ', "
     "PurArrival.SHIPCOST =         0.0000000000, PurArrival.EXCHNAME = ' ', "
     "PurArrival.EXCHRATE =         1.0000000000, PurArrival.TAXRATE =        17.0000000000, "
     "PurArrival.TAX = 1, PurArrival.CANRETURN = 0, PurArrival.QVDATE = ' ', PurArrival.MEMO = ' ', "
     "PurArrival.ENTERDATE = ' ', PurArrival.CHANGEDATE = ' ', PurArrival.MAKER = ' ', "
     "PurArrival.VERIFIER = ' ', PurArrival.CHANGER = ' ', PurArrival.QUALIFIER = ' ', "
     "PurArrival.STATUS = 0, PurArrival.INSIDE = 0, PurArrival.DOCCODE = ' ', "
     "PurArrival.PATOTAL =       250.0000000000, PurArrival.REFERFLAG = ' ', PurArrival.DEFINEA = ' ', "
     "PurArrival.DEFINEB = ' ', PurArrival.UPDATETIME = ' ' WHERE  PurArrival.PACODE = 'PA1'",
     "PA1\b\b\b\b\b\bPO1\b\b\b\b\b\bV01\b\b\b\b\b\b0\b\b1.00000000\b17.00000000\b1\b0\b\b\b\b\b\b\b\b\b0\b"
     "0\b\b250.00000000\b\b\b\b\b"},
    {"PurArrivals",
     {{"IDKey", "A1"}, {"PACode", "PA1"}, {"WhCode", "W1"}, {"InvCode", "I1"}, {"RecvQty", "2"},
      {"Price", "5"}},
     "INSERT INTO PurArrivals VALUES ( 'A1', 'PA1', 'W1', 'I1', ' ',         0.0000000000, "
     "        2.0000000000,         0.0000000000,         5.0000000000,         0.0000000000, "
     "        0.0000000000,         0.0000000000,         0.0000000000,         0.0000000000, "
     "        0.0000000000,         0.0000000000,         0.0000000000,         0.0000000000, "
     "        0.0000000000,         0.0000000000, ' ', ' ', ' ', ' ', ' ', ' ', ' ', "
     "        0.0000000000, ' ', ' ', ' ', ' ', ' ', ' ' )",
     "UPDATE PurArrivals SET PurArrivals.PACODE = 'PA1', PurArrivals.WHCODE = 'W1', "
     "PurArrivals.INVCODE = 'I1', PurArrivals.EXTINVCODE = ' ', "
     "PurArrivals.BADQTY =         0.0000000000, PurArrivals.RECVQTY =         2.0000000000, "
     "PurArrivals.UNITCOST =         0.0000000000, PurArrivals.PRICE =         5.0000000000, "
     "PurArrivals.ORIGUNITPRICE =         0.0000000000, PurArrivals.ORIGMONEY =         0.0000000000, "
     "PurArrivals.ORIGTAX =         0.0000000000, PurArrivals.ORIGSUM =         0.0000000000, "
     "PurArrivals.ORIGDISCOUNT =         0.0000000000, PurArrivals.NATUNITPRICE =         0.0000000000, "
     "PurArrivals.NATMONEY =         0.0000000000, PurArrivals.NATTAX =         0.0000000000, "
     "PurArrivals.NATSUM =         0.0000000000, PurArrivals.NATDISCOUNT =         0.0000000000, "
     "PurArrivals.EXCHPRICE =         0.0000000000, PurArrivals.MEMO1 = ' ', PurArrivals.BATCH = ' ', "
     "PurArrivals.RIKEY = ' ', PurArrivals.COLOR = ' ', PurArrivals.STRENGTH = ' ', "
     "PurArrivals.SIZES = ' ', PurArrivals.AUNIT = ' ', PurArrivals.AQTY =         0.0000000000, "
     "PurArrivals.POSITION = ' ', PurArrivals.VALIDDATE = ' ', PurArrivals.PRODUCERCODE = ' ', "
     "PurArrivals.FREEA = ' ', PurArrivals.FREEB = ' ', "
     "PurArrivals.UPDATETIME = ' ' WHERE  PurArrivals.IDKEY = 'A1'",
     ""},
};

TEST(SalesPurchaseRecords, WorkedRowsGiveTheirStatementsAndBodies) {
  for (const WorkedRow& row : kWorkedRows) {
    SCOPED_TRACE(row.table);
    const Ops& ops = AllOps().at(row.table);
    // The row travels as a body: each named column's value at its place.
    CMsgPacket packet;
    int named = 0;
    for (const RecordColumn& c : ops.layout().Columns()) {
      for (const auto& [column, value] : row.values) {
        if (column == std::string_view(c.column->name)) {
          packet.socketmsg += value;
          ++named;
        }
      }
      packet.socketmsg += F;
    }
    ASSERT_EQ(named, static_cast<int>(row.values.size())) << "a value names no column";
    auto [insert, update, body] = ops.statementsOf(packet);
    EXPECT_EQ(insert, row.insert);
    EXPECT_EQ(update, row.update);
    if (!row.body.empty()) {
      EXPECT_EQ(body, row.body);
    }
  }
}

// Where a table departs from what its sister tables suggest: a column's type
// or width, or its spelling.
TEST(SalesPurchaseRecords, ColumnsWhereATableDepartsFromItsSisters) {
  struct Departure {
    const char* table;
    const char* column;
    ColumnType type;
    int width;
  } departures[] = {
      {"SalePost", "TaxRate", ColumnType::Double, 0},
      {"SalePost", "RetFlag", ColumnType::Bool, 0},
      {"SaleBill", "TaxRate", ColumnType::Double, 0},
      {"SaleMoney", "TaxRate", ColumnType::Long, 0},
      {"SaleReceivable", "ReferFlag", ColumnType::Text, 50},
      {"SaleReceivable", "Verifier", ColumnType::Text, 250},
      {"SaleBills", "Batch1", ColumnType::Long, 0},
      {"SaleBills", "Batch2", ColumnType::Text, 20},
      {"SaleReceivables", "Batch1", ColumnType::Long, 0},
      {"SaleReceivables", "OrigDiscount1", ColumnType::Double, 0},
      {"SaleReceivables", "ReturnFlag", ColumnType::Bool, 0},
      {"ExportDeclare", "DeclareDate", ColumnType::Text, 50},
      {"SaleDistributions", "Position", ColumnType::Text, 50},
      {"SaleDistributions", "GiftFlag", ColumnType::Bool, 0},
      {"MovingFees", "Batch", ColumnType::Long, 0},
      {"SalePlan", "Verifer", ColumnType::Text, 20},
      {"ShippingInfo", "Status", ColumnType::Text, 20},
      {"ShippingInfo", "ShipNum", ColumnType::Long, 0},
      {"PurOrder", "ExchName", ColumnType::Text, 10},
      {"PurArrival", "ExchName", ColumnType::Text, 8},
      {"PurArrivals", "FreeA", ColumnType::Text, 50},
  };
  for (const Departure& d : departures) {
    const TableEntry* table = FindTableByName(d.table);
    ASSERT_NE(table, nullptr) << d.table;
    auto column = std::find_if(table->columns.begin(), table->columns.end(),
                               [&](const TableColumn& c) { return c.name == std::string_view(d.column); });
    ASSERT_NE(column, table->columns.end()) << d.table << "." << d.column;
    EXPECT_EQ(column->type, d.type) << d.table << "." << d.column;
    EXPECT_EQ(column->width, d.width) << d.table << "." << d.column;
  }
  // The plan's verifier is found under its own spelling only.
  CSalePlanRec plan;
  plan.Verifer = "kept";
  std::string verifier[] = {"V"};
  plan.LoadValues(",VERIFIER-000,", verifier);
  EXPECT_EQ(plan.Verifer, "kept");
  plan.LoadValues(",VERIFER-000,", verifier);
  EXPECT_EQ(plan.Verifer, "V");
  // A line's price column is not found under the numbered prices' names.
  CPriceChangesRec line;
  line.SalePrice = 7;
  std::string values[] = {"1", "2"};
  line.LoadValues(",SALEPRICE1-000,SALEPRICE5-001,", values);
  EXPECT_EQ(line.SalePrice, 7);
  EXPECT_EQ(line.SalePrice1, 1);
  EXPECT_EQ(line.SalePrice5, 2);
}

TEST(SalesPurchaseRecords, CodesAndKeysOfTheirTables) {
  struct Keys {
    const char* table;
    const char* code;
    const char* key;  // every key here is one text column
    std::vector<std::string> secondKey;
  } tables[] = {
    {"SalePost", "312", "SPCode", {}},
    {"SaleBills", "27", "IDKey", {"SBCode", "WhCode", "InvCode", "Color", "Strength", "Sizes"}},
    {"SaleReceivable", "80", "SRCode", {}},
    {"SaleBill", "26", "SBCode", {}},
    {"SaleReceivables", "81", "IDKey", {"SRCode", "InvCode"}},
    {"SaleMoney", "78", "SMCode", {}},
    {"SaleMoneys", "79", "IDKey", {}},
    {"SaleForecast", "95", "SPCode", {}},
    {"SaleForecasts", "96", "IDKey", {"SPCode", "InvCode"}},
    {"ExportDeclare", "309", "EDCode", {}},
    {"ExportDeclares", "310", "IDKey", {"EDCode", "InvCode", "Color", "Strength", "Sizes"}},
    {"SaleDistribution", "12F", "SDCode", {}},
    {"SaleDistributions", "12G", "IDKey", {}},
    {"RebateSale", "324", "RSCode", {}},
    {"RebateSales", "325", "IDKey", {"RSCode", "InvCode", "Color", "Strength", "Sizes"}},
    {"MovingFee", "322", "MFCode", {}},
    {"MovingFees", "323", "IDKey", {"MFCode", "InvCode", "Color", "Strength", "Sizes"}},
    {"SalePlan", "52", "SPCode", {}},
    {"SalePlans", "53", "IDKey", {"SPCode", "InvCode"}},
    {"PriceChange", "12I", "PCCode", {}},
    {"PriceChanges", "12H", "IDKey", {}},
    {"SaleQuote", "31", "SQCode", {}},
    {"SaleQuotes", "32", "IDKey", {"SQCode", "InvCode", "Color", "Strength", "Sizes"}},
    {"ShippingInfo", "105", "ShipInfoCode", {"CompCode", "ShipCode", "ShipDate", "ShipNum"}},
    {"ShippingInfos", "106", "IDKey", {}},
    {"PurOrder", "18", "POCode", {}},
    {"PurOrders", "19", "IDKey", {"POCode", "InvCode", "Color", "Strength", "Sizes"}},
    {"PurArrival", "01", "PACode", {}},
    {"PurArrivals", "02", "IDKey", {"PACode", "InvCode", "Color", "Strength", "Sizes"}},
  };
  for (const Keys& k : tables) {
    const TableEntry* table = FindTableByName(k.table);
    ASSERT_NE(table, nullptr) << k.table;
    EXPECT_STREQ(table->code, k.code) << k.table;
    const auto key = table->PrimaryKey();
    ASSERT_EQ(key.size(), 1u) << k.table;
    EXPECT_STREQ(key[0]->name, k.key) << k.table;
    EXPECT_EQ(key[0]->type, ColumnType::Text) << k.table;
    EXPECT_EQ(std::vector<std::string>(table->secondKey.begin(), table->secondKey.end()), k.secondKey) << k.table;
    EXPECT_TRUE(table->shortNameKey.empty()) << k.table;
  }
}

class SalesPurchaseRecordDb : public record_test::RecordDaoTest {};

TEST_F(SalesPurchaseRecordDb, EveryRecordIsSavedSoughtAndLoaded) {
  ForEachRecord<SalesPurchaseRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    SaveSeekAndLoad<Rec>();
  });
}

class SalesPurchaseRecordOdbc : public record_test::RecordOdbcTest {};

TEST_P(SalesPurchaseRecordOdbc, EveryRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachRecord<SalesPurchaseRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    InsertAndUpdate<Rec>();
  });
}

INSTANTIATE_TEST_SUITE_P(Sources, SalesPurchaseRecordOdbc,
                         testing::Values(record_test::Source::Sqlite, record_test::Source::Postgres),
                         record_test::SourceName);

}  // namespace
