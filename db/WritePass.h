#pragma once
// The writes of one pass of the main thread over the connections that have
// requests: they share one transaction per account set, begun at the pass's
// first write on that set and committed once at the pass's end, so that many
// writes cost one commit. Each request runs in a savepoint of it (see
// CRequestTransaction), undone alone when the request fails. The reads of
// the pass on a database file share the transaction as well, begun for them
// when they come first: one taking of the file's read locks for the pass
// instead of one per read. Main thread.
#include <cstdint>
#include <functional>
#include <vector>

class CAccountSetDb;

class CWritePass {
 public:
  // A pass begins; a pass begun inside an open one is part of it.
  void Begin() { ++m_nDepth; }
  bool IsOpen() const { return m_nDepth > 0; }

  // The pass's transaction on the set, begun at its first write there. A
  // transaction that something else opened on the set (an administrator's
  // command around a nested event loop) is never taken over: BeginTrans
  // refuses with CDbError and the request fails. CDbError as well when the
  // pass's transaction on the set has failed or the store has ended it.
  void Join(CAccountSetDb& accountSet);
  // A read of the pass: on a set whose store reads faster in one transaction,
  // the pass's transaction there is begun for it unless the set is in one
  // already. Nothing outside a pass; a transaction that cannot begin leaves
  // the read to run alone.
  void ShareWithReads(CAccountSetDb& accountSet);
  // The set's transaction can no longer be trusted (a savepoint could not be
  // undone): it is rolled back at once and its commit counts as failed.
  void Abandon(CAccountSetDb& accountSet);

  // Where the pass reports that the writes of a set so far in it are lost
  // while its transaction there goes on (CAccountSetStore::EarlierWritesLost):
  // their replies must become failures and their change messages be
  // dropped, as at a failed commit. Without a handler nothing is told.
  using LostWrites = std::function<void(int32_t setNumber)>;
  void OnLostWrites(LostWrites handler) { m_onLostWrites = std::move(handler); }

  // Whether the pass has written on some set: its end then commits, which
  // the writes of requests that arrive meanwhile can share.
  bool HasWrites() const;

  // Ends the outermost pass: commits each set's transaction; one that fails
  // is rolled back and reported like a database error. The numbers of the
  // sets whose writes were lost (a set that the pass only read is never
  // among them); none for an inner pass.
  std::vector<int32_t> End();

 private:
  struct Joined {
    CAccountSetDb* accountSet;
    bool failed;
    bool readsOnly;  // begun for reads, nothing written in it yet
  };
  Joined* Find(const CAccountSetDb& accountSet);
  static void BeginWritesAfterReads(Joined& joined);
  static bool Commit(const Joined& joined);

  int m_nDepth = 0;
  std::vector<Joined> m_joined;
  LostWrites m_onLostWrites;
};
