/*
 * Converts database values to and from plain types for loading and saving records. A positional
 * read fetches a CDbValue from the current row and hands it to the converter of the wanted type,
 * which switches on the kind the value really has. The named writes wrap a plain value in a
 * CDbValue and meet in SetNamedField, and a packet's fields take that same path. The column maps
 * share one entry format. Nothing is kept between calls, so the caller must have the recordset on
 * its row, or adding or editing one, beforehand.
 */
#include "db/FieldAccess.h"

#include <cmath>
#include <cstdio>

#include "msg/MsgHeader.h"
#include "msg/TextHelpers.h"
#include "platform/Dao.h"
#include "platform/Gbk.h"
#include "platform/Odbc.h"

int SetNamedField(CDaoRecordset& recordset, const std::string& name, const CDbValue& value) {
  recordset.SetFieldValue(name, value);
  // Reached only when SetFieldValue did not throw, so a failure shows as an exception and never as
  // another result.
  return 1;
}

namespace {

void AppendMapEntry(std::string& map, const std::string& name, int position) {
  char number[16];
  // The width is a minimum: position 7 gives "007" but 1000 gives all four digits, so the number
  // ends at the comma, not after three characters.
  std::snprintf(number, sizeof number, "%03d", position);
  map.append(gbk::UpperAscii(name)).append("-").append(number).append(",");
}

}  // namespace

std::string FieldText(const CDbValue& value) {
  switch (value.kind) {
    case CDbValue::Kind::Text: return value.text;
    case CDbValue::Kind::Long: return FormatInt(value.whole);
    case CDbValue::Kind::Double: {
      char text[40];
      // Fifteen significant digits hide binary rounding: the sum 0.1 + 0.2 reads as "0.3". Large
      // values turn to exponents, 1e15 becoming "1e+15".
      std::snprintf(text, sizeof text, "%.15g", value.real);
      return text;
    }
    case CDbValue::Kind::Bool: return value.flag ? "1" : "0";
    case CDbValue::Kind::Null: break;
  }
  return "";
}

double FieldDouble(const CDbValue& value) {
  switch (value.kind) {
    case CDbValue::Kind::Double: return value.real;
    // A double holds any 32-bit whole number exactly, so FieldBool can test a Long through this
    // function.
    case CDbValue::Kind::Long: return value.whole;
    case CDbValue::Kind::Bool: return value.flag ? 1.0 : 0.0;
    case CDbValue::Kind::Text: return ParseDouble(value.text);
    case CDbValue::Kind::Null: break;
  }
  return 0.0;
}

int32_t FieldLong(const CDbValue& value) {
  switch (value.kind) {
    case CDbValue::Kind::Long: return value.whole;
    case CDbValue::Kind::Double: {
      // The clamp comes before the cast because casting a double outside the int32_t range is
      // undefined: 3e9 becomes 2147483647. Within the range the cast cuts towards zero, -2.7
      // giving -2.
      double clamped = std::fmax(std::fmin(value.real, 2147483647.0), -2147483648.0);
      return std::isnan(clamped) ? 0 : static_cast<int32_t>(clamped);
    }
    case CDbValue::Kind::Bool: return value.flag ? 1 : 0;
    case CDbValue::Kind::Text: return ParseInt(value.text);
    case CDbValue::Kind::Null: break;
  }
  return 0;
}

bool FieldBool(const CDbValue& value) {
  // Numbers are tested as doubles, since FieldLong would cut 0.5 to 0 and make it false.
  return value.kind == CDbValue::Kind::Text ? ParseInt(value.text) != 0 : FieldDouble(value) != 0.0;
}

std::string GetFieldString(CDaoRecordset& recordset, int position) {
  return FieldText(recordset.GetFieldValue(position));
}

int32_t GetFieldLong(CDaoRecordset& recordset, int position) { return FieldLong(recordset.GetFieldValue(position)); }

double GetFieldDouble(CDaoRecordset& recordset, int position) { return FieldDouble(recordset.GetFieldValue(position)); }

bool GetFieldBool(CDaoRecordset& recordset, int position) { return FieldBool(recordset.GetFieldValue(position)); }

int SetFieldString(CDaoRecordset& recordset, const std::string& name, const std::string& value) {
  return SetNamedField(recordset, name, CDbValue::Text(value));
}

int SetFieldLong(CDaoRecordset& recordset, const std::string& name, int32_t value) {
  return SetNamedField(recordset, name, CDbValue::Long(value));
}

int SetFieldDouble(CDaoRecordset& recordset, const std::string& name, double value) {
  return SetNamedField(recordset, name, CDbValue::Double(value));
}

int SetFieldBool(CDaoRecordset& recordset, const std::string& name, unsigned char value) {
  // Flags arrive as bytes, and any nonzero one, such as 2, is stored as true.
  return SetNamedField(recordset, name, CDbValue::Bool(value != 0));
}

std::string BuildColumnMap(const std::vector<std::string>& names) {
  // The leading comma puts one before every entry, the first included: "logid" alone gives
  // ",LOGID-000,". No columns leave just ",".
  std::string map = ",";
  for (std::size_t i = 0; i < names.size(); ++i) AppendMapEntry(map, names[i], static_cast<int>(i));
  return map;
}

std::string BuildDaoColumnMap(CDaoRecordset& recordset) {
  std::string map = ",";
  for (int i = 0; i < recordset.GetFieldCount(); ++i) AppendMapEntry(map, recordset.GetFieldName(i), i);
  return map;
}

std::string BuildOdbcColumnMap(CRecordset& recordset) {
  std::string map = ",";
  for (int i = 0; i < recordset.GetODBCFieldCount(); ++i) AppendMapEntry(map, recordset.GetColumnName(i), i);
  return map;
}

int ReadOdbcRowStrings(CRecordset& recordset, std::string* rowTexts) {
  // Columns past the array's end are not stored; the count still tells how many there were.
  const int count = recordset.GetODBCFieldCount();
  for (int i = 0; i < count && i < kOdbcRowTexts; ++i) {
    // A text that cannot be had is emptied, or the previous row's would remain. Entries from the
    // column count upwards are not touched.
    if (!recordset.GetFieldText(i, rowTexts[i])) rowTexts[i].clear();
  }
  return count;
}

// A column that the recordset lacks throws partway, with the fields before it already set. Storing
// the row is left to the caller.
int PutPacketFields(const CMsgPacket& packet, CDaoRecordset& recordset) {
  SetFieldString(recordset, "entdate", packet.entdate);
  SetFieldLong(recordset, "logid", packet.logid);
  SetFieldString(recordset, "src", packet.src);
  SetFieldString(recordset, "dest", packet.dest);
  SetFieldString(recordset, "sockettype", packet.sockettype);
  SetFieldLong(recordset, "msgseqno", packet.msgseqno);
  SetFieldString(recordset, "msgtype", packet.msgtype);
  SetFieldString(recordset, "msgcode", packet.msgcode);
  SetFieldString(recordset, "sendto", packet.sendto);
  SetFieldString(recordset, "sendroute", packet.sendroute);
  SetFieldString(recordset, "recvfrom", packet.recvfrom);
  SetFieldString(recordset, "recvroute", packet.recvroute);
  SetFieldString(recordset, "rexmit", packet.rexmit);
  SetFieldString(recordset, "reject", packet.reject);
  SetFieldString(recordset, "logtime", packet.logtime);
  SetFieldLong(recordset, "size", packet.size);
  SetFieldString(recordset, "socketmsg", packet.socketmsg);
  return 1;
}
