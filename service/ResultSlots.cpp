#include "service/ResultSlots.h"

#include "msg/TextHelpers.h"
#include "records/BuiltRecords.h"

namespace {

// Packs a new record of the table, loaded by the given step, onto the slot's rows.
template <class LoadRow>
void AppendRow(CResultSlots& slots, std::string_view tableName, std::string_view slotText, LoadRow&& load) {
  const BuiltRecord* table = FindBuiltRecordByName(tableName);
  CResultSlot* slot = slots.Slot(ParseInt(slotText));
  if (table == nullptr || slot == nullptr) return;
  const RecordLayout& layout = table->layout();
  slot->code = layout.Table().code;
  std::unique_ptr<CMsgHeader> record = table->make();
  load(*record, layout);
  std::string text;
  record_ops::PackText(*record, layout, text);
  slot->rows.push_back(std::move(text));
  ++slot->count;
}

}  // namespace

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

void CResultSlots::AppendRowOdbc(std::string_view columnMap, std::span<const std::string> rowTexts,
                                 std::string_view tableName, std::string_view slotText) {
  AppendRow(*this, tableName, slotText, [&](CMsgHeader& record, const RecordLayout& layout) {
    record_ops::LoadValues(record, layout, columnMap, rowTexts);
  });
}

void CResultSlots::AppendRowDao(CDaoRecordset& recordset, std::string_view tableName, std::string_view slotText) {
  AppendRow(*this, tableName, slotText, [&](CMsgHeader& record, const RecordLayout& layout) {
    record_ops::LoadDao(record, layout, recordset);
  });
}
