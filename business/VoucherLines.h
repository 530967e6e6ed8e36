#pragma once
// The removal of a voucher's stored lines, one walk for every posted voucher
// type: every line stored under the code of the header given is handed to
// its table's undo, then all of them are deleted. The code is the header's
// first column, the line table's code column its second. The lines are read
// whole before anything is written, so the undos' own reads and saves never
// disturb the walk; on a data source they also go into the working copy of
// their table (db/WorkingCopy.h), and every line read is undone, also one
// that the copy's width check refused.
#include <functional>
#include <string>
#include <string_view>

#include "business/TableRules.h"
#include "db/AccountSetDb.h"
#include "db/TableCache.h"
#include "records/RecordPattern.h"

// "<verb> from <table> where <CODECOLUMN> = ?" with the code bound whole (an
// empty code matches "" and " ").
CBoundSql ByVoucherCode(std::string_view verb, std::string_view table, std::string_view codeColumn,
                        const std::string& code);

// The voucher code of a header record: its first column.
const std::string& VoucherCodeOf(const CMsgHeader& header, const RecordLayout& headerLayout);

using LineUndo = std::function<void(const CMsgHeader& line)>;

// Undoes and deletes the lines of lineLayout's table stored under code.
void RemoveVoucherLines(CAccountSetDb& set, CTableCache& cache, const RecordLayout& lineLayout,
                        const std::string& code, const LineUndo& undo);

// The line remover of a voucher type whose per-line undo is
// undo(set, cache, header, line), with the record classes of its header and lines.
template <class Header, class Line, class Undo>
LineRemover VoucherLineRemover(Undo undo) {
  return [undo](CAccountSetDb& set, CTableCache& cache, const CMsgHeader& header) {
    const auto& typedHeader = static_cast<const Header&>(header);
    RemoveVoucherLines(set, cache, Line::Layout(), VoucherCodeOf(header, Header::Layout()),
                       [&](const CMsgHeader& line) { undo(set, cache, typedHeader, static_cast<const Line&>(line)); });
  };
}

// The line remover of a voucher type whose per-line undo needs only the set.
template <class Header, class Line>
LineRemover VoucherLineRemover(void (*undo)(CAccountSetDb& set, const Header& header, const Line& line)) {
  return VoucherLineRemover<Header, Line>(
      [undo](CAccountSetDb& set, CTableCache&, const Header& header, const Line& line) { undo(set, header, line); });
}

// The after-write rule of a line table: the saved line is posted with
// post(set, line); the write stands whatever the posting finds.
template <class Line, class Result>
TableRule LinePosting(Result (*post)(CAccountSetDb& set, const Line& line)) {
  return [post](const CRuleCall& call) {
    post(call.context.AccountSet(), static_cast<const Line&>(call.record));
    return RuleOutcome::kAllow;
  };
}

// The stored header of a line's voucher: header gets the code and, when a
// header of that code is stored, its row; false when none is.
template <class Header>
bool FindVoucherHeader(CAccountSetDb& set, std::string Header::*code, const std::string& voucherCode, Header& header) {
  header.*code = voucherCode;
  return set.FindByKey(header) != 0;
}
