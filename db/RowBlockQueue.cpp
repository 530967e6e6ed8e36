/*
 * Passes rows in blocks from a reader of a cursor to a consumer, reusing a stock of blocks made at
 * construction. A block goes round through TakeEmpty, Hand, TakeFilled and GiveBack, so a slow
 * consumer makes the reader wait. One mutex guards the lists and flags, and takers of both kinds
 * wait on one condition, hence SignalAll.
 */
#include "db/RowBlockQueue.h"

#include "db/AccountSetStore.h"
#include "records/BuiltRecords.h"

void RowBlock::Start(const BuiltRecord& table) {
  // Records already built serve again for the same table; another table needs its own class of
  // record.
  if (built != &table) rows.clear();
  built = &table;
  count = 0;
}

// Leaves count alone, so a row that is not kept is overwritten by the next load.
CMsgHeader& RowBlock::NextRow() {
  if (count == rows.size()) rows.push_back(built->make());
  return *rows[count];
}

CRowBlockQueue::CRowBlockQueue(std::size_t blocks, std::size_t rows) : m_nRowsPerBlock(rows) {
  CLockGuard<CMutex> lock(m_mutex);
  for (std::size_t n = 0; n < blocks; ++n) m_empty.push_back(std::make_unique<RowBlock>());
}

std::unique_ptr<RowBlock> CRowBlockQueue::TakeEmpty() {
  CLockGuard<CMutex> lock(m_mutex);
  while (!m_bClosed && m_empty.empty()) m_changed.Wait(m_mutex);
  if (m_bClosed) return nullptr;
  std::unique_ptr<RowBlock> block = std::move(m_empty.back());
  m_empty.pop_back();
  return block;
}

bool CRowBlockQueue::Hand(std::unique_ptr<RowBlock> block) {
  CLockGuard<CMutex> lock(m_mutex);
  if (m_bClosed) return false;
  m_filled.push_back(std::move(block));
  m_changed.SignalAll();
  return true;
}

void CRowBlockQueue::Finish() {
  CLockGuard<CMutex> lock(m_mutex);
  m_bFinished = true;
  m_changed.SignalAll();
}

std::unique_ptr<RowBlock> CRowBlockQueue::TakeFilled() {
  CLockGuard<CMutex> lock(m_mutex);
  while (!m_bClosed && !m_bFinished && m_filled.empty()) m_changed.Wait(m_mutex);
  // After Finish the blocks still queued are given out first; nullptr comes once they are gone.
  if (m_bClosed || m_filled.empty()) return nullptr;
  std::unique_ptr<RowBlock> block = std::move(m_filled.front());
  m_filled.pop_front();
  return block;
}

void CRowBlockQueue::GiveBack(std::unique_ptr<RowBlock> block) {
  CLockGuard<CMutex> lock(m_mutex);
  m_empty.push_back(std::move(block));
  m_changed.SignalAll();
}

void CRowBlockQueue::Close(std::exception_ptr error) {
  CLockGuard<CMutex> lock(m_mutex);
  // The first error stays; a later Close cannot replace it.
  if (!m_error) m_error = std::move(error);
  m_bClosed = true;
  m_filled.clear();
  m_changed.SignalAll();
}

void CRowBlockQueue::RaiseError() {
  std::exception_ptr error;
  {
    CLockGuard<CMutex> lock(m_mutex);
    error = m_error;
  }
  if (error) std::rethrow_exception(error);
}

bool HandCursorRows(CRowCursor& rows, const BuiltRecord& built, CRowBlockQueue& queue,
                    const std::function<bool(CMsgHeader& row)>& accept) {
  std::unique_ptr<RowBlock> block;
  for (; !rows.IsEOF(); rows.MoveNext()) {
    if (!block) {
      block = queue.TakeEmpty();
      if (!block) return false;
      block->Start(built);
    }
    CMsgHeader& record = block->NextRow();
    rows.Load(record, built.layout());
    if (accept && !accept(record)) continue;
    block->Keep();
    // With 100 rows per block, 250 accepted rows go out as 100, 100 and, after the loop, 50.
    // Handing over empties the pointer, so the next row takes a new block.
    if (block->count == queue.RowsPerBlock() && !queue.Hand(std::move(block))) return false;
  }
  if (!block) return true;
  if (block->count > 0) return queue.Hand(std::move(block));
  queue.GiveBack(std::move(block));
  return true;
}
