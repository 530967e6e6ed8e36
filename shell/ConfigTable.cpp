#include "shell/ConfigTable.h"

#include <fstream>

#include "msg/TextHelpers.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

int CConfigTable::Load(const std::string& fileName) {
  m_keys.clear();
  m_values.clear();
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return 0;
  std::string text(kConfigMaxFileBytes, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  LoadText(text);
  return 1;
}

void CConfigTable::LoadText(std::string_view text) {
  text = text.substr(0, std::min(text.size(), kConfigMaxFileBytes));
  text = text.substr(0, text.find('\0'));  // a zero byte ends the text
  // Editors that save UTF-8 may start the file with a byte-order mark; it
  // would otherwise become part of the first key.
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  while (!text.empty()) {
    std::size_t end = text.find_first_of("\r\n");
    AddLine(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
}

void CConfigTable::AddLine(std::string_view line) {
  if (line.empty() || line.front() == '#' || Count() >= kConfigMaxPairs) return;
  std::size_t gap = line.find_first_of(" \t");
  if (gap == 0 || gap == std::string_view::npos) return;  // no key, or no value
  std::string_view key = TrimWhiteSpace(line.substr(0, gap));
  std::string_view value = TrimWhiteSpace(line.substr(gap + 1));
  if (key.empty() || value.empty()) return;
  m_keys.emplace_back(key);
  m_values.emplace_back(value);
}

std::string CConfigTable::Get(std::string_view key) const {
  for (std::size_t i = 0; i < m_keys.size(); ++i) {
    if (m_keys[i] == key) return m_values[i];
  }
  return std::string();
}
