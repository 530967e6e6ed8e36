// The record classes of purchase billing, payment, planning, quotation and
// quality, of outsourcing, and of manufacturing orders, stores and reports: per
// class its body and statements written out in full for one filled record
// (record_test::Fill), a round trip through a message text, a load from the
// texts of a result row, the widths of its texts and its new record. Their rows
// in SQLite and PostgreSQL sets are tested with the other records' (RecordDb).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "db/RecordIo.h"
#include "msg/TextHelpers.h"
#include "records/BuiltRecords.h"
#include "records/RecordDb.h"
#include "records/RecordGroups.h"
#include "records/RecordTexts.h"

namespace {

using record_test::BodyOf;
using record_test::F;
using record_test::Fill;
using record_test::FilledRecord;
using record_test::TableOf;

using Expected = record_test::RecordCase;

const Expected kFilled[] = {
    {"ManuOrder",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b-112\bx'16\b\b\bx'19\b\b",
         "INSERT INTO ManuOrder VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ',"
         " ' ', 'x''13', ' ', -112, 'x''16', ' ', ' ', 'x''19', ' ' )",
         "UPDATE ManuOrder SET ManuOrder.MANUTYPE = 'x''1', ManuOrder.BUSTYPE = ' ', ManuOrder.EXTCODE = ' ',"
         " ManuOrder.DEPCODE = 'x''4', ManuOrder.PERSONCODE = ' ', ManuOrder.MEMO = ' ', ManuOrder.PERIOD = 'x''7',"
         " ManuOrder.ENTERDATE = ' ', ManuOrder.CHANGEDATE = ' ', ManuOrder.STARTDATE = 'x''10',"
         " ManuOrder.FINISHDATE = ' ', ManuOrder.MAKER = ' ', ManuOrder.VERIFIER = 'x''13', ManuOrder.CHANGER = ' ',"
         " ManuOrder.STATUS = -112, ManuOrder.DEFINEA = 'x''16', ManuOrder.DEFINEB = ' ', ManuOrder.COMPCODE = ' ',"
         " ManuOrder.REFERFLAG = 'x''19', ManuOrder.UPDATETIME = ' ' WHERE  ManuOrder.MOCODE = 'K0'"},
    {"ManuOrders",
         "K0\bx'1\b\b-4.25000000\b0\b-6.75000000\b\bx'7\b\b\b13.00000000\b-14.25000000\b0\b-16.75000000\b\b\bx'16\b\b"
         "\b-24.25000000\b\b\bx'22\b",
         "INSERT INTO ManuOrders VALUES ( 'K0', 'x''1', ' ',        -4.2500000000,         0.0000000000,"
         "        -6.7500000000, ' ', 'x''7', ' ', ' ',        13.0000000000,       -14.2500000000,"
         "         0.0000000000,       -16.7500000000, ' ', ' ', 'x''16', ' ', ' ',       -24.2500000000, ' ', ' ',"
         " 'x''22' )",
         "UPDATE ManuOrders SET ManuOrders.MOCODE = 'x''1', ManuOrders.INVCODE = ' ',"
         " ManuOrders.QTY =        -4.2500000000, ManuOrders.RECVQTY =         0.0000000000,"
         " ManuOrders.BADQTY =        -6.7500000000, ManuOrders.PROCESSCODE = ' ', ManuOrders.SUBLABEL1 = 'x''7',"
         " ManuOrders.SUBLABEL2 = ' ', ManuOrders.SUBLABEL3 = ' ', ManuOrders.PLANLABORHOUR =        13.0000000000,"
         " ManuOrders.PLANLABORCOST =       -14.2500000000, ManuOrders.REALLABORHOUR =         0.0000000000,"
         " ManuOrders.REALLABORCOST =       -16.7500000000, ManuOrders.MEMO1 = ' ', ManuOrders.COLOR = ' ',"
         " ManuOrders.STRENGTH = 'x''16', ManuOrders.SIZES = ' ', ManuOrders.AUNIT = ' ',"
         " ManuOrders.AQTY =       -24.2500000000, ManuOrders.FREEA = ' ', ManuOrders.FREEB = ' ',"
         " ManuOrders.UPDATETIME = 'x''22' WHERE  ManuOrders.IDKEY = 'K0'"},
    {"ManuReport",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b-112\bx'16\b\b\b",
         "INSERT INTO ManuReport VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ',"
         " ' ', 'x''13', ' ', -112, 'x''16', ' ', ' ' )",
         "UPDATE ManuReport SET ManuReport.VOUCHTYPE = 'x''1', ManuReport.MANUTYPE = ' ', ManuReport.BUSTYPE = ' ',"
         " ManuReport.EXTCODE = 'x''4', ManuReport.MOCODE = ' ', ManuReport.COMPCODE = ' ',"
         " ManuReport.DEPCODE = 'x''7', ManuReport.BATCH = ' ', ManuReport.MEMO = ' ',"
         " ManuReport.ENTERDATE = 'x''10', ManuReport.CHANGEDATE = ' ', ManuReport.MAKER = ' ',"
         " ManuReport.VERIFIER = 'x''13', ManuReport.CHANGER = ' ', ManuReport.STATUS = -112,"
         " ManuReport.DEFINEA = 'x''16', ManuReport.DEFINEB = ' ',"
         " ManuReport.UPDATETIME = ' ' WHERE  ManuReport.MRCODE = 'K0'"},
    {"ManuReports",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b0\b-11.75000000\b13.00000000\b-14.25000000\b0\b-16.75000000\b18.00000000\b\b"
         "x'16\b\b\bx'19\b\b\bx'22\b\b0\b-31.75000000\b\b",
         "INSERT INTO ManuReports VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7',         0.0000000000,"
         "       -11.7500000000,        13.0000000000,       -14.2500000000,         0.0000000000,"
         "       -16.7500000000,        18.0000000000, ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', 'x''22', ' ',"
         "         0.0000000000,       -31.7500000000, ' ' )",
         "UPDATE ManuReports SET ManuReports.MRCODE = 'x''1', ManuReports.INVCODE = ' ',"
         " ManuReports.PROCESSCODE = ' ', ManuReports.PROCEDURECODE = 'x''4', ManuReports.PERSONCODE = ' ',"
         " ManuReports.STARTDATE = ' ', ManuReports.FINISHDATE = 'x''7', ManuReports.PLANQTY =         0.0000000000,"
         " ManuReports.QTY =       -11.7500000000, ManuReports.BADQTY =        13.0000000000,"
         " ManuReports.UNITCOST =       -14.2500000000, ManuReports.TOTALCOST =         0.0000000000,"
         " ManuReports.OTHERCOST =       -16.7500000000, ManuReports.LABORHOUR =        18.0000000000,"
         " ManuReports.BATCH1 = ' ', ManuReports.MEMO1 = 'x''16', ManuReports.COLOR = ' ',"
         " ManuReports.STRENGTH = ' ', ManuReports.SIZES = 'x''19', ManuReports.POSITION = ' ',"
         " ManuReports.VALIDDATE = ' ', ManuReports.FREEA = 'x''22', ManuReports.FREEB = ' ',"
         " ManuReports.FREEC =         0.0000000000, ManuReports.FREED =       -31.7500000000,"
         " ManuReports.UPDATETIME = ' ' WHERE  ManuReports.IDKEY = 'K0'"},
    {"ManuStore",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b-147\b\bx'22\b\b",
         "INSERT INTO ManuStore VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ',"
         " ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', -147, ' ', 'x''22', ' ' )",
         "UPDATE ManuStore SET ManuStore.VOUCHTYPE = 'x''1', ManuStore.MANUTYPE = ' ', ManuStore.BUSTYPE = ' ',"
         " ManuStore.EXTCODE = 'x''4', ManuStore.MOCODE = ' ', ManuStore.QCCODE = ' ', ManuStore.RDRCODE = 'x''7',"
         " ManuStore.COMPCODE = ' ', ManuStore.DEPCODE = ' ', ManuStore.PERSONCODE = 'x''10', ManuStore.BATCH = ' ',"
         " ManuStore.HANDLER = ' ', ManuStore.MEMO = 'x''13', ManuStore.ENTERDATE = ' ', ManuStore.CHANGEDATE = ' ',"
         " ManuStore.MAKER = 'x''16', ManuStore.VERIFIER = ' ', ManuStore.CHANGER = ' ',"
         " ManuStore.QUALIFIER = 'x''19', ManuStore.STATUS = -147, ManuStore.DEFINEA = ' ',"
         " ManuStore.DEFINEB = 'x''22', ManuStore.UPDATETIME = ' ' WHERE  ManuStore.MSCODE = 'K0'"},
    {"ManuStores",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\bx'10\b\b\bx'13\b\b-19.25000000\b"
         "x'16\b\b\bx'19\b\b",
         "INSERT INTO ManuStores VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000,"
         "         8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, 'x''10', ' ', ' ',"
         " 'x''13', ' ',       -19.2500000000, 'x''16', ' ', ' ', 'x''19', ' ' )",
         "UPDATE ManuStores SET ManuStores.MSCODE = 'x''1', ManuStores.WHCODE = ' ', ManuStores.INVCODE = ' ',"
         " ManuStores.QTY =         0.0000000000, ManuStores.BADQTY =        -6.7500000000,"
         " ManuStores.UNITCOST =         8.0000000000, ManuStores.PRICE =        -9.2500000000,"
         " ManuStores.LABORHOUR =         0.0000000000, ManuStores.LABORCOST =       -11.7500000000,"
         " ManuStores.BATCH1 = 'x''10', ManuStores.COLOR = ' ', ManuStores.STRENGTH = ' ',"
         " ManuStores.SIZES = 'x''13', ManuStores.AUNIT = ' ', ManuStores.AQTY =       -19.2500000000,"
         " ManuStores.POSITION = 'x''16', ManuStores.VALIDDATE = ' ', ManuStores.FREEA = ' ',"
         " ManuStores.FREEB = 'x''19', ManuStores.UPDATETIME = ' ' WHERE  ManuStores.IDKEY = 'K0'"},
    {"PurBill",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b-14.25000000\b0\bx'13\b\b\bx'16\b\b\bx'19\b\b\b-161\b\b\bx'25\b"
         "33.00000000\b\b",
         "INSERT INTO PurBill VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10',"
         "       -14.2500000000,         0.0000000000, 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', -161,"
         " ' ', ' ', 'x''25',        33.0000000000, ' ' )",
         "UPDATE PurBill SET PurBill.VOUCHTYPE = 'x''1', PurBill.BUSTYPE = ' ', PurBill.PURTYPE = ' ',"
         " PurBill.EXTCODE = 'x''4', PurBill.VENCODE = ' ', PurBill.COMPCODE = ' ', PurBill.DEPCODE = 'x''7',"
         " PurBill.PERSONCODE = ' ', PurBill.PAYCODE = ' ', PurBill.EXCHNAME = 'x''10',"
         " PurBill.EXCHRATE =       -14.2500000000, PurBill.TAXRATE =         0.0000000000, PurBill.MEMO = 'x''13',"
         " PurBill.POCODE = ' ', PurBill.PACODE = ' ', PurBill.SETLDATE = 'x''16', PurBill.ENTERDATE = ' ',"
         " PurBill.CHANGEDATE = ' ', PurBill.MAKER = 'x''19', PurBill.VERIFIER = ' ', PurBill.CHANGER = ' ',"
         " PurBill.STATUS = -161, PurBill.ITEMCLASS = ' ', PurBill.ITEMCODE = ' ', PurBill.HEADCODE = 'x''25',"
         " PurBill.PBTOTAL =        33.0000000000, PurBill.UPDATETIME = ' ' WHERE  PurBill.PBCODE = 'K0'"},
    {"PurBills",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b-14.25000000\b0\b"
         "-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b\b\bx'22\b\b\bx'25\b\b"
         "\b",
         "INSERT INTO PurBills VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000,"
         "         8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000,"
         "        13.0000000000,       -14.2500000000,         0.0000000000,       -16.7500000000,"
         "        18.0000000000,       -19.2500000000,         0.0000000000,       -21.7500000000,"
         "        23.0000000000,       -24.2500000000, ' ', ' ', 'x''22', ' ', ' ', 'x''25', ' ', ' ' )",
         "UPDATE PurBills SET PurBills.PBCODE = 'x''1', PurBills.INVCODE = ' ', PurBills.INDATE = ' ',"
         " PurBills.QTY =         0.0000000000, PurBills.ORIGCOST =        -6.7500000000,"
         " PurBills.ORIGMONEY =         8.0000000000, PurBills.ORIGTAXPRICE =        -9.2500000000,"
         " PurBills.ORIGSUM =         0.0000000000, PurBills.NATCOST =       -11.7500000000,"
         " PurBills.NATMONEY =        13.0000000000, PurBills.NATTAXPRICE =       -14.2500000000,"
         " PurBills.NATSUM =         0.0000000000, PurBills.EXMONEY =       -16.7500000000,"
         " PurBills.LOSTQTY =        18.0000000000, PurBills.LOSTMONEY =       -19.2500000000,"
         " PurBills.NLOSTQTY =         0.0000000000, PurBills.NLOSTMONEY =       -21.7500000000,"
         " PurBills.ORIGTOTAL =        23.0000000000, PurBills.NATTOTAL =       -24.2500000000,"
         " PurBills.DEBITHEAD = ' ', PurBills.TAXHEAD = ' ', PurBills.SIGNDATE = 'x''22', PurBills.COLOR = ' ',"
         " PurBills.STRENGTH = ' ', PurBills.SIZES = 'x''25', PurBills.PRODUCERCODE = ' ',"
         " PurBills.UPDATETIME = ' ' WHERE  PurBills.IDKEY = 'K0'"},
    {"PurMoney",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\b13.00000000\b-84\b\bx'13\b\b\bx'16\b\b-133\bx'19\b",
         "INSERT INTO PurMoney VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ',"
         "        13.0000000000, -84, ' ', 'x''13', ' ', ' ', 'x''16', ' ', -133, 'x''19' )",
         "UPDATE PurMoney SET PurMoney.VOUCHTYPE = 'x''1', PurMoney.BUSTYPE = ' ', PurMoney.PURTYPE = ' ',"
         " PurMoney.EXTCODE = 'x''4', PurMoney.VENCODE = ' ', PurMoney.COMPCODE = ' ', PurMoney.DEPCODE = 'x''7',"
         " PurMoney.PERSONCODE = ' ', PurMoney.EXCHNAME = ' ', PurMoney.EXCHRATE =        13.0000000000,"
         " PurMoney.TAXRATE = -84, PurMoney.MEMO = ' ', PurMoney.ENTERDATE = 'x''13', PurMoney.CHANGEDATE = ' ',"
         " PurMoney.MAKER = ' ', PurMoney.VERIFIER = 'x''16', PurMoney.CHANGER = ' ', PurMoney.STATUS = -133,"
         " PurMoney.UPDATETIME = 'x''19' WHERE  PurMoney.PMCODE = 'K0'"},
    {"PurMoneys",
         "K0\bx'1\b\b\b0\b-6.75000000\b\bx'7\b\b",
         "INSERT INTO PurMoneys VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, ' ',"
         " 'x''7', ' ' )",
         "UPDATE PurMoneys SET PurMoneys.PMCODE = 'x''1', PurMoneys.PPCODE = ' ', PurMoneys.INVCODE = ' ',"
         " PurMoneys.ORIGMONEY =         0.0000000000, PurMoneys.NATMONEY =        -6.7500000000,"
         " PurMoneys.MEMO1 = ' ', PurMoneys.PRODUCERCODE = 'x''7',"
         " PurMoneys.UPDATETIME = ' ' WHERE  PurMoneys.IDKEY = 'K0'"},
    {"PurPayable",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b-14.25000000\b0\bx'13\b18.00000000\b-19.25000000\b0\b-21.75000000\b\b"
         "x'19\b\b\bx'22\b\b\bx'25\b\b-196\bx'\b\b\bx'31\b\b",
         "INSERT INTO PurPayable VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10',"
         "       -14.2500000000,         0.0000000000, 'x''13',        18.0000000000,       -19.2500000000,"
         "         0.0000000000,       -21.7500000000, ' ', 'x''19', ' ', ' ', 'x''22', ' ', ' ', 'x''25', ' ', -196,"
         " 'x''', ' ', ' ', 'x''31', ' ' )",
         "UPDATE PurPayable SET PurPayable.VOUCHTYPE = 'x''1', PurPayable.BUSTYPE = ' ', PurPayable.PURTYPE = ' ',"
         " PurPayable.EXTCODE = 'x''4', PurPayable.VENCODE = ' ', PurPayable.COMPCODE = ' ',"
         " PurPayable.DEPCODE = 'x''7', PurPayable.PERSONCODE = ' ', PurPayable.PAYCODE = ' ',"
         " PurPayable.EXCHNAME = 'x''10', PurPayable.EXCHRATE =       -14.2500000000,"
         " PurPayable.TAXRATE =         0.0000000000, PurPayable.MEMO = 'x''13',"
         " PurPayable.PPTOTAL =        18.0000000000, PurPayable.PPSUM =       -19.2500000000,"
         " PurPayable.PPBILL =         0.0000000000, PurPayable.PPDISCOUNT =       -21.7500000000,"
         " PurPayable.POCODE = ' ', PurPayable.PACODE = 'x''19', PurPayable.ENTERDATE = ' ',"
         " PurPayable.CHANGEDATE = ' ', PurPayable.PAYDATE = 'x''22', PurPayable.MAKER = ' ',"
         " PurPayable.VERIFIER = ' ', PurPayable.CHANGER = 'x''25', PurPayable.REFERFLAG = ' ',"
         " PurPayable.STATUS = -196, PurPayable.ITEMCLASS = 'x''', PurPayable.ITEMCODE = ' ',"
         " PurPayable.HEADCODE = ' ', PurPayable.DOCCODE = 'x''31',"
         " PurPayable.UPDATETIME = ' ' WHERE  PurPayable.PPCODE = 'K0'"},
    {"PurPayables",
         "K0\bx'1\b\b1\bx'4\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b-14.25000000\b0\b"
         "-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b0\b\bx'22\b\b\bx'25\b",
         "INSERT INTO PurPayables VALUES ( 'K0', 'x''1', ' ', 1, 'x''4',        -6.7500000000,         8.0000000000,"
         "        -9.2500000000,         0.0000000000,       -11.7500000000,        13.0000000000,"
         "       -14.2500000000,         0.0000000000,       -16.7500000000,        18.0000000000,"
         "       -19.2500000000,         0.0000000000,       -21.7500000000,        23.0000000000,"
         "       -24.2500000000,         0.0000000000, ' ', 'x''22', ' ', ' ', 'x''25' )",
         "UPDATE PurPayables SET PurPayables.PPCODE = 'x''1', PurPayables.INVCODE = ' ', PurPayables.RETURNFLAG = 1,"
         " PurPayables.INDATE = 'x''4', PurPayables.QTY =        -6.7500000000,"
         " PurPayables.ORIGCOST =         8.0000000000, PurPayables.ORIGMONEY =        -9.2500000000,"
         " PurPayables.ORIGTAXPRICE =         0.0000000000, PurPayables.ORIGSUM =       -11.7500000000,"
         " PurPayables.NATCOST =        13.0000000000, PurPayables.NATMONEY =       -14.2500000000,"
         " PurPayables.NATTAXPRICE =         0.0000000000, PurPayables.NATSUM =       -16.7500000000,"
         " PurPayables.EXMONEY =        18.0000000000, PurPayables.LOSTQTY =       -19.2500000000,"
         " PurPayables.LOSTMONEY =         0.0000000000, PurPayables.NLOSTQTY =       -21.7500000000,"
         " PurPayables.NLOSTMONEY =        23.0000000000, PurPayables.ORIGTOTAL1 =       -24.2500000000,"
         " PurPayables.NATTOTAL1 =         0.0000000000, PurPayables.DEBITHEAD = ' ', PurPayables.TAXHEAD = 'x''22',"
         " PurPayables.SIGNDATE = ' ', PurPayables.PRODUCERCODE = ' ',"
         " PurPayables.UPDATETIME = 'x''25' WHERE  PurPayables.IDKEY = 'K0'"},
    {"PurPlan",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b-91\bx'13\b",
         "INSERT INTO PurPlan VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ', -91,"
         " 'x''13' )",
         "UPDATE PurPlan SET PurPlan.PERIOD = 'x''1', PurPlan.COMPCODE = ' ', PurPlan.DEPCODE = ' ',"
         " PurPlan.STARTDATE = 'x''4', PurPlan.ENDDATE = ' ', PurPlan.ENTERDATE = ' ', PurPlan.CHANGEDATE = 'x''7',"
         " PurPlan.MAKER = ' ', PurPlan.VERIFIER = ' ', PurPlan.CHANGER = 'x''10', PurPlan.REFERFLAG = ' ',"
         " PurPlan.STATUS = -91, PurPlan.UPDATETIME = 'x''13' WHERE  PurPlan.PPCODE = 'K0'"},
    {"PurPlans",
         "K0\bx'1\b\b\b0\b-6.75000000\b\bx'7\b\b\b",
         "INSERT INTO PurPlans VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, ' ',"
         " 'x''7', ' ', ' ' )",
         "UPDATE PurPlans SET PurPlans.PPCODE = 'x''1', PurPlans.INVCODE = ' ', PurPlans.UNIT = ' ',"
         " PurPlans.QTY =         0.0000000000, PurPlans.PRICE =        -6.7500000000, PurPlans.ARRIDATE = ' ',"
         " PurPlans.PURCHASER = 'x''7', PurPlans.PRODUCERCODE = ' ',"
         " PurPlans.UPDATETIME = ' ' WHERE  PurPlans.IDKEY = 'K0'"},
    {"PurQuote",
         "K0\bx'1\b\b\bx'4\b\b\b-9.25000000\b\b\bx'10\b\b\bx'13\b\b-112\b0\b\b\b",
         "INSERT INTO PurQuote VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ',        -9.2500000000, ' ', ' ',"
         " 'x''10', ' ', ' ', 'x''13', ' ', -112, 0, ' ', ' ' )",
         "UPDATE PurQuote SET PurQuote.VOUCHTYPE = 'x''1', PurQuote.COMPCODE = ' ', PurQuote.DEPCODE = ' ',"
         " PurQuote.PERSONCODE = 'x''4', PurQuote.EXTCODE = ' ', PurQuote.EXCHNAME = ' ',"
         " PurQuote.EXCHRATE =        -9.2500000000, PurQuote.VENCODE = ' ', PurQuote.MEMO = ' ',"
         " PurQuote.ENTERDATE = 'x''10', PurQuote.CHANGEDATE = ' ', PurQuote.MAKER = ' ',"
         " PurQuote.VERIFIER = 'x''13', PurQuote.CHANGER = ' ', PurQuote.STATUS = -112, PurQuote.INSIDE = 0,"
         " PurQuote.DOCCODE = ' ', PurQuote.UPDATETIME = ' ' WHERE  PurQuote.PQCODE = 'K0'"},
    {"PurQuotes",
         "K0\bx'1\b\b\b0\b\b8.00000000\b-9.25000000\b0\b-11.75000000\bx'10\b\b\bx'13\b\b\b",
         "INSERT INTO PurQuotes VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000, ' ',         8.0000000000,"
         "        -9.2500000000,         0.0000000000,       -11.7500000000, 'x''10', ' ', ' ', 'x''13', ' ', ' ' )",
         "UPDATE PurQuotes SET PurQuotes.PQCODE = 'x''1', PurQuotes.INVCODE = ' ', PurQuotes.UNIT = ' ',"
         " PurQuotes.QTY =         0.0000000000, PurQuotes.ARRIDATE = ' ', PurQuotes.PRICE =         8.0000000000,"
         " PurQuotes.DISRATE =        -9.2500000000, PurQuotes.COST =         0.0000000000,"
         " PurQuotes.TAXRATE =       -11.7500000000, PurQuotes.OFFERDATE = 'x''10', PurQuotes.COLOR = ' ',"
         " PurQuotes.STRENGTH = ' ', PurQuotes.SIZES = 'x''13', PurQuotes.PRODUCERCODE = ' ',"
         " PurQuotes.UPDATETIME = ' ' WHERE  PurQuotes.IDKEY = 'K0'"},
    {"QualityCheck",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b-147\b\b",
         "INSERT INTO QualityCheck VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ',"
         " ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', -147, ' ' )",
         "UPDATE QualityCheck SET QualityCheck.VOUCHTYPE = 'x''1', QualityCheck.BUSTYPE = ' ',"
         " QualityCheck.EXTCODE = ' ', QualityCheck.POCODE = 'x''4', QualityCheck.MOCODE = ' ',"
         " QualityCheck.QRCODE = ' ', QualityCheck.VENCODE = 'x''7', QualityCheck.COMPCODE = ' ',"
         " QualityCheck.DEPCODE = ' ', QualityCheck.PERSONCODE = 'x''10', QualityCheck.MOTORCODE = ' ',"
         " QualityCheck.QVDATE = ' ', QualityCheck.MEMO = 'x''13', QualityCheck.ENTERDATE = ' ',"
         " QualityCheck.CHANGEDATE = ' ', QualityCheck.MAKER = 'x''16', QualityCheck.VERIFIER = ' ',"
         " QualityCheck.CHANGER = ' ', QualityCheck.QUALIFIER = 'x''19', QualityCheck.STATUS = -147,"
         " QualityCheck.UPDATETIME = ' ' WHERE  QualityCheck.QCCODE = 'K0'"},
    {"QualityChecks",
         "K0\bx'1\b\b\bx'4\b-6.75000000\b8.00000000\b-9.25000000\b0\b\b13.00000000\b-14.25000000\b0\b-16.75000000\b\b"
         "\bx'16\b\b\bx'19\b\b\bx'22\b",
         "INSERT INTO QualityChecks VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4',        -6.7500000000,"
         "         8.0000000000,        -9.2500000000,         0.0000000000, ' ',        13.0000000000,"
         "       -14.2500000000,         0.0000000000,       -16.7500000000, ' ', ' ', 'x''16', ' ', ' ', 'x''19',"
         " ' ', ' ', 'x''22' )",
         "UPDATE QualityChecks SET QualityChecks.QCCODE = 'x''1', QualityChecks.WHCODE = ' ',"
         " QualityChecks.INVCODE = ' ', QualityChecks.EXTINVCODE = 'x''4', QualityChecks.QTY =        -6.7500000000,"
         " QualityChecks.BADQTY =         8.0000000000, QualityChecks.RECVQTY =        -9.2500000000,"
         " QualityChecks.QVQTY =         0.0000000000, QualityChecks.QVMEMO = ' ',"
         " QualityChecks.RETQTY =        13.0000000000, QualityChecks.UNITCOST =       -14.2500000000,"
         " QualityChecks.PRICE =         0.0000000000, QualityChecks.EXCHPRICE =       -16.7500000000,"
         " QualityChecks.MEMO1 = ' ', QualityChecks.BATCH = ' ', QualityChecks.COLOR = 'x''16',"
         " QualityChecks.STRENGTH = ' ', QualityChecks.SIZES = ' ', QualityChecks.POSITION = 'x''19',"
         " QualityChecks.VALIDDATE = ' ', QualityChecks.PRODUCERCODE = ' ',"
         " QualityChecks.UPDATETIME = 'x''22' WHERE  QualityChecks.IDKEY = 'K0'"},
    {"RebatePur",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\b13.00000000\b-14.25000000\b\bx'13\b\b\bx'16\b\b\bx'19\b-147\b-26.75000000\b"
         "x'22\b",
         "INSERT INTO RebatePur VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ',"
         "        13.0000000000,       -14.2500000000, ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', -147,"
         "       -26.7500000000, 'x''22' )",
         "UPDATE RebatePur SET RebatePur.VOUCHTYPE = 'x''1', RebatePur.BUSTYPE = ' ', RebatePur.PURTYPE = ' ',"
         " RebatePur.EXTCODE = 'x''4', RebatePur.VENCODE = ' ', RebatePur.COMPCODE = ' ', RebatePur.DEPCODE = 'x''7',"
         " RebatePur.PERSONCODE = ' ', RebatePur.PAYCODE = ' ', RebatePur.TAXRATETOP =        13.0000000000,"
         " RebatePur.REBATERATETOP =       -14.2500000000, RebatePur.MEMOTOP = ' ', RebatePur.POCODE = 'x''13',"
         " RebatePur.PACODE = ' ', RebatePur.ENTERDATE = ' ', RebatePur.CHANGEDATE = 'x''16', RebatePur.MAKER = ' ',"
         " RebatePur.VERIFIER = ' ', RebatePur.CHANGER = 'x''19', RebatePur.STATUS = -147,"
         " RebatePur.RPTOTAL =       -26.7500000000, RebatePur.UPDATETIME = 'x''22' WHERE  RebatePur.RPCODE = 'K0'"},
    {"RebatePurs",
         "K0\bx'1\b\b-4.25000000\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b"
         "-14.25000000\b0\b-16.75000000\b\b\bx'16\b\b23.00000000\bx'19\b\b",
         "INSERT INTO RebatePurs VALUES ( 'K0', 'x''1', ' ',        -4.2500000000,         0.0000000000,"
         "        -6.7500000000,         8.0000000000,        -9.2500000000,         0.0000000000,"
         "       -11.7500000000,        13.0000000000,       -14.2500000000,         0.0000000000,"
         "       -16.7500000000, ' ', ' ', 'x''16', ' ',        23.0000000000, 'x''19', ' ' )",
         "UPDATE RebatePurs SET RebatePurs.RPCODE = 'x''1', RebatePurs.INVCODE = ' ',"
         " RebatePurs.QTY =        -4.2500000000, RebatePurs.COSTUNIT =         0.0000000000,"
         " RebatePurs.COSTSUM =        -6.7500000000, RebatePurs.COSTTOTAL =         8.0000000000,"
         " RebatePurs.TAXRATE =        -9.2500000000, RebatePurs.TAXSUM =         0.0000000000,"
         " RebatePurs.DISCOUNTRATE =       -11.7500000000, RebatePurs.DISCOUNTSUM =        13.0000000000,"
         " RebatePurs.REBATEUNIT =       -14.2500000000, RebatePurs.REBATESUM =         0.0000000000,"
         " RebatePurs.LOSTQTY =       -16.7500000000, RebatePurs.COLOR = ' ', RebatePurs.STRENGTH = ' ',"
         " RebatePurs.SIZES = 'x''16', RebatePurs.AUNIT = ' ', RebatePurs.AQTY =        23.0000000000,"
         " RebatePurs.MEMO = 'x''19', RebatePurs.UPDATETIME = ' ' WHERE  RebatePurs.IDKEY = 'K0'"},
    {"VendorProducts",
         "K0\bK1\b3.00000000\b-4.25000000\b0\b-6.75000000\b8.00000000\b1\b0\b-11.75000000\b13.00000000\b\b\bx'13\b\b"
         "\b",
         "INSERT INTO VendorProducts VALUES ( 'K0', 'K1',         3.0000000000,        -4.2500000000,"
         "         0.0000000000,        -6.7500000000,         8.0000000000, 1,         0.0000000000,"
         "       -11.7500000000,        13.0000000000, ' ', ' ', 'x''13', ' ', ' ' )",
         "UPDATE VendorProducts SET VendorProducts.MAXSUPPLY =         3.0000000000,"
         " VendorProducts.SUMPROBATION =        -4.2500000000, VendorProducts.SUMPASSABLE =         0.0000000000,"
         " VendorProducts.LATESTRATE =        -6.7500000000, VendorProducts.LATESTPRICE =         8.0000000000,"
         " VendorProducts.INCLUDETAX = 1, VendorProducts.SHIPCOSTROAD =         0.0000000000,"
         " VendorProducts.SHIPCOSTRAIL =       -11.7500000000, VendorProducts.SHIPCOSTOTHER =        13.0000000000,"
         " VendorProducts.PACKAGE = ' ', VendorProducts.MEMO = ' ', VendorProducts.PRODUCERCODE = 'x''13',"
         " VendorProducts.PRODUCERNAME = ' ',"
         " VendorProducts.UPDATETIME = ' ' WHERE  VendorProducts.VENCODE = 'K0' and VendorProducts.INVCODE = 'K1'"},
    {"WTArrival",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b23.00000000\bx'19\b0\b-26.75000000\b0\b1\b\b"
         "x'25\b\b\bx'28\b\b\bx'31\b-231\b1\bx'34\b-44.25000000\b\bx'37\b\b\b",
         "INSERT INTO WTArrival VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ',"
         " ' ', 'x''13', ' ', ' ', 'x''16', ' ',        23.0000000000, 'x''19',         0.0000000000,"
         "       -26.7500000000, 0, 1, ' ', 'x''25', ' ', ' ', 'x''28', ' ', ' ', 'x''31', -231, 1, 'x''34',"
         "       -44.2500000000, ' ', 'x''37', ' ', ' ' )",
         "UPDATE WTArrival SET WTArrival.VOUCHTYPE = 'x''1', WTArrival.BUSTYPE = ' ', WTArrival.PURTYPE = ' ',"
         " WTArrival.EXTCODE = 'x''4', WTArrival.RDRCODE = ' ', WTArrival.WOCODE = ' ', WTArrival.QCCODE = 'x''7',"
         " WTArrival.PBCODE = ' ', WTArrival.PPCODE = ' ', WTArrival.PMCODE = 'x''10', WTArrival.PAYCODE = ' ',"
         " WTArrival.VENCODE = ' ', WTArrival.COMPCODE = 'x''13', WTArrival.DEPCODE = ' ',"
         " WTArrival.PERSONCODE = ' ', WTArrival.SHIPCODE = 'x''16', WTArrival.SHIPADDRESS = ' ',"
         " WTArrival.SHIPCOST =        23.0000000000, WTArrival.EXCHNAME = 'x''19',"
         " WTArrival.EXCHRATE =         0.0000000000, WTArrival.TAXRATE =       -26.7500000000, WTArrival.TAX = 0,"
         " WTArrival.CANRETURN = 1, WTArrival.QVDATE = ' ', WTArrival.MEMO = 'x''25', WTArrival.ENTERDATE = ' ',"
         " WTArrival.CHANGEDATE = ' ', WTArrival.MAKER = 'x''28', WTArrival.VERIFIER = ' ', WTArrival.CHANGER = ' ',"
         " WTArrival.QUALIFIER = 'x''31', WTArrival.STATUS = -231, WTArrival.INSIDE = 1, WTArrival.DOCCODE = 'x''34',"
         " WTArrival.PATOTAL =       -44.2500000000, WTArrival.REFERFLAG = ' ', WTArrival.DEFINEA = 'x''37',"
         " WTArrival.DEFINEB = ' ', WTArrival.UPDATETIME = ' ' WHERE  WTArrival.WACODE = 'K0'"},
    {"WTArrivals",
         "K0\bx'1\b\b\bx'4\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b-14.25000000\b0\b"
         "-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b\b\bx'22\b\b\bx'25\b\b"
         "-34.25000000\bx'28\b\b\bx'31\b\b\b",
         "INSERT INTO WTArrivals VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4',        -6.7500000000,         8.0000000000,"
         "        -9.2500000000,         0.0000000000,       -11.7500000000,        13.0000000000,"
         "       -14.2500000000,         0.0000000000,       -16.7500000000,        18.0000000000,"
         "       -19.2500000000,         0.0000000000,       -21.7500000000,        23.0000000000,"
         "       -24.2500000000, ' ', ' ', 'x''22', ' ', ' ', 'x''25', ' ',       -34.2500000000, 'x''28', ' ', ' ',"
         " 'x''31', ' ', ' ' )",
         "UPDATE WTArrivals SET WTArrivals.WACODE = 'x''1', WTArrivals.WHCODE = ' ', WTArrivals.INVCODE = ' ',"
         " WTArrivals.EXTINVCODE = 'x''4', WTArrivals.BADQTY =        -6.7500000000,"
         " WTArrivals.RECVQTY =         8.0000000000, WTArrivals.UNITCOST =        -9.2500000000,"
         " WTArrivals.PRICE =         0.0000000000, WTArrivals.ORIGUNITPRICE =       -11.7500000000,"
         " WTArrivals.ORIGMONEY =        13.0000000000, WTArrivals.ORIGTAX =       -14.2500000000,"
         " WTArrivals.ORIGSUM =         0.0000000000, WTArrivals.ORIGDISCOUNT =       -16.7500000000,"
         " WTArrivals.NATUNITPRICE =        18.0000000000, WTArrivals.NATMONEY =       -19.2500000000,"
         " WTArrivals.NATTAX =         0.0000000000, WTArrivals.NATSUM =       -21.7500000000,"
         " WTArrivals.NATDISCOUNT =        23.0000000000, WTArrivals.EXCHPRICE =       -24.2500000000,"
         " WTArrivals.MEMO1 = ' ', WTArrivals.BATCH = ' ', WTArrivals.RIKEY = 'x''22', WTArrivals.COLOR = ' ',"
         " WTArrivals.STRENGTH = ' ', WTArrivals.SIZES = 'x''25', WTArrivals.AUNIT = ' ',"
         " WTArrivals.AQTY =       -34.2500000000, WTArrivals.POSITION = 'x''28', WTArrivals.VALIDDATE = ' ',"
         " WTArrivals.PRODUCERCODE = ' ', WTArrivals.FREEA = 'x''31', WTArrivals.FREEB = ' ',"
         " WTArrivals.UPDATETIME = ' ' WHERE  WTArrivals.IDKEY = 'K0'"},
    {"WTMaterial",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\b-140\b\b",
         "INSERT INTO WTMaterial VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ',"
         " ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', -140, ' ' )",
         "UPDATE WTMaterial SET WTMaterial.VOUCHTYPE = 'x''1', WTMaterial.BUSTYPE = ' ', WTMaterial.EXTCODE = ' ',"
         " WTMaterial.ORDERCODE = 'x''4', WTMaterial.RDRCODE = ' ', WTMaterial.COMPCODE = ' ',"
         " WTMaterial.VENCODE = 'x''7', WTMaterial.DEPCODE = ' ', WTMaterial.PERSONCODE = ' ',"
         " WTMaterial.PSPCODE = 'x''10', WTMaterial.BATCH1 = ' ', WTMaterial.HANDLER = ' ',"
         " WTMaterial.MEMO = 'x''13', WTMaterial.ENTERDATE = ' ', WTMaterial.CHANGEDATE = ' ',"
         " WTMaterial.MAKER = 'x''16', WTMaterial.VERIFIER = ' ', WTMaterial.CHANGER = ' ', WTMaterial.STATUS = -140,"
         " WTMaterial.UPDATETIME = ' ' WHERE  WTMaterial.WMCODE = 'K0'"},
    {"WTMaterials",
         "K0\bx'1\b\b\b0\b-6.75000000\b\b-9.25000000\b0\b\bx'10\b\b\bx'13\b\b\bx'16\b-21.75000000\b\bx'19\b\b",
         "INSERT INTO WTMaterials VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, ' ',"
         "        -9.2500000000,         0.0000000000, ' ', 'x''10', ' ', ' ', 'x''13', ' ', ' ', 'x''16',"
         "       -21.7500000000, ' ', 'x''19', ' ' )",
         "UPDATE WTMaterials SET WTMaterials.WMCODE = 'x''1', WTMaterials.WHCODE = ' ', WTMaterials.INVCODE = ' ',"
         " WTMaterials.QTY =         0.0000000000, WTMaterials.RETURNQTY =        -6.7500000000,"
         " WTMaterials.RIKEY = ' ', WTMaterials.UNITCOST =        -9.2500000000,"
         " WTMaterials.PRICE =         0.0000000000, WTMaterials.VALIDDATE = ' ', WTMaterials.BATCH = 'x''10',"
         " WTMaterials.VENCODE = ' ', WTMaterials.MANUINVCODE = ' ', WTMaterials.COLOR = 'x''13',"
         " WTMaterials.STRENGTH = ' ', WTMaterials.SIZES = ' ', WTMaterials.AUNIT = 'x''16',"
         " WTMaterials.AQTY =       -21.7500000000, WTMaterials.POSITION = ' ', WTMaterials.PRODUCERCODE = 'x''19',"
         " WTMaterials.UPDATETIME = ' ' WHERE  WTMaterials.IDKEY = 'K0'"},
    {"WTOrder",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b-14.25000000\b\bx'13\b18.00000000\b-19.25000000\b0\b\b\bx'19\b\b\b"
         "x'22\b\b\b-182\b0\b1\bx'28\b-36.75000000\b\bx'31\b\b\b",
         "INSERT INTO WTOrder VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10',"
         "       -14.2500000000, ' ', 'x''13',        18.0000000000,       -19.2500000000,         0.0000000000, ' ',"
         " ' ', 'x''19', ' ', ' ', 'x''22', ' ', ' ', -182, 0, 1, 'x''28',       -36.7500000000, ' ', 'x''31', ' ',"
         " ' ' )",
         "UPDATE WTOrder SET WTOrder.PURTYPE = 'x''1', WTOrder.BUSTYPE = ' ', WTOrder.EXTCODE = ' ',"
         " WTOrder.CONTACTPERSON = 'x''4', WTOrder.VENCODE = ' ', WTOrder.COMPCODE = ' ', WTOrder.DEPCODE = 'x''7',"
         " WTOrder.PERSONCODE = ' ', WTOrder.SHIPCODE = ' ', WTOrder.SHIPADDRESS = 'x''10',"
         " WTOrder.SHIPCOST =       -14.2500000000, WTOrder.PAYCODE = ' ', WTOrder.EXCHNAME = 'x''13',"
         " WTOrder.EXCHRATE =        18.0000000000, WTOrder.TAXRATE =       -19.2500000000,"
         " WTOrder.DEPOSIT =         0.0000000000, WTOrder.MEMO = ' ', WTOrder.PERIOD = ' ',"
         " WTOrder.ENTERDATE = 'x''19', WTOrder.CHANGEDATE = ' ', WTOrder.ARRIDATE = ' ', WTOrder.MAKER = 'x''22',"
         " WTOrder.VERIFIER = ' ', WTOrder.CHANGER = ' ', WTOrder.STATUS = -182, WTOrder.INSIDE = 0,"
         " WTOrder.CANRETURN = 1, WTOrder.DOCCODE = 'x''28', WTOrder.POTOTAL =       -36.7500000000,"
         " WTOrder.REFERFLAG = ' ', WTOrder.DEFINEA = 'x''31', WTOrder.DEFINEB = ' ',"
         " WTOrder.UPDATETIME = ' ' WHERE  WTOrder.WOCODE = 'K0'"},
    {"WTOrders",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b-14.25000000\b0\b"
         "-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b0\b\bx'22\b\b\bx'25\b"
         "33.00000000\b\bx'28\b\b\b",
         "INSERT INTO WTOrders VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000,"
         "         8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000,"
         "        13.0000000000,       -14.2500000000,         0.0000000000,       -16.7500000000,"
         "        18.0000000000,       -19.2500000000,         0.0000000000,       -21.7500000000,"
         "        23.0000000000,       -24.2500000000,         0.0000000000, ' ', 'x''22', ' ', ' ', 'x''25',"
         "        33.0000000000, ' ', 'x''28', ' ', ' ' )",
         "UPDATE WTOrders SET WTOrders.WOCODE = 'x''1', WTOrders.INVCODE = ' ', WTOrders.EXTINVCODE = ' ',"
         " WTOrders.QUOTEDPRICE =         0.0000000000, WTOrders.QTY =        -6.7500000000,"
         " WTOrders.ORIGUNITPRICE =         8.0000000000, WTOrders.ORIGMONEY =        -9.2500000000,"
         " WTOrders.ORIGTAX =         0.0000000000, WTOrders.ORIGSUM =       -11.7500000000,"
         " WTOrders.ORIGDISCOUNT =        13.0000000000, WTOrders.NATUNITPRICE =       -14.2500000000,"
         " WTOrders.NATMONEY =         0.0000000000, WTOrders.NATTAX =       -16.7500000000,"
         " WTOrders.NATSUM =        18.0000000000, WTOrders.NATDISCOUNT =       -19.2500000000,"
         " WTOrders.RECVQTY =         0.0000000000, WTOrders.RECVMONEY =       -21.7500000000,"
         " WTOrders.INVOQTY =        23.0000000000, WTOrders.ORIGTOTAL =       -24.2500000000,"
         " WTOrders.NATTOTAL =         0.0000000000, WTOrders.MEMO1 = ' ', WTOrders.COLOR = 'x''22',"
         " WTOrders.STRENGTH = ' ', WTOrders.SIZES = ' ', WTOrders.AUNIT = 'x''25',"
         " WTOrders.AQTY =        33.0000000000, WTOrders.PRODUCERCODE = ' ', WTOrders.FREEA = 'x''28',"
         " WTOrders.FREEB = ' ', WTOrders.UPDATETIME = ' ' WHERE  WTOrders.IDKEY = 'K0'"},
};

const Expected& FilledOf(const std::string& table) {
  auto found =
      std::find_if(std::begin(kFilled), std::end(kFilled), [&](const Expected& e) { return e.table == table; });
  if (found == std::end(kFilled)) throw std::out_of_range("no expected texts for " + table);
  return *found;
}

// The body of a new record, one letter a column: t an empty text, 0 a number.
const std::map<std::string, std::string> kNewRecordShapes = {
    {"ManuOrder", "ttttttttttttttt0ttttt"},
    {"ManuOrders", "ttt000tttt0000ttttt0ttt"},
    {"ManuReport", "ttttttttttttttt0ttt"},
    {"ManuReports", "tttttttt0000000ttttttttt00t"},
    {"ManuStore", "tttttttttttttttttttt0ttt"},
    {"ManuStores", "tttt000000ttttt0ttttt"},
    {"PurBill", "ttttttttttt00ttttttttt0ttt0t"},
    {"PurBills", "tttt0000000000000000tttttttt"},
    {"PurMoney", "tttttttttt00tttttt0t"},
    {"PurMoneys", "tttt00ttt"},
    {"PurPayable", "ttttttttttt00t0000ttttttttt0ttttt"},
    {"PurPayables", "ttt0t0000000000000000ttttt"},
    {"PurPlan", "tttttttttttt0t"},
    {"PurPlans", "tttt00tttt"},
    {"PurQuote", "ttttttt0ttttttt00tt"},
    {"PurQuotes", "tttt0t0000tttttt"},
    {"QualityCheck", "tttttttttttttttttttt0t"},
    {"QualityChecks", "ttttt0000t0000ttttttttt"},
    {"RebatePur", "tttttttttt00tttttttt00t"},
    {"RebatePurs", "ttt00000000000tttt0tt"},
    {"VendorProducts", "tt000000000ttttt"},
    {"WTArrival", "tttttttttttttttttt0t0000tttttttt00t0tttt"},
    {"WTArrivals", "ttttt000000000000000ttttttt0tttttt"},
    {"WTMaterial", "ttttttttttttttttttt0t"},
    {"WTMaterials", "tttt00t00tttttttt0ttt"},
    {"WTOrder", "ttttttttttt0tt000tttttttt000t0tttt"},
    {"WTOrders", "tttt00000000000000000ttttt0tttt"},
};

template <class Rec>
class DocumentRecord : public testing::Test {};

struct TableNames {
  template <class Rec>
  static std::string GetName(int) {
    return TableOf<Rec>();
  }
};
TYPED_TEST_SUITE(DocumentRecord, DocumentRecordTypes, TableNames);

TYPED_TEST(DocumentRecord, PacksAndBuildsItsStatementsExactly) {
  record_test::ExpectFilledTexts<TypeParam>(FilledOf(TableOf<TypeParam>()));
}

TYPED_TEST(DocumentRecord, NewRecordPacksAsEmptyTextsAndZerosAndUnpacksAgain) {
  std::string body;
  for (char kind : kNewRecordShapes.at(TableOf<TypeParam>())) body += (kind == '0' ? "0" : "") + F;
  EXPECT_EQ(BodyOf(TypeParam()), body);
  CMsgPacket packet;
  packet.socketmsg = body;
  TypeParam unpacked;
  Fill(unpacked, TypeParam::Layout());
  unpacked.Unpack(packet);
  EXPECT_EQ(BodyOf(unpacked), body);
  packet.socketmsg.clear();
  unpacked.Unpack(packet);
  EXPECT_EQ(BodyOf(unpacked), body) << "an empty body gives a new record";
}

TYPED_TEST(DocumentRecord, RoundTripsThroughItsMessageText) {
  record_test::ExpectRoundTrip<TypeParam>(FilledOf(TableOf<TypeParam>()).body);
}

TYPED_TEST(DocumentRecord, LoadsFromTheTextsOfAResultRow) {
  record_test::ExpectLoadFromRow<TypeParam>(FilledOf(TableOf<TypeParam>()).body);
}

TYPED_TEST(DocumentRecord, TextsFitTheirWidthsToTheByte) {
  record_test::ExpectTextsFitTheirWidths<TypeParam>();
}

TEST(DocumentRecords, VendorProductsAreSoughtByBothKeyPartsTogether) {
  record_test::DaoFile dao;
  CVendorProductsRec product;
  for (const auto& [vendor, item] : {std::pair{"V1", "I1"}, {"V1", "I2"}, {"V2", "I1"}}) {
    product.VenCode = vendor;
    product.InvCode = item;
    product.LatestPrice = item[1] - '0' + (vendor[1] - '0') * 10;
    dao.Save(product);
  }
  CDaoRecordset table(&dao.Dao());
  table.Open(DaoOpenType::Table, "VendorProducts");
  table.SetCurrentIndex(kPrimaryKeyIndex);
  EXPECT_EQ(SeekKey<CVendorProductsRec>(table, "V2", "I2"), 0);
  EXPECT_EQ(SeekKey<CVendorProductsRec>(table, "V3", "I1"), 0);
  ASSERT_EQ(SeekKey<CVendorProductsRec>(table, "V1", "I2"), 1);
  Load(product, table);
  EXPECT_EQ(product.LatestPrice, 12);
}

TEST(DocumentRecords, ColumnNamesInsideOtherNamesStayApart) {
  // ",TAX-" is not the end of ",TAXRATE-", nor ",QTY-" of ",BADQTY-" or
  // ",AQTY-", nor ",LOSTQTY-" of ",NLOSTQTY-".
  std::string values[] = {"1", "2", "3", "4"};
  CWTArrivalRec arrival;
  arrival.LoadValues(",TAXRATE-000,", values);
  EXPECT_EQ(arrival.TaxRate, 1);
  EXPECT_EQ(arrival.Tax, 0);
  CManuStoresRec store;
  store.Qty = -1;
  store.LoadValues(",BADQTY-001,AQTY-002,", values);
  EXPECT_EQ(store.Qty, -1);
  EXPECT_EQ(store.BadQty, 2);
  EXPECT_EQ(store.AQty, 3);
  CPurBillsRec bill;
  bill.LoadValues(",NLOSTQTY-000,LOSTQTY-001,NLOSTMONEY-002,LOSTMONEY-003,", values);
  EXPECT_EQ(bill.Qty, 0);
  EXPECT_EQ(bill.NLostQty, 1);
  EXPECT_EQ(bill.LostQty, 2);
  EXPECT_EQ(bill.NLostMoney, 3);
  EXPECT_EQ(bill.LostMoney, 4);
}

TEST(DocumentRecords, WholeNumbersOfABodyStopAtACommaWhereRowsDropIt) {
  // PurMoney keeps its tax rate as a whole number, unlike the other
  // purchase headers; a body token is read from its start, a row value whole.
  CMsgPacket packet;
  packet.socketmsg = std::string(11, '\b') + "17.5" + F + std::string(6, '\b') + "1,000" + F;
  CPurMoneyRec money;
  money.Unpack(packet);
  EXPECT_EQ(money.TaxRate, 17);
  EXPECT_EQ(money.Status, 1);
  std::string row[] = {"17.5", " 1,000 "};
  money.LoadValues(",TAXRATE-000,STATUS-001,", row);
  EXPECT_EQ(money.TaxRate, 17);
  EXPECT_EQ(money.Status, 1000);
  money.TaxRate = 13;
  EXPECT_NE(money.BuildUpdateSql("PurMoney").find("PurMoney.TAXRATE = 13, "), std::string::npos);
}

}  // namespace
