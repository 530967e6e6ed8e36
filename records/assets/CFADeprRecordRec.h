#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The depreciation figures of one asset: twelve groups of seven (Count is a whole number, TotalMonth a double
// like the rest).
// Table FADeprRecord, code "176".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFADeprRecordRec : public CRecord<CFADeprRecordRec> {
 public:
  static const RecordLayout& Layout();

  std::string AssetCode;
  int32_t Count1 = 0;
  double Value1 = 0;
  double Depr1 = 0;
  double Work1 = 0;
  double TotalDepr1 = 0;
  double TotalMonth1 = 0;
  double TotalWork1 = 0;
  int32_t Count2 = 0;
  double Value2 = 0;
  double Depr2 = 0;
  double Work2 = 0;
  double TotalDepr2 = 0;
  double TotalMonth2 = 0;
  double TotalWork2 = 0;
  int32_t Count3 = 0;
  double Value3 = 0;
  double Depr3 = 0;
  double Work3 = 0;
  double TotalDepr3 = 0;
  double TotalMonth3 = 0;
  double TotalWork3 = 0;
  int32_t Count4 = 0;
  double Value4 = 0;
  double Depr4 = 0;
  double Work4 = 0;
  double TotalDepr4 = 0;
  double TotalMonth4 = 0;
  double TotalWork4 = 0;
  int32_t Count5 = 0;
  double Value5 = 0;
  double Depr5 = 0;
  double Work5 = 0;
  double TotalDepr5 = 0;
  double TotalMonth5 = 0;
  double TotalWork5 = 0;
  int32_t Count6 = 0;
  double Value6 = 0;
  double Depr6 = 0;
  double Work6 = 0;
  double TotalDepr6 = 0;
  double TotalMonth6 = 0;
  double TotalWork6 = 0;
  int32_t Count7 = 0;
  double Value7 = 0;
  double Depr7 = 0;
  double Work7 = 0;
  double TotalDepr7 = 0;
  double TotalMonth7 = 0;
  double TotalWork7 = 0;
  int32_t Count8 = 0;
  double Value8 = 0;
  double Depr8 = 0;
  double Work8 = 0;
  double TotalDepr8 = 0;
  double TotalMonth8 = 0;
  double TotalWork8 = 0;
  int32_t Count9 = 0;
  double Value9 = 0;
  double Depr9 = 0;
  double Work9 = 0;
  double TotalDepr9 = 0;
  double TotalMonth9 = 0;
  double TotalWork9 = 0;
  int32_t Count10 = 0;
  double Value10 = 0;
  double Depr10 = 0;
  double Work10 = 0;
  double TotalDepr10 = 0;
  double TotalMonth10 = 0;
  double TotalWork10 = 0;
  int32_t Count11 = 0;
  double Value11 = 0;
  double Depr11 = 0;
  double Work11 = 0;
  double TotalDepr11 = 0;
  double TotalMonth11 = 0;
  double TotalWork11 = 0;
  int32_t Count12 = 0;
  double Value12 = 0;
  double Depr12 = 0;
  double Work12 = 0;
  double TotalDepr12 = 0;
  double TotalMonth12 = 0;
  double TotalWork12 = 0;
  std::string Changer;
  std::string CompCode;
  std::string updatetime;
};
