#pragma once
// The notices (OAEvents rows) that tell office users of new items. Each save
// announces its row as an office event ("148"), which the change broadcast
// passes to the connected clients that ReceiverCompCode, ReceiverDepCode or
// ReceiverID names ("*" there names nobody). A notice keyed like one stored
// before replaces it. A notice wider than its columns is not saved; the rest
// of the work goes on.
#include "db/AccountSetDb.h"
#include "records/office/COAEverythingRec.h"
#include "records/office/COAListToDoRec.h"

// The notice of one to-do row, addressed to its reader alone.
void PostToDoNotice(CAccountSetDb& set, const COAListToDoRec& toDo);

// The notice of a bulletin, keyed (item, "*", 1): a MakerCode of "*"
// addresses the item's whole company, any other MakerCode that department.
void PostBulletinNotice(CAccountSetDb& set, const COAEverythingRec& bulletin);
