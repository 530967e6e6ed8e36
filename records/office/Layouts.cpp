// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/office/ to its table's columns.

#include "records/office/CDocumentRec.h"
#include "records/office/CInstantMessageRec.h"
#include "records/office/COAActionCodeRec.h"
#include "records/office/COAActionOpinionRec.h"
#include "records/office/COAContactRec.h"
#include "records/office/COADiscussionRec.h"
#include "records/office/COADiscussionsRec.h"
#include "records/office/COAEventsRec.h"
#include "records/office/COAEverythingRec.h"
#include "records/office/COAEverythingDoneRec.h"
#include "records/office/COAEverythingReaderRec.h"
#include "records/office/COAEverythingsRec.h"
#include "records/office/COAInfoShareRec.h"
#include "records/office/COAListDoneRec.h"
#include "records/office/COAListToDoRec.h"
#include "records/office/COAMeetingRec.h"
#include "records/office/COAMeetingsRec.h"
#include "records/office/COAMotorRec.h"
#include "records/office/COAMotorAccidentRec.h"
#include "records/office/COAMotorDriverRec.h"
#include "records/office/COAMotorRepairRec.h"
#include "records/office/COAMotorScheduleRec.h"
#include "records/office/COAMotorTrainRec.h"
#include "records/office/COAMotorUnitRec.h"
#include "records/office/COAMotorWorkReportRec.h"
#include "records/office/COAMotorWorkReportsRec.h"
#include "records/office/COAScheduleRec.h"
#include "records/office/COAVoteCountRec.h"
#include "records/office/COAWorkDiaryRec.h"

const RecordLayout& CDocumentRec::Layout() {
  using R = CDocumentRec;
  static const RecordLayout layout("Document", {
                                                   {&R::DocCode, "DocCode"},
                                                   {&R::DocName, "DocName"},
                                                   {&R::LocalName, "LocalName"},
                                                   {&R::ServerName, "ServerName"},
                                                   {&R::userid, "userid"},
                                                   {&R::Status, "Status"},
                                                   {&R::TransferStatus, "TransferStatus"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& CInstantMessageRec::Layout() {
  using R = CInstantMessageRec;
  static const RecordLayout layout("InstantMessage", {
                                                         {&R::IDKey, "IDKey"},
                                                         {&R::Type, "Type"},
                                                         {&R::Subject, "Subject"},
                                                         {&R::Title, "Title"},
                                                         {&R::Content, "Content"},
                                                         {&R::SenderID, "SenderID"},
                                                         {&R::SenderName, "SenderName"},
                                                         {&R::SenderDepCode, "SenderDepCode"},
                                                         {&R::SenderCompCode, "SenderCompCode"},
                                                         {&R::ReceiverID, "ReceiverID"},
                                                         {&R::ReceiverName, "ReceiverName"},
                                                         {&R::ReceiverDepCode, "ReceiverDepCode"},
                                                         {&R::ReceiverCompCode, "ReceiverCompCode"},
                                                         {&R::updatetime, "updatetime"},
                                                     });
  return layout;
}

const RecordLayout& COAActionCodeRec::Layout() {
  using R = COAActionCodeRec;
  static const RecordLayout layout("OAActionCode", {
                                                       {&R::ActCode, "ActCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::ActName, "ActName"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& COAActionOpinionRec::Layout() {
  using R = COAActionOpinionRec;
  static const RecordLayout layout("OAActionOpinion", {
                                                          {&R::EveryCode, "EveryCode"},
                                                          {&R::ReaderID, "ReaderID"},
                                                          {&R::Steps, "Steps"},
                                                          {&R::Opinion, "Opinion"},
                                                          {&R::Memo, "Memo"},
                                                          {&R::updatetime, "updatetime"},
                                                      });
  return layout;
}

const RecordLayout& COAContactRec::Layout() {
  using R = COAContactRec;
  static const RecordLayout layout("OAContact", {
                                                    {&R::IDKey, "IDKey"},
                                                    {&R::Type, "Type"},
                                                    {&R::Name, "Name"},
                                                    {&R::Sex, "Sex"},
                                                    {&R::Nationality, "Nationality"},
                                                    {&R::Education, "Education"},
                                                    {&R::BirthDay, "BirthDay"},
                                                    {&R::Post, "Post"},
                                                    {&R::Profession, "Profession"},
                                                    {&R::PhoneHome, "PhoneHome"},
                                                    {&R::PhoneOffice, "PhoneOffice"},
                                                    {&R::PhoneCell, "PhoneCell"},
                                                    {&R::Email, "Email"},
                                                    {&R::PersonWeb, "PersonWeb"},
                                                    {&R::SignTime, "SignTime"},
                                                    {&R::HomeAddress, "HomeAddress"},
                                                    {&R::OfficeAddress, "OfficeAddress"},
                                                    {&R::PostCode, "PostCode"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::Reserved, "Reserved"},
                                                    {&R::userid, "userid"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& COADiscussionRec::Layout() {
  using R = COADiscussionRec;
  static const RecordLayout layout("OADiscussion", {
                                                       {&R::DiscussCode, "DiscussCode"},
                                                       {&R::Type, "Type"},
                                                       {&R::Subject, "Subject"},
                                                       {&R::Title, "Title"},
                                                       {&R::EnterDate, "EnterDate"},
                                                       {&R::MakerID, "MakerID"},
                                                       {&R::MakerName, "MakerName"},
                                                       {&R::DocFlag, "DocFlag"},
                                                       {&R::DocCode, "DocCode"},
                                                       {&R::Status, "Status"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::DiscussDepCode, "DiscussDepCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& COADiscussionsRec::Layout() {
  using R = COADiscussionsRec;
  static const RecordLayout layout("OADiscussions", {
                                                        {&R::IDKey, "IDKey"},
                                                        {&R::DiscussCode, "DiscussCode"},
                                                        {&R::MessageContent, "MessageContent"},
                                                        {&R::MessageID, "MessageID"},
                                                        {&R::MessageDate, "MessageDate"},
                                                        {&R::MessageDepCode, "MessageDepCode"},
                                                        {&R::SenderID, "SenderID"},
                                                        {&R::SenderName, "SenderName"},
                                                        {&R::SenderDepCode, "SenderDepCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

const RecordLayout& COAEventsRec::Layout() {
  using R = COAEventsRec;
  static const RecordLayout layout("OAEvents", {
                                                   {&R::EveryCode, "EveryCode"},
                                                   {&R::ReceiverID, "ReceiverID"},
                                                   {&R::Steps, "Steps"},
                                                   {&R::IDKey, "IDKey"},
                                                   {&R::Type, "Type"},
                                                   {&R::Subject, "Subject"},
                                                   {&R::Title, "Title"},
                                                   {&R::SenderID, "SenderID"},
                                                   {&R::SenderName, "SenderName"},
                                                   {&R::SenderDepCode, "SenderDepCode"},
                                                   {&R::SenderCompCode, "SenderCompCode"},
                                                   {&R::ReceiverName, "ReceiverName"},
                                                   {&R::ReceiverDepCode, "ReceiverDepCode"},
                                                   {&R::ReceiverCompCode, "ReceiverCompCode"},
                                                   {&R::EnterDate, "EnterDate"},
                                                   {&R::Status, "Status"},
                                                   {&R::CompCode, "CompCode"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}

const RecordLayout& COAEverythingRec::Layout() {
  using R = COAEverythingRec;
  static const RecordLayout layout("OAEverything", {
                                                       {&R::EveryCode, "EveryCode"},
                                                       {&R::Type, "Type"},
                                                       {&R::Subject, "Subject"},
                                                       {&R::Title, "Title"},
                                                       {&R::EnterDate, "EnterDate"},
                                                       {&R::MakerID, "MakerID"},
                                                       {&R::MakerCode, "MakerCode"},
                                                       {&R::MakerName, "MakerName"},
                                                       {&R::DocFlag, "DocFlag"},
                                                       {&R::DocCode, "DocCode"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::Status, "Status"},
                                                       {&R::OldEveryCode, "OldEveryCode"},
                                                       {&R::Verifier, "Verifier"},
                                                       {&R::VerifyCompany, "VerifyCompany"},
                                                       {&R::SerialNum, "SerialNum"},
                                                       {&R::ProvePerson, "ProvePerson"},
                                                       {&R::ProveDate, "ProveDate"},
                                                       {&R::DocDegree, "DocDegree"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::CurrentStep, "CurrentStep"},
                                                       {&R::TotalSteps, "TotalSteps"},
                                                       {&R::text1, "text1"},
                                                       {&R::text2, "text2"},
                                                       {&R::text3, "text3"},
                                                       {&R::text4, "text4"},
                                                       {&R::text5, "text5"},
                                                       {&R::dd1, "dd1"},
                                                       {&R::dd2, "dd2"},
                                                       {&R::dd3, "dd3"},
                                                       {&R::dd4, "dd4"},
                                                       {&R::dd5, "dd5"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& COAEverythingDoneRec::Layout() {
  using R = COAEverythingDoneRec;
  static const RecordLayout layout("OAEverythingDone", {
                                                           {&R::EveryCode, "EveryCode"},
                                                           {&R::ReaderID, "ReaderID"},
                                                           {&R::Subject, "Subject"},
                                                           {&R::Type, "Type"},
                                                           {&R::ReaderName, "ReaderName"},
                                                           {&R::MakerID, "MakerID"},
                                                           {&R::MakerCode, "MakerCode"},
                                                           {&R::MakerName, "MakerName"},
                                                           {&R::Title, "Title"},
                                                           {&R::Status, "Status"},
                                                           {&R::EnterDate, "EnterDate"},
                                                           {&R::CompCode, "CompCode"},
                                                           {&R::updatetime, "updatetime"},
                                                       });
  return layout;
}

const RecordLayout& COAEverythingReaderRec::Layout() {
  using R = COAEverythingReaderRec;
  static const RecordLayout layout("OAEverythingReader", {
                                                             {&R::EveryCode, "EveryCode"},
                                                             {&R::ReaderID, "ReaderID"},
                                                             {&R::Steps, "Steps"},
                                                             {&R::ReaderCode, "ReaderCode"},
                                                             {&R::ReaderName, "ReaderName"},
                                                             {&R::Type, "Type"},
                                                             {&R::Action, "Action"},
                                                             {&R::Status, "Status"},
                                                             {&R::CompCode, "CompCode"},
                                                             {&R::EnterDate, "EnterDate"},
                                                             {&R::updatetime, "updatetime"},
                                                         });
  return layout;
}

const RecordLayout& COAEverythingsRec::Layout() {
  using R = COAEverythingsRec;
  static const RecordLayout layout("OAEverythings", {
                                                        {&R::IDKey, "IDKey"},
                                                        {&R::EveryCode, "EveryCode"},
                                                        {&R::EveryLog, "EveryLog"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

const RecordLayout& COAInfoShareRec::Layout() {
  using R = COAInfoShareRec;
  static const RecordLayout layout("OAInfoShare", {
                                                      {&R::InfoShareCode, "InfoShareCode"},
                                                      {&R::Type, "Type"},
                                                      {&R::Subject, "Subject"},
                                                      {&R::Title, "Title"},
                                                      {&R::EnterDate, "EnterDate"},
                                                      {&R::MakerID, "MakerID"},
                                                      {&R::MakerName, "MakerName"},
                                                      {&R::DocFlag, "DocFlag"},
                                                      {&R::DocCode, "DocCode"},
                                                      {&R::DepCode, "DepCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::Status, "Status"},
                                                      {&R::Memo, "Memo"},
                                                      {&R::text1, "text1"},
                                                      {&R::text2, "text2"},
                                                      {&R::text3, "text3"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& COAListDoneRec::Layout() {
  using R = COAListDoneRec;
  static const RecordLayout layout("OAListDone", {
                                                     {&R::EveryCode, "EveryCode"},
                                                     {&R::ReaderID, "ReaderID"},
                                                     {&R::Steps, "Steps"},
                                                     {&R::Subject, "Subject"},
                                                     {&R::Title, "Title"},
                                                     {&R::Type, "Type"},
                                                     {&R::EnterDate, "EnterDate"},
                                                     {&R::ReaderCode, "ReaderCode"},
                                                     {&R::ReaderName, "ReaderName"},
                                                     {&R::MakerID, "MakerID"},
                                                     {&R::MakerCode, "MakerCode"},
                                                     {&R::MakerName, "MakerName"},
                                                     {&R::Status, "Status"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& COAListToDoRec::Layout() {
  using R = COAListToDoRec;
  static const RecordLayout layout("OAListToDo", {
                                                     {&R::EveryCode, "EveryCode"},
                                                     {&R::ReaderID, "ReaderID"},
                                                     {&R::Steps, "Steps"},
                                                     {&R::Subject, "Subject"},
                                                     {&R::Title, "Title"},
                                                     {&R::Type, "Type"},
                                                     {&R::EnterDate, "EnterDate"},
                                                     {&R::ReaderCode, "ReaderCode"},
                                                     {&R::ReaderName, "ReaderName"},
                                                     {&R::MakerID, "MakerID"},
                                                     {&R::MakerCode, "MakerCode"},
                                                     {&R::MakerName, "MakerName"},
                                                     {&R::Status, "Status"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& COAMeetingRec::Layout() {
  using R = COAMeetingRec;
  static const RecordLayout layout("OAMeeting", {
                                                    {&R::MeetingCode, "MeetingCode"},
                                                    {&R::MeetingRoom, "MeetingRoom"},
                                                    {&R::Subject, "Subject"},
                                                    {&R::Content, "Content"},
                                                    {&R::BeginTime, "BeginTime"},
                                                    {&R::EndTime, "EndTime"},
                                                    {&R::Status, "Status"},
                                                    {&R::EnterDate, "EnterDate"},
                                                    {&R::MakerID, "MakerID"},
                                                    {&R::MakerName, "MakerName"},
                                                    {&R::DocFlag, "DocFlag"},
                                                    {&R::DocCode, "DocCode"},
                                                    {&R::InformCount, "InformCount"},
                                                    {&R::InformTime, "InformTime"},
                                                    {&R::Text1, "Text1"},
                                                    {&R::Text2, "Text2"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& COAMeetingsRec::Layout() {
  using R = COAMeetingsRec;
  static const RecordLayout layout("OAMeetings", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::MeetingCode, "MeetingCode"},
                                                     {&R::MeetingLog, "MeetingLog"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& COAMotorRec::Layout() {
  using R = COAMotorRec;
  static const RecordLayout layout("OAMotor", {
                                                  {&R::MotorCode, "MotorCode"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::MotorName, "MotorName"},
                                                  {&R::MoterUnitCode, "MoterUnitCode"},
                                                  {&R::StartDate, "StartDate"},
                                                  {&R::Model, "Model"},
                                                  {&R::Type, "Type"},
                                                  {&R::Prop, "Prop"},
                                                  {&R::Status, "Status"},
                                                  {&R::Address, "Address"},
                                                  {&R::DriverCode, "DriverCode"},
                                                  {&R::YearCheckDate, "YearCheckDate"},
                                                  {&R::YearCheckFee, "YearCheckFee"},
                                                  {&R::InsuranceDate, "InsuranceDate"},
                                                  {&R::InsuranceFee, "InsuranceFee"},
                                                  {&R::RoadFeeDate, "RoadFeeDate"},
                                                  {&R::RoadFee, "RoadFee"},
                                                  {&R::OtherFeeDate, "OtherFeeDate"},
                                                  {&R::OtherFee, "OtherFee"},
                                                  {&R::Memo, "Memo"},
                                                  {&R::PersonCode, "PersonCode"},
                                                  {&R::DepCode, "DepCode"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

const RecordLayout& COAMotorAccidentRec::Layout() {
  using R = COAMotorAccidentRec;
  static const RecordLayout layout("OAMotorAccident", {
                                                          {&R::IDKey, "IDKey"},
                                                          {&R::MotorCode, "MotorCode"},
                                                          {&R::DriverCode, "DriverCode"},
                                                          {&R::HappenDate, "HappenDate"},
                                                          {&R::HappenReason, "HappenReason"},
                                                          {&R::HandleProcess, "HandleProcess"},
                                                          {&R::SaftyRating, "SaftyRating"},
                                                          {&R::Damage, "Damage"},
                                                          {&R::Memo, "Memo"},
                                                          {&R::CompCode, "CompCode"},
                                                          {&R::updatetime, "updatetime"},
                                                      });
  return layout;
}

const RecordLayout& COAMotorDriverRec::Layout() {
  using R = COAMotorDriverRec;
  static const RecordLayout layout("OAMotorDriver", {
                                                        {&R::DriverCode, "DriverCode"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::DriverName, "DriverName"},
                                                        {&R::Address, "Address"},
                                                        {&R::Phone, "Phone"},
                                                        {&R::PersonCode, "PersonCode"},
                                                        {&R::DriverType, "DriverType"},
                                                        {&R::StartDate, "StartDate"},
                                                        {&R::YearCheckDate, "YearCheckDate"},
                                                        {&R::MoterUnitCode, "MoterUnitCode"},
                                                        {&R::MotorCode, "MotorCode"},
                                                        {&R::ObtainDate, "ObtainDate"},
                                                        {&R::EnterPath, "EnterPath"},
                                                        {&R::EnterPathDate, "EnterPathDate"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

const RecordLayout& COAMotorRepairRec::Layout() {
  using R = COAMotorRepairRec;
  static const RecordLayout layout("OAMotorRepair", {
                                                        {&R::IDKey, "IDKey"},
                                                        {&R::MotorCode, "MotorCode"},
                                                        {&R::DriverCode, "DriverCode"},
                                                        {&R::RepairDate, "RepairDate"},
                                                        {&R::FinishDate, "FinishDate"},
                                                        {&R::RepairPlace, "RepairPlace"},
                                                        {&R::Distance, "Distance"},
                                                        {&R::RepairItem, "RepairItem"},
                                                        {&R::ReplaceMaterial, "ReplaceMaterial"},
                                                        {&R::ToPerson, "ToPerson"},
                                                        {&R::BackPerson, "BackPerson"},
                                                        {&R::LaborFee, "LaborFee"},
                                                        {&R::MaterialFee, "MaterialFee"},
                                                        {&R::BackupMaterial, "BackupMaterial"},
                                                        {&R::BackupMaterialCost, "BackupMaterialCost"},
                                                        {&R::Status, "Status"},
                                                        {&R::Memo, "Memo"},
                                                        {&R::CompCode, "CompCode"},
                                                        {&R::updatetime, "updatetime"},
                                                    });
  return layout;
}

const RecordLayout& COAMotorScheduleRec::Layout() {
  using R = COAMotorScheduleRec;
  static const RecordLayout layout("OAMotorSchedule", {
                                                          {&R::IDKey, "IDKey"},
                                                          {&R::Priority, "Priority"},
                                                          {&R::Status, "Status"},
                                                          {&R::ScheduleDate, "ScheduleDate"},
                                                          {&R::DailyFlag, "DailyFlag"},
                                                          {&R::BeginTime, "BeginTime"},
                                                          {&R::EndTime, "EndTime"},
                                                          {&R::MotorCode, "MotorCode"},
                                                          {&R::DriverCode, "DriverCode"},
                                                          {&R::Customer, "Customer"},
                                                          {&R::Distance, "Distance"},
                                                          {&R::FromPlace, "FromPlace"},
                                                          {&R::ToPlace, "ToPlace"},
                                                          {&R::WorkHour, "WorkHour"},
                                                          {&R::OverHour, "OverHour"},
                                                          {&R::RoadFee, "RoadFee"},
                                                          {&R::ParkFee, "ParkFee"},
                                                          {&R::FoodFee, "FoodFee"},
                                                          {&R::OtherFee, "OtherFee"},
                                                          {&R::Revenue, "Revenue"},
                                                          {&R::Memo, "Memo"},
                                                          {&R::CompCode, "CompCode"},
                                                          {&R::updatetime, "updatetime"},
                                                      });
  return layout;
}

const RecordLayout& COAMotorTrainRec::Layout() {
  using R = COAMotorTrainRec;
  static const RecordLayout layout("OAMotorTrain", {
                                                       {&R::IDKey, "IDKey"},
                                                       {&R::MotorUnitCode, "MotorUnitCode"},
                                                       {&R::BeginDate, "BeginDate"},
                                                       {&R::EndDate, "EndDate"},
                                                       {&R::Content, "Content"},
                                                       {&R::FeedBack, "FeedBack"},
                                                       {&R::DriverList1, "DriverList1"},
                                                       {&R::DriverList2, "DriverList2"},
                                                       {&R::Memo, "Memo"},
                                                       {&R::CompCode, "CompCode"},
                                                       {&R::updatetime, "updatetime"},
                                                   });
  return layout;
}

const RecordLayout& COAMotorUnitRec::Layout() {
  using R = COAMotorUnitRec;
  static const RecordLayout layout("OAMotorUnit", {
                                                      {&R::MotorUnitCode, "MotorUnitCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::MotorUnitName, "MotorUnitName"},
                                                      {&R::Memo, "Memo"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& COAMotorWorkReportRec::Layout() {
  using R = COAMotorWorkReportRec;
  static const RecordLayout layout("OAMotorWorkReport", {
                                                            {&R::MWRCode, "MWRCode"},
                                                            {&R::MotorCode, "MotorCode"},
                                                            {&R::DriverCode, "DriverCode"},
                                                            {&R::ReportDate, "ReportDate"},
                                                            {&R::Customer, "Customer"},
                                                            {&R::CusProject, "CusProject"},
                                                            {&R::CusUnit, "CusUnit"},
                                                            {&R::CusContact, "CusContact"},
                                                            {&R::BeginTime, "BeginTime"},
                                                            {&R::EndTime, "EndTime"},
                                                            {&R::WorkHours, "WorkHours"},
                                                            {&R::OverHours, "OverHours"},
                                                            {&R::DistanceOut, "DistanceOut"},
                                                            {&R::DistanceIn, "DistanceIn"},
                                                            {&R::DistanceLoad, "DistanceLoad"},
                                                            {&R::DistanceEmpty, "DistanceEmpty"},
                                                            {&R::LoadZone, "LoadZone"},
                                                            {&R::LoadPerson, "LoadPerson"},
                                                            {&R::LoadHours, "LoadHours"},
                                                            {&R::LoadFee, "LoadFee"},
                                                            {&R::RoadFee, "RoadFee"},
                                                            {&R::ParkFee, "ParkFee"},
                                                            {&R::FoodFee, "FoodFee"},
                                                            {&R::OtherFee, "OtherFee"},
                                                            {&R::GasInside, "GasInside"},
                                                            {&R::GasOutside, "GasOutside"},
                                                            {&R::GasPrice, "GasPrice"},
                                                            {&R::GasFee, "GasFee"},
                                                            {&R::UnitPrice, "UnitPrice"},
                                                            {&R::Price, "Price"},
                                                            {&R::Accountant, "Accountant"},
                                                            {&R::Cashier, "Cashier"},
                                                            {&R::Controller, "Controller"},
                                                            {&R::Free1, "Free1"},
                                                            {&R::Free2, "Free2"},
                                                            {&R::Free3, "Free3"},
                                                            {&R::Free4, "Free4"},
                                                            {&R::Memo, "Memo"},
                                                            {&R::CompCode, "CompCode"},
                                                            {&R::Status, "Status"},
                                                            {&R::updatetime, "updatetime"},
                                                        });
  return layout;
}

const RecordLayout& COAMotorWorkReportsRec::Layout() {
  using R = COAMotorWorkReportsRec;
  static const RecordLayout layout("OAMotorWorkReports", {
                                                             {&R::IDKey, "IDKey"},
                                                             {&R::MWRCode, "MWRCode"},
                                                             {&R::InvName, "InvName"},
                                                             {&R::Qty, "Qty"},
                                                             {&R::FromPlace, "FromPlace"},
                                                             {&R::ToPlace, "ToPlace"},
                                                             {&R::FreeA, "FreeA"},
                                                             {&R::FreeB, "FreeB"},
                                                             {&R::FreeC, "FreeC"},
                                                             {&R::updatetime, "updatetime"},
                                                         });
  return layout;
}

const RecordLayout& COAScheduleRec::Layout() {
  using R = COAScheduleRec;
  static const RecordLayout layout("OASchedule", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::Type, "Type"},
                                                     {&R::Subject, "Subject"},
                                                     {&R::Address, "Address"},
                                                     {&R::Priority, "Priority"},
                                                     {&R::Status, "Status"},
                                                     {&R::BeginTime, "BeginTime"},
                                                     {&R::EndTime, "EndTime"},
                                                     {&R::AlarmTime, "AlarmTime"},
                                                     {&R::Content, "Content"},
                                                     {&R::Verifier, "Verifier"},
                                                     {&R::Memo, "Memo"},
                                                     {&R::Reserved, "Reserved"},
                                                     {&R::userid, "userid"},
                                                     {&R::CompCode, "CompCode"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& COAVoteCountRec::Layout() {
  using R = COAVoteCountRec;
  static const RecordLayout layout("OAVoteCount", {
                                                      {&R::VoteCode, "VoteCode"},
                                                      {&R::Type, "Type"},
                                                      {&R::Subject, "Subject"},
                                                      {&R::Status, "Status"},
                                                      {&R::Content, "Content"},
                                                      {&R::Memo, "Memo"},
                                                      {&R::DocFlag, "DocFlag"},
                                                      {&R::DocCode, "DocCode"},
                                                      {&R::YesVote, "YesVote"},
                                                      {&R::NoVote, "NoVote"},
                                                      {&R::AbsentVote, "AbsentVote"},
                                                      {&R::Maker, "Maker"},
                                                      {&R::DepCode, "DepCode"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& COAWorkDiaryRec::Layout() {
  using R = COAWorkDiaryRec;
  static const RecordLayout layout("OAWorkDiary", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::Type, "Type"},
                                                      {&R::Subject, "Subject"},
                                                      {&R::Content, "Content"},
                                                      {&R::Status, "Status"},
                                                      {&R::WorkDate, "WorkDate"},
                                                      {&R::BeginTime, "BeginTime"},
                                                      {&R::EndTime, "EndTime"},
                                                      {&R::Memo, "Memo"},
                                                      {&R::Maker, "Maker"},
                                                      {&R::CompCode, "CompCode"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}
