#pragma once
// The rows that a recordset holds, packed: each row's values lie one after
// another in blocks of storage shared by many rows, a kind byte before each
// value and just its bytes after it (a double whose bits are all zero, the
// amounts of most periods of a balance row, takes its kind byte alone). A
// row of sixty values takes some five hundred bytes instead of the four
// kilobytes of sixty CDbValue, and a snapshot of a hundred thousand balance
// rows some fifty megabytes. Rows grow in blocks (64 KB) never moved, so
// that no growth copies what is held already.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/DbTypes.h"

class CPackedRows {
 public:
  std::size_t Count() const { return m_rows.size(); }
  bool IsEmpty() const { return m_rows.empty(); }
  // Drops every row and gives their storage back.
  void Clear();
  void Append(const std::vector<CDbValue>& row);
  // The row at position takes the values of row; its old bytes stay unused
  // until the next Clear.
  void Replace(std::size_t position, const std::vector<CDbValue>& row);
  void Erase(std::size_t position);
  // The values of the row at position, into row (its storage reused).
  void Unpack(std::size_t position, std::vector<CDbValue>& row) const;

 private:
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;
  };
  // Where one row's bytes begin.
  struct RowPlace {
    uint32_t block;
    uint32_t offset;
  };
  RowPlace Pack(const std::vector<CDbValue>& row);
  char* Room(std::size_t bytes, RowPlace& place);

  std::vector<Block> m_blocks;
  std::vector<RowPlace> m_rows;
};
