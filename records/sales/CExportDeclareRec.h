#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of an export declaration (lines in ExportDeclares by EDCode).
// Table ExportDeclare, code "309".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CExportDeclareRec : public CRecord<CExportDeclareRec> {
 public:
  static const RecordLayout& Layout();

  std::string EDCode;
  std::string ExtCode;
  std::string CustomCode;
  std::string ExportPort;
  std::string RecodeCode;
  std::string ExportDate;
  std::string DeclareDate;
  std::string TradeCompany;
  std::string ShipMethod;
  std::string ShipTool;
  std::string ShipPaperID;
  std::string DispatchCompany;
  std::string TradeMethod;
  std::string TaxProp;
  std::string ExchMethod;
  std::string BusID;
  std::string OutsideAddress;
  std::string ShipPort;
  std::string InsideAddress;
  std::string ApprovalDoc;
  std::string DealMethod;
  double ShipCost = 0;
  double InsureCost = 0;
  double OtherCost = 0;
  std::string ContractCode;
  int32_t NumItem = 0;
  std::string PackType;
  double TotalWeight = 0;
  double ItemWeight = 0;
  std::string ContainerID;
  std::string AttachPaper;
  std::string Producer;
  std::string Memo;
  std::string TaxDetail;
  std::string OtherDetail;
  std::string CompCode;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string DocCode;
  std::string updatetime;
};
