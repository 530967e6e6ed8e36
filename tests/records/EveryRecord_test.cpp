// What every record class does alike, on each built record through its
// layout: a new record packs as empty texts and zeros, a filled record's body
// travels whole through a request and back and through the texts of a result
// row, and each text with a width fits it to the byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "msg/TextHelpers.h"
#include "records/BuiltRecords.h"
#include "records/RecordTexts.h"

namespace {

using record_test::F;

class EveryRecord : public testing::TestWithParam<const BuiltRecord*> {
 protected:
  const RecordLayout& layout() const { return GetParam()->layout(); }
  std::unique_ptr<CMsgHeader> make() const { return GetParam()->make(); }

  std::string bodyOf(const CMsgHeader& record) const {
    CMsgPacket packet;
    record_ops::Pack(record, layout(), packet);
    return packet.socketmsg;
  }
  std::unique_ptr<CMsgHeader> unpacked(const CMsgPacket& packet) const {
    std::unique_ptr<CMsgHeader> record = make();
    record_ops::Unpack(*record, layout(), packet);
    return record;
  }
  // The body of a record filled by record_test::Fill.
  std::string filledBody() const {
    std::unique_ptr<CMsgHeader> record = make();
    record_test::Fill(*record, layout());
    return bodyOf(*record);
  }
};

TEST_P(EveryRecord, NewRecordPacksAsEmptyTextsAndZerosAndAnEmptyBodyGivesIt) {
  std::string expected;
  for (const RecordColumn& c : layout().Columns()) expected += (c.column->type == ColumnType::Text ? "" : "0") + F;
  EXPECT_EQ(bodyOf(*make()), expected);
  EXPECT_EQ(bodyOf(*unpacked(CMsgPacket())), expected);
}

// A request that carries the body and a field past the columns gives, packed
// again, its own message text: the header and every column, not the extra field.
TEST_P(EveryRecord, BodyTravelsWholeThroughARequestAndBack) {
  const std::string body = filledBody();
  CMsgPacket request;
  request.msgtype = layout().Table().code;
  request.msgcode = "W1";
  request.msgseqno = 7;
  request.logid = 42;
  request.socketmsg = body + "ignored" + F;
  std::string text;
  record_ops::PackText(*unpacked(request), layout(), text);
  request.socketmsg = body;
  EXPECT_EQ(text, request.ToText());
}

// A result row of an ODBC source that gives the body: a column of another
// table, then the columns in reverse order, each first under its name
// qualified with the table and another value, which only a DAO load may take,
// then under its plain name.
TEST_P(EveryRecord, LoadsFromTheTextsOfAResultRow) {
  const std::vector<RecordColumn>& columns = layout().Columns();
  const std::string body = filledBody();
  std::string rest = body;
  std::vector<std::string> fields;
  for (std::size_t i = 0; i < columns.size(); ++i) fields.push_back(CutToken(rest, F));
  std::string map = ",";
  std::vector<std::string> row;
  auto add = [&](const std::string& key, const std::string& value) {
    char position[8];
    std::snprintf(position, sizeof position, "%03zu", row.size());
    map += key.substr(1) + position + ",";
    row.push_back(value);
  };
  add(",OTHERTABLE.X-", "other");
  for (std::size_t i = columns.size(); i-- > 0;) {
    add(columns[i].qualifiedMapKey, "9");
    add(columns[i].mapKey, fields[i]);
  }
  std::unique_ptr<CMsgHeader> loaded = make();
  record_ops::LoadValues(*loaded, layout(), map, row);
  EXPECT_EQ(bodyOf(*loaded), body);
}

// Each text alone in a body: its width in bytes passes, one byte more fails,
// double-byte characters count two; a text without a width passes at any length.
TEST_P(EveryRecord, TextsFitTheirWidthsToTheByte) {
  const std::vector<RecordColumn>& columns = layout().Columns();
  for (const RecordColumn& c : columns) {
    if (c.column->type != ColumnType::Text) continue;
    const int width = c.column->width > 0 ? c.column->width : 20000;
    for (int extra : {0, 1}) {
      std::string text = width % 2 == 0 ? std::string() : "a";
      while (static_cast<int>(text.size()) < width) text += "库";
      text += std::string(extra, 'z');
      CMsgPacket packet;
      for (const RecordColumn& other : columns) packet.socketmsg += (&other == &c ? text : std::string()) + F;
      const int fits = c.column->width == 0 || extra == 0;
      EXPECT_EQ(record_ops::CheckLengths(*unpacked(packet), layout()), fits) << c.column->name << " +" << extra;
    }
  }
}

std::vector<const BuiltRecord*> AllBuiltRecords() {
  std::vector<const BuiltRecord*> all;
  for (const BuiltRecord& record : BuiltRecords()) all.push_back(&record);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Built, EveryRecord, testing::ValuesIn(AllBuiltRecords()),
                         [](const auto& info) { return std::string(info.param->table); });

}  // namespace
