#pragma once
// Helpers of the record tests: a record filled by column position through its
// layout, so that one fixture serves every record class.
#include <algorithm>
#include <string>
#include <variant>

#include "records/RecordPattern.h"

namespace record_test {

inline const std::string F(1, '\x08');

// Column i of a record: a key text "K<i>"; other texts cycle through "",
// "x'<i>" (a quote to double) and " ", cut to the column's width; whole
// numbers -(i+1)*7; flags i%2; doubles 0 every fourth column, else
// i*1.25+0.5 with alternating sign.
inline void Fill(CMsgHeader& record, const RecordLayout& layout) {
  int i = 0;
  for (const RecordColumn& c : layout.Columns()) {
    if (auto text = std::get_if<std::string CMsgHeader::*>(&c.member)) {
      const std::string cycle[] = {"", "x'" + std::to_string(i), " "};
      std::string& value = record.*(*text);
      value = c.column->keyPart > 0 ? "K" + std::to_string(i) : cycle[i % 3];
      if (c.column->width > 0) value.resize(std::min<std::size_t>(value.size(), c.column->width));
    } else if (auto whole = std::get_if<int32_t CMsgHeader::*>(&c.member)) {
      record.*(*whole) = -(i + 1) * 7;
    } else if (auto flag = std::get_if<unsigned char CMsgHeader::*>(&c.member)) {
      record.*(*flag) = static_cast<unsigned char>(i % 2);
    } else {
      double value = i % 4 == 0 ? 0.0 : i * 1.25 + 0.5;
      record.*std::get<double CMsgHeader::*>(c.member) = i % 2 ? -value : value;
    }
    ++i;
  }
}

// The body of a record as its columns hold it, for comparing two records.
template <class Rec>
std::string BodyOf(const Rec& record) {
  CMsgPacket packet;
  record.Pack(packet);
  return packet.socketmsg;
}

// The text of key part `part` of a record whose key parts are texts.
template <class Rec>
std::string& KeyText(Rec& record, std::size_t part) {
  return record.*std::get<std::string CMsgHeader::*>(Rec::Layout().Key()[part]->member);
}

template <class Rec>
Rec FilledRecord() {
  Rec record;
  Fill(record, Rec::Layout());
  return record;
}

// The filled record's key with the new record's values in every other column.
template <class Rec>
Rec ChangedRecord() {
  Rec filled = FilledRecord<Rec>(), changed;
  for (const RecordColumn* c : Rec::Layout().Key()) {
    std::visit([&](auto member) { changed.*member = filled.*member; }, c->member);
  }
  changed.updatetime = "20261217-08:00:00";
  return changed;
}

}  // namespace record_test
