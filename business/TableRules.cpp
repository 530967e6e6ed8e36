/*
 * Keeps rules, line removers and extra finds in containers keyed by the address of a catalogue
 * entry, so a lookup succeeds only with the same TableEntry object that the registration used.
 * Registration by code first resolves the code to that entry and throws if there is none. A write
 * or delete then asks for its table's rules and runs them phase by phase; a table with nothing
 * registered gets nullptr, false or a default, not an exception.
 */
#include "business/TableRules.h"

#include <stdexcept>
#include <string>

void CTableRules::Add(const TableEntry& table, RulePhase phase, TableRule rule) {
  m_rules[{&table, phase}].push_back(std::move(rule));
}

namespace {

const TableEntry& TableOfRule(std::string_view tableCode) {
  const TableEntry* table = FindTableByCode(tableCode);
  if (table == nullptr)
    throw std::invalid_argument("a rule for table code " + std::string(tableCode) + ", which no table has");
  return *table;
}

}  // namespace

void CTableRules::Add(std::string_view tableCode, RulePhase phase, TableRule rule) {
  Add(TableOfRule(tableCode), phase, std::move(rule));
}

void CTableRules::AddLineRemover(std::string_view headerTableCode, LineRemover remover, HeaderNeed need) {
  const TableEntry& header = TableOfRule(headerTableCode);
  m_lineRemovers[&header] = std::move(remover);
  m_lineNeeds[&header] = need;
}

void CTableRules::AddFindsWithStored(std::string_view tableCode, FindsWithStored finds) {
  m_findsWithStored[&TableOfRule(tableCode)] = std::move(finds);
}

// The pointer refers to the map's own element, so registering other tables leaves it valid, while
// registering this table again replaces the function behind it.
const FindsWithStored* CTableRules::FindsWithStoredOf(const TableEntry& table) const {
  auto found = m_findsWithStored.find(&table);
  return found == m_findsWithStored.end() ? nullptr : &found->second;
}

HeaderNeed CTableRules::LinesNeed(const TableEntry& headerTable) const {
  auto found = m_lineNeeds.find(&headerTable);
  // A header table registered without a line remover falls under the stricter need, the same
  // default that AddLineRemover uses.
  return found == m_lineNeeds.end() ? HeaderNeed::kPostsOnlyWithHeader : found->second;
}

const LineRemover* CTableRules::FindLineRemover(const TableEntry& headerTable) const {
  auto found = m_lineRemovers.find(&headerTable);
  return found == m_lineRemovers.end() ? nullptr : &found->second;
}

void CTableRules::AddPostedLines(const TableEntry& lineTable) { m_postedLines.insert(&lineTable); }

bool CTableRules::PostsLines(const TableEntry& table) const { return m_postedLines.contains(&table); }

bool CTableRules::HasRules(const TableEntry& table) const {
  for (RulePhase phase : {RulePhase::kBeforeWrite, RulePhase::kAfterWrite, RulePhase::kBeforeDelete}) {
    if (HasRules(table, phase)) return true;
  }
  return false;
}

bool CTableRules::HasRules(const TableEntry& table, RulePhase phase) const { return m_rules.contains({&table, phase}); }

RuleOutcome CTableRules::Run(const TableEntry& table, RulePhase phase, const CRuleCall& call) const {
  auto found = m_rules.find({&table, phase});
  if (found == m_rules.end()) return RuleOutcome::kAllow;
  for (const TableRule& rule : found->second) {
    RuleOutcome outcome = rule(call);
    // The first outcome other than kAllow ends the phase: if the second of three rules refuses,
    // the third is not called, though the first has already done its writes.
    if (outcome != RuleOutcome::kAllow) return outcome;
  }
  return RuleOutcome::kAllow;
}
