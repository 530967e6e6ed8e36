// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/account/ to its table's columns.

#include "records/account/CACBankRec.h"
#include "records/account/CACBankKeepingRec.h"
#include "records/account/CACBankKeepingsRec.h"
#include "records/account/CACBankMoneyRec.h"
#include "records/account/CACCheckRec.h"
#include "records/account/CAccountRec.h"
#include "records/account/CAccountLinkRec.h"
#include "records/account/CACLocalRec.h"
#include "records/account/CACLocalKeepingRec.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/account/CACLocalMoneyRec.h"
#include "records/account/CACSumRec.h"
#include "records/account/CACSumCheckRec.h"
#include "records/account/CACSumCustomerRec.h"
#include "records/account/CACSumDeptRec.h"
#include "records/account/CACSumDeptCheckRec.h"
#include "records/account/CACSumPersonRec.h"
#include "records/account/CACSumVendorRec.h"
#include "records/account/CACVoucherRec.h"
#include "records/account/CACVouchersRec.h"
#include "records/account/CACVoucherTypeRec.h"
#include "records/account/CPeriodRec.h"

// The layout lives inside the function and not at namespace scope, so it is built when Layout() is
// first entered. A static initializer in another source file can therefore call this function
// without depending on the order in which the source files are initialized. Later calls skip the
// construction and hand back the same object. If two threads make the first call together, C++11
// lets one build the list while the other waits for it.
const RecordLayout& CACBankRec::Layout() {
  using R = CACBankRec;
  // A pair joins a pointer to member with a column name. The pointer names a place in the class
  // and holds no record's value, so one layout can serve any number of CACBankRec objects. The
  // compiler checks &R::BankCode against the class, but the text "BankCode" is just a string: a
  // misspelt column name still compiles.
  static const RecordLayout layout("ACBank", {
                                                 {&R::BankCode, "BankCode"},
                                                 {&R::CompCode, "CompCode"},
                                                 {&R::BankName, "BankName"},
                                                 {&R::Contact, "Contact"},
                                                 {&R::Phone, "Phone"},
                                                 {&R::Address, "Address"},
                                                 {&R::ExchName, "ExchName"},
                                                 {&R::Memo, "Memo"},
                                                 {&R::updatetime, "updatetime"},
                                             });
  // The reference stays valid until statics are destroyed at program exit, so a caller may keep it
  // instead of asking again.
  return layout;
}

// ABKCode appears here and again in the ACBankKeepings list below. Company, period, department,
// the people and Status are listed on this side and not on the other, so code that needs them for
// an ACBankKeepings row has to go through the row here with the same ABKCode. Nothing in the two
// functions ties them together: a rename of ABKCode has to be made in both lists.
const RecordLayout& CACBankKeepingRec::Layout() {
  using R = CACBankKeepingRec;
  // There is no amount among these thirteen columns; Dr, Cr and the rate are in ACBankKeepings.
  // Verifer is spelled this way in member and column alike, while CPeriodRec has Verifier in both
  // places, so the pair cannot be copied from one list to the other unchanged.
  static const RecordLayout layout("ACBankKeeping", {
                                                        {&R::ABKCode, "ABKCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::Period, "Period"},
                                                        {&R::DepCode, "DepCode"},
                                                        {&R::EnterDate, "EnterDate"},
                                                        {&R::ChangeDate, "ChangeDate"},
                                                        {&R::Accountant, "Accountant"},
                                                        {&R::Source, "Source"},
                                                        {&R::Maker, "Maker"},
                                                        {&R::Verifer, "Verifer"},
                                                        {&R::Changer, "Changer"},
                                                        {&R::Status, "Status"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  // The const in the return type keeps a caller from changing the columns for all the other users
  // of this shared object.
  return layout;
}

// Class and table differ from the pair above by a single s: CACBankKeepingsRec with
// "ACBankKeepings" against CACBankKeepingRec with "ACBankKeeping". Dropping the s in the class
// name would define the other function a second time, which the compiler reports; dropping it in
// the string compiles and gives these columns to the wrong table.
const RecordLayout& CACBankKeepingsRec::Layout() {
  using R = CACBankKeepingsRec;
  // BankCode, BankAccount and ExchName are the columns, apart from updatetime, that this table has
  // in common with ACBankMoney. That table also has CompCode, which is missing here, so matching a
  // line to its money row takes the company from the ACBankKeeping row first.
  static const RecordLayout layout("ACBankKeepings", {
                                                         {&R::IDKey, "IDKey"},
                                                         {&R::ABKCode, "ABKCode"},
                                                         {&R::Description, "Description"},
                                                         {&R::BankCode, "BankCode"},
                                                         {&R::BankAccount, "BankAccount"},
                                                         {&R::ExchName, "ExchName"},
                                                         {&R::ExchRate, "ExchRate"},
                                                         {&R::Dr, "Dr"},
                                                         {&R::Cr, "Cr"},
                                                         {&R::Memo, "Memo"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  // A static local belongs to its own function. Although each body calls the variable layout, this
  // object is distinct from the one that CACBankKeepingRec::Layout() returns.
  return layout;
}

// If building the layout throws, for instance because memory for the list runs out, the static
// counts as not yet initialized. The exception goes to the caller and the next call tries again
// from the start, so no half-built layout is left for later callers.
const RecordLayout& CACBankMoneyRec::Layout() {
  using R = CACBankMoneyRec;
  // One Money column holds the amount here, where the ACBankKeepings rows have Dr and Cr. Code
  // that carries line amounts over to this table has to fold two columns into one, and the layout
  // says nothing about the sign to use. Note also that ExchName comes before BankAccount here and
  // after it in ACBankKeepings.
  static const RecordLayout layout("ACBankMoney", {
                                                      {&R::BankCode, "BankCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::ExchName, "ExchName"},
                                                      {&R::BankAccount, "BankAccount"},
                                                      {&R::Money, "Money"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  // Returning a reference means that the list of pairs is not copied for each call.
  return layout;
}

// CheckCode is repeated as a column in ACVouchers, ACSumCheck and ACSumDeptCheck, while CheckName
// is listed here alone. Those rows hold just the code, so code that wants to show a name beside
// one of them has to look it up through this table. A change to the CheckCode column concerns all
// four lists.
const RecordLayout& CACCheckRec::Layout() {
  using R = CACCheckRec;
  // CompCode stands next to CheckCode, and the two ACSum tables with a CheckCode have a CompCode
  // as well. A voucher line does not: its company has to be taken from the ACVoucher row with the
  // same ACVCode before both columns can be matched here.
  static const RecordLayout layout("ACCheck", {
                                                  {&R::CheckCode, "CheckCode"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::CheckName, "CheckName"},
                                                  {&R::Prop, "Prop"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

// The list goes through the seventeen data members in the order in which the class declares them,
// from AccountCode to updatetime. The language does not make the two agree. A member added to the
// class alone still compiles, but the layout knows nothing of it, so code that works from the
// layout passes it by and the member keeps its default value.
const RecordLayout& CAccountRec::Layout() {
  using R = CAccountRec;
  // Three member types meet here: std::string, int32_t for Grade, and unsigned char for DrCr, the
  // five members ending in Flag, br and be. Changing DrCr to int32_t would change the type of the
  // pointer given to RecordLayout as well as the class. The flags also have to stay whole members:
  // C++ has no pointer to a bit-field, so packing them into bits would stop &R::PersonFlag from
  // compiling.
  static const RecordLayout layout("Account", {
                                                  {&R::AccountCode, "AccountCode"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::AccountName, "AccountName"},
                                                  {&R::Prop, "Prop"},
                                                  {&R::DrCr, "DrCr"},
                                                  {&R::Grade, "Grade"},
                                                  {&R::CClass, "CClass"},
                                                  {&R::ExchName, "ExchName"},
                                                  {&R::PersonFlag, "PersonFlag"},
                                                  {&R::CusFlag, "CusFlag"},
                                                  {&R::VenFlag, "VenFlag"},
                                                  {&R::DeptFlag, "DeptFlag"},
                                                  {&R::ItemFlag, "ItemFlag"},
                                                  {&R::ItemCode, "ItemCode"},
                                                  {&R::br, "br"},
                                                  {&R::be, "be"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  // Callers receive the description of the table, not an account; a value is reached by applying
  // one of the member pointers to a CAccountRec object.
  return layout;
}

// AccountCode, CompCode and AccountName are names used by the Account list too, but R is another
// class here. &R::AccountName points into CAccountLinkRec, has a different type from the pointer
// in the Account list, and cannot be applied to a CAccountRec. Values therefore pass between the
// two kinds of record member by member, not through a shared pointer.
const RecordLayout& CAccountLinkRec::Layout() {
  using R = CAccountLinkRec;
  // These four columns are all std::string in the class. DrCr, Grade and the flags are not
  // repeated here, so a caller holding an AccountLink row has to read the Account table for them.
  static const RecordLayout layout("AccountLink", {
                                                      {&R::AccountCode, "AccountCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::AccountName, "AccountName"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  // Storing the result in a plain auto variable would ask for a copy; const auto& keeps referring
  // to the shared object.
  return layout;
}

// The list follows ACBank column for column, with LocalCode and LocalName in the places of
// BankCode and BankName. They are still two lists in two functions, so a column added to one of
// them does not reach the other unless it is added there too.
const RecordLayout& CACLocalRec::Layout() {
  using R = CACLocalRec;
  // The alias R decides which class the members are taken from, and it must name the class whose
  // Layout() is being defined. Seven of these nine names, CompCode among them, are also bound for
  // CACBankRec. With R set to that class, those seven would still be found, but they would point
  // into the wrong kind of record.
  static const RecordLayout layout("ACLocal", {
                                                  {&R::LocalCode, "LocalCode"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::LocalName, "LocalName"},
                                                  {&R::Contact, "Contact"},
                                                  {&R::Phone, "Phone"},
                                                  {&R::Address, "Address"},
                                                  {&R::ExchName, "ExchName"},
                                                  {&R::Memo, "Memo"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  // The alias R ends with the function body, which is why the same short name can stand for a
  // different class in the next function.
  return layout;
}

// From the second column on, the names and their order are those of ACBankKeeping; the first is
// ALKCode instead of ABKCode. Code shared by both kinds of keeping can therefore use the same
// strings for period, department or Status, but not for the code that leads to the rows of the
// second table. That one has to be chosen by table.
const RecordLayout& CACLocalKeepingRec::Layout() {
  using R = CACLocalKeepingRec;
  // Period and DepCode are listed here and not in ACLocalKeepings. Selecting lines by period or
  // department thus takes two steps: find the rows of this table first, then the lines that have
  // their ALKCode.
  static const RecordLayout layout("ACLocalKeeping", {
                                                         {&R::ALKCode, "ALKCode"},
                                                         {&R::CompCode, "CompCode"},
                                                         {&R::Period, "Period"},
                                                         {&R::DepCode, "DepCode"},
                                                         {&R::EnterDate, "EnterDate"},
                                                         {&R::ChangeDate, "ChangeDate"},
                                                         {&R::Accountant, "Accountant"},
                                                         {&R::Source, "Source"},
                                                         {&R::Maker, "Maker"},
                                                         {&R::Verifer, "Verifer"},
                                                         {&R::Changer, "Changer"},
                                                         {&R::Status, "Status"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  // A caller that reaches this line again later gets the object from the first call, with the
  // pairs already in place.
  return layout;
}

// Compared with ACBankKeepings, LocalCode replaces BankCode and BankAccount has no counterpart, so
// there are ten columns instead of eleven. From the fifth entry on the positions differ: counting
// from one, ExchName is fifth here and sixth there, and Dr is seventh here and eighth there. An
// index taken from one list must not be used on the other; the name or the member has to be used
// instead.
const RecordLayout& CACLocalKeepingsRec::Layout() {
  using R = CACLocalKeepingsRec;
  // Dr, Cr and ExchRate are bound as three independent columns. The list does not say whether the
  // amounts are meant before or after applying the rate, so the code that fills the rows and the
  // code that reads them have to agree on it.
  static const RecordLayout layout("ACLocalKeepings", {
                                                          {&R::IDKey, "IDKey"},
                                                          {&R::ALKCode, "ALKCode"},
                                                          {&R::Description, "Description"},
                                                          {&R::LocalCode, "LocalCode"},
                                                          {&R::ExchName, "ExchName"},
                                                          {&R::ExchRate, "ExchRate"},
                                                          {&R::Dr, "Dr"},
                                                          {&R::Cr, "Cr"},
                                                          {&R::Memo, "Memo"},
                                                          {&R::updatetime, "updatetime"},
                                                      });
  // The object is const and is not assigned again after its construction, so threads that arrive
  // later all read the same finished list.
  return layout;
}

// LocalCode, CompCode and ExchName are the columns that describe an amount here. Two rows equal in
// all three could differ in nothing but Money and updatetime, whereas ACBankMoney has BankAccount
// as a further column to tell rows apart. Code written for that table cannot expect a BankAccount
// here.
const RecordLayout& CACLocalMoneyRec::Layout() {
  using R = CACLocalMoneyRec;
  // The table name is passed apart from the pairs, as the first constructor argument. It is not
  // derived from the class name: renaming CACLocalMoneyRec leaves the string as it is, and
  // renaming the table means changing the string, with no help from the compiler if that is
  // forgotten.
  static const RecordLayout layout("ACLocalMoney", {
                                                       {&R::LocalCode, "LocalCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::ExchName, "ExchName"},
                                                       {&R::Money, "Money"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

// CACSumRec declares no data members itself, so all sixty names are found through its base,
// AccountBalanceRecord<CACSumRec>. Lookup through R continues into base classes, which is why
// &R::Year works; the pointer's type names the class that really declares Year, not CACSumRec.
// Renaming a balance member in the base stops this list from compiling, and with it the six lists
// below that name the same members.
const RecordLayout& CACSumRec::Layout() {
  using R = CACSumRec;
  // Four describing columns come first, then twelve numbered groups in the order DrBegin, CrBegin,
  // Dr, Cr, then six totals, Memo and updatetime: 4 + 48 + 6 + 2 = 60. Counting from one, group n
  // starts at entry 5 + 4(n - 1). Group 7 starts at 5 + 24 = 29, so DrBegin7 is entry 29 and Cr7
  // is entry 32. The groups are written out because a member pointer needs the member's name in
  // the source; it cannot be formed from a number at run time.
  static const RecordLayout layout("ACSum", {
                                                {&R::Year, "Year"},
                                                {&R::AccountCode, "AccountCode"},
                                                {&R::CompCode, "CompCode"},
                                                {&R::ExchName, "ExchName"},
                                                {&R::DrBegin1, "DrBegin1"},
                                                {&R::CrBegin1, "CrBegin1"},
                                                {&R::Dr1, "Dr1"},
                                                {&R::Cr1, "Cr1"},
                                                {&R::DrBegin2, "DrBegin2"},
                                                {&R::CrBegin2, "CrBegin2"},
                                                {&R::Dr2, "Dr2"},
                                                {&R::Cr2, "Cr2"},
                                                {&R::DrBegin3, "DrBegin3"},
                                                {&R::CrBegin3, "CrBegin3"},
                                                {&R::Dr3, "Dr3"},
                                                {&R::Cr3, "Cr3"},
                                                {&R::DrBegin4, "DrBegin4"},
                                                {&R::CrBegin4, "CrBegin4"},
                                                {&R::Dr4, "Dr4"},
                                                {&R::Cr4, "Cr4"},
                                                {&R::DrBegin5, "DrBegin5"},
                                                {&R::CrBegin5, "CrBegin5"},
                                                {&R::Dr5, "Dr5"},
                                                {&R::Cr5, "Cr5"},
                                                {&R::DrBegin6, "DrBegin6"},
                                                {&R::CrBegin6, "CrBegin6"},
                                                {&R::Dr6, "Dr6"},
                                                {&R::Cr6, "Cr6"},
                                                {&R::DrBegin7, "DrBegin7"},
                                                {&R::CrBegin7, "CrBegin7"},
                                                {&R::Dr7, "Dr7"},
                                                {&R::Cr7, "Cr7"},
                                                {&R::DrBegin8, "DrBegin8"},
                                                {&R::CrBegin8, "CrBegin8"},
                                                {&R::Dr8, "Dr8"},
                                                {&R::Cr8, "Cr8"},
                                                {&R::DrBegin9, "DrBegin9"},
                                                {&R::CrBegin9, "CrBegin9"},
                                                {&R::Dr9, "Dr9"},
                                                {&R::Cr9, "Cr9"},
                                                {&R::DrBegin10, "DrBegin10"},
                                                {&R::CrBegin10, "CrBegin10"},
                                                {&R::Dr10, "Dr10"},
                                                {&R::Cr10, "Cr10"},
                                                {&R::DrBegin11, "DrBegin11"},
                                                {&R::CrBegin11, "CrBegin11"},
                                                {&R::Dr11, "Dr11"},
                                                {&R::Cr11, "Cr11"},
                                                {&R::DrBegin12, "DrBegin12"},
                                                {&R::CrBegin12, "CrBegin12"},
                                                {&R::Dr12, "Dr12"},
                                                {&R::Cr12, "Cr12"},
                                                {&R::DrSum, "DrSum"},
                                                {&R::CrSum, "CrSum"},
                                                {&R::DrInitial, "DrInitial"},
                                                {&R::CrInitial, "CrInitial"},
                                                {&R::DrYearSum, "DrYearSum"},
                                                {&R::CrYearSum, "CrYearSum"},
                                                {&R::Memo, "Memo"},
                                                {&R::updatetime, "updatetime"},
                                            });
  // This object describes ACSum alone. The six tables with a code column return layouts of their
  // own, and nothing added to theirs shows up here.
  return layout;
}

// CheckCode is the one data member that CACSumCheckRec declares itself; the other sixty come from
// the base, though the list writes both kinds alike. The base is
// AccountBalanceRecord<CACSumCheckRec>, a different class from the base of CACSumRec, since a
// template yields a separate class for each argument. A CACSumCheckRec is therefore not a
// CACSumRec and cannot be passed where one is expected.
const RecordLayout& CACSumCheckRec::Layout() {
  using R = CACSumCheckRec;
  // CheckCode is fourth, between CompCode and ExchName, so the list is not the ACSum list with an
  // extra column at its end. Everything after it moves up by one: group n starts at entry 6 + 4(n
  // - 1). For n = 12 that is 6 + 44 = 50, so DrBegin12 is entry 50, Cr12 is entry 53, and
  // updatetime closes the list at 61.
  static const RecordLayout layout("ACSumCheck", {
                                                     {&R::Year, "Year"},
                                                     {&R::AccountCode, "AccountCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::CheckCode, "CheckCode"},
                                                     {&R::ExchName, "ExchName"},
                                                     {&R::DrBegin1, "DrBegin1"},
                                                     {&R::CrBegin1, "CrBegin1"},
                                                     {&R::Dr1, "Dr1"},
                                                     {&R::Cr1, "Cr1"},
                                                     {&R::DrBegin2, "DrBegin2"},
                                                     {&R::CrBegin2, "CrBegin2"},
                                                     {&R::Dr2, "Dr2"},
                                                     {&R::Cr2, "Cr2"},
                                                     {&R::DrBegin3, "DrBegin3"},
                                                     {&R::CrBegin3, "CrBegin3"},
                                                     {&R::Dr3, "Dr3"},
                                                     {&R::Cr3, "Cr3"},
                                                     {&R::DrBegin4, "DrBegin4"},
                                                     {&R::CrBegin4, "CrBegin4"},
                                                     {&R::Dr4, "Dr4"},
                                                     {&R::Cr4, "Cr4"},
                                                     {&R::DrBegin5, "DrBegin5"},
                                                     {&R::CrBegin5, "CrBegin5"},
                                                     {&R::Dr5, "Dr5"},
                                                     {&R::Cr5, "Cr5"},
                                                     {&R::DrBegin6, "DrBegin6"},
                                                     {&R::CrBegin6, "CrBegin6"},
                                                     {&R::Dr6, "Dr6"},
                                                     {&R::Cr6, "Cr6"},
                                                     {&R::DrBegin7, "DrBegin7"},
                                                     {&R::CrBegin7, "CrBegin7"},
                                                     {&R::Dr7, "Dr7"},
                                                     {&R::Cr7, "Cr7"},
                                                     {&R::DrBegin8, "DrBegin8"},
                                                     {&R::CrBegin8, "CrBegin8"},
                                                     {&R::Dr8, "Dr8"},
                                                     {&R::Cr8, "Cr8"},
                                                     {&R::DrBegin9, "DrBegin9"},
                                                     {&R::CrBegin9, "CrBegin9"},
                                                     {&R::Dr9, "Dr9"},
                                                     {&R::Cr9, "Cr9"},
                                                     {&R::DrBegin10, "DrBegin10"},
                                                     {&R::CrBegin10, "CrBegin10"},
                                                     {&R::Dr10, "Dr10"},
                                                     {&R::Cr10, "Cr10"},
                                                     {&R::DrBegin11, "DrBegin11"},
                                                     {&R::CrBegin11, "CrBegin11"},
                                                     {&R::Dr11, "Dr11"},
                                                     {&R::Cr11, "Cr11"},
                                                     {&R::DrBegin12, "DrBegin12"},
                                                     {&R::CrBegin12, "CrBegin12"},
                                                     {&R::Dr12, "Dr12"},
                                                     {&R::Cr12, "Cr12"},
                                                     {&R::DrSum, "DrSum"},
                                                     {&R::CrSum, "CrSum"},
                                                     {&R::DrInitial, "DrInitial"},
                                                     {&R::CrInitial, "CrInitial"},
                                                     {&R::DrYearSum, "DrYearSum"},
                                                     {&R::CrYearSum, "CrYearSum"},
                                                     {&R::Memo, "Memo"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  // The order of the pairs is fixed by the list above and not by memory order: CheckCode belongs
  // to the derived class, yet it stands among inherited members.
  return layout;
}

// A voucher line has CusCode, AccountCode and ExchName under the same names as here, but neither
// Year nor CompCode. To find the row of this table that belongs to a line, code has to read those
// two from the ACVoucher row with the line's ACVCode.
const RecordLayout& CACSumCustomerRec::Layout() {
  using R = CACSumCustomerRec;
  // The two halves of each pair have to name the same thing, and nothing compares them. A pair of
  // &R::Dr3 with the text "Cr3" would compile, since both halves are well formed, and would bind
  // the debit member to the credit column. With 48 names that differ by a prefix or a digit, this
  // is the point to check after a group has been edited.
  static const RecordLayout layout("ACSumCustomer", {
                                                        {&R::Year, "Year"},
                                                        {&R::AccountCode, "AccountCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::CusCode, "CusCode"},
                                                        {&R::ExchName, "ExchName"},
                                                        {&R::DrBegin1, "DrBegin1"},
                                                        {&R::CrBegin1, "CrBegin1"},
                                                        {&R::Dr1, "Dr1"},
                                                        {&R::Cr1, "Cr1"},
                                                        {&R::DrBegin2, "DrBegin2"},
                                                        {&R::CrBegin2, "CrBegin2"},
                                                        {&R::Dr2, "Dr2"},
                                                        {&R::Cr2, "Cr2"},
                                                        {&R::DrBegin3, "DrBegin3"},
                                                        {&R::CrBegin3, "CrBegin3"},
                                                        {&R::Dr3, "Dr3"},
                                                        {&R::Cr3, "Cr3"},
                                                        {&R::DrBegin4, "DrBegin4"},
                                                        {&R::CrBegin4, "CrBegin4"},
                                                        {&R::Dr4, "Dr4"},
                                                        {&R::Cr4, "Cr4"},
                                                        {&R::DrBegin5, "DrBegin5"},
                                                        {&R::CrBegin5, "CrBegin5"},
                                                        {&R::Dr5, "Dr5"},
                                                        {&R::Cr5, "Cr5"},
                                                        {&R::DrBegin6, "DrBegin6"},
                                                        {&R::CrBegin6, "CrBegin6"},
                                                        {&R::Dr6, "Dr6"},
                                                        {&R::Cr6, "Cr6"},
                                                        {&R::DrBegin7, "DrBegin7"},
                                                        {&R::CrBegin7, "CrBegin7"},
                                                        {&R::Dr7, "Dr7"},
                                                        {&R::Cr7, "Cr7"},
                                                        {&R::DrBegin8, "DrBegin8"},
                                                        {&R::CrBegin8, "CrBegin8"},
                                                        {&R::Dr8, "Dr8"},
                                                        {&R::Cr8, "Cr8"},
                                                        {&R::DrBegin9, "DrBegin9"},
                                                        {&R::CrBegin9, "CrBegin9"},
                                                        {&R::Dr9, "Dr9"},
                                                        {&R::Cr9, "Cr9"},
                                                        {&R::DrBegin10, "DrBegin10"},
                                                        {&R::CrBegin10, "CrBegin10"},
                                                        {&R::Dr10, "Dr10"},
                                                        {&R::Cr10, "Cr10"},
                                                        {&R::DrBegin11, "DrBegin11"},
                                                        {&R::CrBegin11, "CrBegin11"},
                                                        {&R::Dr11, "Dr11"},
                                                        {&R::Cr11, "Cr11"},
                                                        {&R::DrBegin12, "DrBegin12"},
                                                        {&R::CrBegin12, "CrBegin12"},
                                                        {&R::Dr12, "Dr12"},
                                                        {&R::Cr12, "Cr12"},
                                                        {&R::DrSum, "DrSum"},
                                                        {&R::CrSum, "CrSum"},
                                                        {&R::DrInitial, "DrInitial"},
                                                        {&R::CrInitial, "CrInitial"},
                                                        {&R::DrYearSum, "DrYearSum"},
                                                        {&R::CrYearSum, "CrYearSum"},
                                                        {&R::Memo, "Memo"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  // No record is created or read on the way here; the function deals with the shape of a row, not
  // with its balances.
  return layout;
}

// The code column is DepCode, without the t that the table name ACSumDept and the account member
// DeptFlag have, so its spelling cannot be worked out from those names. ACVouchers, ACBankKeeping
// and ACLocalKeeping write DepCode as well, and the same string serves for all of them.
const RecordLayout& CACSumDeptRec::Layout() {
  using R = CACSumDeptRec;
  // Three Dr and Cr couples follow group 12, at entries 54 to 59: the Sum, Initial and YearSum
  // columns. The layout holds names and pointers and works nothing out, so these are columns with
  // values of their own. Code that changes Dr5, for example, must itself bring the totals that
  // depend on it into line before the row is stored.
  static const RecordLayout layout("ACSumDept", {
                                                    {&R::Year, "Year"},
                                                    {&R::AccountCode, "AccountCode"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::DepCode, "DepCode"},
                                                    {&R::ExchName, "ExchName"},
                                                    {&R::DrBegin1, "DrBegin1"},
                                                    {&R::CrBegin1, "CrBegin1"},
                                                    {&R::Dr1, "Dr1"},
                                                    {&R::Cr1, "Cr1"},
                                                    {&R::DrBegin2, "DrBegin2"},
                                                    {&R::CrBegin2, "CrBegin2"},
                                                    {&R::Dr2, "Dr2"},
                                                    {&R::Cr2, "Cr2"},
                                                    {&R::DrBegin3, "DrBegin3"},
                                                    {&R::CrBegin3, "CrBegin3"},
                                                    {&R::Dr3, "Dr3"},
                                                    {&R::Cr3, "Cr3"},
                                                    {&R::DrBegin4, "DrBegin4"},
                                                    {&R::CrBegin4, "CrBegin4"},
                                                    {&R::Dr4, "Dr4"},
                                                    {&R::Cr4, "Cr4"},
                                                    {&R::DrBegin5, "DrBegin5"},
                                                    {&R::CrBegin5, "CrBegin5"},
                                                    {&R::Dr5, "Dr5"},
                                                    {&R::Cr5, "Cr5"},
                                                    {&R::DrBegin6, "DrBegin6"},
                                                    {&R::CrBegin6, "CrBegin6"},
                                                    {&R::Dr6, "Dr6"},
                                                    {&R::Cr6, "Cr6"},
                                                    {&R::DrBegin7, "DrBegin7"},
                                                    {&R::CrBegin7, "CrBegin7"},
                                                    {&R::Dr7, "Dr7"},
                                                    {&R::Cr7, "Cr7"},
                                                    {&R::DrBegin8, "DrBegin8"},
                                                    {&R::CrBegin8, "CrBegin8"},
                                                    {&R::Dr8, "Dr8"},
                                                    {&R::Cr8, "Cr8"},
                                                    {&R::DrBegin9, "DrBegin9"},
                                                    {&R::CrBegin9, "CrBegin9"},
                                                    {&R::Dr9, "Dr9"},
                                                    {&R::Cr9, "Cr9"},
                                                    {&R::DrBegin10, "DrBegin10"},
                                                    {&R::CrBegin10, "CrBegin10"},
                                                    {&R::Dr10, "Dr10"},
                                                    {&R::Cr10, "Cr10"},
                                                    {&R::DrBegin11, "DrBegin11"},
                                                    {&R::CrBegin11, "CrBegin11"},
                                                    {&R::Dr11, "Dr11"},
                                                    {&R::Cr11, "Cr11"},
                                                    {&R::DrBegin12, "DrBegin12"},
                                                    {&R::CrBegin12, "CrBegin12"},
                                                    {&R::Dr12, "Dr12"},
                                                    {&R::Cr12, "Cr12"},
                                                    {&R::DrSum, "DrSum"},
                                                    {&R::CrSum, "CrSum"},
                                                    {&R::DrInitial, "DrInitial"},
                                                    {&R::CrInitial, "CrInitial"},
                                                    {&R::DrYearSum, "DrYearSum"},
                                                    {&R::CrYearSum, "CrYearSum"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  // A test that needs this layout can call the function directly; no setup step has to run before
  // it, because the first call does the building.
  return layout;
}

// The class declares two data members itself, CheckCode and DepCode, which gives 60 + 2 = 62
// columns, the longest list here. A row fixes both codes, where ACSumCheck and ACSumDept fix one
// each. The class derives from neither of them; it puts both members on top of the common base, so
// a change to CACSumCheckRec or CACSumDeptRec does not carry over to it.
const RecordLayout& CACSumDeptCheckRec::Layout() {
  using R = CACSumDeptCheckRec;
  // The check item comes before the department, at entries 4 and 5, so ExchName is sixth and group
  // n starts at 7 + 4(n - 1): entry 7 for n = 1 and 51 for n = 12, with the totals at 55 to 60. An
  // index worked out for ACSumDept is one short in this list. DrBegin1 is entry 6 there, and entry
  // 6 here is ExchName.
  static const RecordLayout layout("ACSumDeptCheck", {
                                                         {&R::Year, "Year"},
                                                         {&R::AccountCode, "AccountCode"},
                                                         {&R::CompCode, "CompCode"},
                                                         {&R::CheckCode, "CheckCode"},
                                                         {&R::DepCode, "DepCode"},
                                                         {&R::ExchName, "ExchName"},
                                                         {&R::DrBegin1, "DrBegin1"},
                                                         {&R::CrBegin1, "CrBegin1"},
                                                         {&R::Dr1, "Dr1"},
                                                         {&R::Cr1, "Cr1"},
                                                         {&R::DrBegin2, "DrBegin2"},
                                                         {&R::CrBegin2, "CrBegin2"},
                                                         {&R::Dr2, "Dr2"},
                                                         {&R::Cr2, "Cr2"},
                                                         {&R::DrBegin3, "DrBegin3"},
                                                         {&R::CrBegin3, "CrBegin3"},
                                                         {&R::Dr3, "Dr3"},
                                                         {&R::Cr3, "Cr3"},
                                                         {&R::DrBegin4, "DrBegin4"},
                                                         {&R::CrBegin4, "CrBegin4"},
                                                         {&R::Dr4, "Dr4"},
                                                         {&R::Cr4, "Cr4"},
                                                         {&R::DrBegin5, "DrBegin5"},
                                                         {&R::CrBegin5, "CrBegin5"},
                                                         {&R::Dr5, "Dr5"},
                                                         {&R::Cr5, "Cr5"},
                                                         {&R::DrBegin6, "DrBegin6"},
                                                         {&R::CrBegin6, "CrBegin6"},
                                                         {&R::Dr6, "Dr6"},
                                                         {&R::Cr6, "Cr6"},
                                                         {&R::DrBegin7, "DrBegin7"},
                                                         {&R::CrBegin7, "CrBegin7"},
                                                         {&R::Dr7, "Dr7"},
                                                         {&R::Cr7, "Cr7"},
                                                         {&R::DrBegin8, "DrBegin8"},
                                                         {&R::CrBegin8, "CrBegin8"},
                                                         {&R::Dr8, "Dr8"},
                                                         {&R::Cr8, "Cr8"},
                                                         {&R::DrBegin9, "DrBegin9"},
                                                         {&R::CrBegin9, "CrBegin9"},
                                                         {&R::Dr9, "Dr9"},
                                                         {&R::Cr9, "Cr9"},
                                                         {&R::DrBegin10, "DrBegin10"},
                                                         {&R::CrBegin10, "CrBegin10"},
                                                         {&R::Dr10, "Dr10"},
                                                         {&R::Cr10, "Cr10"},
                                                         {&R::DrBegin11, "DrBegin11"},
                                                         {&R::CrBegin11, "CrBegin11"},
                                                         {&R::Dr11, "Dr11"},
                                                         {&R::Cr11, "Cr11"},
                                                         {&R::DrBegin12, "DrBegin12"},
                                                         {&R::CrBegin12, "CrBegin12"},
                                                         {&R::Dr12, "Dr12"},
                                                         {&R::Cr12, "Cr12"},
                                                         {&R::DrSum, "DrSum"},
                                                         {&R::CrSum, "CrSum"},
                                                         {&R::DrInitial, "DrInitial"},
                                                         {&R::CrInitial, "CrInitial"},
                                                         {&R::DrYearSum, "DrYearSum"},
                                                         {&R::CrYearSum, "CrYearSum"},
                                                         {&R::Memo, "Memo"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  // However long the list is, it is built a single time; a later call costs little more than the
  // check that the static is initialized.
  return layout;
}

// The constructor of RecordLayout runs while this function is still initializing its static, so it
// must not call CACSumPersonRec::Layout() in turn. Entering the declaration again on the same
// thread during its own initialization is undefined behaviour in C++. Anything that wants to use
// the finished layout has to wait until the first call has returned.
const RecordLayout& CACSumPersonRec::Layout() {
  using R = CACSumPersonRec;
  // PersonCode takes the fourth place, where ACSumCustomer has CusCode and ACSumVendor has
  // VenCode; the other sixty entries agree in name and order. A mix-up of these tables does not
  // show in the number of columns, which is 61 for each, but in the table name and the fourth
  // column.
  static const RecordLayout layout("ACSumPerson", {
                                                      {&R::Year, "Year"},
                                                      {&R::AccountCode, "AccountCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::PersonCode, "PersonCode"},
                                                      {&R::ExchName, "ExchName"},
                                                      {&R::DrBegin1, "DrBegin1"},
                                                      {&R::CrBegin1, "CrBegin1"},
                                                      {&R::Dr1, "Dr1"},
                                                      {&R::Cr1, "Cr1"},
                                                      {&R::DrBegin2, "DrBegin2"},
                                                      {&R::CrBegin2, "CrBegin2"},
                                                      {&R::Dr2, "Dr2"},
                                                      {&R::Cr2, "Cr2"},
                                                      {&R::DrBegin3, "DrBegin3"},
                                                      {&R::CrBegin3, "CrBegin3"},
                                                      {&R::Dr3, "Dr3"},
                                                      {&R::Cr3, "Cr3"},
                                                      {&R::DrBegin4, "DrBegin4"},
                                                      {&R::CrBegin4, "CrBegin4"},
                                                      {&R::Dr4, "Dr4"},
                                                      {&R::Cr4, "Cr4"},
                                                      {&R::DrBegin5, "DrBegin5"},
                                                      {&R::CrBegin5, "CrBegin5"},
                                                      {&R::Dr5, "Dr5"},
                                                      {&R::Cr5, "Cr5"},
                                                      {&R::DrBegin6, "DrBegin6"},
                                                      {&R::CrBegin6, "CrBegin6"},
                                                      {&R::Dr6, "Dr6"},
                                                      {&R::Cr6, "Cr6"},
                                                      {&R::DrBegin7, "DrBegin7"},
                                                      {&R::CrBegin7, "CrBegin7"},
                                                      {&R::Dr7, "Dr7"},
                                                      {&R::Cr7, "Cr7"},
                                                      {&R::DrBegin8, "DrBegin8"},
                                                      {&R::CrBegin8, "CrBegin8"},
                                                      {&R::Dr8, "Dr8"},
                                                      {&R::Cr8, "Cr8"},
                                                      {&R::DrBegin9, "DrBegin9"},
                                                      {&R::CrBegin9, "CrBegin9"},
                                                      {&R::Dr9, "Dr9"},
                                                      {&R::Cr9, "Cr9"},
                                                      {&R::DrBegin10, "DrBegin10"},
                                                      {&R::CrBegin10, "CrBegin10"},
                                                      {&R::Dr10, "Dr10"},
                                                      {&R::Cr10, "Cr10"},
                                                      {&R::DrBegin11, "DrBegin11"},
                                                      {&R::CrBegin11, "CrBegin11"},
                                                      {&R::Dr11, "Dr11"},
                                                      {&R::Cr11, "Cr11"},
                                                      {&R::DrBegin12, "DrBegin12"},
                                                      {&R::CrBegin12, "CrBegin12"},
                                                      {&R::Dr12, "Dr12"},
                                                      {&R::Cr12, "Cr12"},
                                                      {&R::DrSum, "DrSum"},
                                                      {&R::CrSum, "CrSum"},
                                                      {&R::DrInitial, "DrInitial"},
                                                      {&R::CrInitial, "CrInitial"},
                                                      {&R::DrYearSum, "DrYearSum"},
                                                      {&R::CrYearSum, "CrYearSum"},
                                                      {&R::Memo, "Memo"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  // Statics are destroyed in the reverse of the order in which their construction ended. A static
  // object finished before the first call here outlives the layout, so its destructor must not use
  // this reference.
  return layout;
}

// The seven ACSum lists share no common part, neither a constant nor a helper function. A balance
// column meant for all of them has to be added to the base class and to each list, of which this
// is the last. If one list is left out, the code still compiles, and for that table alone the new
// member is not bound to a column.
const RecordLayout& CACSumVendorRec::Layout() {
  using R = CACSumVendorRec;
  // The groups run in numeric order, so group 10 follows group 9. Sorting the column names as text
  // gives another order, with DrBegin10, DrBegin11 and DrBegin12 ahead of DrBegin2, so a list of
  // columns sorted by name cannot be matched to this one by position.
  static const RecordLayout layout("ACSumVendor", {
                                                      {&R::Year, "Year"},
                                                      {&R::AccountCode, "AccountCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::VenCode, "VenCode"},
                                                      {&R::ExchName, "ExchName"},
                                                      {&R::DrBegin1, "DrBegin1"},
                                                      {&R::CrBegin1, "CrBegin1"},
                                                      {&R::Dr1, "Dr1"},
                                                      {&R::Cr1, "Cr1"},
                                                      {&R::DrBegin2, "DrBegin2"},
                                                      {&R::CrBegin2, "CrBegin2"},
                                                      {&R::Dr2, "Dr2"},
                                                      {&R::Cr2, "Cr2"},
                                                      {&R::DrBegin3, "DrBegin3"},
                                                      {&R::CrBegin3, "CrBegin3"},
                                                      {&R::Dr3, "Dr3"},
                                                      {&R::Cr3, "Cr3"},
                                                      {&R::DrBegin4, "DrBegin4"},
                                                      {&R::CrBegin4, "CrBegin4"},
                                                      {&R::Dr4, "Dr4"},
                                                      {&R::Cr4, "Cr4"},
                                                      {&R::DrBegin5, "DrBegin5"},
                                                      {&R::CrBegin5, "CrBegin5"},
                                                      {&R::Dr5, "Dr5"},
                                                      {&R::Cr5, "Cr5"},
                                                      {&R::DrBegin6, "DrBegin6"},
                                                      {&R::CrBegin6, "CrBegin6"},
                                                      {&R::Dr6, "Dr6"},
                                                      {&R::Cr6, "Cr6"},
                                                      {&R::DrBegin7, "DrBegin7"},
                                                      {&R::CrBegin7, "CrBegin7"},
                                                      {&R::Dr7, "Dr7"},
                                                      {&R::Cr7, "Cr7"},
                                                      {&R::DrBegin8, "DrBegin8"},
                                                      {&R::CrBegin8, "CrBegin8"},
                                                      {&R::Dr8, "Dr8"},
                                                      {&R::Cr8, "Cr8"},
                                                      {&R::DrBegin9, "DrBegin9"},
                                                      {&R::CrBegin9, "CrBegin9"},
                                                      {&R::Dr9, "Dr9"},
                                                      {&R::Cr9, "Cr9"},
                                                      {&R::DrBegin10, "DrBegin10"},
                                                      {&R::CrBegin10, "CrBegin10"},
                                                      {&R::Dr10, "Dr10"},
                                                      {&R::Cr10, "Cr10"},
                                                      {&R::DrBegin11, "DrBegin11"},
                                                      {&R::CrBegin11, "CrBegin11"},
                                                      {&R::Dr11, "Dr11"},
                                                      {&R::Cr11, "Cr11"},
                                                      {&R::DrBegin12, "DrBegin12"},
                                                      {&R::CrBegin12, "CrBegin12"},
                                                      {&R::Dr12, "Dr12"},
                                                      {&R::Cr12, "Cr12"},
                                                      {&R::DrSum, "DrSum"},
                                                      {&R::CrSum, "CrSum"},
                                                      {&R::DrInitial, "DrInitial"},
                                                      {&R::CrInitial, "CrInitial"},
                                                      {&R::DrYearSum, "DrYearSum"},
                                                      {&R::CrYearSum, "CrYearSum"},
                                                      {&R::Memo, "Memo"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  // The layout does not remember who asked for it; callers with different CACSumVendorRec objects
  // all work from this one.
  return layout;
}

// Layout() is a static member function, so the columns of ACVoucher can be had without a voucher,
// as CACVoucherRec::Layout(). It is not virtual either. The class passes itself to CRecord as the
// template argument, which lets the base name this function at compile time. A class derived
// further from CACVoucherRec would inherit this layout, and its own new members would be absent
// from it.
const RecordLayout& CACVoucherRec::Layout() {
  using R = CACVoucherRec;
  // Amounts are absent because they are on the ACVouchers rows with the same ACVCode. Period and
  // Year are two separate strings here; the Period table has no Year column, and the ACSum tables
  // have Year but no Period. Status and Valid are int32_t and BookFlag is unsigned char, all three
  // zero in a new record, so a row saved without setting them cannot be told from one set to zero
  // on purpose.
  static const RecordLayout layout("ACVoucher", {
                                                    {&R::ACVCode, "ACVCode"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::VouchType, "VouchType"},
                                                    {&R::ExtCode, "ExtCode"},
                                                    {&R::ExtID, "ExtID"},
                                                    {&R::Period, "Period"},
                                                    {&R::Year, "Year"},
                                                    {&R::EnterDate, "EnterDate"},
                                                    {&R::ChangeDate, "ChangeDate"},
                                                    {&R::Accountant, "Accountant"},
                                                    {&R::Source, "Source"},
                                                    {&R::Cashier, "Cashier"},
                                                    {&R::Maker, "Maker"},
                                                    {&R::Verifer, "Verifer"},
                                                    {&R::Changer, "Changer"},
                                                    {&R::Status, "Status"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::BookFlag, "BookFlag"},
                                                    {&R::Valid, "Valid"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  // What comes back covers the voucher's head alone; the lines need the layout of CACVouchersRec
  // and a second read.
  return layout;
}

// ACVCode is the same on each line of a voucher, so it finds the whole set of lines but cannot
// single out one of them; IDKey is a separate column listed before it. The list itself marks
// neither as a key. A pair has two parts, the member and the column name, and the order of the
// pairs is not a statement about keys.
const RecordLayout& CACVouchersRec::Layout() {
  using R = CACVouchersRec;
  // Dr, Cr and ExchRate are doubles, and a double cannot hold a value such as 0.1 exactly: 0.1 +
  // 0.2 does not compare equal to 0.3. Code that checks whether the debits and credits of a
  // voucher agree needs rounding or a tolerance instead of ==. ExchRate is 0 in a new record, not
  // 1, so it has to be set before anything is multiplied or divided by it. The note column is
  // Memo1 here and Memo in ACVoucher.
  static const RecordLayout layout("ACVouchers", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::ACVCode, "ACVCode"},
                                                     {&R::Description, "Description"},
                                                     {&R::AccountCode, "AccountCode"},
                                                     {&R::AccountContra, "AccountContra"},
                                                     {&R::CheckCode, "CheckCode"},
                                                     {&R::DepCode, "DepCode"},
                                                     {&R::CusCode, "CusCode"},
                                                     {&R::VenCode, "VenCode"},
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::Dr, "Dr"},
                                                     {&R::Cr, "Cr"},
                                                     {&R::RecordFlag, "RecordFlag"},
                                                     {&R::Memo1, "Memo1"},
                                                     {&R::ExchName, "ExchName"},
                                                     {&R::ExchRate, "ExchRate"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

// Both the ampersand and the class qualifier are needed in the pairs. A static member function has
// no object, so a bare &ACVType would not compile, while &R::ACVType asks for the place of the
// member within the class and needs no object for it.
const RecordLayout& CACVoucherTypeRec::Layout() {
  using R = CACVoucherTypeRec;
  // A type belongs to a company, so a search by ACVType or by ACVName needs CompCode beside it to
  // stay within that company. All five members are std::string and start out empty.
  static const RecordLayout layout("ACVoucherType", {
                                                        {&R::ACVType, "ACVType"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::ACVName, "ACVName"},
                                                        {&R::ACVText, "ACVText"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

// The class CPeriodRec, its member Period and the table "Period" are three separate things with
// almost the same name. Renaming the member makes &R::Period fail to compile, but the two strings
// have to be changed by hand, and they mean different things: the first is the table, the second
// one of its columns.
const RecordLayout& CPeriodRec::Layout() {
  using R = CPeriodRec;
  // PeriodType and CompCode follow Period because a period number alone does not pick out one row.
  // StartDate and EndDate are std::string in the class, so < compares them character by character,
  // and "9" sorts after "10". Such a comparison follows the calendar if the text has the year
  // first and the parts are padded with zeros; otherwise the dates have to be parsed before they
  // are compared.
  static const RecordLayout layout("Period", {
                                                 {&R::Period, "Period"},
                                                 {&R::PeriodType, "PeriodType"},
                                                 {&R::CompCode, "CompCode"},
                                                 {&R::StartDate, "StartDate"},
                                                 {&R::EndDate, "EndDate"},
                                                 {&R::EnterDate, "EnterDate"},
                                                 {&R::ChangeDate, "ChangeDate"},
                                                 {&R::Maker, "Maker"},
                                                 {&R::Verifier, "Verifier"},
                                                 {&R::Changer, "Changer"},
                                                 {&R::Text, "Text"},
                                                 {&R::Status, "Status"},
                                                 {&R::SecondStatus, "SecondStatus"},
                                                 {&R::updatetime, "updatetime"},
                                             });
  // Each call returns the same address, so comparing the addresses of two layouts tells whether
  // they came from the same Layout() function.
  return layout;
}
