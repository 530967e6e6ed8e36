/*
 * Holds each connection's packed query rows in numbered slots under one shared byte budget.
 * AppendRow adds a row's cost to a running total and Clear takes it off again, so both must price
 * a row through RowBytes. Slots marked pending stay listed until Settle or EmptyPending names
 * their set.
 */
#include "service/ResultSlots.h"

#include "db/AccountSetStore.h"
#include "msg/TextHelpers.h"
#include "records/BuiltRecords.h"

namespace {

// What a stored row costs: its text and the slot's entry for it.
std::size_t RowBytes(const std::string& row) { return row.capacity() + sizeof(std::string); }

}  // namespace

CResultSlots::CResultSlots(std::size_t byteBudget) : m_slots(kResultSlotCount), m_nByteBudget(byteBudget) {}

CResultSlot* CResultSlots::Slot(int64_t number) {
  if (number < 0 || number >= kResultSlotCount) return nullptr;
  return &m_slots[static_cast<std::size_t>(number)];
}

void CResultSlots::Clear(int64_t number) {
  CResultSlot* slot = Slot(number);
  if (slot == nullptr) return;
  for (const std::string& row : slot->rows) m_nHeldBytes -= RowBytes(row);
  // Swapped out rather than cleared: a cleared list keeps its room, and
  // slot after slot filled and emptied would hold it past the budget.
  std::vector<std::string>().swap(slot->rows);
  slot->count = 0;
  slot->position = 0;
}

void CResultSlots::MarkPending(int64_t number, int32_t set) {
  CResultSlot* slot = Slot(number);
  if (slot == nullptr || set == 0) return;
  // Listed only on the first mark: Settle zeroes pendingSet at the first entry it meets, so a
  // duplicate would stay behind.
  if (slot->pendingSet == 0) m_pendingSlots.push_back(number);
  slot->pendingSet = set;
}

void CResultSlots::Settle(int32_t set) {
  std::erase_if(m_pendingSlots, [&](int64_t number) {
    CResultSlot& slot = *Slot(number);
    if (slot.pendingSet != set) return false;
    slot.pendingSet = 0;
    return true;
  });
}

void CResultSlots::EmptyPending(int32_t set) {
  for (int64_t number : m_pendingSlots) {
    // Clear leaves pendingSet and the list alone, so the loop can run on; Settle drops the entries
    // afterwards.
    if (Slot(number)->pendingSet == set) Clear(number);
  }
  Settle(set);
}

bool CResultSlots::AppendRow(CRowCursor& cursor, std::string_view tableName, std::string_view slotText) {
  const BuiltRecord* table = FindBuiltRecordByName(tableName);
  CResultSlot* slot = Slot(ParseInt(slotText));
  if (table == nullptr || slot == nullptr) return true;
  const RecordLayout& layout = table->layout();
  std::unique_ptr<CMsgHeader> record = table->make();
  cursor.Load(*record, layout);
  std::string text;
  record_ops::PackText(*record, layout, text);
  text.shrink_to_fit();
  const std::size_t bytes = RowBytes(text);
  // Held bytes never pass the budget here, so the subtraction cannot wrap. With a budget of 100
  // and 70 held, a row of 30 is stored and one of 31 refused.
  if (bytes > m_nByteBudget - m_nHeldBytes) return false;
  slot->code = layout.Table().code;
  slot->rows.push_back(std::move(text));
  ++slot->count;
  m_nHeldBytes += bytes;
  return true;
}
