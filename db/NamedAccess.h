#pragma once
// The operations of the account-set connection that the login, the counters
// and the start-up name by their tables: each is the generic find or save of
// db/RowAccess.cpp for that table's record class (a record of another class
// does not compile). Every other caller uses FindByKey, FindBySecondKey,
// FindByShortName and Save directly.
#include <concepts>

class CGenericConfigRec;
class CGlobalConfigRec;
class CUserInfoRec;

template <class Db>
class CNamedTableAccess {
 public:
  template <std::same_as<CGenericConfigRec> Rec>
  int FindGenericConfigByKey(Rec& record) {
    return Self().FindByKey(record);
  }
  template <std::same_as<CGenericConfigRec> Rec>
  int SaveGenericConfig(Rec& record) {
    return Self().Save(record);
  }
  template <std::same_as<CGlobalConfigRec> Rec>
  int FindGlobalConfigByKey(Rec& record) {
    return Self().FindByKey(record);
  }
  template <std::same_as<CGlobalConfigRec> Rec>
  int SaveGlobalConfig(Rec& record) {
    return Self().Save(record);
  }
  template <std::same_as<CUserInfoRec> Rec>
  int FindUserInfoByKey(Rec& record) {
    return Self().FindByKey(record);
  }
  template <std::same_as<CUserInfoRec> Rec>
  int SaveUserInfo(Rec& record) {
    return Self().Save(record);
  }

 private:
  Db& Self() { return static_cast<Db&>(*this); }
};
