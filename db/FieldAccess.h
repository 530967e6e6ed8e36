#pragma once
// Typed reads of a DAO recordset's current row by position, typed writes into
// a DAO recordset's current row by column name, column maps, and a whole ODBC
// row as texts. Records load and save themselves through these.
#include <cstdint>
#include <string>
#include <vector>

class CDaoRecordset;
class CMsgPacket;
class CRecordset;

inline constexpr int kOdbcRowTexts = 300;

#include "platform/DbTypes.h"

// A value as a record column of each type reads it: NULL as "", 0, 0.0 or
// false; a value stored with another type converted rather than read as garbage.
std::string FieldText(const CDbValue& value);
int32_t FieldLong(const CDbValue& value);
double FieldDouble(const CDbValue& value);
bool FieldBool(const CDbValue& value);

// NULL reads as "", 0, 0.0 or false. Database errors reach the caller.
std::string GetFieldString(CDaoRecordset& recordset, int position);
int32_t GetFieldLong(CDaoRecordset& recordset, int position);
double GetFieldDouble(CDaoRecordset& recordset, int position);
bool GetFieldBool(CDaoRecordset& recordset, int position);

// Set the named field of the row being added or edited; 1. A name that the
// recordset lacks raises CDbError: a value that finds no column is never
// dropped unsaid.
int SetNamedField(CDaoRecordset& recordset, const std::string& name, const CDbValue& value);
int SetFieldString(CDaoRecordset& recordset, const std::string& name, const std::string& value);
int SetFieldLong(CDaoRecordset& recordset, const std::string& name, int32_t value);
int SetFieldDouble(CDaoRecordset& recordset, const std::string& name, double value);
int SetFieldBool(CDaoRecordset& recordset, const std::string& name, unsigned char value);

// Writes each header field and the body of the packet into the column of the
// same name of the row being added or edited (numbers as whole numbers);
// returns 1.
int PutPacketFields(const CMsgPacket& packet, CDaoRecordset& recordset);

// "," then, per column, its upper-case name, "-", its position as "%03d", ",".
std::string BuildColumnMap(const std::vector<std::string>& names);
std::string BuildDaoColumnMap(CDaoRecordset& recordset);
std::string BuildOdbcColumnMap(CRecordset& recordset);

// Reads the current ODBC row into rowTexts (kOdbcRowTexts entries) as texts,
// NULL as ""; returns the number of result columns.
int ReadOdbcRowStrings(CRecordset& recordset, std::string* rowTexts);
