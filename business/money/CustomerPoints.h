#pragma once
// Customer points: a customer's LRMoney (money not yet turned into points)
// is turned into points (LastMoney) unit by unit. The setting is the
// GlobalConfig row "Customer" / "earn" / "001" for every company: content is
// the money per unit, tt the points per unit, both read leniently
// (ParseDouble). Each whole unit in LRMoney gives the unit's points; once
// LRMoney has fallen a whole unit or more below zero, each missing unit takes
// its points back. LRMoney then lies strictly between minus one unit and one
// unit; points may go below zero.
#include "db/AccountSetDb.h"
#include "records/base/CCustomerRec.h"
#include "records/system/CGlobalConfigRec.h"

// 1 when the setting is valid (a unit and points of at least 1.0), whether
// or not points moved; 0 with the customer unchanged otherwise.
int EarnPoints(CCustomerRec& customer, const CGlobalConfigRec& setting);

// Changes the customer's LRMoney by change, settles the points with the set's
// setting (none stored: only LRMoney changes) and saves the customer.
void ChangeMoneyForPoints(CAccountSetDb& set, CCustomerRec& customer, double change);
