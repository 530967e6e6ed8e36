#include "service/ResultSlots.h"

#include "db/AccountSetStore.h"
#include "msg/TextHelpers.h"
#include "records/BuiltRecords.h"

CResultSlots::CResultSlots() : m_slots(kResultSlotCount) {}

CResultSlot* CResultSlots::Slot(int64_t number) {
  if (number < 0 || number >= kResultSlotCount) return nullptr;
  return &m_slots[static_cast<std::size_t>(number)];
}

void CResultSlots::Clear(int64_t number) {
  CResultSlot* slot = Slot(number);
  if (slot == nullptr) return;
  slot->rows.clear();
  slot->count = 0;
  slot->position = 0;
}

void CResultSlots::AppendRow(CRowCursor& cursor, std::string_view tableName, std::string_view slotText) {
  const BuiltRecord* table = FindBuiltRecordByName(tableName);
  CResultSlot* slot = Slot(ParseInt(slotText));
  if (table == nullptr || slot == nullptr) return;
  const RecordLayout& layout = table->layout();
  slot->code = layout.Table().code;
  std::unique_ptr<CMsgHeader> record = table->make();
  cursor.Load(*record, layout);
  std::string text;
  record_ops::PackText(*record, layout, text);
  slot->rows.push_back(std::move(text));
  ++slot->count;
}
