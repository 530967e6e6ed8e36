#pragma once
// The result slots of one client connection: 10000 numbered lists of packed
// rows that a query fills and the cursor requests walk. Each row is the full
// message text of a record of the slot's table, built anew from a result row,
// so its header part is that of a new message. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CRowCursor;

inline constexpr int32_t kResultSlotCount = 10000;
// The bytes that the rows of all slots of one connection may hold together.
// A client's lists and reports fetch a small part of it; it bounds what one
// connection can make the server hold.
inline constexpr std::size_t kMaxResultSlotBytes = std::size_t{256} << 20;

struct CResultSlot {
  std::vector<std::string> rows;  // in the order they were appended
  std::string code = " ";         // table code of the last append; a query does not clear it
  int32_t count = 0;              // the number of rows
  int32_t position = 0;           // 0 before the first row, 1 to count on that row
  // The account set whose pending commit decides whether the rows stand (a
  // query of a pass filled them before the pass's commit); 0 when they do.
  int32_t pendingSet = 0;
};

class CResultSlots {
 public:
  explicit CResultSlots(std::size_t byteBudget = kMaxResultSlotBytes);

  // The slot of that number; nullptr outside 0 to 9999.
  CResultSlot* Slot(int64_t number);

  // Empties the slot's rows, count and position and gives back their
  // memory; its code stays.
  void Clear(int64_t number);

  // Stores the cursor's current row in the slot named by the slot text (read
  // leniently: a text that is not a number names slot 0) as a record of the
  // table named exactly by tableName; a name of no table, or a slot outside
  // 0 to 9999, stores nothing. The cursor does not move. False when the row
  // would take the rows of all slots past the byte budget: it is not stored.
  bool AppendRow(CRowCursor& cursor, std::string_view tableName, std::string_view slotText);

  // The slot's rows wait for the set's commit (sets count from 1; set 0
  // marks nothing): Settle keeps them, EmptyPending empties the slot as a
  // failed query does.
  void MarkPending(int64_t number, int32_t set);
  void Settle(int32_t set);
  void EmptyPending(int32_t set);

  // The bytes that the rows of all slots hold, and the most they may hold.
  std::size_t HeldBytes() const { return m_nHeldBytes; }
  std::size_t ByteBudget() const { return m_nByteBudget; }

 private:
  std::vector<CResultSlot> m_slots;
  const std::size_t m_nByteBudget;
  std::size_t m_nHeldBytes = 0;
  std::vector<int64_t> m_pendingSlots;  // the numbers of the slots marked pending
};
