/*
 * Loads a delimited text file into an account set. ImportTextFile reads the file, has
 * ChooseSeparator settle the separator from the first line, and passes the text to the importer
 * for its kind. The importers take one line at a time, split it with CutFields and save the
 * records. One transaction spans the whole import, including the counters that NextCounterCode
 * advances for partners without a usable code, so an exception undoes codes and rows together.
 */
#include "shell/TextImport.h"

#include <fstream>
#include <sstream>

#include "db/AccountSetDb.h"
#include "db/RequestTransaction.h"
#include "msg/TextHelpers.h"
#include "platform/Gbk.h"
#include "records/base/CCustomerClassRec.h"
#include "records/base/CCustomerRec.h"
#include "records/base/CInventoryClassRec.h"
#include "records/base/CInventoryPropRec.h"
#include "records/base/CInventoryRec.h"
#include "records/base/CVendorClassRec.h"
#include "records/base/CVendorRec.h"
#include "records/system/CGenericConfigRec.h"
#include "shell/Pinyin.h"

namespace {

constexpr char kCompany[] = "001";
// The class that the item, customer and vendor imports create first; partners start in it until a
// line names another.
constexpr char kNewClass[] = "99";
constexpr std::size_t kLongestAbbrev = 19;

// The text cut to at most width bytes, on a character boundary.
std::string Cut(std::string_view text, std::size_t width) { return std::string(gbk::Leading(text, width)); }

std::string Abbrev(std::string_view name) { return Cut(PinyinAbbrev(name), kLongestAbbrev); }

// Pads with zeros to six digits: 7 becomes "000007", while 1234567 stays as it is. A negative
// number is not padded, since the zeros would land before its sign.
std::string SixDigits(int64_t number) {
  std::string digits = FormatInt(number);
  if (number >= 0 && digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  return digits;
}

// Takes at most one quote from each end. The second test for empty matters for a field that is a
// single quote, which the first step has already emptied.
std::string WithoutQuotes(std::string field) {
  if (!field.empty() && field.back() == '"') field.pop_back();
  if (!field.empty() && field.front() == '"') field.erase(0, 1);
  return field;
}

// The file's text up to its first NUL byte; false when it cannot be read.
bool ReadText(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream content;
  content << file.rdbuf();
  text = content.str();
  // Without a NUL byte, find gives npos and substr keeps the whole text.
  text = text.substr(0, text.find('\0'));
  return true;
}

// The next line of the text (lines end at each CR and at each LF).
std::string_view NextLine(std::string_view& rest) {
  // A CR LF pair ends two lines, the second of them empty. The importers rely on their savers to
  // skip a line whose required fields are empty.
  std::size_t end = rest.find_first_of("\r\n");
  std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return line;
}

// Item and prop come from the caller and are reused for each line, so every column that depends on
// the line must be set here. The prop row gets only its codes; the InventoryProp import fills in
// prices later and needs that row to exist.
void SaveInventoryLine(CAccountSetDb& set, const std::vector<std::string>& f, CInventoryRec& item,
                       CInventoryPropRec& prop) {
  if (f[0].empty() || f[1].empty()) return;
  item.InvCode = Cut(f[0], 30);
  item.InvName = Cut(f[1], 60);
  item.Model = Cut(f[2], 30);
  item.MUnit = Cut(f[3], 8);
  item.Label = Cut(f[4], 40);
  item.InvCCode = f[5];
  item.ReplaceItem = Abbrev(item.InvName);
  prop.InvCode = item.InvCode;
  set.Save(item);
  set.Save(prop);
}

// The fields are code, reference cost, sale price, unit and earning rate. Both rows are looked up
// before they are changed, so their other columns survive and an unknown code adds nothing.
void SaveInventoryPropLine(CAccountSetDb& set, const std::vector<std::string>& f) {
  if (f[0].empty()) return;
  CInventoryPropRec prop;
  prop.InvCode = f[0];
  prop.CompCode = kCompany;
  if (!set.FindByKey(prop)) return;
  prop.RefCost = ParseDouble(f[1]);
  prop.SalePrice = ParseDouble(f[2]);
  // The file gives a percentage and the column holds a fraction: 15 is stored as 0.15.
  prop.EarnRate = ParseDouble(f[4]) * 0.01;
  set.Save(prop);
  CInventoryRec item;
  item.InvCode = f[0];
  item.CompCode = kCompany;
  // The prices saved above stay even when the item row is missing; only the unit is passed over.
  if (!set.FindByKey(item)) return;
  item.MUnit = f[3];
  set.Save(item);
}

// What customers and vendors share: the record's code, name and class
// columns, and the counter that draws their codes.
template <class Rec>
struct PartnerColumns {
  std::string Rec::*code;
  std::string Rec::*name;
  std::string Rec::*shortName;
  std::string Rec::*partnerClass;
  // The mainid of the counter's row, as NextCounterCode looks it up.
  const char* counter;
};

const PartnerColumns<CCustomerRec> kCustomerColumns = {&CCustomerRec::CusCode, &CCustomerRec::CusName,
                                                       &CCustomerRec::CusShort, &CCustomerRec::CCCode, "Customer"};
// The vendors' counter has always been kept under this spelling.
const PartnerColumns<CVendorRec> kVendorColumns = {&CVendorRec::VenCode, &CVendorRec::VenName, &CVendorRec::VenShort,
                                                   &CVendorRec::VCCode, "Verndor"};

// Looks up with a record of its own, so that a row found cannot overwrite the partner being built.
template <class Rec>
bool CodeTaken(CAccountSetDb& set, const PartnerColumns<Rec>& columns, const std::string& code) {
  Rec existing;
  existing.*columns.code = code;
  existing.CompCode = kCompany;
  return set.FindByKey(existing);
}

// The line's code, or the counter's next one that no partner holds yet.
template <class Rec>
std::string FreeCode(CAccountSetDb& set, const PartnerColumns<Rec>& columns, const std::string& typed) {
  std::string code = Cut(typed, 30), lastDrawn;
  // A typed code that is already held is replaced too, so an import adds a partner and does not
  // overwrite one. With "C01" taken and the counter at "000004", the draw gives "000005", and
  // "000006" if that is also held.
  while (code.empty() || CodeTaken(set, columns, code)) {
    code = Cut(NextCounterCode(set, columns.counter, kCompany), 30);
    // A counter at the top of its range hands out the same code again.
    if (code == lastDrawn) throw CDbError(std::string("the counter ") + columns.counter + " has no free code left");
    lastDrawn = code;
  }
  return code;
}

template <class Rec>
void SavePartnerLine(CAccountSetDb& set, const std::vector<std::string>& f, Rec& partner,
                     const PartnerColumns<Rec>& columns) {
  // Only the name is required; an empty code is drawn from the counter.
  if (f[1].empty()) return;
  partner.*columns.code = FreeCode(set, columns, f[0]);
  partner.*columns.name = Cut(f[1], 60);
  partner.ContactPerson = Cut(f[2], 30);
  partner.Phone = Cut(f[3], 30);
  partner.Address = Cut(f[4], 200);
  // A shorter class field leaves the class the record already has: "99" at first, later the last
  // one that a line gave, because the record is shared by all lines.
  if (f[5].size() > 1) partner.*columns.partnerClass = f[5];
  partner.*columns.shortName = Abbrev(partner.*columns.name);
  set.Save(partner);
}

template <class ClassRec>
void SaveNewClass(CAccountSetDb& set, std::string ClassRec::*code, std::string ClassRec::*name) {
  ClassRec row;
  row.*code = kNewClass;
  row.CompCode = kCompany;
  row.*name = "new";
  set.Save(row);
}

template <class Rec>
Rec NewPartner(const PartnerColumns<Rec>& columns) {
  Rec partner;
  partner.CompCode = kCompany;
  partner.*columns.partnerClass = kNewClass;
  return partner;
}

template <class Rec, class ClassRec>
void ImportPartners(CAccountSetDb& set, std::string_view text, std::string_view separator,
                    const PartnerColumns<Rec>& columns, std::string ClassRec::*classCode,
                    std::string ClassRec::*className) {
  // Written before the lines, so that the class the partners start in exists when they are saved.
  SaveNewClass(set, classCode, className);
  Rec partner = NewPartner(columns);
  while (!text.empty()) SavePartnerLine(set, CutFields(NextLine(text), separator, 6), partner, columns);
}

void ImportInventory(CAccountSetDb& set, std::string_view text, std::string_view separator) {
  SaveNewClass(set, &CInventoryClassRec::InvCCode, &CInventoryClassRec::InvCName);
  CInventoryRec item;
  item.CompCode = kCompany;
  CInventoryPropRec prop;
  prop.CompCode = kCompany;
  while (!text.empty()) SaveInventoryLine(set, CutFields(NextLine(text), separator, 6), item, prop);
}

// Asks for five fields, so anything after a fifth separator is dropped.
void ImportInventoryProps(CAccountSetDb& set, std::string_view text, std::string_view separator) {
  while (!text.empty()) SaveInventoryPropLine(set, CutFields(NextLine(text), separator, 5));
}

}  // namespace

// The order of the candidates decides when the first line holds several: a line with both a comma
// and a tab is split at commas. A text without any line break has no first line here and gives "".
std::string ChooseSeparator(std::string_view text) {
  std::size_t end = text.find('\n');
  if (end == std::string_view::npos) end = text.find('\r');
  if (end == std::string_view::npos) return "";
  const std::string_view firstLine = text.substr(0, end);
  for (const char* separator : {",", "，", "\t"}) {
    if (gbk::Find(firstLine, separator) != std::string_view::npos) return separator;
  }
  return "";
}

// The result has six entries however short the line is, which lets the savers index f[0] to f[5]
// unchecked; count must therefore not exceed 6. The separator must not be empty, as start moves on
// by its length.
std::vector<std::string> CutFields(std::string_view line, std::string_view separator, std::size_t count) {
  std::vector<std::string> fields(6);
  std::size_t start = 0;
  // Start may equal the line's size, which is how "a,b," yields an empty third field.
  for (std::size_t i = 0; i < count && start <= line.size(); ++i) {
    std::size_t end = gbk::Find(line, separator, start);
    std::string field(
        TrimWhiteSpace(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    // Quotes come off after trimming, when they stand at the very ends; the sixth field is taken
    // as it is.
    fields[i] = i < 5 ? WithoutQuotes(std::move(field)) : std::move(field);
    if (end == std::string_view::npos) break;
    start = end + separator.size();
  }
  return fields;
}

std::string NextCounterCode(CAccountSetDb& set, const std::string& name, const std::string& suffix) {
  CGenericConfigRec counter;
  counter.mainid = name;
  counter.subid = "id" + suffix;
  // A missing row counts as an empty content, so the first code drawn is "000001".
  if (!set.FindByKey(counter)) counter.content.clear();
  // Widened before the addition, so that one more than the largest 32-bit number does not
  // overflow. For example, "000041" becomes "000042".
  counter.content = SixDigits(int64_t{ParseLeadingInt(counter.content)} + 1);
  set.Save(counter);
  return counter.content;
}

ImportResult ImportTextFile(CAccountSetDb& set, ImportKind kind, const std::string& path) {
  std::string text;
  if (!ReadText(path, text)) return ImportResult::kCannotOpen;
  const std::string separator = ChooseSeparator(text);
  // Both refusals come before the transaction starts, so they leave the set untouched.
  if (separator.empty()) return ImportResult::kNoSeparator;
  InOneTransaction(set, [&] {
    switch (kind) {
      case ImportKind::Inventory: ImportInventory(set, text, separator); break;
      case ImportKind::InventoryProp: ImportInventoryProps(set, text, separator); break;
      case ImportKind::Customer:
        ImportPartners(set, text, separator, kCustomerColumns, &CCustomerClassRec::CCCode, &CCustomerClassRec::CCName);
        break;
      case ImportKind::Vendor:
        ImportPartners(set, text, separator, kVendorColumns, &CVendorClassRec::VCCode, &CVendorClassRec::VCName);
        break;
    }
  });
  // Says that the text was worked through, not that each line was saved: skipped lines are not
  // reported.
  return ImportResult::kImported;
}
