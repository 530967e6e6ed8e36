/*
 * Loads a stock balance row by its three-part key, decides from a voucher's code, approval and one
 * option row whether it stays out of the balances, and compares texts across the blank that stands
 * for empty.
 */
#include "business/stock/StockBooks.h"

#include "platform/Gbk.h"
#include "records/RecordPattern.h"
#include "records/system/CGlobalConfigRec.h"

CCurrentStockRec ReadStock(CAccountSetDb& set, const std::string& compCode, const std::string& whCode,
                           const std::string& invCode) {
  CCurrentStockRec stock;
  stock.CompCode = compCode;
  stock.WhCode = whCode;
  stock.InvCode = invCode;
  set.FindByKey(stock);
  return stock;
}

bool IsHeldVoucher(CAccountSetDb& set, std::string_view code, std::string_view prefix, char optionLetter,
                   std::string_view approval) {
  if (!code.starts_with(prefix)) return false;
  CGlobalConfigRec option;
  option.mainid = "CurrentStock";
  option.subid = "Change";
  option.CompCode = "001";
  // With no option row nothing is held; an approval of " " is one byte, so it still counts as
  // unapproved.
  if (!set.FindGlobalConfigByKey(option)) return false;
  // A letter counts only as a character of its own, never as the second byte of a double-byte one.
  return gbk::Find(option.content, std::string_view(&optionLetter, 1)) != std::string::npos && approval.size() < 2;
}

bool SameStoredText(std::string_view a, std::string_view b) {
  // Only exactly one blank counts as empty: "A " and "A" still differ.
  auto plain = [](std::string_view text) { return text == " " ? std::string_view() : text; };
  return plain(a) == plain(b);
}
