#pragma once
// The checks that run before a client's delete of a table row ("D3"): the
// row must be stored (else the reply is "N" with 记录不存在), a voucher's
// lines are taken back out of the figures their posting changed and deleted,
// a document's plain lines and a master row's dependent rows are deleted, and
// an account still in use is refused. A request whose rexmit is "0" skips
// them. They run inside the request's transaction, so a database error undoes
// all they did together with the delete.
#include "business/TableRules.h"

class CTableCache;

// Registers the before-delete checks. The voucher checks look their line
// remover up in rules when they run, so a remover registered later serves
// them too; rules and cache must outlive the checks.
void InstallDeleteChecks(CTableRules& rules, CTableCache& cache);
