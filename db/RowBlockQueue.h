#pragma once
// The blocks of rows that one thread reads and another writes, handed over
// through a short queue: the reader fills an empty block, hands it on, and
// the writer gives it back once written, so that the same few blocks and
// their rows' storage go round instead of a copy of a whole table. The
// queue holds a fixed number of blocks: a reader ahead of the writer waits
// for one to come back. Either side may close the queue with its error,
// which stops the other at its next call, so that neither waits for a
// side that has stopped.
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Locking.h"

class CMsgHeader;
class CRowCursor;
struct BuiltRecord;

// Rows of one table, in their order; the rows past count are storage kept
// for the next fill.
struct RowBlock {
  const BuiltRecord* built = nullptr;
  std::vector<std::unique_ptr<CMsgHeader>> rows;
  std::size_t count = 0;

  // Empties the block for rows of the table; rows made for another
  // table's class are dropped.
  void Start(const BuiltRecord& table);
  // The record of the next row, made where the block has none yet; Keep
  // makes it one of the block's rows, else the next NextRow reuses it.
  CMsgHeader& NextRow();
  void Keep() { ++count; }
};

class CRowBlockQueue {
 public:
  // blocks blocks of rows rows each.
  CRowBlockQueue(std::size_t blocks, std::size_t rows);
  CRowBlockQueue(const CRowBlockQueue&) = delete;
  CRowBlockQueue& operator=(const CRowBlockQueue&) = delete;

  std::size_t RowsPerBlock() const { return m_nRowsPerBlock; }

  // The reader's side. An empty block, once one is free; nullptr when the
  // queue was closed.
  std::unique_ptr<RowBlock> TakeEmpty() EXCLUDES(m_mutex);
  // The block goes to the writer after those handed before; false (the
  // block dropped) when the queue was closed.
  bool Hand(std::unique_ptr<RowBlock> block) EXCLUDES(m_mutex);
  // No block comes after those handed: the writer ends once it took them.
  void Finish() EXCLUDES(m_mutex);

  // The writer's side. The next block handed, once there is one; nullptr
  // when the reader finished and every block was taken, or the queue was
  // closed.
  std::unique_ptr<RowBlock> TakeFilled() EXCLUDES(m_mutex);
  // A block written, free for the reader again.
  void GiveBack(std::unique_ptr<RowBlock> block) EXCLUDES(m_mutex);

  // Either side: stops both, the blocks that wait dropped. The first error
  // given is kept (none for a close without one).
  void Close(std::exception_ptr error) EXCLUDES(m_mutex);
  // Raises the first error that closed the queue, if any.
  void RaiseError() EXCLUDES(m_mutex);

 private:
  const std::size_t m_nRowsPerBlock;
  CMutex m_mutex;
  CCondVar m_changed;
  std::vector<std::unique_ptr<RowBlock>> m_empty GUARDED_BY(m_mutex);
  std::deque<std::unique_ptr<RowBlock>> m_filled GUARDED_BY(m_mutex);
  bool m_bFinished GUARDED_BY(m_mutex) = false;
  bool m_bClosed GUARDED_BY(m_mutex) = false;
  std::exception_ptr m_error GUARDED_BY(m_mutex);
};

// The reader's side for one cursor: its rows, from the current one to its
// end, into blocks of the table's rows, each full block handed on, then the
// last one with rows. A row that accept (where given) turns down is read but
// not kept in its block. False when the queue was closed (the other side
// stopped); a failed read raises its error.
bool HandCursorRows(CRowCursor& rows, const BuiltRecord& built, CRowBlockQueue& queue,
                    const std::function<bool(CMsgHeader& row)>& accept = nullptr);
