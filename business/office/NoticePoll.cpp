/*
 * Answers a client's poll for new mail, documents or bulletins by counting rows in the office
 * tables. IsNoticePollCode recognises the reserved codes, and AnswerNoticePoll picks the count and
 * turns it into a fixed text. The queries are put together by CPollQuery, which binds every value
 * instead of writing it into the SQL. Nothing is written to the database.
 */
#include "business/office/NoticePoll.h"

#include <cstddef>
#include <memory>

#include "records/RecordPattern.h"

namespace {

constexpr std::string_view kMailPoll = "Find_Email";
constexpr std::string_view kDocumentPoll = "Find_Doc";
constexpr std::string_view kBulletinPoll = "Find_Bul";

// One raw byte, not the digit "1"; RdType must equal it exactly.
constexpr std::string_view kCompanyAudience = "\x01";
constexpr std::string_view kDepartmentAudience = "\x02";
// The MakerCode of a bulletin for the whole company: a plain character, not a pattern.
constexpr std::string_view kWholeCompany = "*";
// The Steps of a read mark against a company or a department bulletin.
constexpr int32_t kCompanyMarkStep = 1;
constexpr int32_t kDepartmentMarkStep = 2;

// "select EveryCode from <table> where" with its conditions appended one by
// one, every value bound; an empty text matches "" and " " alike, as a save
// on a data source stores it as one blank.
class CPollQuery {
 public:
  // The text ends in "where", so a query needs at least one condition before CountRows runs it;
  // each chain below adds at least two.
  explicit CPollQuery(std::string_view table) : m_sql{"select EveryCode from " + std::string(table) + " where ", {}} {}

  CPollQuery& Equals(std::string_view column, std::string_view text) {
    return Add(column, " = ", CDbValue::Text(std::string(text)));
  }
  CPollQuery& Equals(std::string_view column, int32_t number) { return Add(column, " = ", CDbValue::Long(number)); }
  CPollQuery& Like(std::string_view column, std::string_view pattern) {
    return Add(column, " like ", CDbValue::Text(std::string(pattern)));
  }

  std::size_t CountRows(CAccountSetDb& set) const {
    std::size_t rows = 0;
    // Counts by walking the cursor to its end, so the cost grows with the number of matching rows.
    for (std::unique_ptr<CRowCursor> cursor = set.Store().OpenRows(m_sql); !cursor->IsEOF(); cursor->MoveNext()) {
      ++rows;
    }
    return rows;
  }

 private:
  CPollQuery& Add(std::string_view column, std::string_view comparison, CDbValue value) {
    // The first condition follows "where" directly; each later one needs "and" in front, which the
    // flag keeps track of.
    if (m_bHasCondition) m_sql.text += " and ";
    m_bHasCondition = true;
    record_ops::AppendKeyCondition(m_sql.text, &m_sql.values, column, comparison, std::move(value));
    return *this;
  }

  CBoundSql m_sql;
  bool m_bHasCondition = false;
};

bool HasToDoRows(CAccountSetDb& set, const std::string& reader, bool documents) {
  CPollQuery query("OAListToDo");
  query.Equals("ReaderID", reader);
  // The pattern takes in every Type containing DOC, such as "DOCMoney" and "DOCLeave", whereas
  // mail must match "Email" exactly.
  if (documents) query.Like("Type", "%DOC%");
  else query.Equals("Type", "Email");
  return query.CountRows(set) > 0;
}

bool HasUnreadBulletins(CAccountSetDb& set, const CRecordInRec& request) {
  const bool company = request.RdType == kCompanyAudience;
  if (!company && request.RdType != kDepartmentAudience) return false;
  const std::size_t bulletins = CPollQuery("OAEverything")
                                    .Equals("Type", "BUL")
                                    .Equals("MakerCode", company ? kWholeCompany : request.DepCode)
                                    .CountRows(set);
  const std::size_t readMarks = CPollQuery("OAEverythingReader")
                                    .Equals("Type", "BUL")
                                    .Equals("Steps", company ? kCompanyMarkStep : kDepartmentMarkStep)
                                    .Equals("ReaderID", request.Maker)
                                    .CountRows(set);
  // Only the two counts are compared: five bulletins and three read marks mean something is
  // unread, five and five do not.
  return bulletins > readMarks;
}

}  // namespace

bool IsNoticePollCode(std::string_view code) {
  return code == kMailPoll || code == kDocumentPoll || code == kBulletinPoll;
}

std::string AnswerNoticePoll(CAccountSetDb& set, std::string_view code, const CRecordInRec& request) {
  if (code == kMailPoll) return HasToDoRows(set, request.Maker, false) ? "have new Emails" : "no Email";
  if (code == kDocumentPoll) return HasToDoRows(set, request.Maker, true) ? "have new documents" : "no document";
  // Any code other than the first two ends up here, so callers must check IsNoticePollCode first.
  return HasUnreadBulletins(set, request) ? "have new bulletins" : "no bulletin";
}
