#pragma once
// The columns of a sales plan, the same in the plan tables (SalePlan and
// SalePlans) and the forecast tables (SaleForecast and SaleForecasts); each
// record class binds them to its own table (Rec::kTable).
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

// A header, keyed by SPCode; its verifier column is spelled Verifer.
template <class Rec>
class SalesPlanHeaderRecord : public CRecord<Rec> {
 public:
  static const RecordLayout& Layout() {
    using R = SalesPlanHeaderRecord;
    static const RecordLayout layout(Rec::kTable, {
        {&R::SPCode, "SPCode"},
        {&R::Period, "Period"},
        {&R::CompCode, "CompCode"},
        {&R::DepCode, "DepCode"},
        {&R::PersonCode, "PersonCode"},
        {&R::Apportion, "Apportion"},
        {&R::Money, "Money"},
        {&R::Ration, "Ration"},
        {&R::Amount, "Amount"},
        {&R::StartDate, "StartDate"},
        {&R::EndDate, "EndDate"},
        {&R::EnterDate, "EnterDate"},
        {&R::ChangeDate, "ChangeDate"},
        {&R::Maker, "Maker"},
        {&R::Verifer, "Verifer"},
        {&R::Changer, "Changer"},
        {&R::Status, "Status"},
        {&R::updatetime, "updatetime"},
    });
    return layout;
  }

  std::string SPCode;
  std::string Period;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  double Apportion = 0;
  double Money = 0;
  double Ration = 0;
  double Amount = 0;
  std::string StartDate;
  std::string EndDate;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifer;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};

// A line of a header's SPCode, one item each.
template <class Rec>
class SalesPlanLineRecord : public CRecord<Rec> {
 public:
  static const RecordLayout& Layout() {
    using R = SalesPlanLineRecord;
    static const RecordLayout layout(Rec::kTable, {
        {&R::IDKey, "IDKey"},
        {&R::SPCode, "SPCode"},
        {&R::InvCode, "InvCode"},
        {&R::Unit, "Unit"},
        {&R::Qty, "Qty"},
        {&R::Price, "Price"},
        {&R::Money1, "Money1"},
        {&R::ProducerCode, "ProducerCode"},
        {&R::updatetime, "updatetime"},
    });
    return layout;
  }

  std::string IDKey;
  std::string SPCode;
  std::string InvCode;
  std::string Unit;
  double Qty = 0;
  double Price = 0;
  double Money1 = 0;
  std::string ProducerCode;
  std::string updatetime;
};
