#include "business/rewrite/RewriteRules.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "business/VoucherLines.h"
#include "db/UnpostedLines.h"
#include "records/BuiltRecords.h"
#include "records/manufacture/CProductStructureRec.h"
#include "records/purchase/CPurBillRec.h"
#include "records/sales/CSalePostRec.h"

namespace {

// Header codes of the posted vouchers whose rewrite undoes their lines.
constexpr std::array<std::string_view, 18> kPostedVoucherHeaders{
    "01", "WT3", "08", "312", "60", "16", "18", "WT1", "26", "28", "74", "78", "82", "80", "85", "92", "118", "12K"};

// Header codes of documents whose lines are deleted: in the table named
// after the header with "s", for some also in the one with "t".
constexpr std::array<std::string_view, 24> kDocumentsWithLines{"35", "54",  "56",  "58",  "318", "320", "48",  "46",
                                                               "50", "116", "WT5", "12S", "324", "326", "322", "44",
                                                               "20", "52",  "12I", "31",  "105", "63",  "110", "97"};
constexpr std::array<std::string_view, 3> kDocumentsWithTwoLineTables{"66", "67", "64"};

// Master and balance rows deleted by their whole key before they are written.
constexpr std::array<std::string_view, 8> kMasterRows{"100", "99", "86", "93", "88", "89", "94", "103"};

// Purchase invoice types whose lines were never posted.
constexpr std::array<std::string_view, 2> kUnpostedBillTypes{"03", "06"};

const RecordLayout& LayoutOfCode(std::string_view code) { return FindBuiltRecordByCode(code)->layout(); }

// The line table named after the header with suffix; a missing one is a mistake of the program.
const TableEntry& LineTableOf(const RecordLayout& header, const char* suffix) {
  const TableEntry* lines = FindTableByName(std::string(header.Table().name) + suffix);
  if (lines == nullptr) throw std::invalid_argument(std::string("no line table for ") + header.Table().name);
  return *lines;
}

CBoundSql DeleteLinesStatement(const TableEntry& lines, const RecordLayout& header, const CMsgHeader& record) {
  return ByVoucherCode("delete", lines.name, header.Columns().front().column->name, VoucherCodeOf(record, header));
}

// The lines of a posted voucher that are deleted without undo go with their
// marks of lines stored unposted.
void DropPostedLines(CAccountSetDb& set, const TableEntry& lines, const RecordLayout& header,
                     const CMsgHeader& record) {
  DeleteLinesUnderCode(set, BuiltRecordOf(lines).layout(), VoucherCodeOf(record, header));
}

bool SkipsLineRemoval(std::string_view headerCode, const CMsgHeader& sent) {
  if (headerCode == "312") return static_cast<const CSalePostRec&>(sent).RetFlag != 0;
  return false;
}

bool IsUnpostedBill(std::string_view headerCode, const CMsgHeader& sent) {
  if (headerCode != "16") return false;
  const std::string& type = static_cast<const CPurBillRec&>(sent).VouchType;
  for (std::string_view unposted : kUnpostedBillTypes) {
    if (type == unposted) return true;
  }
  return false;
}

// The lines of a posted voucher are undone with the header that they were
// posted with: the stored one. A header written while none is stored finds
// only lines written before it, which posted nothing (unless the type posts
// without its header: those posted with a header of the code alone), so
// they are deleted as they are.
void RemovePostedLines(const CTableRules& rules, CTableCache& cache, const RecordLayout& header,
                       const TableEntry& lines, const CRuleCall& call) {
  CAccountSetDb& set = call.context.AccountSet();
  const LineRemover* remover = rules.FindLineRemover(header.Table());
  if (call.stored != nullptr) {
    (*remover)(set, cache, *call.stored);
  } else if (rules.LinesNeed(header.Table()) == HeaderNeed::kPostsWithoutHeader) {
    std::unique_ptr<CMsgHeader> codeOnly = FindBuiltRecordByCode(header.Table().code)->make();
    record_ops::TextOf(*codeOnly, header.Columns().front()) = VoucherCodeOf(call.record, header);
    (*remover)(set, cache, *codeOnly);
  } else {
    DropPostedLines(set, lines, header, call.record);
  }
}

void InstallPostedVoucherRewrites(CTableRules& rules, CTableCache& cache) {
  for (std::string_view code : kPostedVoucherHeaders) {
    const RecordLayout& header = LayoutOfCode(code);
    const TableEntry& lines = LineTableOf(header, "s");
    rules.Add(code, RulePhase::kBeforeWrite, [&rules, &cache, &header, &lines, code](const CRuleCall& call) {
      CAccountSetDb& set = call.context.AccountSet();
      if (SkipsLineRemoval(code, call.record)) return RuleOutcome::kAllow;
      if (IsUnpostedBill(code, call.record)) {
        DropPostedLines(set, lines, header, call.record);
        return RuleOutcome::kAllow;
      }
      RemovePostedLines(rules, cache, header, lines, call);
      return RuleOutcome::kAllow;
    });
  }
}

void InstallDocumentRewrites(CTableRules& rules, std::string_view code, std::string_view suffixes) {
  const RecordLayout& header = LayoutOfCode(code);
  std::vector<const TableEntry*> lineTables;
  for (char suffix : suffixes) lineTables.push_back(&LineTableOf(header, std::string(1, suffix).c_str()));
  rules.Add(code, RulePhase::kBeforeWrite, [&header, lineTables](const CRuleCall& call) {
    for (const TableEntry* lines : lineTables) {
      call.context.AccountSet().Execute(DeleteLinesStatement(*lines, header, call.record));
    }
    return RuleOutcome::kAllow;
  });
}

// A product's structure belongs to one company: only that company's lines go.
RuleOutcome RewriteProductStructure(const CRuleCall& call) {
  const auto& product = static_cast<const CProductStructureRec&>(call.record);
  CBoundSql sql = ByVoucherCode("delete", "ProductStructures", "PSPCode", product.PSPCode);
  sql.text += " and ";
  record_ops::AppendKeyCondition(sql.text, &sql.values, "COMPCODE", " = ", CDbValue::Text(product.CompCode));
  call.context.AccountSet().Execute(sql);
  return RuleOutcome::kAllow;
}

}  // namespace

void InstallRewriteRules(CTableRules& rules, CTableCache& cache) {
  InstallPostedVoucherRewrites(rules, cache);
  for (std::string_view code : kDocumentsWithLines) InstallDocumentRewrites(rules, code, "s");
  for (std::string_view code : kDocumentsWithTwoLineTables) InstallDocumentRewrites(rules, code, "st");
  rules.Add("42", RulePhase::kBeforeWrite, RewriteProductStructure);
  for (std::string_view code : kMasterRows) {
    const RecordLayout& layout = LayoutOfCode(code);
    rules.Add(code, RulePhase::kBeforeWrite, [&layout](const CRuleCall& call) {
      call.context.AccountSet().DeleteRows(call.record, layout);
      return RuleOutcome::kAllow;
    });
  }
}
