#pragma once
// The office rules of the request pipeline (business/TableRules.h), all
// before write:
// - OAEverything ("125"): an item written (again) first loses its log lines
//   (OAEverythings of its code), so that it has exactly those written after
//   it; a bulletin (Type "BUL") also gets its notice (OfficeNotices.h).
// - OAMeeting ("151"): likewise for a meeting's log lines (OAMeetings).
// - OAListToDo ("130"): a to-do row that a client writes gets its reader's notice.
// - OAEverythingReader ("132"): a routing request (OfficeRouting.h) writes its
//   rows and is answered "N" with those rows kept, the request row unstored;
//   any other reader row is written as sent.
#include "business/TableRules.h"

void InstallOfficeRules(CTableRules& rules);
