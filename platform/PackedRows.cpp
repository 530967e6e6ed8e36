#include "platform/PackedRows.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// A block's size unless a row needs more: large enough that a block costs
// little beside its rows, small enough that a snapshot of a few rows does not
// take much, and below the size from which the allocator maps blocks of
// their own: mapping and unmapping one per seek (a row edited in place took
// a new block) stalled every thread of the server.
constexpr std::size_t kBlockBytes = std::size_t{64} << 10;
constexpr std::size_t kFirstBlockBytes = std::size_t{4} << 10;

enum class PackedKind : unsigned char { kNull, kText, kLong, kDouble, kZeroDouble, kFalse, kTrue };

bool IsZeroBits(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits == 0;
}

// The bytes that one value takes, its kind byte included.
std::size_t PackedSize(const CDbValue& value) {
  switch (value.kind) {
    case CDbValue::Kind::Null:
    case CDbValue::Kind::Bool: return 1;
    case CDbValue::Kind::Text: return 1 + sizeof(uint32_t) + value.text.size();
    case CDbValue::Kind::Long: return 1 + sizeof(int32_t);
    case CDbValue::Kind::Double: return IsZeroBits(value.real) ? 1 : 1 + sizeof(double);
  }
  return 1;
}

char* PutBytes(char* to, const void* from, std::size_t size) {
  std::memcpy(to, from, size);
  return to + size;
}

char* PutValue(char* to, const CDbValue& value) {
  auto putKind = [&to](PackedKind kind) { *to++ = static_cast<char>(kind); };
  switch (value.kind) {
    case CDbValue::Kind::Null: putKind(PackedKind::kNull); return to;
    case CDbValue::Kind::Bool: putKind(value.flag ? PackedKind::kTrue : PackedKind::kFalse); return to;
    case CDbValue::Kind::Long: putKind(PackedKind::kLong); return PutBytes(to, &value.whole, sizeof value.whole);
    case CDbValue::Kind::Double:
      if (IsZeroBits(value.real)) {
        putKind(PackedKind::kZeroDouble);
        return to;
      }
      putKind(PackedKind::kDouble);
      return PutBytes(to, &value.real, sizeof value.real);
    case CDbValue::Kind::Text: {
      putKind(PackedKind::kText);
      const auto size = static_cast<uint32_t>(value.text.size());
      to = PutBytes(to, &size, sizeof size);
      return PutBytes(to, value.text.data(), value.text.size());
    }
  }
  return to;
}

// Sets value from the packed bytes at from; where the next value begins.
const char* TakeValue(const char* from, CDbValue& value) {
  const auto kind = static_cast<PackedKind>(*from++);
  value.whole = 0;
  value.real = 0.0;
  value.flag = false;
  value.text.clear();
  switch (kind) {
    case PackedKind::kNull: value.kind = CDbValue::Kind::Null; return from;
    case PackedKind::kFalse:
    case PackedKind::kTrue:
      value.kind = CDbValue::Kind::Bool;
      value.flag = kind == PackedKind::kTrue;
      return from;
    case PackedKind::kLong:
      value.kind = CDbValue::Kind::Long;
      std::memcpy(&value.whole, from, sizeof value.whole);
      return from + sizeof value.whole;
    case PackedKind::kZeroDouble: value.kind = CDbValue::Kind::Double; return from;
    case PackedKind::kDouble:
      value.kind = CDbValue::Kind::Double;
      std::memcpy(&value.real, from, sizeof value.real);
      return from + sizeof value.real;
    case PackedKind::kText: {
      value.kind = CDbValue::Kind::Text;
      uint32_t size = 0;
      std::memcpy(&size, from, sizeof size);
      from += sizeof size;
      value.text.assign(from, size);
      return from + size;
    }
  }
  throw std::logic_error("a packed row holds an unknown kind of value");
}

}  // namespace

void CPackedRows::Clear() {
  // A recordset that holds a row or a few at a time (a seek's) keeps its one
  // block and its list for the next ones.
  if (m_blocks.size() == 1 && m_blocks.front().capacity <= kBlockBytes && m_rows.capacity() <= kFirstBlockBytes) {
    m_blocks.front().size = 0;
    m_rows.clear();
    return;
  }
  std::vector<Block>().swap(m_blocks);
  std::vector<RowPlace>().swap(m_rows);
}

void CPackedRows::Append(const std::vector<CDbValue>& row) { m_rows.push_back(Pack(row)); }

void CPackedRows::Replace(std::size_t position, const std::vector<CDbValue>& row) {
  if (m_rows.size() == 1 && position == 0) {  // a seek's one row edited: its block takes it again
    Clear();
    return Append(row);
  }
  m_rows.at(position) = Pack(row);
}

void CPackedRows::Erase(std::size_t position) { m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(position)); }

void CPackedRows::Unpack(std::size_t position, std::vector<CDbValue>& row) const {
  const RowPlace place = m_rows.at(position);
  const char* from = m_blocks[place.block].bytes.get() + place.offset;
  uint32_t count = 0;
  std::memcpy(&count, from, sizeof count);
  from += sizeof count;
  row.resize(count);
  for (CDbValue& value : row) from = TakeValue(from, value);
}

CPackedRows::RowPlace CPackedRows::Pack(const std::vector<CDbValue>& row) {
  std::size_t bytes = sizeof(uint32_t);
  for (const CDbValue& value : row) bytes += PackedSize(value);
  RowPlace place{};
  char* to = Room(bytes, place);
  const auto count = static_cast<uint32_t>(row.size());
  to = PutBytes(to, &count, sizeof count);
  for (const CDbValue& value : row) to = PutValue(to, value);
  return place;
}

// Room for a row of bytes at the end of the last block, or in a new one.
char* CPackedRows::Room(std::size_t bytes, RowPlace& place) {
  if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().size < bytes) {
    if (bytes > std::numeric_limits<uint32_t>::max()) throw CDbError("a row is too large to hold");
    const std::size_t wanted = m_blocks.empty() ? kFirstBlockBytes : kBlockBytes;
    Block block;
    block.capacity = std::max(bytes, wanted);
    block.bytes.reset(new char[block.capacity]);
    m_blocks.push_back(std::move(block));
  }
  Block& last = m_blocks.back();
  place.block = static_cast<uint32_t>(m_blocks.size() - 1);
  place.offset = static_cast<uint32_t>(last.size);
  char* to = last.bytes.get() + last.size;
  last.size += bytes;
  return to;
}
