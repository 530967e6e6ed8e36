#pragma once
// The rows that the template database is given when it lacks them: the
// chart of accounts of company "001" and the check items of company
// "INSIDESP", which the initialisation of an account set copies. The text is
// data/TemplateRows.txt of the sources, compiled in (db/SeedRows.h reads it).
#include <string_view>

std::string_view TemplateRowsText();
