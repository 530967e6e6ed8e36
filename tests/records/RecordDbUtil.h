#pragma once
// Helpers of the record tests that write rows over the DAO layer.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/Dao.h"
#include "platform/Schema.h"
#include "records/RecordTestUtil.h"

namespace record_test {

template <class Rec, std::size_t... Part>
int SeekParts(CDaoRecordset& table, Rec record, const std::string& suffix, std::index_sequence<Part...>) {
  return Rec::SeekKey(table, (KeyText(record, Part) + suffix)...);
}

// SeekKey as a caller writes it, one argument per key part: the record's key
// texts, each followed by `suffix`.
template <class Rec>
int SeekRecordKey(CDaoRecordset& table, const Rec& record, const std::string& suffix = "") {
  switch (Rec::Layout().Key().size()) {
    case 1: return SeekParts(table, record, suffix, std::make_index_sequence<1>());
    case 2: return SeekParts(table, record, suffix, std::make_index_sequence<2>());
    case 3: return SeekParts(table, record, suffix, std::make_index_sequence<3>());
    case 6: return SeekParts(table, record, suffix, std::make_index_sequence<6>());
  }
  ADD_FAILURE() << "no seek of " << Rec::Layout().Key().size() << " parts";
  return 0;
}

// A save as the DAO account set and the table cache write a row: AddNew and
// PutFields through the virtual slot, or Edit and PutNonKeyFields.
template <class Rec>
void SaveOverDao(CDaoDatabase& db, const Rec& record) {
  CDaoRecordset rows(&db);
  const std::string table = Rec::Layout().Table().name;
  bool found;
  if constexpr (Rec::kHasSeekKey) {
    rows.Open(DaoOpenType::Table, table);
    rows.SetCurrentIndex(kPrimaryKeyIndex);
    found = SeekRecordKey(rows, record) == 1;
  } else {
    const std::string key = KeyText(const_cast<Rec&>(record), 0);
    rows.Open(DaoOpenType::Dynaset, "SELECT * FROM " + table + " WHERE IDKey = '" + key + "'");
    found = !rows.IsEOF();
  }
  Rec copy(record);
  if (found) {
    rows.Edit();
    copy.PutNonKeyFields(rows);
  } else {
    rows.AddNew();
    static_cast<CMsgHeader&>(copy).PutFields(rows);
  }
  rows.Update();
}

}  // namespace record_test
