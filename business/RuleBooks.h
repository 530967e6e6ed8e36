#pragma once
// What the business rules work on: the requesting connection's account set
// (its saves and statements join the request's transaction) and the table
// cache, whose template tables hold the working copies that walks over a data
// source's rows need (db/WorkingCopy.h). Plus the deletes by code that
// several rules make.
#include <string>
#include <string_view>

#include "db/AccountSetDb.h"
#include "db/TableCache.h"

struct CRuleBooks {
  CAccountSetDb& set;
  CTableCache& cache;

  // Whether the set keeps its rows on a data source, where walks go through a working copy.
  bool OnDataSource() { return set.Store().OdbcFlag() == "Y"; }
};

// "delete from <table> where <codeColumn> = ?" with the code bound (an empty
// code matches "" and " "), and with the company too when one is given.
void DeleteRowsWithCode(CAccountSetDb& set, std::string_view table, std::string_view codeColumn,
                        const std::string& code, const std::string* compCode = nullptr);
