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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// What is done with all the lines read before the first undo (a read-ahead
// of the rows that the undos find).
using LinesRead = std::function<void(const std::vector<std::unique_ptr<CMsgHeader>>& lines)>;

// Undoes and deletes the lines of lineLayout's table stored under code; a
// line stored unposted (db/UnpostedLines.h) is deleted without undo.
void RemoveVoucherLines(CAccountSetDb& set, CTableCache& cache, const RecordLayout& lineLayout, const std::string& code,
                        const LineUndo& undo, const LinesRead& beforeUndos = {});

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

// The header that a stored line of the voucher coded voucherCode was posted
// with: the stored header of that code; for a voucher type whose lines post
// without their header, one that holds only the code when none is stored;
// else nothing (the line was never posted).
template <class Header>
std::optional<Header> HeaderPostedWith(CAccountSetDb& set, const std::string& voucherCode, HeaderNeed need) {
  Header header;
  record_ops::TextOf(header, Header::Layout().Columns().front()) = voucherCode;
  if (set.FindByKey(header) || need == HeaderNeed::kPostsWithoutHeader) return header;
  return std::nullopt;
}

// The before-write rule of a posted line table: a line stored under the key
// of the one written was posted with its voucher's header as it is stored
// now (a header written again removes its lines first), so it is undone with
// that header before it is replaced, and the posting that follows the save
// counts the line once however often a client sends it.
// undo(set, header, line) is the voucher type's per-line undo.
template <class Header, class Line, class Undo>
TableRule UndoLineWrittenAgain(Undo undo, HeaderNeed need) {
  return [undo, need](const CRuleCall& call) {
    if (call.stored == nullptr) return RuleOutcome::kAllow;
    const auto& stored = static_cast<const Line&>(*call.stored);
    CAccountSetDb& set = call.context.AccountSet();
    const std::string& code = record_ops::TextOf(stored, Line::Layout().Columns().at(1));
    if (std::optional<Header> header = HeaderPostedWith<Header>(set, code, need)) undo(set, *header, stored);
    return RuleOutcome::kAllow;
  };
}

// Registers a posted voucher type whose per-line undo needs only the set:
// the line remover of its header table and the undo of a line written again.
template <class Header, class Line>
void AddPostedVoucher(CTableRules& rules, void (*undo)(CAccountSetDb& set, const Header& header, const Line& line),
                      HeaderNeed need = HeaderNeed::kPostsOnlyWithHeader) {
  rules.AddLineRemover(Header::Layout().Table().code, VoucherLineRemover(undo), need);
  rules.Add(Line::Layout().Table(), RulePhase::kBeforeWrite, UndoLineWrittenAgain<Header, Line>(undo, need));
  rules.AddPostedLines(Line::Layout().Table());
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
