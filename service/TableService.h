#pragma once
// The table service of a client connection: reads, writes and deletes of one
// table row. One handler serves every table: the table's record class (from
// the built records) and the keys of its catalogue entry are all it needs, so
// a table answers as soon as its record class exists; until then its code is
// unknown here and the request is answered as failed.
//
// A read reply that found its row is the request's header with msgtype "WT2",
// msgcode "R2", dest "Y" and the row in the body; one that found none keeps
// the reply as the caller made it but for msgtype "WT2", msgcode "R2" and
// dest "N".
#include <string_view>

#include "business/TableRules.h"
#include "db/AccountSetDb.h"
#include "msg/MsgHeader.h"
#include "records/BuiltRecords.h"

class CTableService {
 public:
  // The handler of the table whose code equals msgtype byte for byte, tried
  // in catalogue order; false and the reply untouched when no table has the
  // code (with "ReadS" a table without a second key, with "ReadT" one without
  // a short-name key). Otherwise the handler's result.
  bool DispatchRead(const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply);
  bool DispatchReadS(const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply);
  bool DispatchReadT(const CMsgPacket& request, CAccountSetDb* accountSet, CMsgPacket& reply);

  // The read handler, given the table's record class: the record from the
  // request, found by the key; true and the row in the reply, or false.
  // Writes and deletes go through WriteTableRow and DeleteTableRows (below).
  static bool Read(const BuiltRecord& table, RowKey key, const CMsgPacket& request, CAccountSetDb& accountSet,
                   CMsgPacket& reply);
};

// The built record class of the table with this code, or nullptr.
const BuiltRecord* FindBuiltTable(std::string_view code);

// The reply of a read that found nothing: a new header with msgtype "WT2",
// msgcode "R2" and dest "N".
CMsgPacket MissingRowReply();

// One client write or delete of a table row inside the request's open
// transaction, with the table's rules around it when rules is given.
struct CTableChangeCall {
  CMsgPacket& request;  // its reject is the text that the rules leave for the reply
  CAccountSetDb& accountSet;
  const CTableRules* rules;
  const CRequester& requester;
  const CRequestTransaction& transaction;
  // The rules that the request's rexmit "0" skips (nullptr when they run):
  // a line of a posted line table that such a write stores without a posting
  // on record is marked as stored unposted (db/UnpostedLines.h).
  const CTableRules* skippedRules = nullptr;
};

enum class TableChange {
  kDone,
  kRefused,               // roll back what the request wrote
  kRefusedKeepingWrites,  // a rule refused after writing what must stay: commit
};

// Before-write rules, the save, after-write rules. A table code that no
// record class has, and a save that refuses (a text wider than its column),
// are refused.
TableChange WriteTableRow(const CTableChangeCall& call);
// Before-delete rules, then every row with the request's key deleted. A
// table code that no record class has is refused.
TableChange DeleteTableRows(const CTableChangeCall& call);

// The reply to a write ("W2") or delete ("D4"): a new header with the
// request's msgtype, reject and logtime, the reply code and dest "Y" when
// done, "N" when not.
CMsgPacket MakeDoneReply(const CMsgPacket& request, const char* replyCode, bool done);
