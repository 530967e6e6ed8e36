// The record classes of the base data (items, partners, organisation, codes,
// item attributes) and of the sales orders and dispatches: one filled record
// per table (record_test::Fill) with its body and statements written out in
// full, its round trips, its widths, and its saves into real databases: a
// SQLite file over DAO and the SQLite ODBC driver, and the statements of the
// ODBC saves on SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "db/RecordIo.h"
#include "msg/TextHelpers.h"
#include "records/RecordDb.h"
#include "records/RecordGroups.h"

namespace {

using record_test::BodyOf;
using record_test::F;
using record_test::FilledRecord;
using record_test::TableOf;
using record_test::Unpacked;

using FilledCase = record_test::RecordCase;

const FilledCase kFilledCases[] = {
    {"BusType",
         "K0\bK1\b\b\b",
         "INSERT INTO BusType VALUES ( 'K0', 'K1', ' ', ' ' )",
         "UPDATE BusType SET BusType.BUSNAME = ' ', BusType.UPDATETIME = ' '"
         " WHERE  BusType.BUSTYPE = 'K0' and BusType.COMPCODE = 'K1'"},
    {"Company",
         "K0\bx'1\b0\b-28\bx'4\b\b\bx'7\b\b\b",
         "INSERT INTO Company VALUES ( 'K0', 'x''1', 0, -28, 'x''4', ' ', ' ', 'x''7', ' ', ' ' )",
         "UPDATE Company SET Company.COMPNAME = 'x''1', Company.ENDFLAG = 0, Company.GRADE = -28, "
         "Company.PERSONCODE = 'x''4', Company.PROP = ' ', Company.PHONE = ' ', Company.ADDRESS = 'x''7', "
         "Company.MEMO = ' ', Company.UPDATETIME = ' '"
         " WHERE  Company.COMPCODE = 'K0'"},
    {"Customer",
         "K0\bK1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\bx'22\b-29.25000000\b\b"
         "-31.75000000\b\b\bx'28\b\b\bx'31\b\b-41.75000000\bx'34\b-44.25000000\b\b-46.75000000\b\b\bx'40\b"
         "-294\b\bx'43\b\b\b",
         "INSERT INTO Customer VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ', "
         "' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', 'x''22',       -29.2500000000, ' ', "
         "      -31.7500000000, ' ', ' ', 'x''28', ' ', ' ', 'x''31', ' ',       -41.7500000000, 'x''34', "
         "      -44.2500000000, ' ',       -46.7500000000, ' ', ' ', 'x''40', -294, ' ', 'x''43', ' ', ' ' )",
         "UPDATE Customer SET Customer.CUSNAME = ' ', Customer.CUSSHORT = ' ', Customer.CCCODE = 'x''4', "
         "Customer.DISTCODE = ' ', Customer.TRADECODE = ' ', Customer.ADDRESS = 'x''7', "
         "Customer.POSTCODE = ' ', Customer.REGCODE = ' ', Customer.BANK = 'x''10', Customer.ACCOUNT = ' ', "
         "Customer.DEVDATE = ' ', Customer.LEGELPERSON = 'x''13', Customer.CUSPASSWORD = ' ', "
         "Customer.EMAIL = ' ', Customer.WEB = 'x''16', Customer.CONTACTPERSON = ' ', Customer.PHONE = ' ', "
         "Customer.FAX = 'x''19', Customer.BP = ' ', Customer.BUSPERSON = ' ', Customer.CELLPHONE = 'x''22', "
         "Customer.DISRATE =       -29.2500000000, Customer.CREGRADE = ' ', "
         "Customer.CRELINE =       -31.7500000000, Customer.CREDATE = ' ', Customer.PAYCODE = ' ', "
         "Customer.OUTADDRESS = 'x''28', Customer.OUTTYPE = ' ', Customer.HEADCODE = ' ', "
         "Customer.WHCODE = 'x''31', Customer.DEPCODE = ' ', Customer.ARMONEY =       -41.7500000000, "
         "Customer.LASTDATE = 'x''34', Customer.LASTMONEY =       -44.2500000000, Customer.LRDATE = ' ', "
         "Customer.LRMONEY =       -46.7500000000, Customer.PRODUCTS = ' ', Customer.STARTDATE = ' ', "
         "Customer.ENDDATE = 'x''40', Customer.FREQUENCY = -294, Customer.MAKER = ' ', "
         "Customer.CHANGER = 'x''43', Customer.MEMO = ' ', Customer.UPDATETIME = ' '"
         " WHERE  Customer.CUSCODE = 'K0' and Customer.COMPCODE = 'K1'"},
    {"CustomerClass",
         "K0\bK1\b\b-28\b0\b\b\b",
         "INSERT INTO CustomerClass VALUES ( 'K0', 'K1', ' ', -28, 0, ' ', ' ' )",
         "UPDATE CustomerClass SET CustomerClass.CCNAME = ' ', CustomerClass.GRADE = -28, "
         "CustomerClass.ENDFLAG = 0, CustomerClass.MEMO = ' ', CustomerClass.UPDATETIME = ' '"
         " WHERE  CustomerClass.CCCODE = 'K0' and CustomerClass.COMPCODE = 'K1'"},
    {"DefineColor",
         "K0\bK1\bK2\b\b",
         "INSERT INTO DefineColor VALUES ( 'K0', 'K1', 'K2', ' ' )",
         "UPDATE DefineColor SET DefineColor.UPDATETIME = ' '"
         " WHERE  DefineColor.INVCODE = 'K0' and DefineColor.COMPCODE = 'K1' and DefineColor.COLOR = 'K2'"},
    {"DefineSize",
         "K0\bK1\bK2\b\b",
         "INSERT INTO DefineSize VALUES ( 'K0', 'K1', 'K2', ' ' )",
         "UPDATE DefineSize SET DefineSize.UPDATETIME = ' '"
         " WHERE  DefineSize.INVCODE = 'K0' and DefineSize.COMPCODE = 'K1' and DefineSize.SIZES = 'K2'"},
    {"DefineStrength",
         "K0\bK1\bK2\b\b",
         "INSERT INTO DefineStrength VALUES ( 'K0', 'K1', 'K2', ' ' )",
         "UPDATE DefineStrength SET DefineStrength.UPDATETIME = ' '"
         " WHERE  DefineStrength.INVCODE = 'K0' and "
         "DefineStrength.COMPCODE = 'K1' and "
         "DefineStrength.STRENGTH = 'K2'"},
    {"Department",
         "K0\bK1\b\b1\b-35\b\b\bx'7\b\b\bx'10\b",
         "INSERT INTO Department VALUES ( 'K0', 'K1', ' ', 1, -35, ' ', ' ', 'x''7', ' ', ' ', 'x''10' )",
         "UPDATE Department SET Department.DEPNAME = ' ', Department.ENDFLAG = 1, Department.GRADE = -35, "
         "Department.PERSONCODE = ' ', Department.PROP = ' ', Department.PHONE = 'x''7', "
         "Department.ADDRESS = ' ', Department.MEMO = ' ', Department.UPDATETIME = 'x''10'"
         " WHERE  Department.DEPCODE = 'K0' and Department.COMPCODE = 'K1'"},
    {"DistrictCode",
         "K0\bK1\b\b\bx'4\b-42\b0\bx'7\b\b",
         "INSERT INTO DistrictCode VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', -42, 0, 'x''7', ' ' )",
         "UPDATE DistrictCode SET DistrictCode.DISTNAME = ' ', DistrictCode.POSTCODE = ' ', "
         "DistrictCode.PHONECODE = 'x''4', DistrictCode.GRADE = -42, DistrictCode.ENDFLAG = 0, "
         "DistrictCode.MEMO = 'x''7', DistrictCode.UPDATETIME = ' '"
         " WHERE  DistrictCode.DISTCODE = 'K0' and DistrictCode.COMPCODE = 'K1'"},
    {"Exchange",
         "K0\bK1\b\b\bx'4\b-6.75000000\b\b",
         "INSERT INTO Exchange VALUES ( 'K0', 'K1', ' ', ' ', 'x''4',        -6.7500000000, ' ' )",
         "UPDATE Exchange SET Exchange.FNAME = ' ', Exchange.LCURRENCY = ' ', Exchange.LNAME = 'x''4', "
         "Exchange.EXCHANGE =        -6.7500000000, Exchange.UPDATETIME = ' '"
         " WHERE  Exchange.FCURRENCY = 'K0' and Exchange.COMPCODE = 'K1'"},
    {"Expense",
         "K0\bK1\b\b\bx'4\b",
         "INSERT INTO Expense VALUES ( 'K0', 'K1', ' ', ' ', 'x''4' )",
         "UPDATE Expense SET Expense.EXPNAME = ' ', Expense.MEMO = ' ', Expense.UPDATETIME = 'x''4'"
         " WHERE  Expense.EXPCODE = 'K0' and Expense.COMPCODE = 'K1'"},
    {"GenericDefine",
         "K0\bK1\bK2\b\bx'4\b\b\bx'7\b",
         "INSERT INTO GenericDefine VALUES ( 'K0', 'K1', 'K2', ' ', 'x''4', ' ', ' ', 'x''7' )",
         "UPDATE GenericDefine SET GenericDefine.DEFINENAME = ' ', GenericDefine.TEXT1 = 'x''4', "
         "GenericDefine.TEXT2 = ' ', GenericDefine.TEXT3 = ' ', GenericDefine.UPDATETIME = 'x''7'"
         " WHERE  GenericDefine.DEFINECODE = 'K0' and "
         "GenericDefine.DEFINETYPE = 'K1' and "
         "GenericDefine.COMPCODE = 'K2'"},
    {"Inventory",
         "K0\bK1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b-14.25000000\b0\b-16.75000000\b18.00000000\b-19.25000000\bx'16\b"
         "1\b0\b1\b0\b1\b0\b1\b-175\b-182\b\b\b",
         "INSERT INTO Inventory VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
         "      -14.2500000000,         0.0000000000,       -16.7500000000,        18.0000000000, "
         "      -19.2500000000, 'x''16', 1, 0, 1, 0, 1, 0, 1, -175, -182, ' ', ' ' )",
         "UPDATE Inventory SET Inventory.INVNAME = ' ', Inventory.INVCCODE = ' ', "
         "Inventory.INVCUSCODE = 'x''4', Inventory.INVVENCODE = ' ', Inventory.LABEL = ' ', "
         "Inventory.MODEL = 'x''7', Inventory.MUNIT = ' ', Inventory.AUNIT = ' ', Inventory.BUNIT = 'x''10', "
         "Inventory.MQTY =       -14.2500000000, Inventory.AQTY =         0.0000000000, "
         "Inventory.BQTY =       -16.7500000000, Inventory.WEIGHT =        18.0000000000, "
         "Inventory.VOLUME =       -19.2500000000, Inventory.REPLACEITEM = 'x''16', Inventory.SALE = 1, "
         "Inventory.PURCHASE = 0, Inventory.SELF = 1, Inventory.COMSUME = 0, Inventory.PRODUCING = 1, "
         "Inventory.SERVICE = 0, Inventory.ACCESSARY = 1, Inventory.LEVELNUM = -175, Inventory.STATUS = -182, "
         "Inventory.MEMO = ' ', Inventory.UPDATETIME = ' '"
         " WHERE  Inventory.INVCODE = 'K0' and Inventory.COMPCODE = 'K1'"},
    {"InventoryClass",
         "K0\bK1\b\b-28\b0\b\b8.00000000\bx'7\b0\b\bx'10\b",
         "INSERT INTO InventoryClass VALUES ( 'K0', 'K1', ' ', -28, 0, ' ',         8.0000000000, 'x''7', "
         "        0.0000000000, ' ', 'x''10' )",
         "UPDATE InventoryClass SET InventoryClass.INVCNAME = ' ', InventoryClass.GRADE = -28, "
         "InventoryClass.ENDFLAG = 0, InventoryClass.MEMO = ' ', "
         "InventoryClass.SALECHANGERATE =         8.0000000000, InventoryClass.SALECHANGEFLAG = 'x''7', "
         "InventoryClass.PURCHANGERATE =         0.0000000000, InventoryClass.PURCHANGEFLAG = ' ', "
         "InventoryClass.UPDATETIME = 'x''10'"
         " WHERE  InventoryClass.INVCCODE = 'K0' and InventoryClass.COMPCODE = 'K1'"},
    {"InventoryCustomer",
         "K0\bK1\b\b-28\b0\b\b\b",
         "INSERT INTO InventoryCustomer VALUES ( 'K0', 'K1', ' ', -28, 0, ' ', ' ' )",
         "UPDATE InventoryCustomer SET InventoryCustomer.INVCUSNAME = ' ', InventoryCustomer.GRADE = -28, "
         "InventoryCustomer.ENDFLAG = 0, InventoryCustomer.MEMO = ' ', InventoryCustomer.UPDATETIME = ' '"
         " WHERE  InventoryCustomer.INVCUSCODE = 'K0' and InventoryCustomer.COMPCODE = 'K1'"},
    {"InventoryProp",
         "K0\bK1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b\b\bx'13\b\b\b0\b"
         "-21.75000000\b23.00000000\b-24.25000000\b0\b-26.75000000\b28.00000000\b-29.25000000\b0\b"
         "-31.75000000\b33.00000000\b-34.25000000\b0\b-36.75000000\b38.00000000\b-39.25000000\b0\b"
         "-41.75000000\b43.00000000\b-44.25000000\b0\b-46.75000000\b48.00000000\b-49.25000000\b0\b"
         "-51.75000000\b53.00000000\b-54.25000000\b0\b-56.75000000\b58.00000000\b\b\bx'49\b-357\b1\b0\b1\b0\b"
         "1\b0\b\b73.00000000\b\b\b1\b\b\bx'64\b",
         "INSERT INTO InventoryProp VALUES ( 'K0', 'K1', ' ', ' ',         0.0000000000,        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, "
         "       13.0000000000, ' ', ' ', 'x''13', ' ', ' ',         0.0000000000,       -21.7500000000, "
         "       23.0000000000,       -24.2500000000,         0.0000000000,       -26.7500000000, "
         "       28.0000000000,       -29.2500000000,         0.0000000000,       -31.7500000000, "
         "       33.0000000000,       -34.2500000000,         0.0000000000,       -36.7500000000, "
         "       38.0000000000,       -39.2500000000,         0.0000000000,       -41.7500000000, "
         "       43.0000000000,       -44.2500000000,         0.0000000000,       -46.7500000000, "
         "       48.0000000000,       -49.2500000000,         0.0000000000,       -51.7500000000, "
         "       53.0000000000,       -54.2500000000,         0.0000000000,       -56.7500000000, "
         "       58.0000000000, ' ', ' ', 'x''49', -357, 1, 0, 1, 0, 1, 0, ' ',        73.0000000000, ' ', ' ', "
         "1, ' ', ' ', 'x''64' )",
         "UPDATE InventoryProp SET InventoryProp.VENCODE = ' ', InventoryProp.PRODUCERCODE = ' ', "
         "InventoryProp.EXCHRATE =         0.0000000000, InventoryProp.TAXRATE =        -6.7500000000, "
         "InventoryProp.SALEPRICE1 =         8.0000000000, InventoryProp.SALEPRICE2 =        -9.2500000000, "
         "InventoryProp.SALEPRICE3 =         0.0000000000, InventoryProp.SALEPRICE4 =       -11.7500000000, "
         "InventoryProp.SALEPRICE5 =        13.0000000000, InventoryProp.SALEPMEMO1 = ' ', "
         "InventoryProp.SALEPMEMO2 = ' ', InventoryProp.SALEPMEMO3 = 'x''13', InventoryProp.SALEPMEMO4 = ' ', "
         "InventoryProp.SALEPMEMO5 = ' ', InventoryProp.QTY =         0.0000000000, "
         "InventoryProp.SALEPRICE =       -21.7500000000, InventoryProp.REFCOST =        23.0000000000, "
         "InventoryProp.REFPRICE =       -24.2500000000, InventoryProp.LEASTPRICE =         0.0000000000, "
         "InventoryProp.MOSTPRICE =       -26.7500000000, InventoryProp.NEWCOST =        28.0000000000, "
         "InventoryProp.STANDCOST =       -29.2500000000, InventoryProp.LMATERIALCOST =         0.0000000000, "
         "InventoryProp.LLABORCOST =       -31.7500000000, InventoryProp.LMAKINGCOST =        33.0000000000, "
         "InventoryProp.LOVERHEADCOST =       -34.2500000000, "
         "InventoryProp.CMATERIALCOST =         0.0000000000, InventoryProp.CLABORCOST =       -36.7500000000, "
         "InventoryProp.CMAKINGCOST =        38.0000000000, InventoryProp.COVERHEADCOST =       -39.2500000000, "
         "InventoryProp.ADVANCE =         0.0000000000, InventoryProp.BATCHQTY =       -41.7500000000, "
         "InventoryProp.OVERSTOCK =        43.0000000000, InventoryProp.SAFESUM =       -44.2500000000, "
         "InventoryProp.TOPSUM =         0.0000000000, InventoryProp.LOWSUM =       -46.7500000000, "
         "InventoryProp.COLORSAFESUM =        48.0000000000, InventoryProp.COLORTOPSUM =       -49.2500000000, "
         "InventoryProp.COLORLOWSUM =         0.0000000000, InventoryProp.SIZESAFESUM =       -51.7500000000, "
         "InventoryProp.SIZETOPSUM =        53.0000000000, InventoryProp.SIZELOWSUM =       -54.2500000000, "
         "InventoryProp.STRENGTHSAFESUM =         0.0000000000, "
         "InventoryProp.STRENGTHTOPSUM =       -56.7500000000, "
         "InventoryProp.STRENGTHLOWSUM =        58.0000000000, InventoryProp.ABC = ' ', "
         "InventoryProp.STARTDATE = ' ', InventoryProp.ENDDATE = 'x''49', InventoryProp.STATUS = -357, "
         "InventoryProp.QUALITYFLAG = 1, InventoryProp.BATCHFLAG = 0, InventoryProp.OVERSTOCKFLAG = 1, "
         "InventoryProp.COLORFLAG = 0, InventoryProp.STRENGTHFLAG = 1, InventoryProp.SIZEFLAG = 0, "
         "InventoryProp.EARNTYPE = ' ', InventoryProp.EARNRATE =        73.0000000000, "
         "InventoryProp.BATCH = ' ', InventoryProp.PROCESSCODE = ' ', InventoryProp.POSITIONFLAG = 1, "
         "InventoryProp.POSITION = ' ', InventoryProp.WHCODE = ' ', InventoryProp.UPDATETIME = 'x''64'"
         " WHERE  InventoryProp.INVCODE = 'K0' and InventoryProp.COMPCODE = 'K1'"},
    {"InventoryUnit",
         "K0\bK1\bK2\b-4.25000000\bx'4\b\b",
         "INSERT INTO InventoryUnit VALUES ( 'K0', 'K1', 'K2',        -4.2500000000, 'x''4', ' ' )",
         "UPDATE InventoryUnit SET InventoryUnit.QTY =        -4.2500000000, InventoryUnit.MEMO = 'x''4', "
         "InventoryUnit.UPDATETIME = ' '"
         " WHERE  InventoryUnit.INVCODE = 'K0' and "
         "InventoryUnit.COMPCODE = 'K1' and "
         "InventoryUnit.UNIT = 'K2'"},
    {"InventoryVendor",
         "K0\bK1\b\b-28\b0\b\b\b",
         "INSERT INTO InventoryVendor VALUES ( 'K0', 'K1', ' ', -28, 0, ' ', ' ' )",
         "UPDATE InventoryVendor SET InventoryVendor.INVVENNAME = ' ', InventoryVendor.GRADE = -28, "
         "InventoryVendor.ENDFLAG = 0, InventoryVendor.MEMO = ' ', InventoryVendor.UPDATETIME = ' '"
         " WHERE  InventoryVendor.INVVENCODE = 'K0' and InventoryVendor.COMPCODE = 'K1'"},
    {"ManuType",
         "K0\bx'1\b\b1\bx'4\b",
         "INSERT INTO ManuType VALUES ( 'K0', 'x''1', ' ', 1, 'x''4' )",
         "UPDATE ManuType SET ManuType.MANUNAME = 'x''1', ManuType.COMPCODE = ' ', ManuType.DEFLT = 1, "
         "ManuType.UPDATETIME = 'x''4'"
         " WHERE  ManuType.MANUTYPE = 'K0'"},
    {"PayCondition",
         "K0\bK1\b\b-28\b-35\b-42\b-49\b-56\b-63\b-70\b-77\b-84\b\b",
         "INSERT INTO PayCondition VALUES ( 'K0', 'K1', ' ', -28, -35, -42, -49, -56, -63, -70, -77, -84, "
         "' ' )",
         "UPDATE PayCondition SET PayCondition.PAYNAME = ' ', PayCondition.CREDAYS = -28, "
         "PayCondition.FADAYS1 = -35, PayCondition.FARATE1 = -42, PayCondition.FADAYS2 = -49, "
         "PayCondition.FARATE2 = -56, PayCondition.FADAYS3 = -63, PayCondition.FARATE3 = -70, "
         "PayCondition.FADAYS4 = -77, PayCondition.FARATE4 = -84, PayCondition.UPDATETIME = ' '"
         " WHERE  PayCondition.PAYCODE = 'K0' and PayCondition.COMPCODE = 'K1'"},
    {"Person",
         "K0\bK1\b\b\bx'4\b\b\b",
         "INSERT INTO Person VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', ' ', ' ' )",
         "UPDATE Person SET Person.PERSONNAME = ' ', Person.DEPCODE = ' ', Person.PROP = 'x''4', "
         "Person.MEMO = ' ', Person.UPDATETIME = ' '"
         " WHERE  Person.PERSONCODE = 'K0' and Person.COMPCODE = 'K1'"},
    {"Producer",
         "K0\bK1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\b28.00000000\b\b0\bx'25\b\b\b"
         "x'28\b\b\bx'31\b0\b\b43.00000000\b\b0\bx'37\b\b-280\b0\b\b\bx'43\b\b\b",
         "INSERT INTO Producer VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ', "
         "' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ',        28.0000000000, ' ', "
         "        0.0000000000, 'x''25', ' ', ' ', 'x''28', ' ', ' ', 'x''31',         0.0000000000, ' ', "
         "       43.0000000000, ' ',         0.0000000000, 'x''37', ' ', -280, 0, ' ', ' ', 'x''43', ' ', "
         "' ' )",
         "UPDATE Producer SET Producer.PRODUCERNAME = ' ', Producer.PRODUCERSHORT = ' ', "
         "Producer.PCCODE = 'x''4', Producer.DISTCODE = ' ', Producer.TRADECODE = ' ', "
         "Producer.ADDRESS = 'x''7', Producer.POSTCODE = ' ', Producer.REGCODE = ' ', Producer.BANK = 'x''10', "
         "Producer.ACCOUNT = ' ', Producer.DEVDATE = ' ', Producer.LEGELPERSON = 'x''13', "
         "Producer.CONTACTPERSON = ' ', Producer.PHONE = ' ', Producer.FAX = 'x''16', Producer.EMAIL = ' ', "
         "Producer.WEB = ' ', Producer.BP = 'x''19', Producer.BUSPERSON = ' ', Producer.CELLPHONE = ' ', "
         "Producer.DISRATE =        28.0000000000, Producer.CREGRADE = ' ', "
         "Producer.CRELINE =         0.0000000000, Producer.CREDATE = 'x''25', Producer.PAYCODE = ' ', "
         "Producer.INADDRESS = ' ', Producer.INTYPE = 'x''28', Producer.HEADCODE = ' ', Producer.WHCODE = ' ', "
         "Producer.DEPCODE = 'x''31', Producer.APMONEY =         0.0000000000, Producer.LASTDATE = ' ', "
         "Producer.LASTMONEY =        43.0000000000, Producer.LRDATE = ' ', "
         "Producer.LRMONEY =         0.0000000000, Producer.STARTDATE = 'x''37', Producer.ENDDATE = ' ', "
         "Producer.FREQUENCY = -280, Producer.TAX = 0, Producer.PRODUCTS = ' ', Producer.MAKER = ' ', "
         "Producer.CHANGER = 'x''43', Producer.MEMO = ' ', Producer.UPDATETIME = ' '"
         " WHERE  Producer.PRODUCERCODE = 'K0' and Producer.COMPCODE = 'K1'"},
    {"ProducerClass",
         "K0\bK1\b\b-28\b0\b\b\b",
         "INSERT INTO ProducerClass VALUES ( 'K0', 'K1', ' ', -28, 0, ' ', ' ' )",
         "UPDATE ProducerClass SET ProducerClass.PCNAME = ' ', ProducerClass.GRADE = -28, "
         "ProducerClass.ENDFLAG = 0, ProducerClass.MEMO = ' ', ProducerClass.UPDATETIME = ' '"
         " WHERE  ProducerClass.PCCODE = 'K0' and ProducerClass.COMPCODE = 'K1'"},
    {"PurType",
         "K0\bK1\b\b\b0\b\b",
         "INSERT INTO PurType VALUES ( 'K0', 'K1', ' ', ' ', 0, ' ' )",
         "UPDATE PurType SET PurType.PURNAME = ' ', PurType.RDCODE = ' ', PurType.DEFLT = 0, "
         "PurType.UPDATETIME = ' '"
         " WHERE  PurType.PURTYPE = 'K0' and PurType.COMPCODE = 'K1'"},
    {"SaleDispatch",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\b-24.25000000\b0\b\bx'22\b-168\b\b"
         "-31.75000000\b0\b1\bx'28\b\b\bx'31\b\b\b-245\b1\b\b-46.75000000\b\b\bx'40\b\b",
         "INSERT INTO SaleDispatch VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
         "'x''10', ' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ',       -24.2500000000,         0.0000000000, "
         "' ', 'x''22', -168, ' ',       -31.7500000000, 0, 1, 'x''28', ' ', ' ', 'x''31', ' ', ' ', -245, 1, "
         "' ',       -46.7500000000, ' ', ' ', 'x''40', ' ' )",
         "UPDATE SaleDispatch SET SaleDispatch.VOUCHTYPE = 'x''1', SaleDispatch.BUSTYPE = ' ', "
         "SaleDispatch.SALETYPE = ' ', SaleDispatch.EXTCODE = 'x''4', SaleDispatch.RDRCODE = ' ', "
         "SaleDispatch.SOCODE = ' ', SaleDispatch.SBCODE = 'x''7', SaleDispatch.SRCODE = ' ', "
         "SaleDispatch.SMCODE = ' ', SaleDispatch.PAYCODE = 'x''10', SaleDispatch.CUSCODE = ' ', "
         "SaleDispatch.ADDRESS = ' ', SaleDispatch.PHONE = 'x''13', SaleDispatch.CELLPHONE = ' ', "
         "SaleDispatch.COMPCODE = ' ', SaleDispatch.DEPCODE = 'x''16', SaleDispatch.PERSONCODE = ' ', "
         "SaleDispatch.EXCHNAME = ' ', SaleDispatch.EXCHRATE =       -24.2500000000, "
         "SaleDispatch.TAXRATE =         0.0000000000, SaleDispatch.SHIPCODE = ' ', "
         "SaleDispatch.SHIPDATE = 'x''22', SaleDispatch.SHIPNUM = -168, SaleDispatch.SHIPADDRESS = ' ', "
         "SaleDispatch.SHIPEXPENSE =       -31.7500000000, SaleDispatch.RETFLAG = 0, "
         "SaleDispatch.CANRETURN = 1, SaleDispatch.MEMO = 'x''28', SaleDispatch.ENTERDATE = ' ', "
         "SaleDispatch.CHANGEDATE = ' ', SaleDispatch.MAKER = 'x''31', SaleDispatch.VERIFIER = ' ', "
         "SaleDispatch.CHANGER = ' ', SaleDispatch.STATUS = -245, SaleDispatch.INSIDE = 1, "
         "SaleDispatch.DOCCODE = ' ', SaleDispatch.SDTOTAL =       -46.7500000000, "
         "SaleDispatch.REFERFLAG = ' ', SaleDispatch.DEFINEA = ' ', SaleDispatch.DEFINEB = 'x''40', "
         "SaleDispatch.UPDATETIME = ' '"
         " WHERE  SaleDispatch.SDCODE = 'K0'"},
    {"SaleDispatchs",
         "K0\bx'1\b\b\bx'4\b-6.75000000\b8.00000000\bx'7\b0\b-11.75000000\b13.00000000\b-14.25000000\b0\b"
         "-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b0\b"
         "-26.75000000\bx'22\b\b\b-31.75000000\b33.00000000\b-34.25000000\b0\b\b\bx'31\b\b-41.75000000\bx'34\b"
         "\b0\bx'37\b\b\bx'40\b",
         "INSERT INTO SaleDispatchs VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4',        -6.7500000000, "
         "        8.0000000000, 'x''7',         0.0000000000,       -11.7500000000,        13.0000000000, "
         "      -14.2500000000,         0.0000000000,       -16.7500000000,        18.0000000000, "
         "      -19.2500000000,         0.0000000000,       -21.7500000000,        23.0000000000, "
         "      -24.2500000000,         0.0000000000,       -26.7500000000, 'x''22', ' ', ' ', "
         "      -31.7500000000,        33.0000000000,       -34.2500000000,         0.0000000000, ' ', ' ', "
         "'x''31', ' ',       -41.7500000000, 'x''34', ' ', 0, 'x''37', ' ', ' ', 'x''40' )",
         "UPDATE SaleDispatchs SET SaleDispatchs.SDCODE = 'x''1', SaleDispatchs.WHCODE = ' ', "
         "SaleDispatchs.INVCODE = ' ', SaleDispatchs.EXTINVCODE = 'x''4', "
         "SaleDispatchs.QUOTEDPRICE =        -6.7500000000, SaleDispatchs.QTY =         8.0000000000, "
         "SaleDispatchs.RIKEY = 'x''7', SaleDispatchs.BADQTY =         0.0000000000, "
         "SaleDispatchs.LOSTQTY =       -11.7500000000, SaleDispatchs.ORIGUNITPRICE =        13.0000000000, "
         "SaleDispatchs.ORIGTAXUNITPRICE =       -14.2500000000, "
         "SaleDispatchs.ORIGMONEY =         0.0000000000, SaleDispatchs.ORIGTAX =       -16.7500000000, "
         "SaleDispatchs.ORIGSUM =        18.0000000000, SaleDispatchs.ORIGDISCOUNT =       -19.2500000000, "
         "SaleDispatchs.NATUNITPRICE =         0.0000000000, "
         "SaleDispatchs.NATTAXUNITPRICE =       -21.7500000000, SaleDispatchs.NATMONEY =        23.0000000000, "
         "SaleDispatchs.NATTAX =       -24.2500000000, SaleDispatchs.NATSUM =         0.0000000000, "
         "SaleDispatchs.NATDISCOUNT =       -26.7500000000, SaleDispatchs.BATCH1 = 'x''22', "
         "SaleDispatchs.BATCH2 = ' ', SaleDispatchs.MEMO1 = ' ', "
         "SaleDispatchs.SALEPRICE =       -31.7500000000, SaleDispatchs.REFCOST =        33.0000000000, "
         "SaleDispatchs.REFPRICE =       -34.2500000000, SaleDispatchs.LEASTPRICE =         0.0000000000, "
         "SaleDispatchs.COLOR = ' ', SaleDispatchs.STRENGTH = ' ', SaleDispatchs.SIZES = 'x''31', "
         "SaleDispatchs.AUNIT = ' ', SaleDispatchs.AQTY =       -41.7500000000, "
         "SaleDispatchs.POSITION = 'x''34', SaleDispatchs.VALIDDATE = ' ', SaleDispatchs.GIFTFLAG = 0, "
         "SaleDispatchs.PRODUCERCODE = 'x''37', SaleDispatchs.FREEA = ' ', SaleDispatchs.FREEB = ' ', "
         "SaleDispatchs.UPDATETIME = 'x''40'"
         " WHERE  SaleDispatchs.IDKEY = 'K0'"},
    {"SaleOrder",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b18.00000000\b\bx'16\b-21.75000000\b23.00000000\b"
         "-24.25000000\b\b\bx'22\b\b\bx'25\b\b-196\b0\b1\b\b-39.25000000\b\b\bx'34\b\b\bx'37\b",
         "INSERT INTO SaleOrder VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
         "' ', ' ', 'x''13',        18.0000000000, ' ', 'x''16',       -21.7500000000,        23.0000000000, "
         "      -24.2500000000, ' ', ' ', 'x''22', ' ', ' ', 'x''25', ' ', -196, 0, 1, ' ', "
         "      -39.2500000000, ' ', ' ', 'x''34', ' ', ' ', 'x''37' )",
         "UPDATE SaleOrder SET SaleOrder.SALETYPE = 'x''1', SaleOrder.BUSTYPE = ' ', SaleOrder.EXTCODE = ' ', "
         "SaleOrder.CONTACTPERSON = 'x''4', SaleOrder.CUSCODE = ' ', SaleOrder.ADDRESS = ' ', "
         "SaleOrder.PHONE = 'x''7', SaleOrder.CELLPHONE = ' ', SaleOrder.COMPCODE = ' ', "
         "SaleOrder.DEPCODE = 'x''10', SaleOrder.PERSONCODE = ' ', SaleOrder.SHIPCODE = ' ', "
         "SaleOrder.SHIPADDRESS = 'x''13', SaleOrder.SHIPCOST =        18.0000000000, SaleOrder.PAYCODE = ' ', "
         "SaleOrder.EXCHNAME = 'x''16', SaleOrder.EXCHRATE =       -21.7500000000, "
         "SaleOrder.TAXRATE =        23.0000000000, SaleOrder.DEPOSIT =       -24.2500000000, "
         "SaleOrder.MEMO = ' ', SaleOrder.ENTERDATE = ' ', SaleOrder.CHANGEDATE = 'x''22', "
         "SaleOrder.PREDATE = ' ', SaleOrder.MAKER = ' ', SaleOrder.VERIFIER = 'x''25', "
         "SaleOrder.CHANGER = ' ', SaleOrder.STATUS = -196, SaleOrder.INSIDE = 0, SaleOrder.CANRETURN = 1, "
         "SaleOrder.DOCCODE = ' ', SaleOrder.SOTOTAL =       -39.2500000000, SaleOrder.CUSNOTES = ' ', "
         "SaleOrder.COMPNOTES = ' ', SaleOrder.REFERFLAG = 'x''34', SaleOrder.DEFINEA = ' ', "
         "SaleOrder.DEFINEB = ' ', SaleOrder.UPDATETIME = 'x''37'"
         " WHERE  SaleOrder.SOCODE = 'K0'"},
    {"SaleOrders",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b-14.25000000\b"
         "0\b-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b23.00000000\b-24.25000000\b0\b"
         "-26.75000000\b28.00000000\b\b\bx'25\b\b\b0\b1\b\bx'31\b\b\b",
         "INSERT INTO SaleOrders VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, "
         "       13.0000000000,       -14.2500000000,         0.0000000000,       -16.7500000000, "
         "       18.0000000000,       -19.2500000000,         0.0000000000,       -21.7500000000, "
         "       23.0000000000,       -24.2500000000,         0.0000000000,       -26.7500000000, "
         "       28.0000000000, ' ', ' ', 'x''25', ' ', ' ',         0.0000000000, 1, ' ', 'x''31', ' ', ' ' )",
         "UPDATE SaleOrders SET SaleOrders.SOCODE = 'x''1', SaleOrders.INVCODE = ' ', "
         "SaleOrders.EXTINVCODE = ' ', SaleOrders.QUOTEDPRICE =         0.0000000000, "
         "SaleOrders.QTY =        -6.7500000000, SaleOrders.ORIGUNITPRICE =         8.0000000000, "
         "SaleOrders.ORIGTAXUNITPRICE =        -9.2500000000, SaleOrders.ORIGMONEY =         0.0000000000, "
         "SaleOrders.ORIGTAX =       -11.7500000000, SaleOrders.ORIGSUM =        13.0000000000, "
         "SaleOrders.ORIGDISCOUNT =       -14.2500000000, SaleOrders.NATUNITPRICE =         0.0000000000, "
         "SaleOrders.NATTAXUNITPRICE =       -16.7500000000, SaleOrders.NATMONEY =        18.0000000000, "
         "SaleOrders.NATTAX =       -19.2500000000, SaleOrders.NATSUM =         0.0000000000, "
         "SaleOrders.NATDISCOUNT =       -21.7500000000, SaleOrders.DISPQTY =        23.0000000000, "
         "SaleOrders.DISPMONEY =       -24.2500000000, SaleOrders.PURORDERQTY =         0.0000000000, "
         "SaleOrders.ORIGTOTAL =       -26.7500000000, SaleOrders.NATTOTAL =        28.0000000000, "
         "SaleOrders.MEMO1 = ' ', SaleOrders.COLOR = ' ', SaleOrders.STRENGTH = 'x''25', "
         "SaleOrders.SIZES = ' ', SaleOrders.AUNIT = ' ', SaleOrders.AQTY =         0.0000000000, "
         "SaleOrders.GIFTFLAG = 1, SaleOrders.PRODUCERCODE = ' ', SaleOrders.FREEA = 'x''31', "
         "SaleOrders.FREEB = ' ', SaleOrders.UPDATETIME = ' '"
         " WHERE  SaleOrders.IDKEY = 'K0'"},
    {"SalePosts",
         "K0\bx'1\b\b-4.25000000\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\bx'10\b\b\b"
         "-16.75000000\b18.00000000\b-19.25000000\b0\b-21.75000000\b\bx'19\b\b\bx'22\b1\b\b",
         "INSERT INTO SalePosts VALUES ( 'K0', 'x''1', ' ',        -4.2500000000,         0.0000000000, "
         "       -6.7500000000,         8.0000000000,        -9.2500000000,         0.0000000000, "
         "      -11.7500000000, 'x''10', ' ', ' ',       -16.7500000000,        18.0000000000, "
         "      -19.2500000000,         0.0000000000,       -21.7500000000, ' ', 'x''19', ' ', ' ', 'x''22', 1, "
         "' ' )",
         "UPDATE SalePosts SET SalePosts.SPCODE = 'x''1', SalePosts.INVCODE = ' ', "
         "SalePosts.QTY =        -4.2500000000, SalePosts.NATUNITPRICE =         0.0000000000, "
         "SalePosts.NATTAXUNITPRICE =        -6.7500000000, SalePosts.NATMONEY =         8.0000000000, "
         "SalePosts.NATTAX =        -9.2500000000, SalePosts.NATSUM =         0.0000000000, "
         "SalePosts.NATDISCOUNT =       -11.7500000000, SalePosts.BATCH1 = 'x''10', SalePosts.BATCH2 = ' ', "
         "SalePosts.MEMO1 = ' ', SalePosts.QUOTEDPRICE =       -16.7500000000, "
         "SalePosts.SALEPRICE =        18.0000000000, SalePosts.REFCOST =       -19.2500000000, "
         "SalePosts.REFPRICE =         0.0000000000, SalePosts.LEASTPRICE =       -21.7500000000, "
         "SalePosts.COLOR = ' ', SalePosts.STRENGTH = 'x''19', SalePosts.SIZES = ' ', SalePosts.POSITION = ' ', "
         "SalePosts.VALIDDATE = 'x''22', SalePosts.GIFTFLAG = 1, SalePosts.UPDATETIME = ' '"
         " WHERE  SalePosts.IDKEY = 'K0'"},
    {"SaleType",
         "K0\bK1\b\b1\bx'4\b",
         "INSERT INTO SaleType VALUES ( 'K0', 'K1', ' ', 1, 'x''4' )",
         "UPDATE SaleType SET SaleType.SALENAME = ' ', SaleType.DEFLT = 1, SaleType.UPDATETIME = 'x''4'"
         " WHERE  SaleType.SALETYPE = 'K0' and SaleType.COMPCODE = 'K1'"},
    {"Shipping",
         "K0\bK1\b\b\b",
         "INSERT INTO Shipping VALUES ( 'K0', 'K1', ' ', ' ' )",
         "UPDATE Shipping SET Shipping.SHIPNAME = ' ', Shipping.UPDATETIME = ' '"
         " WHERE  Shipping.SHIPCODE = 'K0' and Shipping.COMPCODE = 'K1'"},
    {"TradeCode",
         "K0\bK1\b\b\bx'4\b",
         "INSERT INTO TradeCode VALUES ( 'K0', 'K1', ' ', ' ', 'x''4' )",
         "UPDATE TradeCode SET TradeCode.TRADENAME = ' ', TradeCode.MEMO = ' ', TradeCode.UPDATETIME = 'x''4'"
         " WHERE  TradeCode.TRADECODE = 'K0' and TradeCode.COMPCODE = 'K1'"},
    {"Vendor",
         "K0\bK1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\b28.00000000\b\b0\bx'25\b\b\b"
         "x'28\b\b\bx'31\b0\b\b43.00000000\b\b0\bx'37\b\b-280\b0\b\b\bx'43\b\b\b",
         "INSERT INTO Vendor VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ', "
         "' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ',        28.0000000000, ' ', "
         "        0.0000000000, 'x''25', ' ', ' ', 'x''28', ' ', ' ', 'x''31',         0.0000000000, ' ', "
         "       43.0000000000, ' ',         0.0000000000, 'x''37', ' ', -280, 0, ' ', ' ', 'x''43', ' ', "
         "' ' )",
         "UPDATE Vendor SET Vendor.VENNAME = ' ', Vendor.VENSHORT = ' ', Vendor.VCCODE = 'x''4', "
         "Vendor.DISTCODE = ' ', Vendor.TRADECODE = ' ', Vendor.ADDRESS = 'x''7', Vendor.POSTCODE = ' ', "
         "Vendor.REGCODE = ' ', Vendor.BANK = 'x''10', Vendor.ACCOUNT = ' ', Vendor.DEVDATE = ' ', "
         "Vendor.LEGELPERSON = 'x''13', Vendor.CONTACTPERSON = ' ', Vendor.PHONE = ' ', Vendor.FAX = 'x''16', "
         "Vendor.EMAIL = ' ', Vendor.WEB = ' ', Vendor.BP = 'x''19', Vendor.BUSPERSON = ' ', "
         "Vendor.CELLPHONE = ' ', Vendor.DISRATE =        28.0000000000, Vendor.CREGRADE = ' ', "
         "Vendor.CRELINE =         0.0000000000, Vendor.CREDATE = 'x''25', Vendor.PAYCODE = ' ', "
         "Vendor.INADDRESS = ' ', Vendor.INTYPE = 'x''28', Vendor.HEADCODE = ' ', Vendor.WHCODE = ' ', "
         "Vendor.DEPCODE = 'x''31', Vendor.APMONEY =         0.0000000000, Vendor.LASTDATE = ' ', "
         "Vendor.LASTMONEY =        43.0000000000, Vendor.LRDATE = ' ', Vendor.LRMONEY =         0.0000000000, "
         "Vendor.STARTDATE = 'x''37', Vendor.ENDDATE = ' ', Vendor.FREQUENCY = -280, Vendor.TAX = 0, "
         "Vendor.PRODUCTS = ' ', Vendor.MAKER = ' ', Vendor.CHANGER = 'x''43', Vendor.MEMO = ' ', "
         "Vendor.UPDATETIME = ' '"
         " WHERE  Vendor.VENCODE = 'K0' and Vendor.COMPCODE = 'K1'"},
    {"VendorClass",
         "K0\bK1\b\b-28\b0\b\b\b",
         "INSERT INTO VendorClass VALUES ( 'K0', 'K1', ' ', -28, 0, ' ', ' ' )",
         "UPDATE VendorClass SET VendorClass.VCNAME = ' ', VendorClass.GRADE = -28, VendorClass.ENDFLAG = 0, "
         "VendorClass.MEMO = ' ', VendorClass.UPDATETIME = ' '"
         " WHERE  VendorClass.VCCODE = 'K0' and VendorClass.COMPCODE = 'K1'"},
    {"Warehouse",
         "K0\bK1\b\b\bx'4\b\b\bx'7\b0\b-11.75000000\bx'10\b\b",
         "INSERT INTO Warehouse VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', 0, "
         "      -11.7500000000, 'x''10', ' ' )",
         "UPDATE Warehouse SET Warehouse.WHNAME = ' ', Warehouse.DEPCODE = ' ', Warehouse.ADDRESS = 'x''4', "
         "Warehouse.PHONE = ' ', Warehouse.PERSONCODE = ' ', Warehouse.VALUESTYLE = 'x''7', Warehouse.POS = 0, "
         "Warehouse.FUNDQUOTA =       -11.7500000000, Warehouse.MEMO = 'x''10', Warehouse.UPDATETIME = ' '"
         " WHERE  Warehouse.WHCODE = 'K0' and Warehouse.COMPCODE = 'K1'"},
    {"Warehouses",
         "K0\bK1\bK2\b\bx'4\b",
         "INSERT INTO Warehouses VALUES ( 'K0', 'K1', 'K2', ' ', 'x''4' )",
         "UPDATE Warehouses SET Warehouses.MEMO1 = ' ', Warehouses.UPDATETIME = 'x''4'"
         " WHERE  Warehouses.WHCODE = 'K0' and Warehouses.COMPCODE = 'K1' and Warehouses.POSITION = 'K2'"},
};

const FilledCase& CaseOf(std::string_view table) {
  for (const FilledCase& c : kFilledCases) {
    if (table == c.table) return c;
  }
  throw std::logic_error("no case for " + std::string(table));
}

TEST(BaseAndSalesRecords, EveryTableHasItsCaseAndItsSchema) {
  int count = 0;
  ForEachRecord<BaseAndSalesRecordTypes>([&]<class Rec>() {
    ++count;
    EXPECT_NO_THROW(CaseOf(TableOf<Rec>()));
    const auto& built = BuiltRecords();
    EXPECT_TRUE(std::any_of(built.begin(), built.end(), [](const BuiltRecord& b) {
      return std::string_view(b.table) == TableOf<Rec>();
    })) << TableOf<Rec>();
  });
  EXPECT_EQ(count, 36);
  EXPECT_EQ(std::size(kFilledCases), 36u);
}

TEST(BaseAndSalesRecords, PackAndBuildTheirStatementsExactly) {
  ForEachRecord<BaseAndSalesRecordTypes>([]<class Rec>() {
    SCOPED_TRACE(TableOf<Rec>());
    record_test::ExpectFilledTexts<Rec>(CaseOf(TableOf<Rec>()));
  });
}

TEST(BaseAndSalesRecords, RoundTripThroughTheirMessageText) {
  ForEachRecord<BaseAndSalesRecordTypes>([]<class Rec>() {
    SCOPED_TRACE(TableOf<Rec>());
    record_test::ExpectRoundTrip<Rec>(CaseOf(TableOf<Rec>()).body);
  });
}

TEST(BaseAndSalesRecords, LoadFromTheTextsOfAResultRow) {
  ForEachRecord<BaseAndSalesRecordTypes>([]<class Rec>() {
    SCOPED_TRACE(TableOf<Rec>());
    record_test::ExpectLoadFromRow<Rec>(CaseOf(TableOf<Rec>()).body);
  });
}

TEST(BaseAndSalesRecords, TextsFitTheirWidthsExactly) {
  ForEachRecord<BaseAndSalesRecordTypes>([]<class Rec>() {
    SCOPED_TRACE(TableOf<Rec>());
    record_test::ExpectTextsFitTheirWidths<Rec>();
  });
}

// A body written as runs: "3t2z" is three empty texts, then two fields "0".
std::string RunsBody(std::string_view runs) {
  std::string body;
  int count = 0;
  for (char c : runs) {
    if (c >= '0' && c <= '9') {
      count = count * 10 + (c - '0');
      continue;
    }
    for (int i = 0; i < count; ++i) body += (c == 'z' ? "0" : "") + F;
    count = 0;
  }
  return body;
}

TEST(BaseAndSalesRecords, NewRecordsPackAsEmptyTextsAndZeros) {
  const std::pair<const char*, const char*> cases[] = {
      {"Inventory", "11t5z1t9z2t"},
      {"InventoryProp", "4t7z5t31z3t7z1t1z2t1z3t"},
      {"Customer", "23t1z1t1z7t1z1t1z1t1z3t1z4t"},
      {"Vendor", "22t1z1t1z7t1z1t1z1t1z2t2z5t"},
      {"Warehouse", "8t2z2t"},
      {"Department", "3t2z6t"},
      {"Person", "7t"},
      {"VendorClass", "3t2z2t"},
      {"DistrictCode", "5t2z2t"},
      {"PurType", "4t1z1t"},
      {"SaleType", "3t1z1t"},
      {"PayCondition", "3t9z1t"},
      {"Shipping", "4t"},
      {"Expense", "5t"},
      {"InventoryClass", "3t2z1t1z1t1z2t"},
      {"Company", "2t2z6t"},
      {"SaleOrders", "4t19z5t2z4t"},
      {"SaleDispatch", "19t2z2t1z1t3z6t2z1t1z4t"},
      {"SaleDispatchs", "5t2z1t14z3t4z4t1z2t1z4t"},
      {"SalePosts", "3t7z3t5z5t1z1t"},
  };
  int checked = 0;
  ForEachRecord<BaseAndSalesRecordTypes>([&]<class Rec>() {
    for (const auto& [table, runs] : cases) {
      if (std::string_view(table) != TableOf<Rec>()) continue;
      ++checked;
      EXPECT_EQ(BodyOf(Rec()), RunsBody(runs)) << table;
      // An empty body gives the values of a new record.
      EXPECT_EQ(BodyOf(Unpacked<Rec>("")), RunsBody(runs)) << table;
    }
  });
  EXPECT_EQ(checked, static_cast<int>(std::size(cases)));
}

// The item, partner and organisation records are never sought in the table
// cache; the codes, attributes and sales records are.
using record_test::Seekable;
static_assert(!Seekable<CInventoryRec> && !Seekable<CCustomerRec> && !Seekable<CShippingRec>);
static_assert(Seekable<CSaleOrderRec> && Seekable<CCompanyRec> && Seekable<CBusTypeRec>);

TEST(BaseAndSalesRecords, ItemPropertyNamesNeverMatchInsideLongerNames) {
  CInventoryPropRec prop;
  prop.Batch = "kept";
  prop.Position = "kept";
  prop.SalePrice = 7;
  const std::string values[] = {"2.5", "1", "3", "1"};
  prop.LoadValues(",BATCHQTY-000,BATCHFLAG-001,SALEPRICE1-002,POSITIONFLAG-003,", values);
  EXPECT_EQ(prop.BatchQty, 2.5);
  EXPECT_EQ(prop.BatchFlag, 1);
  EXPECT_EQ(prop.SalePrice1, 3);
  EXPECT_EQ(prop.PositionFlag, 1);
  EXPECT_EQ(prop.Batch, "kept");
  EXPECT_EQ(prop.Position, "kept");
  EXPECT_EQ(prop.SalePrice, 7);
}

TEST(BaseAndSalesRecords, OnlyATextCanBeEmptiedByADaoLoad) {
  using R = CWarehouseRec;
  // The Warehouse entry with its number column Pos marked as emptied by a load.
  TableEntry warehouse = *FindTableByName("Warehouse");
  std::vector<TableColumn> columns(warehouse.columns.begin(), warehouse.columns.end());
  auto pos = std::find_if(columns.begin(), columns.end(),
                          [](const TableColumn& c) { return c.name == std::string_view("Pos"); });
  ASSERT_NE(pos, columns.end());
  ASSERT_NE(pos->type, ColumnType::Text);
  pos->emptiedByDaoLoadWhenMissing = true;
  warehouse.columns = columns;
  const ColumnBinding bindings[] = {{&R::WhCode, "WhCode"},         {&R::CompCode, "CompCode"},
                                    {&R::WhName, "WhName"},         {&R::DepCode, "DepCode"},
                                    {&R::Address, "Address"},       {&R::Phone, "Phone"},
                                    {&R::PersonCode, "PersonCode"}, {&R::ValueStyle, "ValueStyle"},
                                    {&R::Pos, "Pos"},               {&R::FundQuota, "FundQuota"},
                                    {&R::Memo, "Memo"},             {&R::updatetime, "updatetime"}};
  EXPECT_NO_THROW(RecordLayout(*FindTableByName("Warehouse"), bindings));
  EXPECT_THROW(RecordLayout(warehouse, bindings), std::logic_error);
}

using BaseAndSalesDb = record_test::RecordDaoTest;

TEST_F(BaseAndSalesDb, EveryRecordIsSavedFoundAndReloaded) {
  ForEachRecord<BaseAndSalesRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(TableOf<Rec>());
    SaveSeekAndLoad<Rec>();
  });
}

TEST_F(BaseAndSalesDb, ADaoLoadWithoutThePasswordEmptiesIt) {
  CCustomerRec customer;
  customer.CusCode = "C1";
  customer.CompCode = "001";
  customer.CusName = "stored";
  customer.cuspassword = "secret";
  Save(customer);

  CCustomerRec record;
  record.CusName = "kept";
  record.cuspassword = "earlier";
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Snapshot, "SELECT CusCode, CompCode FROM Customer");
  LoadDao(record, rows);
  EXPECT_EQ(record.CusCode, "C1");
  EXPECT_EQ(record.CusName, "kept");
  EXPECT_EQ(record.cuspassword, "");

  // Under the table's name the column is there, and a full row carries it.
  record.cuspassword = "earlier";
  CDaoRecordset joined(&m_dao);
  joined.Open(DaoOpenType::Snapshot, "SELECT cuspassword AS \"Customer.cuspassword\" FROM Customer");
  LoadDao(record, joined);
  EXPECT_EQ(record.cuspassword, "secret");
  EXPECT_EQ(LoadedBody<CCustomerRec>("SELECT * FROM Customer"), BodyOf(customer));

  // The ODBC loads keep a password that the row lacks.
  CCustomerRec overOdbc;
  overOdbc.cuspassword = "earlier";
  const std::string code[] = {"C2"};
  overOdbc.LoadValues(",CUSCODE-000,", code);
  EXPECT_EQ(overOdbc.cuspassword, "earlier");
  CDatabase odbc;
  odbc.Open(m_dsn, "", "");
  CRecordset result(&odbc);
  result.Open("SELECT CusCode, CompCode FROM Customer");
  LoadOdbc(overOdbc, result);
  EXPECT_EQ(overOdbc.CusCode, "C1");
  EXPECT_EQ(overOdbc.cuspassword, "earlier");
}

using BaseAndSalesOdbc = record_test::RecordOdbcTest;

TEST_P(BaseAndSalesOdbc, EveryRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachRecord<BaseAndSalesRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(TableOf<Rec>());
    InsertAndUpdate<Rec>();
  });
}

INSTANTIATE_TEST_SUITE_P(Sources, BaseAndSalesOdbc,
                         testing::Values(record_test::Source::Sqlite, record_test::Source::Postgres),
                         record_test::SourceName);

}  // namespace
