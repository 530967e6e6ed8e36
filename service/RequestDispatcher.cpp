#include "service/RequestDispatcher.h"

#include <algorithm>
#include <cstdio>

std::string CounterText(int64_t value, bool nineDigits) {
  char text[24];
  if (nineDigits) std::snprintf(text, sizeof text, "%09lld", static_cast<long long>(value % 1000000000));
  else std::snprintf(text, sizeof text, "%06lld", static_cast<long long>(value % 1000000));
  return text;
}

bool CRequestCommand::Matches(const CMsgPacket& request) const {
  switch (match) {
    case CommandMatch::kCode: return request.msgcode == msgcode;
    case CommandMatch::kCodeAndType: return request.msgcode == msgcode && request.msgtype == word;
    case CommandMatch::kCodeAndSrc: return request.msgcode == msgcode && request.src == word;
    case CommandMatch::kEveryCode: return true;
  }
  return false;
}

void CCommandTable::Add(CRequestCommand command) {
  auto takesAll = [&command](const CRequestCommand& entry) {
    return entry.match == CommandMatch::kEveryCode ||
           (entry.match == CommandMatch::kCode && entry.msgcode == command.msgcode);
  };
  m_commands.insert(std::find_if(m_commands.begin(), m_commands.end(), takesAll), std::move(command));
}

const CRequestCommand* CCommandTable::Find(const CMsgPacket& request) const {
  for (const CRequestCommand& command : m_commands) {
    if (command.Matches(request)) return &command;
  }
  return nullptr;
}
