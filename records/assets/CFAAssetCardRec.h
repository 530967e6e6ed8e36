#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The card of one fixed asset, keyed by AssetCode alone (CompCode is an ordinary column).
// Table FAAssetCard, code "172".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFAAssetCardRec : public CRecord<CFAAssetCardRec> {
 public:
  static const RecordLayout& Layout();

  std::string AssetCode;
  std::string AssetName;
  std::string AssetStyle;
  std::string AssetCCode;
  std::string OldAssetCode;
  std::string StoreSite;
  std::string Prop1;
  std::string Prop2;
  std::string Prop3;
  std::string StatusCode;
  std::string DepCode;
  std::string ExtCode;
  std::string ExtName;
  std::string AddCode;
  std::string AddDate;
  std::string AddPeriod;
  std::string AddPerson;
  std::string DisposeCode;
  std::string DisposeDate;
  std::string DisposePeriod;
  std::string DisposePerson;
  std::string StartDate;
  double LifeValue = 0;
  int32_t LifeMonth = 0;
  double LifeWork = 0;
  std::string WorkUnit;
  double BV = 0;
  double DeprRate = 0;
  double DeprAmount = 0;
  std::string DeprCode;
  unsigned char DeprFlag = 0;
  int32_t BeginCount = 0;
  double BeginValue = 0;
  double BeginTotalDepr = 0;
  int32_t BeginTotalMonth = 0;
  double BeginTotalWork = 0;
  int32_t EndCount = 0;
  double EndValue = 0;
  double EndTotalDepr = 0;
  int32_t EndTotalMonth = 0;
  double EndTotalWork = 0;
  std::string Changer;
  unsigned char DocFlag = 0;
  std::string DocCode;
  std::string Memo;
  std::string CompCode;
  std::string updatetime;
};
