#pragma once
// The office clients' notice poll. A client polls by writing a stock receipt
// header under one of three reserved codes; the write is refused and the
// answer travels back in the reply's reject text, so no receipt is ever
// stored under these codes and no row changes.
// - "Find_Email" / "Find_Doc": whether the user named in Maker has mail (Type
//   "Email") or documents (a Type containing "DOC") in the to-do list.
// - "Find_Bul": whether the bulletins of an audience outnumber the user's read
//   marks of that audience (OAEverythingReader rows of Type "BUL"). RdType is
//   the audience: the byte 0x01 the whole company (bulletins whose MakerCode
//   is "*", marks of Steps 1), 0x02 the department DepCode (bulletins whose
//   MakerCode is that code, marks of Steps 2); anything else has no bulletins.
#include <string>
#include <string_view>

#include "db/AccountSetDb.h"
#include "records/stock/CRecordInRec.h"

// Whether a (trimmed) receipt code is one of the poll codes; letter case
// counts, so "find_email" is an ordinary receipt code.
bool IsNoticePollCode(std::string_view code);

// The answer to the poll that code names ("have new Emails" or "no Email",
// and so on), for the request's Maker, RdType and DepCode.
std::string AnswerNoticePoll(CAccountSetDb& set, std::string_view code, const CRecordInRec& request);
