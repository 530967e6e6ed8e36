#include "business/stock/StockRules.h"

#include <optional>
#include <string>
#include <string_view>

#include "business/VoucherLines.h"
#include "business/office/NoticePoll.h"
#include "business/stock/CostLayers.h"
#include "business/stock/StockPosting.h"
#include "business/stock/VoucherLines.h"
#include "msg/TextHelpers.h"

namespace {

// The shortest voucher code that a header may be written under.
constexpr std::size_t kShortestVoucherCode = 2;

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The header that the stored lines of the code were posted with: the stored
// one, its Verifier standing in Changer (the approval that its lines were
// posted with); nothing when none is stored, and then the lines stored under
// the code were written before their header and posted nothing.
template <class Header>
std::optional<Header> HeaderToUndoWith(CAccountSetDb& set, std::string Header::*code, const std::string& trimmed) {
  Header stored;
  stored.*code = trimmed;
  if (!set.FindByKey(stored)) return std::nullopt;
  stored.Changer = stored.Verifier;
  stored.*code = trimmed;
  return stored;
}

RuleOutcome RewriteReceipt(CTableCache& cache, const CRuleCall& call) {
  const auto& sent = static_cast<const CRecordInRec&>(call.record);
  const std::string code(TrimBlanks(sent.RICode));
  if (code.size() < kShortestVoucherCode) return RuleOutcome::kRefuse;
  if (IsNoticePollCode(code)) {
    call.context.SetReject(AnswerNoticePoll(call.context.AccountSet(), code, sent));
    return RuleOutcome::kRefuse;
  }
  CRuleBooks books{call.context.AccountSet(), cache};
  if (auto header = HeaderToUndoWith(books.set, &CRecordInRec::RICode, code)) {
    RemoveReceiptLines(books, *header);
  } else {
    DropReceiptLinesNeverPosted(books, code);
  }
  return RuleOutcome::kAllow;
}

RuleOutcome RewriteIssue(CTableCache& cache, const CRuleCall& call) {
  const auto& sent = static_cast<const CRecordOutRec&>(call.record);
  const std::string code(TrimWhiteSpace(sent.ROCode));
  if (code.size() < kShortestVoucherCode) return RuleOutcome::kRefuse;
  CRuleBooks books{call.context.AccountSet(), cache};
  if (auto header = HeaderToUndoWith(books.set, &CRecordOutRec::ROCode, code)) {
    RemoveIssueLines(books, *header);
  } else {
    DropIssueLinesNeverPosted(books, code);
  }
  return RuleOutcome::kAllow;
}

RuleOutcome CostDispatch(CTableCache& cache, const CRuleCall& call) {
  auto& line = static_cast<CSaleDispatchsRec&>(call.record);
  if (line.Batch1 != "FIFO" && line.Batch1 != "FILO") return RuleOutcome::kAllow;
  CRuleBooks books{call.context.AccountSet(), cache};
  CostDispatchLine(books, line);
  // The line is stored as its packed form carries it: RefCost with eight decimals.
  CMsgPacket packed;
  line.Pack(packed);
  line.Unpack(packed);
  return RuleOutcome::kAllow;
}

// Whether the line written is posted as its stored row was (PostsAsStored).
template <class Line>
bool PostedAsStored(const CRuleCall& call) {
  return call.stored != nullptr &&
         PostsAsStored(static_cast<const Line&>(call.record), static_cast<const Line&>(*call.stored));
}

// A receipt (issue) line written again is undone first with its stored
// header, approved as it was when the line was posted. A line sent again
// with the values that its posting read (a retransmission) is neither undone
// nor posted again, so its cost layers stay as they are; where the stored
// line was posted, it keeps the snapshot that its posting wrote.
template <class Header, class Line>
TableRule UndoStockLineWrittenAgain(CTableCache& cache,
                                    void (*undo)(CRuleBooks& books, const Header& header, const Line& line)) {
  TableRule undoStored = UndoLineWrittenAgain<Header, Line>(
      [&cache, undo](CAccountSetDb& set, Header header, const Line& line) {
        CRuleBooks books{set, cache};
        header.Changer = header.Verifier;
        undo(books, header, line);
      },
      HeaderNeed::kPostsOnlyWithHeader);
  return [undoStored](const CRuleCall& call) {
    if (!PostedAsStored<Line>(call)) return undoStored(call);
    const auto& stored = static_cast<const Line&>(*call.stored);
    const std::string& code = record_ops::TextOf(stored, Line::Layout().Columns().at(1));
    if (HeaderPostedWith<Header>(call.context.AccountSet(), code, HeaderNeed::kPostsOnlyWithHeader)) {
      KeepSnapshot(static_cast<Line&>(call.record), stored);
    }
    return RuleOutcome::kAllow;
  };
}

// The posting of a saved receipt (issue) line, but for a line posted as stored.
template <class Line>
TableRule LinePostingUnlessAsStored(CTableCache& cache, void (*post)(CRuleBooks& books, Line& line)) {
  return [&cache, post](const CRuleCall& call) {
    if (PostedAsStored<Line>(call)) return RuleOutcome::kAllow;
    CRuleBooks books{call.context.AccountSet(), cache};
    post(books, static_cast<Line&>(call.record));
    return RuleOutcome::kAllow;
  };
}

}  // namespace

void InstallStockRules(CTableRules& rules, CTableCache& cache) {
  rules.Add("23", RulePhase::kBeforeWrite, [&cache](const CRuleCall& call) { return RewriteReceipt(cache, call); });
  rules.Add("2A", RulePhase::kBeforeWrite, [&cache](const CRuleCall& call) { return RewriteIssue(cache, call); });
  rules.Add("09", RulePhase::kBeforeWrite, [&cache](const CRuleCall& call) { return CostDispatch(cache, call); });
  rules.Add("24", RulePhase::kBeforeWrite, UndoStockLineWrittenAgain(cache, &UndoReceiptLine));
  rules.Add("2B", RulePhase::kBeforeWrite, UndoStockLineWrittenAgain(cache, &UndoIssueLine));
  rules.Add("24", RulePhase::kAfterWrite, LinePostingUnlessAsStored(cache, &PostReceiptLine));
  rules.Add("2B", RulePhase::kAfterWrite, LinePostingUnlessAsStored(cache, &PostIssueLine));
  rules.AddPostedLines(CRecordInsRec::Layout().Table());
  rules.AddPostedLines(CRecordOutsRec::Layout().Table());
  rules.AddFindsWithStored("24", &AddReceiptLinePostingFinds);
  rules.AddFindsWithStored("2B", &AddIssueLinePostingFinds);
  rules.AddLineRemover("23", [](CAccountSetDb& set, CTableCache& cache, const CMsgHeader& header) {
    CRuleBooks books{set, cache};
    RemoveReceiptLines(books, static_cast<const CRecordInRec&>(header));
  });
  rules.AddLineRemover("2A", [](CAccountSetDb& set, CTableCache& cache, const CMsgHeader& header) {
    CRuleBooks books{set, cache};
    RemoveIssueLines(books, static_cast<const CRecordOutRec&>(header));
  });
}
