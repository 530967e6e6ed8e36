// The sales billing, collection, forecast, planning, pricing and rebate
// records and the purchase order and arrival records: the worked rows of the
// tables' descriptions, the columns where a table departs from its sister
// tables, and every record saved and loaded through a SQLite set and through
// ODBC sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "records/RecordDb.h"
#include "records/RecordGroups.h"

namespace {

using record_test::F;
using record_test::Ops;

// Lets a row that knows its table only as a string reach code written for a record type: the map
// is keyed by table name, and its entries offer the typed operations behind one common type.
// Callers get a reference to the one shared map and can't change it.
const std::map<std::string, Ops>& AllOps() {
  // A function-local static is built on the first call and lives until the program ends, so
  // references into it stay valid for the whole run. Building it on first use also keeps it
  // independent of the order in which other files' globals are initialized.
  static const std::map<std::string, Ops> kOps = record_test::OpsByTable<SalesPurchaseRecordTypes>();
  return kOps;
}

// A row given by the values of some columns, every other text empty and every
// other number 0, with its statements and, where given, its body ("" if not).
struct WorkedRow {
  // Serves as the key into AllOps() and as the trace text of a failure, so it has to be spelled
  // exactly as the table's name.
  const char* table;
  // Pairs of column name and value, the value written as text even for numbers. The order of the
  // pairs doesn't matter, since the test walks the layout's columns and looks each one up here.
  // The spelling does, case included: SaleQuote lists updatetime in lower case. Name a column once
  // per row, because two entries for it would run together in one field.
  std::vector<std::pair<const char*, const char*>> values;
  std::string insert, update, body;
};

// The statements are compared character by character, so their padding counts. A decimal number
// takes 20 characters with ten decimals: 17 is seven blanks and 17.0000000000, 250.5 is six blanks
// and 250.5000000000. Whole numbers stand bare and an empty text becomes ' '. In a body, by
// contrast, an empty text stays empty, 1500 becomes 1500.00000000 and a zero decimal is a plain 0.
// An UPDATE leaves the key column out of its SET list and names it after WHERE, which is followed
// by two blanks.
const WorkedRow kWorkedRows[] = {
    {"RebateSale",
     {{"RSCode", "RS0001"},
      {"CusCode", "C001"},
      {"CompCode", "001"},
      {"Maker", "Li"},
      {"TaxRateTop", "17"},
      {"RebateRateTop", "2.5"},
      {"Status", "0"},
      {"RSTotal", "250.5"}},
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
     {{"IDKey", "K0001"},
      {"RSCode", "RS0001"},
      {"InvCode", "A100"},
      {"Qty", "10"},
      {"CostUnit", "5"},
      {"CostSum", "50"},
      {"TaxRate", "17"},
      {"TaxSum", "8.5"},
      {"RebateUnit", "0.25"},
      {"RebateSum", "2.5"}},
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
     {{"MFCode", "MF0001"},
      {"CompCode", "001"},
      {"CusCode", "C001"},
      {"TaxRate", "17"},
      {"FeeRate", "3.5"},
      {"FeeTotal", "350"},
      {"Maker", "Li"},
      {"Status", "1"}},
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
     {{"IDKey", "K0001"},
      {"MFCode", "MF0001"},
      {"InvCode", "INV01"},
      {"Qty", "10"},
      {"UnitPrice", "2.5"},
      {"SumPrice", "25"},
      {"Discount", "0"},
      {"UnitFee", "0.35"},
      {"SumFee", "3.5"},
      {"Batch", "3"},
      {"AQty", "0"}},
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
     {{"IDKey", "K1"},
      {"SPCode", "SP1"},
      {"InvCode", "A100"},
      {"Unit", "box"},
      {"Qty", "10"},
      {"Price", "2.5"},
      {"Money1", "25"}},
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
     {{"SQCode", "Q1"}, {"CusCode", "C1"}, {"ExchRate", "1"}, {"Status", "0"}, {"Inside", "1"}, {"updatetime", "U1"}},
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
     {{"IDKey", "K1"}, {"SQCode", "Q1"}, {"InvCode", "I1"}, {"Qty", "2.5"}, {"Price", "4"}, {"updatetime", "U1"}},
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
     {{"ShipInfoCode", "SI1"},
      {"CompCode", "001"},
      {"ShipCode", "S01"},
      {"ShipNum", "2"},
      {"ShipExpense", "35.5"},
      {"Status", "1"}},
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
     {{"POCode", "PO1"}, {"VenCode", "V01"}, {"ExchRate", "1"}, {"TaxRate", "17"}, {"POTotal", "250"}, {"Inside", "1"}},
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
     {{"PACode", "PA1"},
      {"POCode", "PO1"},
      {"VenCode", "V01"},
      {"ExchRate", "1"},
      {"TaxRate", "17"},
      {"Tax", "1"},
      {"PATotal", "250"}},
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
     {{"IDKey", "A1"}, {"PACode", "PA1"}, {"WhCode", "W1"}, {"InvCode", "I1"}, {"RecvQty", "2"}, {"Price", "5"}},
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

// Each row is turned into a message body, handed to its table's operations, and the two statements
// and the body that come back are compared with the expected texts. Going through a body lets one
// loop fill every record class without naming a member of any of them.
TEST(SalesPurchaseRecords, WorkedRowsGiveTheirStatementsAndBodies) {
  for (const WorkedRow& row : kWorkedRows) {
    // The trace lasts for one turn of the loop, so a failure message carries the name of the row's
    // table and not those of earlier rows.
    SCOPED_TRACE(row.table);
    // The map is const, so operator[] isn't available; at() throws for a table name that has no
    // entry, which fails the test instead of going on with an empty one.
    const Ops& ops = AllOps().at(row.table);
    // The row travels as a body: each named column's value at its place.
    CMsgPacket packet;
    // Counts the values that found a column. Without it a misspelt column name would merely leave
    // its field empty, and the failure would show up as a puzzling difference in the statements.
    int named = 0;
    // The body is positional, so the outer loop has to run over the layout's columns and the inner
    // one over the row's values. Swapping them would write the values in the order of the row and
    // shift them into the wrong fields.
    for (const RecordColumn& c : ops.layout().Columns()) {
      for (const auto& [column, value] : row.values) {
        // Wrapping one side in a string_view compares the characters. Two plain const char
        // pointers would be compared by address, and equal names at different addresses would not
        // match.
        if (column == std::string_view(c.column->name)) {
          packet.socketmsg += value;
          ++named;
        }
      }
      // Stands outside the inner loop because every column ends its field, named or not.
      // ShippingInfos names three of its six columns, so the fields are K1, SI1, empty, D1, empty,
      // empty, with six separators in all. Leaving out the separator for an unnamed column would
      // move D1 into the place of VouchType.
      packet.socketmsg += F;
    }
    // Fatal, since comparing statements built from an incomplete row would only bury the real
    // cause. It ends the whole test, so the rows after this one are not checked either. The cast
    // gives both sides the same signedness.
    ASSERT_EQ(named, static_cast<int>(row.values.size())) << "a value names no column";
    // The returned body is not simply the one sent in: SalePlan sends 1500 for Money and expects
    // 1500.00000000 back, and its unnamed Apportion goes in empty and comes back as 0. The
    // comparison therefore covers reading the values as well as writing them out again.
    auto [insert, update, body] = ops.statementsOf(packet);
    // These checks are not fatal, so a row with a wrong INSERT still reports on its UPDATE and
    // body, and the loop goes on to the next table.
    EXPECT_EQ(insert, row.insert);
    EXPECT_EQ(update, row.update);
    // An empty expected text means that the row makes no statement about its body. It does not
    // mean that the body should be empty, which no record could satisfy, as each column adds at
    // least its separator.
    if (!row.body.empty()) {
      EXPECT_EQ(body, row.body);
    }
  }
}

// Where a table departs from what its sister tables suggest: a column's type
// or width, or its spelling.
TEST(SalesPurchaseRecords, ColumnsWhereATableDepartsFromItsSisters) {
  // One expected fact about one column. A table may appear several times, once for each column
  // that is easily assumed to be like another table's: TaxRate is a Double in SalePost and
  // SaleBill but a Long in SaleMoney, and Batch1 and Batch2 of SaleBills differ in type.
  struct Departure {
    const char* table;
    const char* column;
    ColumnType type;
    // The width of a Text column, such as 10 for PurOrder's ExchName against 8 for PurArrival's.
    // The Double, Long and Bool rows expect 0, so a column of these types that gained a width
    // would fail here too.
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
    // Looks the table up in the table descriptions instead of through a record class, so this part
    // needs no record object and no database. The pointer is null for an unknown name and has to
    // be checked before it is used.
    const TableEntry* table = FindTableByName(d.table);
    ASSERT_NE(table, nullptr) << d.table;
    // Finds the column by its exact spelling, case included. That makes the SalePlan row a check
    // of the name as well: it is found as Verifer, and a column renamed to Verifier would stop the
    // test at the assertion below.
    auto column = std::find_if(table->columns.begin(), table->columns.end(),
                               [&](const TableColumn& c) { return c.name == std::string_view(d.column); });
    // Has to be fatal, because the two checks that follow dereference the iterator, and
    // dereferencing end() is undefined.
    ASSERT_NE(column, table->columns.end()) << d.table << "." << d.column;
    // Type and width are checked separately and without stopping, so one run shows both
    // differences of a column and goes on to the remaining rows.
    EXPECT_EQ(column->type, d.type) << d.table << "." << d.column;
    EXPECT_EQ(column->width, d.width) << d.table << "." << d.column;
  }
  // The plan's verifier is found under its own spelling only.
  CSalePlanRec plan;
  // A starting text that differs from the one offered, so that a member left alone can be told
  // from one that was written.
  plan.Verifer = "kept";
  std::string verifier[] = {"V"};
  // The first argument lists column names between commas, each with the index of its value in the
  // array: VERIFIER-000 offers verifier[0]. SalePlan has no column of that name, so the call
  // passes over it and the member keeps its text.
  plan.LoadValues(",VERIFIER-000,", verifier);
  EXPECT_EQ(plan.Verifer, "kept");
  // The same array under the table's own spelling. This second call shows that the first one
  // changed nothing because of the name, and not because the list or the value was malformed.
  plan.LoadValues(",VERIFER-000,", verifier);
  EXPECT_EQ(plan.Verifer, "V");
  // A line's price column is not found under the numbered prices' names.
  CPriceChangesRec line;
  // 7 is neither of the values offered below, so any write to SalePrice would be noticed.
  line.SalePrice = 7;
  std::string values[] = {"1", "2"};
  // SALEPRICE is the beginning of both names listed here, so a lookup that accepted a partial
  // match would overwrite the plain price. Matching whole names, index 000 puts "1" into
  // SalePrice1, index 001 puts "2" into SalePrice5, and SalePrice stays 7.
  line.LoadValues(",SALEPRICE1-000,SALEPRICE5-001,", values);
  EXPECT_EQ(line.SalePrice, 7);
  EXPECT_EQ(line.SalePrice1, 1);
  EXPECT_EQ(line.SalePrice5, 2);
}

// Holds the table descriptions against a list written out by hand, so that a changed code or key
// shows up even where the statements of the worked rows stay the same.
TEST(SalesPurchaseRecords, CodesAndKeysOfTheirTables) {
  struct Keys {
    const char* table;
    // Kept as text because a code may have a leading zero, as 01 for PurArrival, or a letter, as
    // 12F. It can't be derived from a neighbour either: PriceChange has 12I while its line table
    // PriceChanges has 12H.
    const char* code;
    // The name alone doesn't identify a table: SPCode is the key of SalePost, SaleForecast and
    // SalePlan alike, and many line tables share IDKey.
    const char* key;  // every key here is one text column
    // The columns of the second key in their order; an empty list states that the table has none.
    // SaleReceivables, for example, expects SRCode and then InvCode.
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
    // Compares the characters of the two C strings; EXPECT_EQ on const char pointers would compare
    // their addresses.
    EXPECT_STREQ(table->code, k.code) << k.table;
    const auto key = table->PrimaryKey();
    // Fatal, so that key[0] below is read only when there is an element. It also rejects a second
    // key column, which the checks on the first element alone would miss.
    ASSERT_EQ(key.size(), 1u) << k.table;
    EXPECT_STREQ(key[0]->name, k.key) << k.table;
    EXPECT_EQ(key[0]->type, ColumnType::Text) << k.table;
    // Copying the names into strings makes the comparison go by content, not by address, and lets
    // a failure print both lists. Vectors are equal only with the same elements in the same order,
    // so swapping SRCode and InvCode would fail.
    EXPECT_EQ(std::vector<std::string>(table->secondKey.begin(), table->secondKey.end()), k.secondKey) << k.table;
    // Not part of the list above because the expectation is the same for every table in it: none
    // has a short name key. A table that gains one would need a field of its own in Keys.
    EXPECT_TRUE(table->shortNameKey.empty()) << k.table;
  }
}

// Adds nothing to its base but a name, under which the test is reported and can be picked by a
// filter.
class SalesPurchaseRecordDb : public record_test::RecordDaoTest {};

// All the records pass through one fixture object, since the framework creates one per test and
// not one per record. Whatever the fixture holds is therefore shared by the records in turn.
TEST_F(SalesPurchaseRecordDb, EveryRecordIsSavedSoughtAndLoaded) {
  // The lambda has a template parameter and no ordinary one, so the record class is passed
  // explicitly for each call. The capture gives it the fixture, whose helper it calls.
  ForEachRecord<SalesPurchaseRecordTypes>([&]<class Rec>() {
    // Placed inside the lambda so that the trace ends with each record. A failure deep in the
    // shared helper would otherwise not tell which of the tables it belongs to.
    SCOPED_TRACE(Rec::Layout().Table().name);
    // A fatal assertion leaves only the function it stands in, so one inside the helper does not
    // by itself keep the records after it from being tried.
    SaveSeekAndLoad<Rec>();
  });
}

// A named fixture like the one above, but its base takes a parameter, the data source, so its
// tests are written with TEST_P and run once for each source given at the end.
class SalesPurchaseRecordOdbc : public record_test::RecordOdbcTest {};

// One run covers the whole list of records on a single source, so a failure on PostgreSQL is
// reported apart from the SQLite run.
TEST_P(SalesPurchaseRecordOdbc, EveryRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachRecord<SalesPurchaseRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    // The helper is given only the record class here; the source to use comes from the fixture's
    // parameter, which is why the body is the same for both databases.
    InsertAndUpdate<Rec>();
  });
}

// Without this the TEST_P above would have no parameters to run with. It creates two runs, one per
// source, and SourceName supplies the ending of each run's name, which has to be unique and made
// of letters, digits and underscores. Another database would be added to the list of values here.
INSTANTIATE_TEST_SUITE_P(Sources, SalesPurchaseRecordOdbc,
                         testing::Values(record_test::Source::Sqlite, record_test::Source::Postgres),
                         record_test::SourceName);

}  // namespace
