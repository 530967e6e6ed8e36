/*
 * Turns a seed text into records and writes them to an account set, in two separate steps. Parsing
 * walks the text once, and what a line means depends on what came before it: a header opens a
 * section, the next line taken names its columns, and the lines after that are rows of the latest
 * section. The first fault throws, so a caller gets either every section or none. Filling then
 * asks the database, section by section, whether the company already has rows in the table.
 */
#include "db/SeedRows.h"

#include "db/AccountSetDb.h"
#include "db/RequestTransaction.h"
#include "msg/TextHelpers.h"
#include "records/Catalog.h"

namespace {

constexpr char kCompanyColumn[] = "CompCode";

// Empty fields are kept: "1001", tab, tab, "1" gives three values, the middle one empty, so later
// values stay under their columns.
std::vector<std::string> SplitAtTabs(std::string_view line) {
  std::vector<std::string> fields;
  for (;;) {
    std::size_t tab = line.find('\t');
    fields.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// Reads the text line by line into sections.
class CSeedParser {
 public:
  std::vector<SeedSection> Parse(std::string_view text) {
    // The bound includes text.size(), so a text ending in a line break yields one last empty line,
    // which is counted but skipped.
    for (std::size_t start = 0; start <= text.size();) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // Skipped lines count too, so that an error's number matches the text.
      ++m_nLine;
      if (!line.empty() && line.front() != '#') TakeLine(line);
      start = end + 1;
    }
    if (!m_sections.empty() && m_columns.empty()) Fail("the section names no columns");
    // The sections own their rows through unique_ptr and can't be copied; moving them out leaves
    // the parser good for one text.
    return std::move(m_sections);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw CSeedTextError("seed rows, line " + FormatInt(m_nLine) + ": " + what);
  }

  void TakeLine(std::string_view line) {
    if (line.front() == '[') return StartSection(line);
    if (m_sections.empty()) Fail("a row before the first section");
    if (m_columns.empty()) return TakeColumns(line);
    TakeRow(line);
  }

  void StartSection(std::string_view line) {
    if (!m_sections.empty() && m_columns.empty()) Fail("the section before names no columns");
    if (line.back() != ']') Fail("a section header is \"[Table Company]\"");
    // "[Account 001]" gives the table "Account" and the company "001"; a lone "[" has failed
    // above, so the size can't wrap below zero.
    std::string_view inner = line.substr(1, line.size() - 2);
    std::size_t blank = inner.find(' ');
    if (blank == std::string_view::npos || blank + 1 == inner.size()) Fail("the section names no company");
    SeedSection section;
    section.table = FindBuiltRecordByName(inner.substr(0, blank));
    if (!section.table) Fail("no table " + std::string(inner.substr(0, blank)));
    if (!section.table->layout().FindColumn(kCompanyColumn)) Fail("the table has no CompCode");
    section.company = inner.substr(blank + 1);
    m_sections.push_back(std::move(section));
    // Empty columns make TakeLine read the next line as column names.
    m_columns.clear();
  }

  void TakeColumns(std::string_view line) {
    const RecordLayout& layout = m_sections.back().table->layout();
    for (const std::string& name : SplitAtTabs(line)) {
      const RecordColumn* column = layout.FindColumn(name);
      if (!column || name == kCompanyColumn) Fail("no column " + name + " to fill");
      m_columns.push_back(column);
    }
  }

  void TakeRow(std::string_view line) {
    SeedSection& section = m_sections.back();
    const RecordLayout& layout = section.table->layout();
    std::vector<std::string> values = SplitAtTabs(line);
    if (values.size() > m_columns.size()) Fail("more values than columns");
    std::unique_ptr<CMsgHeader> row = section.table->make();
    record_ops::LoadText(*row, *layout.FindColumn(kCompanyColumn), section.company);
    // An empty value between tabs is still loaded, unlike one left off the end.
    for (std::size_t i = 0; i < values.size(); ++i) record_ops::LoadText(*row, *m_columns[i], values[i]);
    if (!record_ops::CheckLengths(*row, layout)) Fail("a value is wider than its column");
    section.rows.push_back(std::move(row));
  }

  std::vector<SeedSection> m_sections;
  std::vector<const RecordColumn*> m_columns;  // of the current section
  int m_nLine = 0;
};

bool HasRowsOfCompany(CAccountSetDb& database, const SeedSection& section) {
  CBoundSql rows{"select * from " + std::string(section.table->table) + " where CompCode = ?",
                 {CDbValue::Text(section.company)}};
  return !database.Store().OpenRows(rows)->IsEOF();
}

}  // namespace

std::vector<SeedSection> ParseSeedRows(std::string_view text) { return CSeedParser().Parse(text); }

int FillMissingSeedRows(CAccountSetDb& database, const std::vector<SeedSection>& sections) {
  int written = 0;
  InOneTransaction(database, [&] {
    for (const SeedSection& section : sections) {
      if (HasRowsOfCompany(database, section)) continue;
      const RecordLayout& layout = section.table->layout();
      for (const std::unique_ptr<CMsgHeader>& row : section.rows) written += database.SaveRow(*row, layout);
    }
  });
  return written;
}
