#pragma once
// The routing of office items to their readers. A client routes an item by
// writing one OAEverythingReader row whose ReaderName holds the reader list,
// entries separated by ";" (a trailing ";" adds none, ";;" adds an empty one):
// - mail (Type "Email", Status "0"), entries "id,code,name": per reader a
//   reader row, a to-do row ("未读") and its notice;
// - a document for approval (Type "DOC", "DOCMoney", "DOCLeave", "DOCEve" or
//   "DOCMotor", Status "0"), entries "id,name[action]": per approver a reader
//   row of the next step, the first approver alone also a to-do row ("未审")
//   and its notice; then the item starts at step 1 of as many steps as
//   approvers, and the done list gets the row (item, "1") "审批中";
// - a meeting (Type "Meeting", any Status), entries as mail: per reader a
//   to-do row titled with the meeting's Subject and its notice, no reader row.
// Fields and entries are cut GBK-aware; a missing field is empty and text
// after the last field is dropped. A row wider than its columns is left out
// and the routing goes on. The request row itself, with its list, is never
// stored: it is no reader's row.
#include "db/AccountSetDb.h"
#include "records/office/COAEverythingReaderRec.h"

// Routes the request when its Type and Status make it a routing request and
// gives true; otherwise writes nothing and gives false (the row is an
// ordinary reader row, a bulletin's read mark say).
bool RouteOfficeItem(CAccountSetDb& set, const COAEverythingReaderRec& request);
