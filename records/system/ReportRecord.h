#pragma once
// The columns that the two report tables share: idkey, type, text1 to text29,
// the doubles dd1 to dd9, the whole numbers nn1 to nn9 and updatetime. A
// table with more numbers declares them itself and passes their bindings to
// Bindings(), which places them after dd9 and after nn9.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "records/RecordPattern.h"

template <class Rec>
class ReportRecord : public CRecord<Rec> {
 public:
  std::string idkey;
  std::string type;
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  std::string text6;
  std::string text7;
  std::string text8;
  std::string text9;
  std::string text10;
  std::string text11;
  std::string text12;
  std::string text13;
  std::string text14;
  std::string text15;
  std::string text16;
  std::string text17;
  std::string text18;
  std::string text19;
  std::string text20;
  std::string text21;
  std::string text22;
  std::string text23;
  std::string text24;
  std::string text25;
  std::string text26;
  std::string text27;
  std::string text28;
  std::string text29;
  double dd1 = 0;
  double dd2 = 0;
  double dd3 = 0;
  double dd4 = 0;
  double dd5 = 0;
  double dd6 = 0;
  double dd7 = 0;
  double dd8 = 0;
  double dd9 = 0;
  int32_t nn1 = 0;
  int32_t nn2 = 0;
  int32_t nn3 = 0;
  int32_t nn4 = 0;
  int32_t nn5 = 0;
  int32_t nn6 = 0;
  int32_t nn7 = 0;
  int32_t nn8 = 0;
  int32_t nn9 = 0;
  std::string updatetime;

 protected:
  static std::vector<ColumnBinding> Bindings(std::initializer_list<ColumnBinding> moreDoubles = {},
                                             std::initializer_list<ColumnBinding> moreWholes = {}) {
    using R = ReportRecord;
    std::vector<ColumnBinding> bindings = {
        {&R::idkey, "idkey"},
        {&R::type, "type"},
        {&R::text1, "text1"},
        {&R::text2, "text2"},
        {&R::text3, "text3"},
        {&R::text4, "text4"},
        {&R::text5, "text5"},
        {&R::text6, "text6"},
        {&R::text7, "text7"},
        {&R::text8, "text8"},
        {&R::text9, "text9"},
        {&R::text10, "text10"},
        {&R::text11, "text11"},
        {&R::text12, "text12"},
        {&R::text13, "text13"},
        {&R::text14, "text14"},
        {&R::text15, "text15"},
        {&R::text16, "text16"},
        {&R::text17, "text17"},
        {&R::text18, "text18"},
        {&R::text19, "text19"},
        {&R::text20, "text20"},
        {&R::text21, "text21"},
        {&R::text22, "text22"},
        {&R::text23, "text23"},
        {&R::text24, "text24"},
        {&R::text25, "text25"},
        {&R::text26, "text26"},
        {&R::text27, "text27"},
        {&R::text28, "text28"},
        {&R::text29, "text29"},
        {&R::dd1, "dd1"},
        {&R::dd2, "dd2"},
        {&R::dd3, "dd3"},
        {&R::dd4, "dd4"},
        {&R::dd5, "dd5"},
        {&R::dd6, "dd6"},
        {&R::dd7, "dd7"},
        {&R::dd8, "dd8"},
        {&R::dd9, "dd9"},
    };
    bindings.insert(bindings.end(), moreDoubles);
    bindings.insert(bindings.end(), {
        {&R::nn1, "nn1"},
        {&R::nn2, "nn2"},
        {&R::nn3, "nn3"},
        {&R::nn4, "nn4"},
        {&R::nn5, "nn5"},
        {&R::nn6, "nn6"},
        {&R::nn7, "nn7"},
        {&R::nn8, "nn8"},
        {&R::nn9, "nn9"},
    });
    bindings.insert(bindings.end(), moreWholes);
    bindings.push_back({&R::updatetime, "updatetime"});
    return bindings;
  }
};
