#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a vehicle work report.
// Table OAMotorWorkReport, code "147".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMotorWorkReportRec : public CRecord<COAMotorWorkReportRec> {
 public:
  static const RecordLayout& Layout();

  std::string MWRCode;
  std::string MotorCode;
  std::string DriverCode;
  std::string ReportDate;
  std::string Customer;
  std::string CusProject;
  std::string CusUnit;
  std::string CusContact;
  std::string BeginTime;
  std::string EndTime;
  std::string WorkHours;
  std::string OverHours;
  double DistanceOut = 0;
  double DistanceIn = 0;
  double DistanceLoad = 0;
  double DistanceEmpty = 0;
  std::string LoadZone;
  std::string LoadPerson;
  std::string LoadHours;
  double LoadFee = 0;
  double RoadFee = 0;
  double ParkFee = 0;
  double FoodFee = 0;
  double OtherFee = 0;
  double GasInside = 0;
  double GasOutside = 0;
  double GasPrice = 0;
  double GasFee = 0;
  double UnitPrice = 0;
  double Price = 0;
  std::string Accountant;
  std::string Cashier;
  std::string Controller;
  std::string Free1;
  std::string Free2;
  std::string Free3;
  std::string Free4;
  std::string Memo;
  std::string CompCode;
  std::string Status;
  std::string updatetime;
};
