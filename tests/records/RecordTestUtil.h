#pragma once
// Helpers of the record tests: a record filled by column position through its
// layout, so that one fixture serves every record class.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <variant>

#include "records/RecordPattern.h"

namespace record_test {

inline const std::string F(1, '\x08');

// Column i of a record: a key text "K<i>"; other texts cycle through "",
// "x'<i>" (a quote to double) and " "; whole numbers -(i+1)*7; flags i%2;
// doubles 0 every fourth column, else i*1.25+0.5 with alternating sign.
inline void Fill(CMsgHeader& record, const RecordLayout& layout) {
  int i = 0;
  for (const RecordColumn& c : layout.Columns()) {
    if (auto text = std::get_if<std::string CMsgHeader::*>(&c.member)) {
      const std::string cycle[] = {"", "x'" + std::to_string(i), " "};
      record.*(*text) = c.column->keyPart > 0 ? "K" + std::to_string(i) : cycle[i % 3];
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

// The texts that a table's filled record (Fill) gives, written out in full.
struct RecordCase {
  const char* table;
  std::string body;    // of the filled record
  std::string insert;  // BuildInsertSql with the table's own name
  std::string update;  // BuildUpdateSql likewise
};

inline void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.table; }

// Each text column of a record alone in a body: its width in bytes passes
// CheckLengths, one byte more fails; double-byte characters count two.
// checkLengths unpacks a body into a new record and answers its CheckLengths.
inline void ExpectTextsFitTheirWidths(const RecordLayout& layout,
                                      const std::function<int(const std::string& body)>& checkLengths) {
  for (const RecordColumn& c : layout.Columns()) {
    if (c.column->type != ColumnType::Text) continue;
    ASSERT_GT(c.column->width, 0) << c.column->name;
    for (int extra : {0, 1}) {
      std::string text = c.column->width % 2 == 0 ? std::string() : "a";
      while (static_cast<int>(text.size()) < c.column->width) text += "库";
      text += std::string(extra, 'z');
      std::string body;
      for (const RecordColumn& other : layout.Columns()) body += (&other == &c ? text : std::string()) + F;
      EXPECT_EQ(checkLengths(body), extra == 0 ? 1 : 0) << c.column->name << " +" << extra;
    }
  }
}

// Key column `part` (in key order) of a record whose key is made of texts.
template <class Rec>
std::string& KeyText(Rec& record, std::size_t part) {
  return record.*std::get<std::string CMsgHeader::*>(Rec::Layout().Key()[part]->member);
}

// A filled record (Fill) with every text cut to its column's width, as a save
// stores it: PostgreSQL refuses a longer text.
template <class Rec>
Rec FilledRecord() {
  Rec record;
  Fill(record, Rec::Layout());
  for (const RecordColumn& c : Rec::Layout().Columns()) {
    if (c.column->type != ColumnType::Text || c.column->width == 0) continue;  // 0: a long text without a width
    std::string& text = record.*std::get<std::string CMsgHeader::*>(c.member);
    text.resize(std::min<std::size_t>(text.size(), c.column->width));
  }
  return record;
}

// The filled record with every non-key column changed (key parts of any type kept).
template <class Rec>
Rec ChangedRecord() {
  Rec changed = FilledRecord<Rec>();
  const Rec fresh;
  for (const RecordColumn& c : Rec::Layout().Columns()) {
    if (c.column->keyPart == 0) std::visit([&](auto member) { changed.*member = fresh.*member; }, c.member);
  }
  changed.updatetime = "20261217-08:00:00";
  return changed;
}

}  // namespace record_test
