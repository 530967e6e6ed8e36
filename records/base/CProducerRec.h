/*
 * Holds one Producer row in memory, one public member to a column, and gives the matching column
 * names through Layout().
 */
#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A producer of a company (key ProducerCode, CompCode).
// Table Producer, code "12D".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CProducerRec : public CRecord<CProducerRec> {
 public:
  static const RecordLayout& Layout();

  // The members stand in the order of the pairs in the layout, which makes the two lists easy to
  // compare.
  std::string ProducerCode;
  std::string CompCode;
  std::string ProducerName;
  std::string ProducerShort;
  std::string PCCode;
  std::string DistCode;
  std::string TradeCode;
  std::string Address;
  std::string PostCode;
  std::string RegCode;
  std::string Bank;
  std::string Account;
  // Dates are plain strings in this record, so the member itself rejects no malformed date.
  std::string DevDate;
  std::string LegelPerson;
  std::string ContactPerson;
  std::string Phone;
  std::string Fax;
  std::string Email;
  std::string Web;
  std::string BP;
  std::string BusPerson;
  std::string CellPhone;
  double DisRate = 0;
  std::string CreGrade;
  double CreLine = 0;
  std::string CreDate;
  std::string PayCode;
  std::string InAddress;
  std::string InType;
  std::string HeadCode;
  std::string WhCode;
  std::string DepCode;
  // Amounts are binary doubles: 0.1 + 0.2 does not compare equal to 0.3.
  double APMoney = 0;
  std::string LastDate;
  double LastMoney = 0;
  std::string LRDate;
  double LRMoney = 0;
  std::string StartDate;
  std::string EndDate;
  int32_t Frequency = 0;
  unsigned char Tax = 0;
  std::string Products;
  std::string Maker;
  std::string Changer;
  std::string Memo;
  std::string updatetime;
};
