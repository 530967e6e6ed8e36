#pragma once
// The balance matrix: the 48 period amounts of one balance row (ACSum and its
// six sister tables) in four arrays indexed by the period number, so that a
// ledger command addresses "the opening debit of period p" with a p read
// from the client's command instead of naming a column. Cell k of each array
// is period k; cell 0 exists but belongs to no column: a load never fills it
// and a store never writes it. The six totals are copies that a store never
// writes back: the commands change the row's totals on the row itself.
#include <array>

#include "records/account/AccountBalanceRecord.h"

struct CACSumMatrix {
  using Periods = std::array<double, 13>;

  Periods Cr{};
  Periods Dr{};
  Periods CrBegin{};
  Periods DrBegin{};
  double DrSum = 0;
  double CrSum = 0;
  double DrInitial = 0;
  double CrInitial = 0;
  double DrYearSum = 0;
  double CrYearSum = 0;

  // Every cell, cell 0 included, and the six totals become 0.
  void Clear() { *this = CACSumMatrix{}; }

  // The row's cells 1 to 12 of the four arrays and its six totals; cell 0 keeps its value.
  template <class Rec>
  void LoadFromRec(const AccountBalanceRecord<Rec>& row);
  // Cells 1 to 12 of the four arrays into the row's 48 period columns; no
  // other column changes.
  template <class Rec>
  void StoreToRec(AccountBalanceRecord<Rec>& row) const;
};

// Whether a period number read from a command names one of the twelve periods.
inline bool IsPeriod(int period) { return period >= 1 && period <= 12; }

// The columns of one period array of a balance record, period k at index k - 1.
template <class Rec>
struct BalancePeriodColumns {
  using B = AccountBalanceRecord<Rec>;
  using Columns = std::array<double B::*, 12>;
  static constexpr Columns kCr{&B::Cr1, &B::Cr2, &B::Cr3, &B::Cr4,  &B::Cr5,  &B::Cr6,
                               &B::Cr7, &B::Cr8, &B::Cr9, &B::Cr10, &B::Cr11, &B::Cr12};
  static constexpr Columns kDr{&B::Dr1, &B::Dr2, &B::Dr3, &B::Dr4,  &B::Dr5,  &B::Dr6,
                               &B::Dr7, &B::Dr8, &B::Dr9, &B::Dr10, &B::Dr11, &B::Dr12};
  static constexpr Columns kCrBegin{&B::CrBegin1, &B::CrBegin2,  &B::CrBegin3,  &B::CrBegin4,
                                    &B::CrBegin5, &B::CrBegin6,  &B::CrBegin7,  &B::CrBegin8,
                                    &B::CrBegin9, &B::CrBegin10, &B::CrBegin11, &B::CrBegin12};
  static constexpr Columns kDrBegin{&B::DrBegin1, &B::DrBegin2,  &B::DrBegin3,  &B::DrBegin4,
                                    &B::DrBegin5, &B::DrBegin6,  &B::DrBegin7,  &B::DrBegin8,
                                    &B::DrBegin9, &B::DrBegin10, &B::DrBegin11, &B::DrBegin12};
};

template <class Rec>
void CACSumMatrix::LoadFromRec(const AccountBalanceRecord<Rec>& row) {
  using C = BalancePeriodColumns<Rec>;
  for (int k = 1; k <= 12; ++k) {
    Cr[k] = row.*C::kCr[k - 1];
    Dr[k] = row.*C::kDr[k - 1];
    CrBegin[k] = row.*C::kCrBegin[k - 1];
    DrBegin[k] = row.*C::kDrBegin[k - 1];
  }
  DrSum = row.DrSum;
  CrSum = row.CrSum;
  DrInitial = row.DrInitial;
  CrInitial = row.CrInitial;
  DrYearSum = row.DrYearSum;
  CrYearSum = row.CrYearSum;
}

template <class Rec>
void CACSumMatrix::StoreToRec(AccountBalanceRecord<Rec>& row) const {
  using C = BalancePeriodColumns<Rec>;
  for (int k = 1; k <= 12; ++k) {
    row.*C::kCr[k - 1] = Cr[k];
    row.*C::kDr[k - 1] = Dr[k];
    row.*C::kCrBegin[k - 1] = CrBegin[k];
    row.*C::kDrBegin[k - 1] = DrBegin[k];
  }
}
