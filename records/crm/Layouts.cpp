// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/crm/ to its table's columns.

#include "records/crm/CCRMContactRec.h"
#include "records/crm/CCRMContactsRec.h"
#include "records/crm/CCRMFeedbackRec.h"
#include "records/crm/CCRMFeedbacksRec.h"
#include "records/crm/CCRMFeedbacktRec.h"
#include "records/crm/CCRMSaleHistoryRec.h"
#include "records/crm/CCRMSaleHistorysRec.h"
#include "records/crm/CCRMSaleOppRec.h"
#include "records/crm/CCRMSaleOppsRec.h"
#include "records/crm/CCRMSaleOpptRec.h"
#include "records/crm/CCRMServiceOppRec.h"
#include "records/crm/CCRMServiceOppsRec.h"
#include "records/crm/CCRMServiceOpptRec.h"
#include "records/crm/CCustomerContactRec.h"
#include "records/crm/CVendorContactRec.h"

const RecordLayout& CCRMContactRec::Layout() {
  using R = CCRMContactRec;
  static const RecordLayout layout("CRMContact", {
                                                     {&R::ContCode, "ContCode"},
                                                     {&R::CusCode, "CusCode"},
                                                     {&R::CusName, "CusName"},
                                                     {&R::CusShort, "CusShort"},
                                                     {&R::Address, "Address"},
                                                     {&R::PostCode, "PostCode"},
                                                     {&R::ContPerson, "ContPerson"},
                                                     {&R::Phone, "Phone"},
                                                     {&R::Fax, "Fax"},
                                                     {&R::BP, "BP"},
                                                     {&R::CellPhone, "CellPhone"},
                                                     {&R::Email, "Email"},
                                                     {&R::Web, "Web"},
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::DepCode, "DepCode"},
                                                     {&R::ContSubject, "ContSubject"},
                                                     {&R::RelatedDoc, "RelatedDoc"},
                                                     {&R::Memo, "Memo"},
                                                     {&R::BusType, "BusType"},
                                                     {&R::EnterDate, "EnterDate"},
                                                     {&R::ChangeDate, "ChangeDate"},
                                                     {&R::Maker, "Maker"},
                                                     {&R::Verifier, "Verifier"},
                                                     {&R::Changer, "Changer"},
                                                     {&R::Status, "Status"},
                                                     {&R::Tmp1, "Tmp1"},
                                                     {&R::Tmp2, "Tmp2"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CCRMContactsRec::Layout() {
  using R = CCRMContactsRec;
  static const RecordLayout layout("CRMContacts", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::ContCode, "ContCode"},
                                                      {&R::ContLog, "ContLog"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CCRMFeedbackRec::Layout() {
  using R = CCRMFeedbackRec;
  static const RecordLayout layout("CRMFeedback", {
                                                      {&R::FeedCode, "FeedCode"},
                                                      {&R::CusCode, "CusCode"},
                                                      {&R::CusName, "CusName"},
                                                      {&R::CusShort, "CusShort"},
                                                      {&R::Address, "Address"},
                                                      {&R::PostCode, "PostCode"},
                                                      {&R::ContPerson, "ContPerson"},
                                                      {&R::Phone, "Phone"},
                                                      {&R::Fax, "Fax"},
                                                      {&R::BP, "BP"},
                                                      {&R::CellPhone, "CellPhone"},
                                                      {&R::Email, "Email"},
                                                      {&R::Web, "Web"},
                                                      {&R::PersonCode, "PersonCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::DepCode, "DepCode"},
                                                      {&R::FeedSubject, "FeedSubject"},
                                                      {&R::RelatedDoc, "RelatedDoc"},
                                                      {&R::Memo, "Memo"},
                                                      {&R::BusType, "BusType"},
                                                      {&R::EnterDate, "EnterDate"},
                                                      {&R::ChangeDate, "ChangeDate"},
                                                      {&R::Maker, "Maker"},
                                                      {&R::Verifier, "Verifier"},
                                                      {&R::Changer, "Changer"},
                                                      {&R::Status, "Status"},
                                                      {&R::Tmp1, "Tmp1"},
                                                      {&R::Tmp2, "Tmp2"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CCRMFeedbacksRec::Layout() {
  using R = CCRMFeedbacksRec;
  static const RecordLayout layout("CRMFeedbacks", {
                                                       {&R::IDKey, "IDKey"},
                                                       {&R::FeedCode, "FeedCode"},
                                                       {&R::FeedLog, "FeedLog"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CCRMFeedbacktRec::Layout() {
  using R = CCRMFeedbacktRec;
  static const RecordLayout layout("CRMFeedbackt", {
                                                       {&R::IDKey, "IDKey"},
                                                       {&R::FeedCode, "FeedCode"},
                                                       {&R::ExecuteLog, "ExecuteLog"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& CCRMSaleHistoryRec::Layout() {
  using R = CCRMSaleHistoryRec;
  static const RecordLayout layout("CRMSaleHistory", {
                                                         {&R::HistCode, "HistCode"},
                                                         {&R::CusCode, "CusCode"},
                                                         {&R::CusName, "CusName"},
                                                         {&R::CusShort, "CusShort"},
                                                         {&R::Address, "Address"},
                                                         {&R::PostCode, "PostCode"},
                                                         {&R::ContPerson, "ContPerson"},
                                                         {&R::Phone, "Phone"},
                                                         {&R::Fax, "Fax"},
                                                         {&R::BP, "BP"},
                                                         {&R::CellPhone, "CellPhone"},
                                                         {&R::Email, "Email"},
                                                         {&R::Web, "Web"},
                                                         {&R::PersonCode, "PersonCode"},
                                                         {&R::CompCode, "CompCode"},
                                                         {&R::DepCode, "DepCode"},
                                                         {&R::SaleSubject, "SaleSubject"},
                                                         {&R::RelatedDoc, "RelatedDoc"},
                                                         {&R::Memo, "Memo"},
                                                         {&R::BusType, "BusType"},
                                                         {&R::EnterDate, "EnterDate"},
                                                         {&R::ChangeDate, "ChangeDate"},
                                                         {&R::Maker, "Maker"},
                                                         {&R::Verifier, "Verifier"},
                                                         {&R::Changer, "Changer"},
                                                         {&R::Status, "Status"},
                                                         {&R::Total, "Total"},
                                                         {&R::Executed, "Executed"},
                                                         {&R::Discount, "Discount"},
                                                         {&R::Tmp1, "Tmp1"},
                                                         {&R::Tmp2, "Tmp2"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}

const RecordLayout& CCRMSaleHistorysRec::Layout() {
  using R = CCRMSaleHistorysRec;
  static const RecordLayout layout("CRMSaleHistorys", {
                                                          {&R::IDKey, "IDKey"},
                                                          {&R::HistCode, "HistCode"},
                                                          {&R::InvCode, "InvCode"},
                                                          {&R::ProducerCode, "ProducerCode"},
                                                          {&R::Qty, "Qty"},
                                                          {&R::Price, "Price"},
                                                          {&R::Money, "Money"},
                                                          {&R::Memo1, "Memo1"},
                                                          {&R::updatetime, "updatetime"},
                                                      });
  return layout;
}

const RecordLayout& CCRMSaleOppRec::Layout() {
  using R = CCRMSaleOppRec;
  static const RecordLayout layout("CRMSaleOpp", {
                                                     {&R::OppCode, "OppCode"},
                                                     {&R::CusCode, "CusCode"},
                                                     {&R::CusName, "CusName"},
                                                     {&R::CusShort, "CusShort"},
                                                     {&R::Address, "Address"},
                                                     {&R::PostCode, "PostCode"},
                                                     {&R::ContPerson, "ContPerson"},
                                                     {&R::Phone, "Phone"},
                                                     {&R::Fax, "Fax"},
                                                     {&R::BP, "BP"},
                                                     {&R::CellPhone, "CellPhone"},
                                                     {&R::Email, "Email"},
                                                     {&R::Web, "Web"},
                                                     {&R::PersonCode, "PersonCode"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::DepCode, "DepCode"},
                                                     {&R::SaleSubject, "SaleSubject"},
                                                     {&R::RelatedDoc, "RelatedDoc"},
                                                     {&R::Memo, "Memo"},
                                                     {&R::BusType, "BusType"},
                                                     {&R::EnterDate, "EnterDate"},
                                                     {&R::ChangeDate, "ChangeDate"},
                                                     {&R::Maker, "Maker"},
                                                     {&R::Verifier, "Verifier"},
                                                     {&R::Changer, "Changer"},
                                                     {&R::Status, "Status"},
                                                     {&R::Total, "Total"},
                                                     {&R::Executed, "Executed"},
                                                     {&R::Discount, "Discount"},
                                                     {&R::Tmp1, "Tmp1"},
                                                     {&R::Tmp2, "Tmp2"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CCRMSaleOppsRec::Layout() {
  using R = CCRMSaleOppsRec;
  static const RecordLayout layout("CRMSaleOpps", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::OppCode, "OppCode"},
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::ProducerCode, "ProducerCode"},
                                                      {&R::Qty, "Qty"},
                                                      {&R::Price, "Price"},
                                                      {&R::Money, "Money"},
                                                      {&R::Memo1, "Memo1"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CCRMSaleOpptRec::Layout() {
  using R = CCRMSaleOpptRec;
  static const RecordLayout layout("CRMSaleOppt", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::OppCode, "OppCode"},
                                                      {&R::SaleLog, "SaleLog"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CCRMServiceOppRec::Layout() {
  using R = CCRMServiceOppRec;
  static const RecordLayout layout("CRMServiceOpp", {
                                                        {&R::OppCode, "OppCode"},
                                                        {&R::CusCode, "CusCode"},
                                                        {&R::CusName, "CusName"},
                                                        {&R::CusShort, "CusShort"},
                                                        {&R::Address, "Address"},
                                                        {&R::PostCode, "PostCode"},
                                                        {&R::ContPerson, "ContPerson"},
                                                        {&R::Phone, "Phone"},
                                                        {&R::Fax, "Fax"},
                                                        {&R::BP, "BP"},
                                                        {&R::CellPhone, "CellPhone"},
                                                        {&R::Email, "Email"},
                                                        {&R::Web, "Web"},
                                                        {&R::PersonCode, "PersonCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::DepCode, "DepCode"},
                                                        {&R::ServiceSubject, "ServiceSubject"},
                                                        {&R::RelatedDoc, "RelatedDoc"},
                                                        {&R::Urgent, "Urgent"},
                                                        {&R::Memo, "Memo"},
                                                        {&R::BusType, "BusType"},
                                                        {&R::EnterDate, "EnterDate"},
                                                        {&R::ChangeDate, "ChangeDate"},
                                                        {&R::Maker, "Maker"},
                                                        {&R::Verifier, "Verifier"},
                                                        {&R::Changer, "Changer"},
                                                        {&R::Status, "Status"},
                                                        {&R::Total, "Total"},
                                                        {&R::Executed, "Executed"},
                                                        {&R::Discount, "Discount"},
                                                        {&R::Tmp1, "Tmp1"},
                                                        {&R::Tmp2, "Tmp2"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

const RecordLayout& CCRMServiceOppsRec::Layout() {
  using R = CCRMServiceOppsRec;
  static const RecordLayout layout("CRMServiceOpps", {
                                                         {&R::IDKey, "IDKey"},
                                                         {&R::OppCode, "OppCode"},
                                                         {&R::ServiceLog, "ServiceLog"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}

const RecordLayout& CCRMServiceOpptRec::Layout() {
  using R = CCRMServiceOpptRec;
  static const RecordLayout layout("CRMServiceOppt", {
                                                         {&R::IDKey, "IDKey"},
                                                         {&R::OppCode, "OppCode"},
                                                         {&R::ExecuteLog, "ExecuteLog"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}

const RecordLayout& CCustomerContactRec::Layout() {
  using R = CCustomerContactRec;
  static const RecordLayout layout("CustomerContact", {
                                                          {&R::IDKey, "IDKey"},
                                                          {&R::CusCode, "CusCode"},
                                                          {&R::CompCode, "CompCode"},
                                                          {&R::ContactPerson, "ContactPerson"},
                                                          {&R::Sex, "Sex"},
                                                          {&R::Post, "Post"},
                                                          {&R::Title, "Title"},
                                                          {&R::Address, "Address"},
                                                          {&R::BirthDay, "BirthDay"},
                                                          {&R::Phone, "Phone"},
                                                          {&R::Fax, "Fax"},
                                                          {&R::Memo, "Memo"},
                                                          {&R::Maker, "Maker"},
                                                          {&R::updatetime, "updatetime"},
                                                      });
  return layout;
}

const RecordLayout& CVendorContactRec::Layout() {
  using R = CVendorContactRec;
  static const RecordLayout layout("VendorContact", {
                                                        {&R::IDKey, "IDKey"},
                                                        {&R::VenCode, "VenCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::ContactPerson, "ContactPerson"},
                                                        {&R::Sex, "Sex"},
                                                        {&R::Post, "Post"},
                                                        {&R::Title, "Title"},
                                                        {&R::Address, "Address"},
                                                        {&R::BirthDay, "BirthDay"},
                                                        {&R::Phone, "Phone"},
                                                        {&R::Fax, "Fax"},
                                                        {&R::Memo, "Memo"},
                                                        {&R::Maker, "Maker"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}
