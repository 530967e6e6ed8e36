#pragma once
// The order rules of the request pipeline (business/TableRules.h):
// - after write, the lines of sales, purchase, outsourcing and manufacturing
//   orders ("29", "19", "WT2", "61") keep the open-order rows (OpenOrders.h);
//   the lines of purchase and outsourcing arrivals, sales dispatches and
//   manufacturing stores ("02", "WT4", "09", "119") fulfil their orders
//   (Fulfilment.h);
// - the line removers of their headers ("28", "18", "WT1", "60", "01",
//   "WT3", "08", "118") and of quality checks ("12K"), whose lines post
//   nothing and are only deleted.
#include "business/TableRules.h"

void InstallOrderRules(CTableRules& rules);
