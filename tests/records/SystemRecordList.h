#pragma once
// The system record classes, for tests that run over each of them.
#include "records/system/CAdminRec.h"
#include "records/system/CFieldConfigRec.h"
#include "records/system/CGenericConfigRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/system/CPrintConfigRec.h"
#include "records/system/CProcessRegRec.h"
#include "records/system/CReport1Rec.h"
#include "records/system/CReport2Rec.h"
#include "records/system/CSortByRec.h"
#include "records/system/CUserInfoRec.h"

// Calls visit.template operator()<Rec>() for every system record class.
template <class Visitor>
void ForEachSystemRecord(Visitor&& visit) {
  visit.template operator()<CAdminRec>();
  visit.template operator()<CFieldConfigRec>();
  visit.template operator()<CGenericConfigRec>();
  visit.template operator()<CGlobalConfigRec>();
  visit.template operator()<CPrintConfigRec>();
  visit.template operator()<CProcessRegRec>();
  visit.template operator()<CReport1Rec>();
  visit.template operator()<CReport2Rec>();
  visit.template operator()<CSortByRec>();
  visit.template operator()<CUserInfoRec>();
}
