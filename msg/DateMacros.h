#pragma once
// Date macros in client SQL: inside a double-quoted literal, "QX推前" or
// "QX推后", a number of days N and "天" stand for the date N days before or
// after today, written "%d-%02d-%02d" on the calendar of 30-day months.
#include <string>
#include <string_view>

// Replaces the first macro of each keyword; never fails.
std::string ExpandDateMacros(std::string_view sql);

// The same with a given today ("%Y-%m-%d"), for callers that fix the day.
std::string ExpandDateMacros(std::string_view sql, std::string_view today);
