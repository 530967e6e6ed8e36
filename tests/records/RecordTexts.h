#pragma once
// What the record tests share about the texts of a record: a record filled
// through its layout by column position (so that one check serves every
// class), its body, its operations behind one signature for every class, and
// the checks of the expected texts that a group of classes lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "msg/TextHelpers.h"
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

// The name of a record class's table.
template <class Rec>
const char* TableOf() {
  return Rec::Layout().Table().name;
}

// A record unpacked from a body alone.
template <class Rec>
Rec Unpacked(const std::string& body) {
  CMsgPacket packet;
  packet.socketmsg = body;
  Rec record;
  record.Unpack(packet);
  return record;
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

// A record with the key of `other` (parts of any type) and every other column
// new, but for a time stamp: saving it over `other` changes every non-key column.
template <class Rec>
Rec ChangedRecord(const Rec& other) {
  Rec changed;
  for (const RecordColumn* key : Rec::Layout().Key()) {
    std::visit([&](auto member) { changed.*member = other.*member; }, key->member);
  }
  changed.updatetime = "20261217-08:00:00";
  return changed;
}

// The filled record with every non-key column changed.
template <class Rec>
Rec ChangedRecord() {
  return ChangedRecord(FilledRecord<Rec>());
}

// The texts that a table's filled record gives, written out in full.
struct RecordCase {
  const char* table;
  std::string body;    // of the filled record
  std::string insert;  // BuildInsertSql with the table's own name
  std::string update;  // BuildUpdateSql likewise
};

inline void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.table; }

// `count` fields of a record body, each `field` and its 0x08.
inline std::string Repeat(int count, const std::string& field) {
  std::string out;
  for (int i = 0; i < count; ++i) out += field + F;
  return out;
}

// `count` values of a statement, each `value` and the ", " between them.
inline std::string RepeatValues(int count, const std::string& value) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? ", " : "") + value;
  return out;
}

// A log of several thousand bytes, with double-byte characters and a quote.
inline std::string LongLog() {
  std::string log = "it's ";
  while (log.size() < 6000) log += "跟进记录 follow-up; ";
  return log;
}

// The filled record's body and statements are the expected texts, and the
// body has one field per column.
template <class Rec>
void ExpectFilledTexts(const RecordCase& c) {
  const Rec filled = FilledRecord<Rec>();
  EXPECT_EQ(BodyOf(filled), c.body);
  EXPECT_EQ(filled.BuildInsertSql(c.table), c.insert);
  EXPECT_EQ(filled.BuildUpdateSql(c.table), c.update);
  EXPECT_EQ(static_cast<std::size_t>(std::count(c.body.begin(), c.body.end(), '\x08')), Rec::Layout().Columns().size());
}

// What a test does with one table's record, behind one signature for all.
struct Ops {
  std::function<const RecordLayout&()> layout;
  std::function<std::string()> newBody, filledBody;
  std::function<std::string(const CMsgPacket&)> unpackPack;
  // Of the unpacked body: the insert and update with the table's own name, the body packed again.
  std::function<std::array<std::string, 3>(const CMsgPacket&)> statementsOf;
  // The check above.
  std::function<void(const RecordCase&)> expectFilledTexts;
};

template <class Rec>
Ops OpsOf() {
  return {
      &Rec::Layout,
      [] { return BodyOf(Rec()); },
      [] { return BodyOf(FilledRecord<Rec>()); },
      [](const CMsgPacket& packet) {
        Rec record;
        record.Unpack(packet);
        CMsgPacket out;
        record.Pack(out);
        return out.ToText();
      },
      [](const CMsgPacket& packet) {
        Rec record;
        record.Unpack(packet);
        const std::string table = Rec::Layout().Table().name;
        return std::array<std::string, 3>{record.BuildInsertSql(table), record.BuildUpdateSql(table), BodyOf(record)};
      },
      &ExpectFilledTexts<Rec>};
}

template <class... Rec>
std::map<std::string, Ops> OpsOfEach(testing::Types<Rec...>*) {
  return {{Rec::Layout().Table().name, OpsOf<Rec>()}...};
}

// The operations of every class of a group (a testing::Types list), by table name.
template <class Group>
std::map<std::string, Ops> OpsByTable() {
  return OpsOfEach(static_cast<Group*>(nullptr));
}

// CheckLengths of a new record with one text set. The record class is named,
// never deduced: a member of a shared base would deduce the base.
template <class Rec>
std::function<int(const std::string&)> WithText(std::type_identity_t<std::string Rec::*> member) {
  return [member](const std::string& text) {
    Rec record;
    record.*member = text;
    return record.CheckLengths();
  };
}

// A text column and the width in bytes that its table gives it.
struct WidthCase {
  std::function<int(const std::string&)> checkWith;
  int width;
};

// The text at its width passes, one byte more fails.
inline void ExpectWidth(const WidthCase& c) {
  EXPECT_EQ(c.checkWith(std::string(c.width, 'w')), 1) << c.width;
  EXPECT_EQ(c.checkWith(std::string(c.width + 1, 'w')), 0) << c.width;
}

}  // namespace record_test
