#pragma once
// Text between GBK, the program's own character set, and the character set
// of the system's locale, in which the administrator's shell names files and
// the terminal shows text.
#include <string>
#include <string_view>

// Text converted between two character sets (iconv names); each character
// that the target lacks, and each byte that is no character of the source,
// becomes "?".
std::string ConvertCharset(std::string_view text, const std::string& from, const std::string& to);
// The character set of the locale's LC_CTYPE, UTF-8 where it names plain
// ASCII: the terminal's, and the one that its shell names files in.
std::string TerminalCharset();

// Text of the locale's character set as GBK, with a "?" for each byte of a
// character that GBK lacks; unheld, where given, gets those bytes in their
// order, escaped as FileNameToGbk escapes them ("" when GBK holds all).
std::string TerminalToGbk(std::string_view text, std::string* unheld = nullptr);

// A path as the file system names it, from its GBK text (a path typed at
// the console, or kept in a row).
std::string GbkToFileName(std::string_view gbkPath);
// A path of the file system as GBK text, for a row or a line: each byte of
// a character that GBK lacks (or of no character) is written "\xHH", so that
// such a name is shown readably and never as the name of another file.
std::string FileNameToGbk(std::string_view path);
