/*
 * Gives the command handlers their common steps around a dialog: building fields, checking the
 * entries, resolving the chosen set and path, and framing long work with a title and a closing
 * message. Sets are resolved twice, by ChooseOpenSet while the dialog is open and by NeedChosenSet
 * when the work starts.
 */
#include "shell/commands/DialogSupport.h"

#include <filesystem>

#include "msg/TextHelpers.h"
#include "shell/Backup.h"
#include "shell/ServerApp.h"
#include "shell/commands/CommandHandlers.h"

// The old title is saved in the initializer list, before the body replaces it.
CWaitingTitle::CWaitingTitle(CServerApp& app, std::string_view waiting) : m_app(app), m_strSaved(app.Title()) {
  app.SetTitle(waiting);
}

CWaitingTitle::~CWaitingTitle() { m_app.SetTitle(m_strSaved); }

void RunUnderWaitingTitle(CServerApp& app, CConsole& console, std::string_view waitingTitle, std::string_view success,
                          const std::function<int()>& work) {
  int refused = 0;
  {
    CWaitingTitle title(app, waitingTitle);
    refused = work();
  }
  // Reached only when the work did not throw, and after the title has been restored.
  if (refused == 0) {
    console.MessageBox(success, BoxButtons::kOk);
    return;
  }
  console.MessageBox("警告：有 " + FormatInt(refused) + " 行数据超出目标的字段宽度，未能复制（见上），其余数据已复制",
                     BoxButtons::kOk);
}

RefusedRowNotice PrintRefusedRows(CConsole& console) {
  // The notice refers to the console, so it must not be called after the console is gone.
  return [&console](std::string_view table, std::string_view key) { console.Print(RefusedRowLine(table, key)); };
}

std::string ChosenPath(const CServerApp& app, const std::string& typed) {
  const std::string name = GbkToFileName(typed);
  // An empty name is returned as it is; joined to the program directory it would no longer be
  // empty.
  if (name.empty() || std::filesystem::path(name).is_absolute()) return name;
  return app.ProgramPath(name);
}

CAccountSetDb* ChooseOpenSet(CServerApp& app, CConsole& console, const std::string& setText, std::string_view refusal,
                             int32_t highest) {
  // With highest 10, "套账12" is read as 0, and the user sees the same refusal as for a set that is
  // not open.
  CAccountSetDb* set = app.AccountSets().Open(ReadSetChoice(setText, highest));
  if (!set) console.MessageBox(refusal, BoxButtons::kOk);
  return set;
}

bool Refused(CConsole& console, const std::string& refusal) {
  if (refusal.empty()) return false;
  console.MessageBox(refusal, BoxButtons::kOk);
  return true;
}

bool Confirmed(CConsole& console, const std::string& question) {
  return console.MessageBox(question, BoxButtons::kYesNo) == kIdYes;
}

DialogField Shown(std::string label, std::string* value) {
  DialogField field{std::move(label), value, {}};
  field.isReadOnly = true;
  return field;
}

DialogField PathField(std::string label, std::string* value, std::string refusal) {
  DialogField field{std::move(label), value, {}};
  field.pathRefusal = std::move(refusal);
  return field;
}

CAccountSetDb& NeedChosenSet(CServerApp& app, const CAccountSetDb& chosen) {
  return app.AccountSets().Need(chosen.m_nSetNumber);
}
