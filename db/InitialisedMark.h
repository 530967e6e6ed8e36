#pragma once
// The row that marks an account set as initialised: GlobalConfig "X"/"Y" of
// company "Z" holding "auto". The first step of the initialisation wizard
// writes it; a login into a set without it is answered "M".
#include "records/system/CGlobalConfigRec.h"

class CAccountSetDb;

// The mark's row: its key and its content, every other column empty.
CGlobalConfigRec InitialisedMark();

// Whether the set holds the mark; a failing database throws CDbError.
bool IsInitialised(CAccountSetDb& accountSet);
