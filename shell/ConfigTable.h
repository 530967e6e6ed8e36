#pragma once
// The start-up settings read from "Tallyhost.cfg": key and value pairs in
// file order, at most 500. The file is read once and never written.
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kConfigMaxPairs = 500;
inline constexpr std::size_t kConfigMaxFileBytes = 9999;

class CConfigTable {
 public:
  // Empties the table, then reads the file; 1 when it could be opened, 0
  // when not (the table stays empty). Pairs past the 500th are ignored.
  int Load(const std::string& fileName);
  // Reads the pairs from a text as the file would hold it; a UTF-8
  // byte-order mark at its start is skipped.
  void LoadText(std::string_view text);

  // The value of the first pair whose key equals key byte for byte; "" when none.
  std::string Get(std::string_view key) const;
  int Count() const { return static_cast<int>(m_keys.size()); }

 private:
  void AddLine(std::string_view line);

  std::vector<std::string> m_keys;
  std::vector<std::string> m_values;
};
