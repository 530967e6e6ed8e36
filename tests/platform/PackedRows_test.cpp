// Sanitizer runs: address
#include "platform/PackedRows.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

uint64_t BitsOf(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Kind and value alike, a double to its bits (NaN and -0.0 included).
void ExpectSameValues(const std::vector<CDbValue>& got, const std::vector<CDbValue>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(got[i].kind, want[i].kind) << what << " value " << i;
    switch (want[i].kind) {
      case CDbValue::Kind::Null: break;
      case CDbValue::Kind::Text: EXPECT_EQ(got[i].text, want[i].text) << what << " value " << i; break;
      case CDbValue::Kind::Long: EXPECT_EQ(got[i].whole, want[i].whole) << what << " value " << i; break;
      case CDbValue::Kind::Double:
        EXPECT_EQ(BitsOf(got[i].real), BitsOf(want[i].real)) << what << " value " << i;
        break;
      case CDbValue::Kind::Bool: EXPECT_EQ(got[i].flag, want[i].flag) << what << " value " << i; break;
    }
  }
}

std::vector<CDbValue> Unpacked(const CPackedRows& rows, std::size_t position) {
  std::vector<CDbValue> row;
  rows.Unpack(position, row);
  return row;
}

// Every kind of value comes back as it went in: the zero whose bits are all
// zero (packed as its kind alone) and the zero of the other sign apart, NaN
// and the infinities to their bits, texts with NUL and GBK bytes, the ends
// of the whole numbers, a row of no values, and a text larger than a block.
TEST(PackedRows, EveryKindOfValueUnpacksAsPacked) {
  const std::vector<std::vector<CDbValue>> rows = {
      {CDbValue::Null(), CDbValue::Text(""), CDbValue::Text(std::string("a\0b", 3)),
       CDbValue::Text("\xb1\xed\x95\x5c")},
      {CDbValue::Double(0.0), CDbValue::Double(-0.0), CDbValue::Double(std::nan("")),
       CDbValue::Double(std::numeric_limits<double>::infinity()), CDbValue::Double(5e-324), CDbValue::Double(1e15)},
      {CDbValue::Long(0), CDbValue::Long(INT32_MIN), CDbValue::Long(INT32_MAX), CDbValue::Bool(true),
       CDbValue::Bool(false)},
      {},
      {CDbValue::Text(std::string(3 << 20, 'x')), CDbValue::Long(7)},
  };
  CPackedRows packed;
  for (const auto& row : rows) packed.Append(row);
  ASSERT_EQ(packed.Count(), rows.size());
  for (std::size_t n = 0; n < rows.size(); ++n)
    ExpectSameValues(Unpacked(packed, n), rows[n], "row " + std::to_string(n));
}

// Rows over many blocks each keep their own values after rows are replaced
// and erased; a cleared store holds none and takes rows again.
TEST(PackedRows, ManyRowsKeepTheirValuesThroughReplacesErasesAndClears) {
  auto rowOf = [](int n) {
    return std::vector<CDbValue>{CDbValue::Text("A" + std::to_string(n)), CDbValue::Double(n % 3 == 0 ? 0.0 : n * 0.5),
                                 CDbValue::Long(n)};
  };
  constexpr int kRows = 200000;  // some megabytes: many blocks
  CPackedRows packed;
  for (int n = 0; n < kRows; ++n) packed.Append(rowOf(n));
  packed.Replace(5, rowOf(-5));
  packed.Erase(0);
  ASSERT_EQ(packed.Count(), static_cast<std::size_t>(kRows - 1));
  ExpectSameValues(Unpacked(packed, 4), rowOf(-5), "the replaced row");
  for (int n : {1, 2, 4, 6, 1000, kRows - 1}) ExpectSameValues(Unpacked(packed, n - 1), rowOf(n), std::to_string(n));

  packed.Clear();
  EXPECT_TRUE(packed.IsEmpty());
  packed.Append(rowOf(9));
  ExpectSameValues(Unpacked(packed, 0), rowOf(9), "after the clear");
}

}  // namespace
