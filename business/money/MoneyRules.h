#pragma once
// The money rules of the request pipeline (business/TableRules.h): after
// write, the lines of cash and bank journals ("91", "84"), sales and purchase
// invoices ("27", "17"), money received and paid ("79", "75"), receivables
// and payables ("81", "83") and point-of-sale vouchers ("313") post their
// money (MoneyPosting.h); the line removers of their headers ("92", "85",
// "26", "16", "78", "74", "80", "82", "312").
#include "business/TableRules.h"

void InstallMoneyRules(CTableRules& rules);
