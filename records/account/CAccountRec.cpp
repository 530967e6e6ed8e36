/*
 * Maps an account of the chart to the Account table through a layout that is built once and then
 * shared.
 */
#include "records/account/CAccountRec.h"

const RecordLayout& CAccountRec::Layout() {
  using R = CAccountRec;
  // Text, int32_t and unsigned char members stand in one list; the pointer type tells them apart.
  static const RecordLayout layout("Account", {
      {&R::AccountCode, "AccountCode"},
      {&R::CompCode, "CompCode"},
      {&R::AccountName, "AccountName"},
      {&R::Prop, "Prop"},
      {&R::DrCr, "DrCr"},
      {&R::Grade, "Grade"},
      {&R::CClass, "CClass"},
      {&R::ExchName, "ExchName"},
      {&R::PersonFlag, "PersonFlag"},
      {&R::CusFlag, "CusFlag"},
      {&R::VenFlag, "VenFlag"},
      {&R::DeptFlag, "DeptFlag"},
      {&R::ItemFlag, "ItemFlag"},
      {&R::ItemCode, "ItemCode"},
      {&R::br, "br"},
      {&R::be, "be"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
