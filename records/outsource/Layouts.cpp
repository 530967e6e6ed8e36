// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The binding of each record class of records/outsource/ to its table's columns.

#include "records/outsource/CWTArrivalRec.h"
#include "records/outsource/CWTArrivalsRec.h"
#include "records/outsource/CWTMaterialRec.h"
#include "records/outsource/CWTMaterialsRec.h"
#include "records/outsource/CWTOrderRec.h"
#include "records/outsource/CWTOrdersRec.h"

const RecordLayout& CWTArrivalRec::Layout() {
  using R = CWTArrivalRec;
  static const RecordLayout layout("WTArrival", {
                                                    {&R::WACode, "WACode"},
                                                    {&R::VouchType, "VouchType"},
                                                    {&R::BusType, "BusType"},
                                                    {&R::PurType, "PurType"},
                                                    {&R::ExtCode, "ExtCode"},
                                                    {&R::RDRCode, "RDRCode"},
                                                    {&R::WOCode, "WOCode"},
                                                    {&R::QCCode, "QCCode"},
                                                    {&R::PBCode, "PBCode"},
                                                    {&R::PPCode, "PPCode"},
                                                    {&R::PMCode, "PMCode"},
                                                    {&R::PayCode, "PayCode"},
                                                    {&R::VenCode, "VenCode"},
                                                    {&R::CompCode, "CompCode"},
                                                    {&R::DepCode, "DepCode"},
                                                    {&R::PersonCode, "PersonCode"},
                                                    {&R::ShipCode, "ShipCode"},
                                                    {&R::ShipAddress, "ShipAddress"},
                                                    {&R::ShipCost, "ShipCost"},
                                                    {&R::ExchName, "ExchName"},
                                                    {&R::ExchRate, "ExchRate"},
                                                    {&R::TaxRate, "TaxRate"},
                                                    {&R::Tax, "Tax"},
                                                    {&R::CanReturn, "CanReturn"},
                                                    {&R::QVDate, "QVDate"},
                                                    {&R::Memo, "Memo"},
                                                    {&R::EnterDate, "EnterDate"},
                                                    {&R::ChangeDate, "ChangeDate"},
                                                    {&R::Maker, "Maker"},
                                                    {&R::Verifier, "Verifier"},
                                                    {&R::Changer, "Changer"},
                                                    {&R::Qualifier, "Qualifier"},
                                                    {&R::Status, "Status"},
                                                    {&R::Inside, "Inside"},
                                                    {&R::DocCode, "DocCode"},
                                                    {&R::PATotal, "PATotal"},
                                                    {&R::ReferFlag, "ReferFlag"},
                                                    {&R::DefineA, "DefineA"},
                                                    {&R::DefineB, "DefineB"},
                                                    {&R::updatetime, "updatetime"},
                                                });
  return layout;
}

const RecordLayout& CWTArrivalsRec::Layout() {
  using R = CWTArrivalsRec;
  static const RecordLayout layout("WTArrivals", {
                                                     {&R::IDKey, "IDKey"},
                                                     {&R::WACode, "WACode"},
                                                     {&R::WhCode, "WhCode"},
                                                     {&R::InvCode, "InvCode"},
                                                     {&R::ExtInvCode, "ExtInvCode"},
                                                     {&R::BadQty, "BadQty"},
                                                     {&R::RecvQty, "RecvQty"},
                                                     {&R::UnitCost, "UnitCost"},
                                                     {&R::Price, "Price"},
                                                     {&R::OrigUnitPrice, "OrigUnitPrice"},
                                                     {&R::OrigMoney, "OrigMoney"},
                                                     {&R::OrigTax, "OrigTax"},
                                                     {&R::OrigSum, "OrigSum"},
                                                     {&R::OrigDiscount, "OrigDiscount"},
                                                     {&R::NatUnitPrice, "NatUnitPrice"},
                                                     {&R::NatMoney, "NatMoney"},
                                                     {&R::NatTax, "NatTax"},
                                                     {&R::NatSum, "NatSum"},
                                                     {&R::NatDiscount, "NatDiscount"},
                                                     {&R::ExchPrice, "ExchPrice"},
                                                     {&R::Memo1, "Memo1"},
                                                     {&R::Batch, "Batch"},
                                                     {&R::RIKey, "RIKey"},
                                                     {&R::Color, "Color"},
                                                     {&R::Strength, "Strength"},
                                                     {&R::Sizes, "Sizes"},
                                                     {&R::AUnit, "AUnit"},
                                                     {&R::AQty, "AQty"},
                                                     {&R::Position, "Position"},
                                                     {&R::ValidDate, "ValidDate"},
                                                     {&R::ProducerCode, "ProducerCode"},
                                                     {&R::FreeA, "FreeA"},
                                                     {&R::FreeB, "FreeB"},
                                                     {&R::updatetime, "updatetime"},
                                                 });
  return layout;
}

const RecordLayout& CWTMaterialRec::Layout() {
  using R = CWTMaterialRec;
  static const RecordLayout layout(
      "WTMaterial", {
                        {&R::WMCode, "WMCode"},         {&R::VouchType, "VouchType"}, {&R::BusType, "BusType"},
                        {&R::ExtCode, "ExtCode"},       {&R::OrderCode, "OrderCode"}, {&R::RDRCode, "RDRCode"},
                        {&R::CompCode, "CompCode"},     {&R::VenCode, "VenCode"},     {&R::DepCode, "DepCode"},
                        {&R::PersonCode, "PersonCode"}, {&R::PSPCode, "PSPCode"},     {&R::Batch1, "Batch1"},
                        {&R::Handler, "Handler"},       {&R::Memo, "Memo"},           {&R::EnterDate, "EnterDate"},
                        {&R::ChangeDate, "ChangeDate"}, {&R::Maker, "Maker"},         {&R::Verifier, "Verifier"},
                        {&R::Changer, "Changer"},       {&R::Status, "Status"},       {&R::updatetime, "updatetime"},
                    });
  return layout;
}

const RecordLayout& CWTMaterialsRec::Layout() {
  using R = CWTMaterialsRec;
  static const RecordLayout layout("WTMaterials", {
                                                      {&R::IDKey, "IDKey"},
                                                      {&R::WMCode, "WMCode"},
                                                      {&R::WhCode, "WhCode"},
                                                      {&R::InvCode, "InvCode"},
                                                      {&R::Qty, "Qty"},
                                                      {&R::ReturnQty, "ReturnQty"},
                                                      {&R::RIKey, "RIKey"},
                                                      {&R::UnitCost, "UnitCost"},
                                                      {&R::Price, "Price"},
                                                      {&R::ValidDate, "ValidDate"},
                                                      {&R::Batch, "Batch"},
                                                      {&R::VenCode, "VenCode"},
                                                      {&R::ManuInvCode, "ManuInvCode"},
                                                      {&R::Color, "Color"},
                                                      {&R::Strength, "Strength"},
                                                      {&R::Sizes, "Sizes"},
                                                      {&R::AUnit, "AUnit"},
                                                      {&R::AQty, "AQty"},
                                                      {&R::Position, "Position"},
                                                      {&R::ProducerCode, "ProducerCode"},
                                                      {&R::updatetime, "updatetime"},
                                                  });
  return layout;
}

const RecordLayout& CWTOrderRec::Layout() {
  using R = CWTOrderRec;
  static const RecordLayout layout("WTOrder", {
                                                  {&R::WOCode, "WOCode"},
                                                  {&R::PurType, "PurType"},
                                                  {&R::BusType, "BusType"},
                                                  {&R::ExtCode, "ExtCode"},
                                                  {&R::ContactPerson, "ContactPerson"},
                                                  {&R::VenCode, "VenCode"},
                                                  {&R::CompCode, "CompCode"},
                                                  {&R::DepCode, "DepCode"},
                                                  {&R::PersonCode, "PersonCode"},
                                                  {&R::ShipCode, "ShipCode"},
                                                  {&R::ShipAddress, "ShipAddress"},
                                                  {&R::ShipCost, "ShipCost"},
                                                  {&R::PayCode, "PayCode"},
                                                  {&R::ExchName, "ExchName"},
                                                  {&R::ExchRate, "ExchRate"},
                                                  {&R::TaxRate, "TaxRate"},
                                                  {&R::Deposit, "Deposit"},
                                                  {&R::Memo, "Memo"},
                                                  {&R::Period, "Period"},
                                                  {&R::EnterDate, "EnterDate"},
                                                  {&R::ChangeDate, "ChangeDate"},
                                                  {&R::ArriDate, "ArriDate"},
                                                  {&R::Maker, "Maker"},
                                                  {&R::Verifier, "Verifier"},
                                                  {&R::Changer, "Changer"},
                                                  {&R::Status, "Status"},
                                                  {&R::Inside, "Inside"},
                                                  {&R::CanReturn, "CanReturn"},
                                                  {&R::DocCode, "DocCode"},
                                                  {&R::POTotal, "POTotal"},
                                                  {&R::ReferFlag, "ReferFlag"},
                                                  {&R::DefineA, "DefineA"},
                                                  {&R::DefineB, "DefineB"},
                                                  {&R::updatetime, "updatetime"},
                                              });
  return layout;
}

const RecordLayout& CWTOrdersRec::Layout() {
  using R = CWTOrdersRec;
  static const RecordLayout layout("WTOrders", {
                                                   {&R::IDKey, "IDKey"},
                                                   {&R::WOCode, "WOCode"},
                                                   {&R::InvCode, "InvCode"},
                                                   {&R::ExtInvCode, "ExtInvCode"},
                                                   {&R::QuotedPrice, "QuotedPrice"},
                                                   {&R::Qty, "Qty"},
                                                   {&R::OrigUnitPrice, "OrigUnitPrice"},
                                                   {&R::OrigMoney, "OrigMoney"},
                                                   {&R::OrigTax, "OrigTax"},
                                                   {&R::OrigSum, "OrigSum"},
                                                   {&R::OrigDiscount, "OrigDiscount"},
                                                   {&R::NatUnitPrice, "NatUnitPrice"},
                                                   {&R::NatMoney, "NatMoney"},
                                                   {&R::NatTax, "NatTax"},
                                                   {&R::NatSum, "NatSum"},
                                                   {&R::NatDiscount, "NatDiscount"},
                                                   {&R::RecvQty, "RecvQty"},
                                                   {&R::RecvMoney, "RecvMoney"},
                                                   {&R::InvoQty, "InvoQty"},
                                                   {&R::OrigTotal, "OrigTotal"},
                                                   {&R::NatTotal, "NatTotal"},
                                                   {&R::Memo1, "Memo1"},
                                                   {&R::Color, "Color"},
                                                   {&R::Strength, "Strength"},
                                                   {&R::Sizes, "Sizes"},
                                                   {&R::AUnit, "AUnit"},
                                                   {&R::AQty, "AQty"},
                                                   {&R::ProducerCode, "ProducerCode"},
                                                   {&R::FreeA, "FreeA"},
                                                   {&R::FreeB, "FreeB"},
                                                   {&R::updatetime, "updatetime"},
                                               });
  return layout;
}
