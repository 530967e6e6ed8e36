#pragma once
// What a ledger command works on: the account set whose rows it changes (its
// saves and statements join the transaction the command runs in) and the
// table cache, whose template tables serve as working copies when the set's
// rows live on a data source (db/WorkingCopy.h).
#include "db/AccountSetDb.h"
#include "db/TableCache.h"

struct CLedgerBooks {
  CAccountSetDb& set;
  CTableCache& cache;

  bool OnDataSource() { return set.Store().OdbcFlag() == "Y"; }
};
