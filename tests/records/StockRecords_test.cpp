// Every stock record: its body, its statements, a round trip through a body and
// a load from the texts of a result row, on one filled record per table
// (record_test::Fill). The expected texts are written out in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "msg/TextHelpers.h"
#include "records/RecordGroups.h"
#include "records/RecordTexts.h"

namespace {

using record_test::F;
using record_test::Ops;
using record_test::Repeat;

using StockCase = record_test::RecordCase;

const StockCase kStockCases[] = {
    {"AssemVouch",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b0\b\bx'10\b\b\bx'13\b\b\b-119\b\b",
         "INSERT INTO AssemVouch VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', "
         "        0.0000000000, ' ', 'x''10', ' ', ' ', 'x''13', ' ', ' ', -119, ' ' )",
         "UPDATE AssemVouch SET AssemVouch.VOUCHTYPE = 'x''1', AssemVouch.PSCODE = ' ', "
         "AssemVouch.COMPCODE = ' ', AssemVouch.DEPCODE = 'x''4', AssemVouch.PERSONCODE = ' ', "
         "AssemVouch.RICODE = ' ', AssemVouch.ROCODE = 'x''7', AssemVouch.EXPENSE =         0.0000000000, "
         "AssemVouch.MEMO = ' ', AssemVouch.ACCOUNTER = 'x''10', AssemVouch.ENTERDATE = ' ', "
         "AssemVouch.CHANGEDATE = ' ', AssemVouch.MAKER = 'x''13', AssemVouch.VERIFIER = ' ', "
         "AssemVouch.CHANGER = ' ', AssemVouch.STATUS = -119, AssemVouch.UPDATETIME = ' '"
         " WHERE  AssemVouch.ASVCODE = 'K0'"},
    {"AssemVouchs",
         "K0\bx'1\b0\b\bx'4\b\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b\b\bx'13\b\b\bx'16\b\b",
         "INSERT INTO AssemVouchs VALUES ( 'K0', 'x''1', 0, ' ', 'x''4', ' ',         8.0000000000, "
         "       -9.2500000000,         0.0000000000,       -11.7500000000,        13.0000000000, ' ', ' ', "
         "'x''13', ' ', ' ', 'x''16', ' ' )",
         "UPDATE AssemVouchs SET AssemVouchs.ASVCODE = 'x''1', AssemVouchs.TYPE = 0, "
         "AssemVouchs.WHCODE = ' ', AssemVouchs.INVCODE = 'x''4', AssemVouchs.RIKEY = ' ', "
         "AssemVouchs.QTY =         8.0000000000, AssemVouchs.ACOST =        -9.2500000000, "
         "AssemVouchs.APRICE =         0.0000000000, AssemVouchs.PCOST =       -11.7500000000, "
         "AssemVouchs.PPRICE =        13.0000000000, AssemVouchs.BATCH = ' ', AssemVouchs.COLOR = ' ', "
         "AssemVouchs.STRENGTH = 'x''13', AssemVouchs.SIZES = ' ', AssemVouchs.VALIDDATE = ' ', "
         "AssemVouchs.POSITION = 'x''16', AssemVouchs.UPDATETIME = ' ' WHERE  AssemVouchs.IDKEY = 'K0'"},
    {"CheckVouch",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b-112\b0\b\b",
         "INSERT INTO CheckVouch VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
         "'x''10', ' ', ' ', 'x''13', ' ', -112, 0, ' ' )",
         "UPDATE CheckVouch SET CheckVouch.COMPCODE = 'x''1', CheckVouch.DEPCODE = ' ', "
         "CheckVouch.PERSONCODE = ' ', CheckVouch.RICODE = 'x''4', CheckVouch.ROCODE = ' ', "
         "CheckVouch.WHCODE = ' ', CheckVouch.BATCH = 'x''7', CheckVouch.MEMO = ' ', "
         "CheckVouch.ACCOUNTER = ' ', CheckVouch.ENTERDATE = 'x''10', CheckVouch.CHANGEDATE = ' ', "
         "CheckVouch.MAKER = ' ', CheckVouch.VERIFIER = 'x''13', CheckVouch.CHANGER = ' ', "
         "CheckVouch.STATUS = -112, CheckVouch.INITIALFLAG = 0, CheckVouch.UPDATETIME = ' '"
         " WHERE  CheckVouch.CVCODE = 'K0'"},
    {"CheckVouchs",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\bx'10\b\b\b-16.75000000\b"
         "18.00000000\b-19.25000000\b0\b\b\bx'19\b\b\b",
         "INSERT INTO CheckVouchs VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000, "
         "       -6.7500000000,         8.0000000000,        -9.2500000000,         0.0000000000, "
         "      -11.7500000000, 'x''10', ' ', ' ',       -16.7500000000,        18.0000000000, "
         "      -19.2500000000,         0.0000000000, ' ', ' ', 'x''19', ' ', ' ' )",
         "UPDATE CheckVouchs SET CheckVouchs.CVCODE = 'x''1', CheckVouchs.INVCODE = ' ', "
         "CheckVouchs.RIKEY = ' ', CheckVouchs.QTY =         0.0000000000, "
         "CheckVouchs.CQTY =        -6.7500000000, CheckVouchs.BADQTY =         8.0000000000, "
         "CheckVouchs.CBADQTY =        -9.2500000000, CheckVouchs.INITIALQTY =         0.0000000000, "
         "CheckVouchs.CINITIALQTY =       -11.7500000000, CheckVouchs.BATCH1 = 'x''10', "
         "CheckVouchs.REASON = ' ', CheckVouchs.VALIDDATE = ' ', "
         "CheckVouchs.SALEPRICE =       -16.7500000000, CheckVouchs.REFCOST =        18.0000000000, "
         "CheckVouchs.REFPRICE =       -19.2500000000, CheckVouchs.LEASTPRICE =         0.0000000000, "
         "CheckVouchs.COLOR = ' ', CheckVouchs.STRENGTH = ' ', CheckVouchs.SIZES = 'x''19', "
         "CheckVouchs.POSITION = ' ', CheckVouchs.UPDATETIME = ' ' WHERE  CheckVouchs.IDKEY = 'K0'"},
    {"CurrentStock",
         "K0\bK1\bK2\b-4.25000000\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b"
         "-14.25000000\b\bx'13\b",
         "INSERT INTO CurrentStock VALUES ( 'K0', 'K1', 'K2',        -4.2500000000,         0.0000000000, "
         "       -6.7500000000,         8.0000000000,        -9.2500000000,         0.0000000000, "
         "      -11.7500000000,        13.0000000000,       -14.2500000000, ' ', 'x''13' )",
         "UPDATE CurrentStock SET CurrentStock.QTY =        -4.2500000000, "
         "CurrentStock.BADQTY =         0.0000000000, CurrentStock.INITIALQTY =        -6.7500000000, "
         "CurrentStock.SALEPRICE =         8.0000000000, CurrentStock.REFCOST =        -9.2500000000, "
         "CurrentStock.REFPRICE =         0.0000000000, CurrentStock.LEASTPRICE =       -11.7500000000, "
         "CurrentStock.FIFOCOST =        13.0000000000, CurrentStock.FILOCOST =       -14.2500000000, "
         "CurrentStock.PRODUCERCODE = ' ', CurrentStock.UPDATETIME = 'x''13'"
         " WHERE  CurrentStock.COMPCODE = 'K0' and CurrentStock.WHCODE = 'K1' and CurrentStock.INVCODE = 'K2'"},
    {"CurrentStockMonth",
         "K0\bK1\bK2\b-4.25000000\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b"
         "-14.25000000\b0\bx'13\b\b\b-119\b\b",
         "INSERT INTO CurrentStockMonth VALUES ( 'K0', 'K1', 'K2',        -4.2500000000, "
         "        0.0000000000,        -6.7500000000,         8.0000000000,        -9.2500000000, "
         "        0.0000000000,       -11.7500000000,        13.0000000000,       -14.2500000000, "
         "        0.0000000000, 'x''13', ' ', ' ', -119, ' ' )",
         "UPDATE CurrentStockMonth SET CurrentStockMonth.INITIALQTY =        -4.2500000000, "
         "CurrentStockMonth.INITIALMONEY =         0.0000000000, "
         "CurrentStockMonth.INQTY =        -6.7500000000, CurrentStockMonth.INMONEY =         8.0000000000, "
         "CurrentStockMonth.OUTQTY =        -9.2500000000, CurrentStockMonth.OUTMONEY =         0.0000000000, "
         "CurrentStockMonth.ENDQTY =       -11.7500000000, CurrentStockMonth.ENDMONEY =        13.0000000000, "
         "CurrentStockMonth.OTHERQTY =       -14.2500000000, "
         "CurrentStockMonth.OTHERMONEY =         0.0000000000, CurrentStockMonth.MAKER = 'x''13', "
         "CurrentStockMonth.VERIFER = ' ', CurrentStockMonth.CHANGER = ' ', CurrentStockMonth.STATUS = -119, "
         "CurrentStockMonth.UPDATETIME = ' ' WHERE  CurrentStockMonth.MONTH = 'K0' and "
         "CurrentStockMonth.WHCODE = 'K1' and CurrentStockMonth.INVCODE = 'K2'"},
    {"CurrentStocks",
         "K0\bK1\bK2\bK3\bK4\bK5\b8.00000000\b-9.25000000\b0\b\bx'10\b",
         "INSERT INTO CurrentStocks VALUES ( 'K0', 'K1', 'K2', 'K3', 'K4', 'K5',         8.0000000000, "
         "       -9.2500000000,         0.0000000000, ' ', 'x''10' )",
         "UPDATE CurrentStocks SET CurrentStocks.QTY1 =         8.0000000000, "
         "CurrentStocks.BADQTY1 =        -9.2500000000, CurrentStocks.INITIALQTY1 =         0.0000000000, "
         "CurrentStocks.PRODUCERCODE = ' ', CurrentStocks.UPDATETIME = 'x''10'"
         " WHERE  CurrentStocks.COMPCODE = 'K0' and CurrentStocks.WHCODE = 'K1' and "
         "CurrentStocks.INVCODE = 'K2' and CurrentStocks.COLOR = 'K3' and CurrentStocks.STRENGTH = 'K4' and "
         "CurrentStocks.SIZES = 'K5'"},
    {"FIFOCost",
         "K0\bx'1\b\b\bx'4\b\b8.00000000\b-9.25000000\b\b",
         "INSERT INTO FIFOCost VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ',         8.0000000000, "
         "       -9.2500000000, ' ' )",
         "UPDATE FIFOCost SET FIFOCost.RICODE = 'x''1', FIFOCost.COMPCODE = ' ', FIFOCost.WHCODE = ' ', "
         "FIFOCost.INVCODE = 'x''4', FIFOCost.ENTERTIME = ' ', FIFOCost.QTY =         8.0000000000, "
         "FIFOCost.COST =        -9.2500000000, FIFOCost.UPDATETIME = ' ' WHERE  FIFOCost.IDKEY = 'K0'"},
    {"FILOCost",
         "K0\bx'1\b\b\bx'4\b\b8.00000000\b-9.25000000\b\b",
         "INSERT INTO FILOCost VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ',         8.0000000000, "
         "       -9.2500000000, ' ' )",
         "UPDATE FILOCost SET FILOCost.RICODE = 'x''1', FILOCost.COMPCODE = ' ', FILOCost.WHCODE = ' ', "
         "FILOCost.INVCODE = 'x''4', FILOCost.ENTERTIME = ' ', FILOCost.QTY =         8.0000000000, "
         "FILOCost.COST =        -9.2500000000, FILOCost.UPDATETIME = ' ' WHERE  FILOCost.IDKEY = 'K0'"},
    {"OverStockVouch",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b-91\bx'13\b",
         "INSERT INTO OverStockVouch VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
         "'x''10', ' ', -91, 'x''13' )",
         "UPDATE OverStockVouch SET OverStockVouch.COMPCODE = 'x''1', OverStockVouch.DEPCODE = ' ', "
         "OverStockVouch.PERSONCODE = ' ', OverStockVouch.WHCODE = 'x''4', OverStockVouch.MEMO = ' ', "
         "OverStockVouch.ENTERDATE = ' ', OverStockVouch.CHANGEDATE = 'x''7', OverStockVouch.MAKER = ' ', "
         "OverStockVouch.VERIFIER = ' ', OverStockVouch.CHANGER = 'x''10', OverStockVouch.ACCOUNTER = ' ', "
         "OverStockVouch.STATUS = -91, OverStockVouch.UPDATETIME = 'x''13'"
         " WHERE  OverStockVouch.OSVCODE = 'K0'"},
    {"OverStockVouchs",
         "K0\bx'1\b\b-4.25000000\b0\b\b\b",
         "INSERT INTO OverStockVouchs VALUES ( 'K0', 'x''1', ' ',        -4.2500000000,         0.0000000000, "
         "' ', ' ' )",
         "UPDATE OverStockVouchs SET OverStockVouchs.OSVCODE = 'x''1', OverStockVouchs.INVCODE = ' ', "
         "OverStockVouchs.QTY =        -4.2500000000, OverStockVouchs.PRICE =         0.0000000000, "
         "OverStockVouchs.PRODUCERCODE = ' ', OverStockVouchs.UPDATETIME = ' '"
         " WHERE  OverStockVouchs.IDKEY = 'K0'"},
    {"RecordIn",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\bx'22\b\b\b-182\b\b",
         "INSERT INTO RecordIn VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
         "' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', 'x''22', ' ', ' ', -182, ' ' )",
         "UPDATE RecordIn SET RecordIn.VOUCHTYPE = 'x''1', RecordIn.BUSTYPE = ' ', RecordIn.RDTYPE = ' ', "
         "RecordIn.EXTCODE = 'x''4', RecordIn.ORDERCODE = ' ', RecordIn.BILLCODE = ' ', "
         "RecordIn.COMPCODE = 'x''7', RecordIn.DEPCODE = ' ', RecordIn.PERSONCODE = ' ', "
         "RecordIn.CUSCODE = 'x''10', RecordIn.VENCODE = ' ', RecordIn.PURTYPE = ' ', "
         "RecordIn.SALETYPE = 'x''13', RecordIn.SOURCE = ' ', RecordIn.BATCH = ' ', "
         "RecordIn.HANDLER = 'x''16', RecordIn.MEMO = ' ', RecordIn.ENTERDATE = ' ', "
         "RecordIn.CHANGEDATE = 'x''19', RecordIn.MAKER = ' ', RecordIn.VERIFIER = ' ', "
         "RecordIn.CHANGER = 'x''22', RecordIn.ACCOUNTER = ' ', RecordIn.QUALIFIER = ' ', "
         "RecordIn.STATUS = -182, RecordIn.UPDATETIME = ' ' WHERE  RecordIn.RICODE = 'K0'"},
    {"RecordIns",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b-77\b-14.25000000\b\bx'13\b\b"
         "-112\bx'16\b-21.75000000\b\bx'19\b\b\bx'22\b\b",
         "INSERT INTO RecordIns VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, -77, "
         "      -14.2500000000, ' ', 'x''13', ' ', -112, 'x''16',       -21.7500000000, ' ', 'x''19', ' ', "
         "' ', 'x''22', ' ' )",
         "UPDATE RecordIns SET RecordIns.RICODE = 'x''1', RecordIns.WHCODE = ' ', RecordIns.INVCODE = ' ', "
         "RecordIns.QTY =         0.0000000000, RecordIns.BADQTY =        -6.7500000000, "
         "RecordIns.UNITCOST =         8.0000000000, RecordIns.PRICE =        -9.2500000000, "
         "RecordIns.PLANUNITCOST =         0.0000000000, RecordIns.PLANPRICE =       -11.7500000000, "
         "RecordIns.FLAG = -77, RecordIns.TAX =       -14.2500000000, RecordIns.VALIDDATE = ' ', "
         "RecordIns.SETLDATE = 'x''13', RecordIns.BATCH1 = ' ', RecordIns.STATUS1 = -112, "
         "RecordIns.ROKEY = 'x''16', RecordIns.SUMQTY =       -21.7500000000, RecordIns.COLOR = ' ', "
         "RecordIns.STRENGTH = 'x''19', RecordIns.SIZES = ' ', RecordIns.POSITION = ' ', "
         "RecordIns.PRODUCERCODE = 'x''22', RecordIns.UPDATETIME = ' ' WHERE  RecordIns.IDKEY = 'K0'"},
    {"RecordList",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b\bx'10\b\b\bx'13\b\b\bx'16\b\b-133\bx'19\b"
         "\b",
         "INSERT INTO RecordList VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000, ' ', 'x''10', ' ', ' ', 'x''13', "
         "' ', ' ', 'x''16', ' ', -133, 'x''19', ' ' )",
         "UPDATE RecordList SET RecordList.RICODE = 'x''1', RecordList.WHCODE = ' ', "
         "RecordList.INVCODE = ' ', RecordList.QTY =         0.0000000000, "
         "RecordList.SUMQTY =        -6.7500000000, RecordList.PRICE =         8.0000000000, "
         "RecordList.PLANUNITCOST =        -9.2500000000, RecordList.PLANPRICE =         0.0000000000, "
         "RecordList.BATCH = ' ', RecordList.COLOR = 'x''10', RecordList.STRENGTH = ' ', "
         "RecordList.SIZES = ' ', RecordList.POSITION = 'x''13', RecordList.POSITIONOLD = ' ', "
         "RecordList.VALIDDATE = ' ', RecordList.ENTERDATE = 'x''16', RecordList.COMPCODE = ' ', "
         "RecordList.STATUS = -133, RecordList.PRODUCERCODE = 'x''19', RecordList.UPDATETIME = ' '"
         " WHERE  RecordList.IDKEY = 'K0'"},
    {"RecordOut",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\bx'22\b\b-175\bx'25\b",
         "INSERT INTO RecordOut VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
         "' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', 'x''22', ' ', -175, 'x''25' )",
         "UPDATE RecordOut SET RecordOut.VOUCHTYPE = 'x''1', RecordOut.BUSTYPE = ' ', RecordOut.RDTYPE = ' ', "
         "RecordOut.EXTCODE = 'x''4', RecordOut.ORDERCODE = ' ', RecordOut.BILLCODE = ' ', "
         "RecordOut.COMPCODE = 'x''7', RecordOut.DEPCODE = ' ', RecordOut.PERSONCODE = ' ', "
         "RecordOut.CUSCODE = 'x''10', RecordOut.VENCODE = ' ', RecordOut.PURTYPE = ' ', "
         "RecordOut.SALETYPE = 'x''13', RecordOut.SOURCE = ' ', RecordOut.BATCH = ' ', "
         "RecordOut.HANDLER = 'x''16', RecordOut.MEMO = ' ', RecordOut.ENTERDATE = ' ', "
         "RecordOut.CHANGEDATE = 'x''19', RecordOut.MAKER = ' ', RecordOut.VERIFIER = ' ', "
         "RecordOut.CHANGER = 'x''22', RecordOut.ACCOUNTER = ' ', RecordOut.STATUS = -175, "
         "RecordOut.UPDATETIME = 'x''25' WHERE  RecordOut.ROCODE = 'K0'"},
    {"RecordOuts",
         "K0\bx'1\b\b\b0\b-6.75000000\b8.00000000\b-9.25000000\b0\b-11.75000000\b13.00000000\b-84\b0\bx'13\b\b"
         "\b-119\b\b23.00000000\bx'19\b\b\bx'22\b1\b\bx'25\b",
         "INSERT INTO RecordOuts VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, "
         "        8.0000000000,        -9.2500000000,         0.0000000000,       -11.7500000000, "
         "       13.0000000000, -84,         0.0000000000, 'x''13', ' ', ' ', -119, ' ', "
         "       23.0000000000, 'x''19', ' ', ' ', 'x''22', 1, ' ', 'x''25' )",
         "UPDATE RecordOuts SET RecordOuts.ROCODE = 'x''1', RecordOuts.WHCODE = ' ', "
         "RecordOuts.INVCODE = ' ', RecordOuts.QTY =         0.0000000000, "
         "RecordOuts.BADQTY =        -6.7500000000, RecordOuts.LOSTQTY =         8.0000000000, "
         "RecordOuts.UNITCOST =        -9.2500000000, RecordOuts.PRICE =         0.0000000000, "
         "RecordOuts.PLANUNITCOST =       -11.7500000000, RecordOuts.PLANPRICE =        13.0000000000, "
         "RecordOuts.FLAG = -84, RecordOuts.TAX =         0.0000000000, RecordOuts.VALIDDATE = 'x''13', "
         "RecordOuts.SETLDATE = ' ', RecordOuts.BATCH1 = ' ', RecordOuts.STATUS1 = -119, "
         "RecordOuts.RIKEY = ' ', RecordOuts.SUMQTY =        23.0000000000, RecordOuts.COLOR = 'x''19', "
         "RecordOuts.STRENGTH = ' ', RecordOuts.SIZES = ' ', RecordOuts.POSITION = 'x''22', "
         "RecordOuts.GIFTFLAG = 1, RecordOuts.PRODUCERCODE = ' ', RecordOuts.UPDATETIME = 'x''25'"
         " WHERE  RecordOuts.IDKEY = 'K0'"},
    {"TransVouch",
         "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\b-119\b\b",
         "INSERT INTO TransVouch VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', "
         "'x''10', ' ', ' ', 'x''13', ' ', ' ', -119, ' ' )",
         "UPDATE TransVouch SET TransVouch.OWHCODE = 'x''1', TransVouch.IWHCODE = ' ', "
         "TransVouch.ODEPCODE = ' ', TransVouch.IDEPCODE = 'x''4', TransVouch.ROCODE = ' ', "
         "TransVouch.RICODE = ' ', TransVouch.PERSONCODE = 'x''7', TransVouch.COMPCODE = ' ', "
         "TransVouch.MEMO = ' ', TransVouch.ENTERDATE = 'x''10', TransVouch.CHANGEDATE = ' ', "
         "TransVouch.MAKER = ' ', TransVouch.VERIFIER = 'x''13', TransVouch.CHANGER = ' ', "
         "TransVouch.ACCOUNTER = ' ', TransVouch.STATUS = -119, TransVouch.UPDATETIME = ' '"
         " WHERE  TransVouch.TVCODE = 'K0'"},
    {"TransVouchs",
         "K0\bx'1\b\b-4.25000000\bx'4\b-6.75000000\b8.00000000\b-9.25000000\b0\b\bx'10\b\b\bx'13\b\b\bx'16\b",
         "INSERT INTO TransVouchs VALUES ( 'K0', 'x''1', ' ',        -4.2500000000, 'x''4', "
         "       -6.7500000000,         8.0000000000,        -9.2500000000,         0.0000000000, ' ', "
         "'x''10', ' ', ' ', 'x''13', ' ', ' ', 'x''16' )",
         "UPDATE TransVouchs SET TransVouchs.TVCODE = 'x''1', TransVouchs.INVCODE = ' ', "
         "TransVouchs.QTY =        -4.2500000000, TransVouchs.RIKEY = 'x''4', "
         "TransVouchs.ACTLCOST =        -6.7500000000, TransVouchs.ACTLPRICE =         8.0000000000, "
         "TransVouchs.PLANCOST =        -9.2500000000, TransVouchs.PLANPRICE =         0.0000000000, "
         "TransVouchs.BATCH = ' ', TransVouchs.VALIDDATE = 'x''10', TransVouchs.COLOR = ' ', "
         "TransVouchs.STRENGTH = ' ', TransVouchs.SIZES = 'x''13', TransVouchs.POSITION = ' ', "
         "TransVouchs.PRODUCERCODE = ' ', TransVouchs.UPDATETIME = 'x''16' WHERE  TransVouchs.IDKEY = 'K0'"},
};

const std::map<std::string, Ops>& AllStockOps() {
  static const std::map<std::string, Ops> kOps = record_test::OpsByTable<StockRecordTypes>();
  return kOps;
}

class StockRecord : public testing::TestWithParam<StockCase> {
 protected:
  const Ops& ops() const { return AllStockOps().at(GetParam().table); }
};

TEST_P(StockRecord, PacksAndBuildsItsStatementsExactly) { ops().expectFilledTexts(GetParam()); }

TEST_P(StockRecord, RoundTripsThroughItsMessageText) { ops().expectRoundTrip(GetParam().body); }

TEST_P(StockRecord, LoadsFromTheTextsOfAResultRow) { ops().expectLoadFromRow(GetParam().body); }

TEST_P(StockRecord, TextsFitTheirWidthsExactly) { ops().expectTextsFitTheirWidths(); }

TEST(StockRecords, NewRecordsPackAsEmptyTextsAndZeros) {
  auto run = Repeat;
  struct Case {
    const char* table;
    std::string body;
  } cases[] = {
      {"CurrentStock", run(3, "") + run(9, "0") + run(2, "")},
      {"RecordOut", run(24, "") + run(1, "0") + run(1, "")},
      {"RecordOuts", run(4, "") + run(9, "0") + run(3, "") + run(1, "0") + run(1, "") + run(1, "0") + run(4, "") +
                         run(1, "0") + run(2, "")},
      {"CheckVouchs", run(4, "") + run(6, "0") + run(3, "") + run(4, "0") + run(5, "")},
      {"AssemVouch", run(8, "") + run(1, "0") + run(7, "") + run(1, "0") + run(1, "")},
      {"AssemVouchs", run(2, "") + run(1, "0") + run(3, "") + run(5, "0") + run(7, "")},
      {"OverStockVouch", run(12, "") + run(1, "0") + run(1, "")},
      {"OverStockVouchs", run(3, "") + run(2, "0") + run(2, "")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AllStockOps().at(c.table).newBody(), c.body) << c.table;
    // An empty body gives the values of a new record.
    CMsgPacket empty;
    EXPECT_EQ(AllStockOps().at(c.table).unpackPack(empty), empty.ToText() + c.body) << c.table;
  }
}

TEST(StockRecords, NamesNeverMatchInsideOtherNames) {
  CRecordListRec list;
  list.Position = "kept";
  std::string values[] = {"old", "5", "2"};
  list.LoadValues(",POSITIONOLD-000,SUMQTY-001,QTY-002,", values);
  EXPECT_EQ(list.Position, "kept");
  EXPECT_EQ(list.PositionOld, "old");
  EXPECT_EQ(list.Qty, 2);
  EXPECT_EQ(list.SumQty, 5);
  CCheckVouchRec header;
  std::string batch[] = {"b1"};
  header.LoadValues(",BATCH1-000,", batch);
  EXPECT_EQ(header.Batch, "");
  header.LoadValues(",CURRENTSTOCK.BATCH-000,CHECKVOUCH.BATCH-000,", batch);
  EXPECT_EQ(header.Batch, "") << "qualified names count only over DAO";
}

INSTANTIATE_TEST_SUITE_P(Stock, StockRecord, testing::ValuesIn(kStockCases),
                         [](const auto& info) { return std::string(info.param.table); });

}  // namespace
