#pragma once
// The range of numbers in which the books stay exact. Quantities, costs and
// amounts are doubles, which hold every whole number up to 2^53 (about
// 9.007e15) exactly; a balance that held 1e20 has lost the units added to it,
// and taking the 1e20 back out leaves the wrong figure for good. So a
// client's write whose rules run is refused ("N", nothing stored, nothing
// moved) when a number that it carries, or one that its rules would save, is
// not finite or lies beyond kLargestBookNumber in magnitude, or when a stock
// balance's value (Qty x RefCost) or a receipt line's (Qty x UnitCost) does,
// since the moving average adds and takes back exactly these products.
// kLargestBookNumber leaves room below 2^53 for a sum of two such numbers.
#include <stdexcept>

#include "msg/MsgHeader.h"
#include "records/RecordPattern.h"

inline constexpr double kLargestBookNumber = 1e15;

// What the check throws for a row beyond the range: the write is refused.
class CNumberBeyondBooks : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws CNumberBeyondBooks when a number of the row, or the value of a stock
// balance or receipt line, is not finite or beyond kLargestBookNumber.
void CheckBookNumbers(const CMsgHeader& row, const RecordLayout& layout);
