#pragma once
// Short names made of the pinyin initials of Chinese text, by the code ranges
// of the GB2312 first-level characters (data/PinyinInitials.txt, compiled in).
#include <string>
#include <string_view>

// The text of data/PinyinInitials.txt.
std::string_view PinyinInitialsText();

// The initial of the double-byte character that the text starts with, or ""
// when its code lies in no range (second-level characters, signs, any
// other byte pair).
std::string PinyinInitial(std::string_view character);

// The upper-case abbreviation of a text: ASCII letters and digits are kept,
// each double-byte character gives its initial or nothing, a lead byte
// without its trail byte gives nothing, and every other byte (blanks, signs)
// gives nothing and takes the byte after it along, unless that byte begins a
// double-byte character: "螺丝 M8" gives "LS8". The abbreviation is a lookup
// key that the clients compute alike.
std::string PinyinAbbrev(std::string_view text);
