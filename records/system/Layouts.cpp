// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/system/ to its table's columns.

#include "records/system/CAdminRec.h"
#include "records/system/CFieldConfigRec.h"
#include "records/system/CGenericConfigRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/system/CPrintConfigRec.h"
#include "records/system/CProcessRegRec.h"
#include "records/system/CReport1Rec.h"
#include "records/system/CReport2Rec.h"
#include "records/system/CSortByRec.h"
#include "records/system/CUserInfoRec.h"

const RecordLayout& CAdminRec::Layout() {
  using R = CAdminRec;
  static const RecordLayout layout("Admin", {
                                                {&R::countername, "countername"},
                                                {&R::lastseqno, "lastseqno"},
                                                {&R::newseqno, "newseqno"},
                                                {&R::rejectseqno, "rejectseqno"},
                                                {&R::gapfrom, "gapfrom"},
                                                {&R::gapto, "gapto"},
                                                {&R::testreqid, "testreqid"},
                                                {&R::encryptmethod, "encryptmethod"},
                                                {&R::heartbeatgap, "heartbeatgap"},
                                                {&R::logflag, "logflag"},
                                                {&R::text, "text"},
                                                {&R::updatetime, "updatetime"},
                                            });
  return layout;
}

const RecordLayout& CFieldConfigRec::Layout() {
  using R = CFieldConfigRec;
  static const RecordLayout layout("FieldConfig", {
                                                      {&R::TableName, "TableName"},
                                                      {&R::TableIndex, "TableIndex"},
                                                      {&R::field, "field"},
                                                      {&R::show, "show"},
                                                      {&R::type, "type"},
                                                      {&R::val, "val"},
                                                      {&R::col, "col"},
                                                      {&R::colsize, "colsize"},
                                                      {&R::row, "row"},
                                                      {&R::rowsize, "rowsize"},
                                                      {&R::halign, "halign"},
                                                      {&R::valign, "valign"},
                                                      {&R::font, "font"},
                                                      {&R::fontsize, "fontsize"},
                                                      {&R::prop, "prop"},
                                                      {&R::textcolor, "textcolor"},
                                                      {&R::backcolor, "backcolor"},
                                                      {&R::title, "title"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CGenericConfigRec::Layout() {
  using R = CGenericConfigRec;
  static const RecordLayout layout("GenericConfig", {
                                                        {&R::mainid, "mainid"},
                                                        {&R::subid, "subid"},
                                                        {&R::content, "content"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

const RecordLayout& CGlobalConfigRec::Layout() {
  using R = CGlobalConfigRec;
  static const RecordLayout layout("GlobalConfig", {
                                                       {&R::mainid, "mainid"},
                                                       {&R::subid, "subid"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::content, "content"},
                                                       {&R::tt, "tt"},
                                                       {&R::dd, "dd"},
                                                       {&R::nn, "nn"},
                                                       {&R::Changer, "Changer"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CPrintConfigRec::Layout() {
  using R = CPrintConfigRec;
  static const RecordLayout layout("PrintConfig", {
                                                      {&R::printname, "printname"},
                                                      {&R::mainid, "mainid"},
                                                      {&R::subid, "subid"},
                                                      {&R::numint, "numint"},
                                                      {&R::numdbl, "numdbl"},
                                                      {&R::text, "text"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CProcessRegRec::Layout() {
  using R = CProcessRegRec;
  static const RecordLayout layout("ProcessReg", {
                                                     {&R::server, "server"},
                                                     {&R::routename, "routename"},
                                                     {&R::firmlist, "firmlist"},
                                                     {&R::type, "type"},
                                                     {&R::code, "code"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CReport1Rec::Layout() {
  using R = CReport1Rec;
  static const RecordLayout layout("Report1", {
                                                  {&R::idkey, "idkey"},   {&R::type, "type"},
                                                  {&R::text1, "text1"},   {&R::text2, "text2"},
                                                  {&R::text3, "text3"},   {&R::text4, "text4"},
                                                  {&R::text5, "text5"},   {&R::text6, "text6"},
                                                  {&R::text7, "text7"},   {&R::text8, "text8"},
                                                  {&R::text9, "text9"},   {&R::text10, "text10"},
                                                  {&R::text11, "text11"}, {&R::text12, "text12"},
                                                  {&R::text13, "text13"}, {&R::text14, "text14"},
                                                  {&R::text15, "text15"}, {&R::text16, "text16"},
                                                  {&R::text17, "text17"}, {&R::text18, "text18"},
                                                  {&R::text19, "text19"}, {&R::text20, "text20"},
                                                  {&R::text21, "text21"}, {&R::text22, "text22"},
                                                  {&R::text23, "text23"}, {&R::text24, "text24"},
                                                  {&R::text25, "text25"}, {&R::text26, "text26"},
                                                  {&R::text27, "text27"}, {&R::text28, "text28"},
                                                  {&R::text29, "text29"}, {&R::dd1, "dd1"},
                                                  {&R::dd2, "dd2"},       {&R::dd3, "dd3"},
                                                  {&R::dd4, "dd4"},       {&R::dd5, "dd5"},
                                                  {&R::dd6, "dd6"},       {&R::dd7, "dd7"},
                                                  {&R::dd8, "dd8"},       {&R::dd9, "dd9"},
                                                  {&R::nn1, "nn1"},       {&R::nn2, "nn2"},
                                                  {&R::nn3, "nn3"},       {&R::nn4, "nn4"},
                                                  {&R::nn5, "nn5"},       {&R::nn6, "nn6"},
                                                  {&R::nn7, "nn7"},       {&R::nn8, "nn8"},
                                                  {&R::nn9, "nn9"},       {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

const RecordLayout& CReport2Rec::Layout() {
  using R = CReport2Rec;
  static const RecordLayout layout("Report2", {
                                                  {&R::idkey, "idkey"},   {&R::type, "type"},
                                                  {&R::text1, "text1"},   {&R::text2, "text2"},
                                                  {&R::text3, "text3"},   {&R::text4, "text4"},
                                                  {&R::text5, "text5"},   {&R::text6, "text6"},
                                                  {&R::text7, "text7"},   {&R::text8, "text8"},
                                                  {&R::text9, "text9"},   {&R::text10, "text10"},
                                                  {&R::text11, "text11"}, {&R::text12, "text12"},
                                                  {&R::text13, "text13"}, {&R::text14, "text14"},
                                                  {&R::text15, "text15"}, {&R::text16, "text16"},
                                                  {&R::text17, "text17"}, {&R::text18, "text18"},
                                                  {&R::text19, "text19"}, {&R::text20, "text20"},
                                                  {&R::text21, "text21"}, {&R::text22, "text22"},
                                                  {&R::text23, "text23"}, {&R::text24, "text24"},
                                                  {&R::text25, "text25"}, {&R::text26, "text26"},
                                                  {&R::text27, "text27"}, {&R::text28, "text28"},
                                                  {&R::text29, "text29"}, {&R::dd1, "dd1"},
                                                  {&R::dd2, "dd2"},       {&R::dd3, "dd3"},
                                                  {&R::dd4, "dd4"},       {&R::dd5, "dd5"},
                                                  {&R::dd6, "dd6"},       {&R::dd7, "dd7"},
                                                  {&R::dd8, "dd8"},       {&R::dd9, "dd9"},
                                                  {&R::dd10, "dd10"},     {&R::dd11, "dd11"},
                                                  {&R::dd12, "dd12"},     {&R::dd13, "dd13"},
                                                  {&R::dd14, "dd14"},     {&R::dd15, "dd15"},
                                                  {&R::nn1, "nn1"},       {&R::nn2, "nn2"},
                                                  {&R::nn3, "nn3"},       {&R::nn4, "nn4"},
                                                  {&R::nn5, "nn5"},       {&R::nn6, "nn6"},
                                                  {&R::nn7, "nn7"},       {&R::nn8, "nn8"},
                                                  {&R::nn9, "nn9"},       {&R::nn10, "nn10"},
                                                  {&R::nn11, "nn11"},     {&R::nn12, "nn12"},
                                                  {&R::nn13, "nn13"},     {&R::nn14, "nn14"},
                                                  {&R::nn15, "nn15"},     {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

const RecordLayout& CSortByRec::Layout() {
  using R = CSortByRec;
  static const RecordLayout layout("SortBy", {
                                                 {&R::key1, "key1"},
                                                 {&R::num1, "num1"},
                                                 {&R::key2, "key2"},
                                                 {&R::num2, "num2"},
                                                 {&R::key3, "key3"},
                                                 {&R::num3, "num3"},
                                                 {&R::content1, "content1"},
                                                 {&R::content2, "content2"},
                                                 {&R::content3, "content3"},
                                                 {&R::content4, "content4"},
                                                 {&R::updatetime, "updatetime"},
                                             });
  return layout;
}

const RecordLayout& CUserInfoRec::Layout() {
  using R = CUserInfoRec;
  static const RecordLayout layout("UserInfo", {
                                                   {&R::userid, "userid"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::username, "username"},
                                                   {&R::usertitle, "usertitle"},
                                                   {&R::status, "status"},
                                                   {&R::active, "active"},
                                                   {&R::enterdate, "enterdate"},
                                                   {&R::DepCode, "DepCode"},
                                                   {&R::PersonCode, "PersonCode"},
                                                   {&R::userright, "userright"},
                                                   {&R::usertype, "usertype"},
                                                   {&R::userpermit, "userpermit"},
                                                   {&R::userlimit, "userlimit"},
                                                   {&R::userpassword, "userpassword"},
                                                   {&R::address1, "address1"},
                                                   {&R::address2, "address2"},
                                                   {&R::phone1, "phone1"},
                                                   {&R::phone2, "phone2"},
                                                   {&R::email1, "email1"},
                                                   {&R::email2, "email2"},
                                                   {&R::CompCodeList, "CompCodeList"},
                                                   {&R::ListFlag, "ListFlag"},
                                                   {&R::logontime, "logontime"},
                                                   {&R::exittime, "exittime"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}
