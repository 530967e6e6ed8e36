#include "business/money/CustomerPoints.h"

#include <cmath>

#include "msg/TextHelpers.h"

namespace {

// Up to this many units LRMoney moves one unit at a time, whose rounding
// the stored figures have always had; beyond it (or where subtracting a unit
// no longer changes the double at all) the units are counted at once.
constexpr double kUnitsOneByOne = 1 << 20;

// Turns whole units of money into points, or takes them back (negative money).
void SettleUnits(double& money, double& points, double unit, double pointsPerUnit) {
  if (!std::isfinite(money)) return;
  if (std::fabs(money) / unit > kUnitsOneByOne) {
    // fmod is exact and keeps the sign of money: what the steps would leave.
    const double rest = std::fmod(money, unit);
    points += std::round((money - rest) / unit) * pointsPerUnit;
    money = rest;
  }
  while (money >= unit) {
    money -= unit;
    points += pointsPerUnit;
  }
  while (money <= -unit) {
    money += unit;
    points -= pointsPerUnit;
  }
}

}  // namespace

int EarnPoints(CCustomerRec& customer, const CGlobalConfigRec& setting) {
  const double unit = ParseDouble(setting.content);
  const double pointsPerUnit = ParseDouble(setting.tt);
  if (!(unit >= 1.0) || !(pointsPerUnit >= 1.0)) return 0;
  SettleUnits(customer.LRMoney, customer.LastMoney, unit, pointsPerUnit);
  return 1;
}

void ChangeMoneyForPoints(CAccountSetDb& set, CCustomerRec& customer, double change) {
  customer.LRMoney += change;
  CGlobalConfigRec setting;
  setting.mainid = "Customer";
  setting.subid = "earn";
  setting.CompCode = "001";
  set.FindByKey(setting);
  EarnPoints(customer, setting);
  set.Save(customer);
}
