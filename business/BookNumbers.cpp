/*
 * Walks a record's columns through its layout and throws at the first double that is out of range,
 * then checks the product of two columns for the two tables that are recognised by the address of
 * their catalogue entry.
 */
#include "business/BookNumbers.h"

#include <cmath>
#include <string>
#include <string_view>

#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CRecordInsRec.h"

namespace {

bool WithinBooks(double number) { return std::isfinite(number) && std::fabs(number) <= kLargestBookNumber; }

void CheckWithinBooks(double number, const RecordLayout& layout, std::string_view what) {
  if (!WithinBooks(number)) {
    throw CNumberBeyondBooks(std::string(layout.Table().name) + "." + std::string(what) + " beyond the books' range");
  }
}

}  // namespace

void CheckBookNumbers(const CMsgHeader& row, const RecordLayout& layout) {
  for (const RecordColumn& c : layout.Columns()) {
    if (std::holds_alternative<double CMsgHeader::*>(c.member)) {
      CheckWithinBooks(record_ops::DoubleOf(row, c), layout, c.column->name);
    }
  }
  // The same table entry means the row has that record class, which the static_cast relies on.
  if (&layout.Table() == &CCurrentStockRec::Layout().Table()) {
    const auto& stock = static_cast<const CCurrentStockRec&>(row);
    // Each factor can pass alone while the product fails: 1e9 units at a cost of 1e9 give 1e18,
    // beyond 1e15.
    CheckWithinBooks(stock.Qty * stock.RefCost, layout, "Qty x RefCost");
  } else if (&layout.Table() == &CRecordInsRec::Layout().Table()) {
    const auto& line = static_cast<const CRecordInsRec&>(row);
    CheckWithinBooks(line.Qty * line.UnitCost, layout, "Qty x UnitCost");
  }
}
