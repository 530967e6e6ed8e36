#pragma once
// The checks that every group of record classes runs over its classes: the
// body and statements of a filled record, a round trip through a message, a
// load from the texts of a result row and the width of every text column.
// A group's test lists its classes (ForEach...Record) and its expected texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "msg/TextHelpers.h"
#include "records/RecordTestUtil.h"

namespace record_test {

// The texts of the filled record of a table (Fill), written out in full.
struct FilledCase {
  const char* table;
  std::string body;    // of the filled record
  std::string insert;  // BuildInsertSql with the table's own name
  std::string update;  // BuildUpdateSql likewise
};

inline void PrintTo(const FilledCase& c, std::ostream* os) { *os << c.table; }

// What a check does with one table's record, behind one signature for all.
struct Ops {
  std::function<std::string()> newBody, filledBody;
  std::function<std::string(const std::string&)> insert, update;
  std::function<std::string(const CMsgPacket&)> unpackPack;
  std::function<std::string(std::string_view, std::span<const std::string>)> loadValuesPack;
  std::function<int(const CMsgPacket&)> checkLengths;  // of the unpacked body
  // Of the unpacked body: the insert and update with the table's own name, the body packed again.
  std::function<std::array<std::string, 3>(const CMsgPacket&)> statementsOf;
  std::function<const RecordLayout&()> layout;
};

template <class Rec>
Ops OpsOf() {
  auto filled = [] { return FilledRecord<Rec>(); };
  return {[] { return BodyOf(Rec()); },
          [=] { return BodyOf(filled()); },
          [=](const std::string& t) { return filled().BuildInsertSql(t); },
          [=](const std::string& t) { return filled().BuildUpdateSql(t); },
          [](const CMsgPacket& packet) {
            Rec record;
            record.Unpack(packet);
            CMsgPacket out;
            record.Pack(out);
            return out.ToText();
          },
          [](std::string_view map, std::span<const std::string> row) {
            Rec record;
            record.LoadValues(map, row);
            return BodyOf(record);
          },
          [](const CMsgPacket& packet) {
            Rec record;
            record.Unpack(packet);
            return record.CheckLengths();
          },
          [](const CMsgPacket& packet) {
            Rec record;
            record.Unpack(packet);
            const std::string table = Rec::Layout().Table().name;
            return std::array<std::string, 3>{record.BuildInsertSql(table), record.BuildUpdateSql(table),
                                              BodyOf(record)};
          },
          &Rec::Layout};
}

// The operations of every class that a visitor list names, by table name.
template <class ForEach>
std::map<std::string, Ops> OpsByTable(ForEach forEach) {
  std::map<std::string, Ops> ops;
  forEach([&]<class Rec>() { ops[Rec::Layout().Table().name] = OpsOf<Rec>(); });
  return ops;
}

inline void ExpectFilledTexts(const Ops& ops, const FilledCase& c) {
  EXPECT_EQ(ops.filledBody(), c.body);
  EXPECT_EQ(ops.insert(c.table), c.insert);
  EXPECT_EQ(ops.update(c.table), c.update);
  EXPECT_EQ(static_cast<std::size_t>(std::count(c.body.begin(), c.body.end(), '\x08')),
            ops.layout().Columns().size());
}

inline void ExpectRoundTrip(const Ops& ops, const std::string& body) {
  CMsgPacket request;
  request.msgtype = ops.layout().Table().code;
  request.msgcode = "W1";
  request.logid = 42;
  request.socketmsg = body;
  // The unpacked record carries the request's header and every column.
  EXPECT_EQ(ops.unpackPack(request), request.ToText());
}

inline void ExpectLoadFromRow(const Ops& ops, const std::string& body) {
  // An ODBC row: the columns in reverse order, numbers as the source gives
  // them, plus a column of another table that no member takes.
  const auto& columns = ops.layout().Columns();
  std::string map = ",OTHERTABLE.X-000,";
  std::vector<std::string> row = {"other"};
  std::string rest = body;
  std::vector<std::string> fields;
  for (std::size_t i = 0; i < columns.size(); ++i) fields.push_back(CutToken(rest, F));
  for (std::size_t i = columns.size(); i-- > 0;) {
    std::string upper = columns[i].mapKey.substr(1, columns[i].mapKey.size() - 2);
    char position[8];
    std::snprintf(position, sizeof position, "%03zu", row.size());
    map += upper + "-" + position + ",";
    row.push_back(fields[i]);
  }
  EXPECT_EQ(ops.loadValuesPack(map, row), body);
}

inline void ExpectWidthEdges(const Ops& ops) {
  // Each text column of a new record: its width in bytes passes, one byte
  // more fails; double-byte characters count two.
  const RecordLayout& layout = ops.layout();
  for (const RecordColumn& c : layout.Columns()) {
    if (c.column->type != ColumnType::Text) continue;
    ASSERT_GT(c.column->width, 0) << c.column->name;
    for (int extra : {0, 1}) {
      std::string text = c.column->width % 2 == 0 ? std::string() : "a";
      while (static_cast<int>(text.size()) < c.column->width) text += "库";
      text += std::string(extra, 'z');
      CMsgPacket packet;
      std::string body;
      for (const RecordColumn& other : layout.Columns()) body += (&other == &c ? text : std::string()) + F;
      packet.socketmsg = body;
      EXPECT_EQ(ops.checkLengths(packet), extra == 0 ? 1 : 0) << c.column->name << " +" << extra;
    }
  }
}

}  // namespace record_test
