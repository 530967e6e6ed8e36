#pragma once
// The item lines of the sales opportunities and of the sales history: IDKey,
// the code of the line's document (Rec::OwnParent()), then the item with
// its quantity, price and money. Each record class holds its document code and
// names its table in Rec::kTable.
#include <string>
#include <vector>

#include "records/RecordPattern.h"

template <class Rec>
class CustomerItemLineRecord : public CRecord<Rec> {
 public:
  static const RecordLayout& Layout() {
    using B = CustomerItemLineRecord;
    static const RecordLayout layout(Rec::kTable, JoinBindings({
        {{&B::IDKey, "IDKey"}},
        Rec::OwnParent(),
        {
            {&B::InvCode, "InvCode"},
            {&B::ProducerCode, "ProducerCode"},
            {&B::Qty, "Qty"},
            {&B::Price, "Price"},
            {&B::Money, "Money"},
            {&B::Memo1, "Memo1"},
            {&B::updatetime, "updatetime"},
        },
    }));
    return layout;
  }

  std::string IDKey;
  std::string InvCode;
  std::string ProducerCode;
  double Qty = 0;
  double Price = 0;
  double Money = 0;
  std::string Memo1;
  std::string updatetime;

 protected:
  // Only as the base of its record classes.
  CustomerItemLineRecord() = default;
};
