#pragma once
// The columns that the customer documents share: sales and service
// opportunities, feedback, contacts and sales history. A document has, in this
// order, its code (the key, Rec::OwnKey()), the customer from CusCode to
// DepCode, its subject and related document with any column of its own that
// follows them (Rec::OwnSubject()), the entry from Memo to Status, its amounts
// if it has any (CustomerAmountsRecord), then Tmp1, Tmp2 and updatetime. Each
// record class holds the members of its own runs and names its table in
// Rec::kTable.
#include <cstdint>
#include <string>
#include <vector>

#include "records/RecordPattern.h"

template <class Rec>
class CustomerDocumentRecord : public CRecord<Rec> {
 public:
  static const RecordLayout& Layout() {
    using B = CustomerDocumentRecord;
    static const RecordLayout layout(Rec::kTable, JoinBindings({
        Rec::OwnKey(),
        {
            {&B::CusCode, "CusCode"},
            {&B::CusName, "CusName"},
            {&B::CusShort, "CusShort"},
            {&B::Address, "Address"},
            {&B::PostCode, "PostCode"},
            {&B::ContPerson, "ContPerson"},
            {&B::Phone, "Phone"},
            {&B::Fax, "Fax"},
            {&B::BP, "BP"},
            {&B::CellPhone, "CellPhone"},
            {&B::Email, "Email"},
            {&B::Web, "Web"},
            {&B::PersonCode, "PersonCode"},
            {&B::CompCode, "CompCode"},
            {&B::DepCode, "DepCode"},
        },
        Rec::OwnSubject(),
        {
            {&B::Memo, "Memo"},
            {&B::BusType, "BusType"},
            {&B::EnterDate, "EnterDate"},
            {&B::ChangeDate, "ChangeDate"},
            {&B::Maker, "Maker"},
            {&B::Verifier, "Verifier"},
            {&B::Changer, "Changer"},
            {&B::Status, "Status"},
        },
        Rec::OwnAmounts(),
        {
            {&B::Tmp1, "Tmp1"},
            {&B::Tmp2, "Tmp2"},
            {&B::updatetime, "updatetime"},
        },
    }));
    return layout;
  }

  // A document without amounts.
  static std::vector<ColumnBinding> OwnAmounts() { return {}; }

  std::string CusCode;
  std::string CusName;
  std::string CusShort;
  std::string Address;
  std::string PostCode;
  std::string ContPerson;
  std::string Phone;
  std::string Fax;
  std::string BP;
  std::string CellPhone;
  std::string Email;
  std::string Web;
  std::string PersonCode;
  std::string CompCode;
  std::string DepCode;
  std::string Memo;
  std::string BusType;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string Tmp1;
  std::string Tmp2;
  std::string updatetime;

 protected:
  // Only as the base of its record classes.
  CustomerDocumentRecord() = default;
};

// A customer document with amounts, Total, Executed and Discount after Status:
// the sales and service opportunities and the sales history.
template <class Rec>
class CustomerAmountsRecord : public CustomerDocumentRecord<Rec> {
 public:
  static std::vector<ColumnBinding> OwnAmounts() {
    using A = CustomerAmountsRecord;
    return {{&A::Total, "Total"}, {&A::Executed, "Executed"}, {&A::Discount, "Discount"}};
  }

  double Total = 0;
  double Executed = 0;
  double Discount = 0;

 protected:
  // Only as the base of its record classes.
  CustomerAmountsRecord() = default;
};
