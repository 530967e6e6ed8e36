#include "business/deletes/DeleteChecks.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "business/RuleBooks.h"
#include "business/deletes/AccountUsage.h"
#include "db/AccountSetDb.h"
#include "records/BuiltRecords.h"
#include "records/office/COAEverythingRec.h"
#include "records/office/COAMeetingRec.h"

namespace {

constexpr std::string_view kRowMissing = "记录不存在";
constexpr std::string_view kAccountInUse = "此记录已在系统中引用，不能删除";

// What a check does once it has found the stored row.
enum class FoundRowWork {
  kNothing,
  kDeleteDependents,     // the rows of the dependent tables under the row's code
  kRemoveLines,          // the header table's line remover takes the posted lines back and deletes them
  kRemoveApprovedLines,  // the same, judged by the approval stored with the voucher (Verifier as Changer)
  kRefuseAccountInUse,   // an account still in use stays
};

// What the reply's reject carries when a check lets the delete go on: the
// client's text, or nothing, as each table's clients expect.
enum class RejectWhenAllowed { kAsSent, kEmptied };

// A table whose rows go with the deleted row: those whose column named like
// the row's code column (its first) holds the row's code; with sameCompany
// only those of the row's company, so that other companies' rows under the
// same code stay.
struct DependentTable {
  const char* name;
  bool sameCompany = false;
};

struct DeleteCheck {
  const char* tableCode;
  FoundRowWork work;
  RejectWhenAllowed reject = RejectWhenAllowed::kAsSent;
  std::vector<DependentTable> dependents = {};
};

using enum FoundRowWork;
using enum RejectWhenAllowed;

const std::vector<DeleteCheck>& DeleteChecks() {
  static const std::vector<DeleteCheck> checks{
      // Stock, sales and manufacturing documents.
      {"23", kRemoveApprovedLines},
      {"2A", kRemoveApprovedLines},
      {"26", kRemoveLines},
      {"16", kRemoveLines},
      {"01", kRemoveLines},
      {"WT3", kRemoveLines},
      {"08", kRemoveLines},
      {"60", kRemoveLines},
      {"312", kRemoveLines},
      {"35", kDeleteDependents, kAsSent, {{"TransVouchs"}}},
      {"54", kDeleteDependents, kAsSent, {{"CheckVouchs"}}},
      {"56", kDeleteDependents, kAsSent, {{"AssemVouchs"}}},
      {"95", kDeleteDependents, kAsSent, {{"SaleForecasts"}}},
      {"309", kDeleteDependents, kAsSent, {{"ExportDeclares"}}},
      {"12F", kDeleteDependents, kAsSent, {{"SaleDistributions"}}},
      {"48", kDeleteDependents, kAsSent, {{"ManuIMRs"}}},
      {"320", kDeleteDependents, kAsSent, {{"ManuCalls"}}},
      {"318", kDeleteDependents, kAsSent, {{"ManuReports"}}},
      {"326", kDeleteDependents, kAsSent, {{"RebatePurs"}}},
      {"324", kDeleteDependents, kAsSent, {{"RebateSales"}}},
      {"322", kDeleteDependents, kAsSent, {{"MovingFees"}}},
      {"46", kDeleteDependents, kAsSent, {{"ManuPlans"}}},
      {"58", kDeleteDependents, kAsSent, {{"OverStockVouchs"}}},
      // Master data.
      {"39", kNothing, kEmptied},
      {"37", kNothing, kEmptied},
      {"05", kNothing, kEmptied},
      {"06", kNothing, kEmptied},
      {"41", kNothing, kEmptied},
      {"07", kNothing, kEmptied},
      {"15", kNothing, kEmptied},
      {"10", kNothing, kEmptied},
      {"22", kNothing, kEmptied},
      {"33", kNothing, kEmptied},
      {"14", kNothing, kEmptied},
      {"34", kNothing, kEmptied},
      {"11", kNothing, kAsSent},
      {"13", kDeleteDependents, kEmptied, {{"InventoryProp", true}}},
      {"12", kNothing, kEmptied},
      {"03", kNothing, kEmptied},
      {"71", kNothing, kAsSent},
      {"76", kNothing, kEmptied},
      {"72", kNothing, kEmptied},
      {"115", kNothing, kEmptied},
      // Orders, plans and quotations.
      {"42", kDeleteDependents, kEmptied, {{"ProductStructures", true}}},
      {"18", kRemoveLines},
      {"WT1", kRemoveLines},
      {"28", kRemoveLines},
      {"44", kDeleteDependents, kAsSent, {{"PurPlans"}}},
      {"20", kDeleteDependents, kAsSent, {{"PurQuotes"}}},
      {"50", kDeleteDependents, kAsSent, {{"ManuRMRs"}}},
      {"52", kDeleteDependents, kAsSent, {{"SalePlans"}}},
      {"12I", kDeleteDependents, kAsSent, {{"PriceChanges"}}},
      {"31", kDeleteDependents, kAsSent, {{"SaleQuotes"}}},
      // Customer relations and manufacturing material.
      {"66", kDeleteDependents, kAsSent, {{"CRMSaleOpps"}, {"CRMSaleOppt"}}},
      {"67", kDeleteDependents, kAsSent, {{"CRMServiceOpps"}, {"CRMServiceOppt"}}},
      {"64", kDeleteDependents, kAsSent, {{"CRMFeedbacks"}, {"CRMFeedbackt"}}},
      {"63", kDeleteDependents, kAsSent, {{"CRMContacts"}}},
      {"110", kDeleteDependents, kAsSent, {{"CRMSaleHistorys"}}},
      {"116", kDeleteDependents, kAsSent, {{"Materials"}}},
      {"WT5", kDeleteDependents, kAsSent, {{"WTMaterials"}}},
      {"12S", kDeleteDependents, kAsSent, {{"ManuTotals"}}},
      {"118", kRemoveLines},
      {"12K", kRemoveLines},
      // Money and accounting.
      {"74", kRemoveLines},
      {"78", kRemoveLines},
      {"80", kRemoveLines},
      {"82", kRemoveLines},
      {"85", kRemoveLines},
      {"92", kRemoveLines},
      {"97", kDeleteDependents, kAsSent, {{"ACVouchers"}}},
      {"105", kDeleteDependents, kAsSent, {{"ShippingInfos"}}},
      {"89", kDeleteDependents, kAsSent, {{"AccountLink", true}}},
      {"88", kRefuseAccountInUse, kEmptied},
      {"94", kNothing, kEmptied},
      {"103", kNothing, kEmptied},
      {"86", kNothing, kEmptied},
      {"93", kNothing, kEmptied},
  };
  return checks;
}

// A resend that the client marks so ("0") is deleted as sent, without a check.
bool SkipsChecks(const CMsgPacket& request) { return request.rexmit == "0"; }

const std::string& TextNamed(const CMsgHeader& record, const RecordLayout& layout, std::string_view name) {
  return record_ops::TextOf(record, layout.ColumnNamed(name));
}

// A copy of a record of the layout's class: header fields and every column.
std::unique_ptr<CMsgHeader> CopyOfRecord(const CMsgHeader& record, const BuiltRecord& table) {
  std::unique_ptr<CMsgHeader> copy = table.make();
  *copy = record;
  for (const RecordColumn& c : table.layout().Columns()) {
    std::visit([&](auto member) { (*copy).*member = record.*member; }, c.member);
  }
  return copy;
}

// Runs one table's check against the row stored under the request's key.
class CDeleteCheckRun {
 public:
  CDeleteCheckRun(const DeleteCheck& check, const TableEntry& table, const CTableRules& rules, CTableCache& cache)
      : m_check(check), m_table(table), m_built(BuiltRecordOf(table)), m_rules(rules), m_cache(cache) {}

  RuleOutcome operator()(const CRuleCall& call) const {
    if (SkipsChecks(call.request)) return RuleOutcome::kAllow;
    if (call.stored == nullptr) return Refuse(call, kRowMissing);
    if (m_check.work == kRefuseAccountInUse && AccountInUse(call)) return Refuse(call, kAccountInUse);
    DoFoundRowWork(call);
    if (m_check.reject == kEmptied) call.context.SetReject("");
    return RuleOutcome::kAllow;
  }

 private:
  static RuleOutcome Refuse(const CRuleCall& call, std::string_view reason) {
    call.context.SetReject(reason);
    return RuleOutcome::kRefuse;
  }

  const RecordLayout& Layout() const { return m_built.layout(); }
  const RecordColumn& CodeColumn() const { return Layout().Columns().front(); }
  const std::string& CodeOf(const CMsgHeader& row) const { return record_ops::TextOf(row, CodeColumn()); }

  bool AccountInUse(const CRuleCall& call) const {
    return IsAccountInUse(call.context.AccountSet(), CodeOf(*call.stored),
                          TextNamed(*call.stored, Layout(), "CompCode"));
  }

  void DoFoundRowWork(const CRuleCall& call) const {
    switch (m_check.work) {
      case kDeleteDependents: DeleteDependents(call.context.AccountSet(), *call.stored); return;
      case kRemoveLines: RemoveLines(call.context.AccountSet(), *call.stored); return;
      case kRemoveApprovedLines: RemoveLines(call.context.AccountSet(), *WithStoredApproval(*call.stored)); return;
      case kNothing:
      case kRefuseAccountInUse: return;
    }
  }

  void DeleteDependents(CAccountSetDb& set, const CMsgHeader& stored) const {
    for (const DependentTable& dependent : m_check.dependents) {
      const std::string* compCode = dependent.sameCompany ? &TextNamed(stored, Layout(), "CompCode") : nullptr;
      DeleteRowsWithCode(set, dependent.name, CodeColumn().column->name, CodeOf(stored), compCode);
    }
  }

  // A voucher table whose remover is not registered removes no lines.
  void RemoveLines(CAccountSetDb& set, const CMsgHeader& header) const {
    if (const LineRemover* remover = m_rules.FindLineRemover(m_table)) (*remover)(set, m_cache, header);
  }

  // The stored voucher with its approval (Verifier) in Changer, by which the
  // undo tells a held voucher, never posted to the balances, from a posted one.
  std::unique_ptr<CMsgHeader> WithStoredApproval(const CMsgHeader& stored) const {
    std::unique_ptr<CMsgHeader> header = CopyOfRecord(stored, m_built);
    record_ops::TextOf(*header, Layout().ColumnNamed("Changer")) = TextNamed(stored, Layout(), "Verifier");
    return header;
  }

  const DeleteCheck& m_check;
  const TableEntry& m_table;
  const BuiltRecord& m_built;
  const CTableRules& m_rules;
  CTableCache& m_cache;
};

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// An office item goes with its log lines, its readers' opinions, its readers
// and its attached document, whether or not the item itself is stored; the
// codes are the request's. A blank document code names no document.
RuleOutcome DeleteOfficeItemRows(const CRuleCall& call) {
  if (SkipsChecks(call.request)) return RuleOutcome::kAllow;
  const auto& item = static_cast<const COAEverythingRec&>(call.record);
  CAccountSetDb& set = call.context.AccountSet();
  for (const char* table : {"OAEverythings", "OAActionOpinion", "OAEverythingReader"}) {
    DeleteRowsWithCode(set, table, "EveryCode", item.EveryCode);
  }
  if (!IsBlank(item.DocCode)) DeleteRowsWithCode(set, "Document", "DocCode", item.DocCode);
  return RuleOutcome::kAllow;
}

// A meeting goes with its minutes, whether or not it is stored.
RuleOutcome DeleteMeetingRows(const CRuleCall& call) {
  if (SkipsChecks(call.request)) return RuleOutcome::kAllow;
  const auto& meeting = static_cast<const COAMeetingRec&>(call.record);
  DeleteRowsWithCode(call.context.AccountSet(), "OAMeetings", "MeetingCode", meeting.MeetingCode);
  return RuleOutcome::kAllow;
}

const TableEntry& CheckedTable(std::string_view code) {
  const TableEntry* table = FindTableByCode(code);
  if (table == nullptr)
    throw std::invalid_argument("a delete check for table code " + std::string(code) + ", which no table has");
  return *table;
}

}  // namespace

void InstallDeleteChecks(CTableRules& rules, CTableCache& cache) {
  for (const DeleteCheck& check : DeleteChecks()) {
    rules.Add(check.tableCode, RulePhase::kBeforeDelete,
              CDeleteCheckRun(check, CheckedTable(check.tableCode), rules, cache));
  }
  rules.Add("125", RulePhase::kBeforeDelete, DeleteOfficeItemRows);
  rules.Add("151", RulePhase::kBeforeDelete, DeleteMeetingRows);
}
