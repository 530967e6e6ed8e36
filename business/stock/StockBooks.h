#pragma once
// The small reads and statement pieces that the receipt, issue, cost-layer
// and removal rules share.
#include <string>
#include <string_view>

#include "business/RuleBooks.h"
#include "records/RecordPattern.h"
#include "records/stock/CCurrentStockRec.h"

// The balance row of one item in one warehouse of one company; a row not
// stored yet reads as its key with zero quantities and costs, and the first
// save inserts it.
CCurrentStockRec ReadStock(CAccountSetDb& set, const std::string& compCode, const std::string& whCode,
                           const std::string& invCode);

// Whether a voucher is kept out of the balances: its code starts with the
// hold prefix ("QTRK" receipts, "QTCK" issues), the company-wide hold option
// (GlobalConfig "CurrentStock" / "Change" / "001") holds the letter, and the
// approval text is shorter than 2 bytes (not verified). The option row is
// read only for codes with the prefix.
bool IsHeldVoucher(CAccountSetDb& set, std::string_view code, std::string_view prefix, char optionLetter,
                   std::string_view approval);

// Texts read back from a store hold " " where an empty text was saved; the
// rules compare such texts with what a client sent as equal to "".
bool SameStoredText(std::string_view a, std::string_view b);
