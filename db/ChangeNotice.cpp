/*
 * Builds the message for a saved row and routes it: Wants tells a save whether to build one, then
 * Announce appends it to the held list or passes it straight to Send, which drops it when no
 * broadcaster is installed.
 */
#include "db/ChangeNotice.h"

#include <cstdio>
#include <string>
#include <utility>

#include "records/Catalog.h"
#include "records/RecordPattern.h"

CMsgPacket MakeChangeMessage(const CMsgHeader& record, const RecordLayout& layout) {
  CMsgPacket change;
  // Packed first, so that the assignments below replace the record's own header values.
  record_ops::Pack(record, layout, change);
  change.msgtype = layout.Table().code;
  change.msgcode = "TS";
  change.sendto = " ";
  change.sendroute = "FIRM";
  return change;
}

bool ChangeMayReachClients(const RecordLayout& layout, int32_t setNumber) {
  if (setNumber == 0) return false;
  // The broadcast knows the table by its code, as the message carries it.
  const TableEntry* table = FindTableByCode(layout.Table().code);
  // A code missing from the catalog counts as unreachable.
  return table != nullptr && (table->flags.base || table->flags.notice != NoticeAddressing::kNone);
}

void ReportDatabaseError(const CDbError& error, std::string_view outcome) {
  std::string text = error.what();
  for (char& c : text) {
    // Without the cast, a byte such as 0xD5 is -43 where char is signed, and Chinese text would be
    // blanked.
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  std::fprintf(stderr, "database error, %.*s: %s\n", static_cast<int>(outcome.size()), outcome.data(), text.c_str());
}

bool CChangeNotices::Wants(const RecordLayout& layout, int32_t setNumber) const {
  // A held list is enough to go on, even without a broadcaster.
  if (!m_broadcaster && m_pHeld == nullptr) return false;
  return m_reach == ChangeReach::kEveryChange || ChangeMayReachClients(layout, setNumber);
}

void CChangeNotices::Send(const CMsgPacket& change, int32_t setNumber) {
  if (m_broadcaster) m_broadcaster(change, setNumber);
}

void CChangeNotices::Announce(const CMsgPacket& change, int32_t setNumber) {
  if (m_pHeld) m_pHeld->changes.push_back({change, setNumber});
  else Send(change, setNumber);
}

void CChangeNotices::Announce(CMsgPacket&& change, int32_t setNumber) {
  if (m_pHeld) m_pHeld->changes.push_back({std::move(change), setNumber});
  else Send(change, setNumber);
}
