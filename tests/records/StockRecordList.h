/*
 * Gives tests one function that runs the same code on each stock record class, with the class
 * passed as a template argument and no record object made. The visitor needs a call operator with
 * one type parameter and no arguments, such as a lambda written [&]<class Rec>() { ... }, and its
 * body must compile for every class listed. The calls run in the written order on one visitor
 * object, so what it captures or counts carries over from class to class.
 */
#pragma once
// The stock record classes, for tests that run over each of them.
#include "records/stock/CAssemVouchRec.h"
#include "records/stock/CAssemVouchsRec.h"
#include "records/stock/CCheckVouchRec.h"
#include "records/stock/CCheckVouchsRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CCurrentStockMonthRec.h"
#include "records/stock/CCurrentStocksRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CFILOCostRec.h"
#include "records/stock/COverStockVouchRec.h"
#include "records/stock/COverStockVouchsRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordListRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "records/stock/CTransVouchRec.h"
#include "records/stock/CTransVouchsRec.h"

// Calls visit.template operator()<Rec>() for every stock record class.
template <class Visitor>
void ForEachStockRecord(Visitor&& visit) {
  // Including a header does not make its class visited: a new record class needs its own call here
  // too. Results are discarded, so a visitor cannot stop the run early.
  visit.template operator()<CAssemVouchRec>();
  visit.template operator()<CAssemVouchsRec>();
  visit.template operator()<CCheckVouchRec>();
  visit.template operator()<CCheckVouchsRec>();
  visit.template operator()<CCurrentStockRec>();
  visit.template operator()<CCurrentStockMonthRec>();
  visit.template operator()<CCurrentStocksRec>();
  visit.template operator()<CFIFOCostRec>();
  visit.template operator()<CFILOCostRec>();
  visit.template operator()<COverStockVouchRec>();
  visit.template operator()<COverStockVouchsRec>();
  visit.template operator()<CRecordInRec>();
  visit.template operator()<CRecordInsRec>();
  visit.template operator()<CRecordListRec>();
  visit.template operator()<CRecordOutRec>();
  visit.template operator()<CRecordOutsRec>();
  visit.template operator()<CTransVouchRec>();
  visit.template operator()<CTransVouchsRec>();
}
