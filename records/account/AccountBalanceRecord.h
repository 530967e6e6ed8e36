#pragma once
// The columns of a yearly account balance, the same in ACSum and ACSumCheck:
// the key parts Year, AccountCode and CompCode (ACSumCheck adds CheckCode after
// them), then the currency, for each period n = 1..12 the opening debit and
// credit balance and the debit and credit amounts of the period, six totals, a
// memo and the save stamp. Each of the two record classes names its table
// (Rec::kTable) and its key bindings (Rec::KeyBindings(), kKeyCount of them).
#include <cstddef>
#include <string>
#include <utility>

#include "records/RecordPattern.h"

template <class Rec, std::size_t kKeyCount>
class AccountBalanceRecord : public CRecord<Rec> {
 public:
  static const RecordLayout& Layout() {
    return MakeLayout(std::make_index_sequence<kKeyCount>(), std::make_index_sequence<kBalanceColumnCount>());
  }

  std::string Year;
  std::string AccountCode;
  std::string CompCode;
  std::string ExchName;
  double DrBegin1 = 0, CrBegin1 = 0, Dr1 = 0, Cr1 = 0;
  double DrBegin2 = 0, CrBegin2 = 0, Dr2 = 0, Cr2 = 0;
  double DrBegin3 = 0, CrBegin3 = 0, Dr3 = 0, Cr3 = 0;
  double DrBegin4 = 0, CrBegin4 = 0, Dr4 = 0, Cr4 = 0;
  double DrBegin5 = 0, CrBegin5 = 0, Dr5 = 0, Cr5 = 0;
  double DrBegin6 = 0, CrBegin6 = 0, Dr6 = 0, Cr6 = 0;
  double DrBegin7 = 0, CrBegin7 = 0, Dr7 = 0, Cr7 = 0;
  double DrBegin8 = 0, CrBegin8 = 0, Dr8 = 0, Cr8 = 0;
  double DrBegin9 = 0, CrBegin9 = 0, Dr9 = 0, Cr9 = 0;
  double DrBegin10 = 0, CrBegin10 = 0, Dr10 = 0, Cr10 = 0;
  double DrBegin11 = 0, CrBegin11 = 0, Dr11 = 0, Cr11 = 0;
  double DrBegin12 = 0, CrBegin12 = 0, Dr12 = 0, Cr12 = 0;
  double DrSum = 0, CrSum = 0;
  double DrInitial = 0, CrInitial = 0;
  double DrYearSum = 0, CrYearSum = 0;
  std::string Memo;
  std::string updatetime;

 private:
  static constexpr std::size_t kBalanceColumnCount = 57;  // ExchName to updatetime

  static const ColumnBinding* BalanceBindings() {
    using R = AccountBalanceRecord;
    static const ColumnBinding kBindings[kBalanceColumnCount] = {
        {&R::ExchName, "ExchName"},
        {&R::DrBegin1, "DrBegin1"}, {&R::CrBegin1, "CrBegin1"}, {&R::Dr1, "Dr1"}, {&R::Cr1, "Cr1"},
        {&R::DrBegin2, "DrBegin2"}, {&R::CrBegin2, "CrBegin2"}, {&R::Dr2, "Dr2"}, {&R::Cr2, "Cr2"},
        {&R::DrBegin3, "DrBegin3"}, {&R::CrBegin3, "CrBegin3"}, {&R::Dr3, "Dr3"}, {&R::Cr3, "Cr3"},
        {&R::DrBegin4, "DrBegin4"}, {&R::CrBegin4, "CrBegin4"}, {&R::Dr4, "Dr4"}, {&R::Cr4, "Cr4"},
        {&R::DrBegin5, "DrBegin5"}, {&R::CrBegin5, "CrBegin5"}, {&R::Dr5, "Dr5"}, {&R::Cr5, "Cr5"},
        {&R::DrBegin6, "DrBegin6"}, {&R::CrBegin6, "CrBegin6"}, {&R::Dr6, "Dr6"}, {&R::Cr6, "Cr6"},
        {&R::DrBegin7, "DrBegin7"}, {&R::CrBegin7, "CrBegin7"}, {&R::Dr7, "Dr7"}, {&R::Cr7, "Cr7"},
        {&R::DrBegin8, "DrBegin8"}, {&R::CrBegin8, "CrBegin8"}, {&R::Dr8, "Dr8"}, {&R::Cr8, "Cr8"},
        {&R::DrBegin9, "DrBegin9"}, {&R::CrBegin9, "CrBegin9"}, {&R::Dr9, "Dr9"}, {&R::Cr9, "Cr9"},
        {&R::DrBegin10, "DrBegin10"}, {&R::CrBegin10, "CrBegin10"}, {&R::Dr10, "Dr10"}, {&R::Cr10, "Cr10"},
        {&R::DrBegin11, "DrBegin11"}, {&R::CrBegin11, "CrBegin11"}, {&R::Dr11, "Dr11"}, {&R::Cr11, "Cr11"},
        {&R::DrBegin12, "DrBegin12"}, {&R::CrBegin12, "CrBegin12"}, {&R::Dr12, "Dr12"}, {&R::Cr12, "Cr12"},
        {&R::DrSum, "DrSum"}, {&R::CrSum, "CrSum"}, {&R::DrInitial, "DrInitial"},
        {&R::CrInitial, "CrInitial"}, {&R::DrYearSum, "DrYearSum"}, {&R::CrYearSum, "CrYearSum"},
        {&R::Memo, "Memo"},
        {&R::updatetime, "updatetime"},
    };
    return kBindings;
  }

  template <std::size_t... K, std::size_t... B>
  static const RecordLayout& MakeLayout(std::index_sequence<K...>, std::index_sequence<B...>) {
    static const RecordLayout layout(Rec::kTable, {Rec::KeyBindings()[K]..., BalanceBindings()[B]...});
    return layout;
  }
};
