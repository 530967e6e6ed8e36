#pragma once
// The receipt lines that the database benchmarks find and save: line n of a
// table of rows lines, its key "L<n mod rows>", so that saving n past rows
// updates a row that is there.
#include <string>

#include "records/stock/CRecordInsRec.h"

namespace bench_rows {

inline CRecordInsRec ReceiptLine(int n, int rows) {
  CRecordInsRec line;
  line.IDKey = "L" + std::to_string(n % rows);
  line.RICode = "R" + std::to_string(n % 97);
  line.WhCode = "W1";
  line.InvCode = "A" + std::to_string(n % 500);
  line.Qty = n;
  line.Price = 2.5;
  return line;
}

}  // namespace bench_rows
