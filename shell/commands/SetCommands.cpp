#include "shell/commands/CommandHandlers.h"

#include <optional>
#include <string>
#include <vector>

#include "db/AccountSetCopy.h"
#include "db/AccountSetDb.h"
#include "msg/TextHelpers.h"
#include "shell/Backup.h"
#include "shell/Console.h"
#include "shell/ServerApp.h"
#include "shell/commands/DialogSupport.h"

namespace {

const char kDataLossWarning[] = "警告：  目标套账数据将丢失， 建议您先备份目标套账\n";
const char kTargetRefusal[] = "请选择正确的目标备份文件";
const char kSourceRefusal[] = "请选择正确的导入数据源文件";

}  // namespace

const std::vector<std::string>& SetChoices() {
  static const std::vector<std::string> choices = {"套账1", "套账2", "套账3", "套账4", "套账5",
                                                   "套账6", "套账7", "套账8", "套账9", "套账10"};
  return choices;
}

int32_t ReadSetChoice(std::string_view text, int32_t highest) {
  if (text.substr(0, 4) != "套账") return 0;
  int32_t set = ParseLeadingInt(text.substr(4));
  return (set >= 1 && set <= highest) ? set : 0;
}

namespace commands {

// Manual backup. An open file set is copied from the database it was opened
// from, an ODBC set table by table into a fresh copy of the template; a set
// that the configuration does not name is copied from its file in the "Data"
// folder, and a set that is neither open nor such a file is refused, a
// named one with why. A set that stops being open after the question (it
// connects anew) fails the backup with why, its target as it stood. A target that the server has open
// is refused as an empty one is.
void OnBackup(CServerApp& app, CConsole& console) {
  std::string setText, target;
  int32_t set = 0;
  const std::vector<DialogField> fields = {{"备份套账：", &setText, SetChoices()},
                                           PathField("目标文件：", &target, kTargetRefusal)};
  bool ok = RunDialog(console, "数据备份", fields, [&] {
    if (target.empty() || IsOpenDatabaseFile(app.BackupHost(), ChosenPath(app, target), SpareFile::kIncluded)) {
      console.MessageBox(kTargetRefusal, BoxButtons::kOk);
      return false;
    }
    set = ReadSetChoice(setText);
    const std::string refusal = set ? BackupRefusal(app.BackupHost(), set) : "请选择正确的数据源";
    if (!refusal.empty()) {
      console.MessageBox(refusal, BoxButtons::kOk);
      return false;
    }
    return Confirmed(console, "您确定要将“" + setText + "” 中的数据备份到您指定目标文件吗？");
  });
  if (!ok) return;
  RunUnderWaitingTitle(app, console, "正在备份套账，这可能需要几分钟，请稍侯 ... ", "套账备份成功", [&] {
    return BackupAccountSet(app.BackupHost(), set, ChosenPath(app, target), PrintRefusedRows(console));
  });
}

// Whole import: a file set takes the backup file's content in one step; an
// ODBC set is emptied and filled from it in one transaction, after the file
// has been opened. A file that the server has open is refused as a missing
// one is; the spare connection's file is not, since the import opens the
// spare connection on its file anew. From its question to its end the file
// is kept from the automatic backup, whose next ring file it may be: the
// import restores the books that the file held when it was named.
void OnImport(CServerApp& app, CConsole& console) {
  std::string setText, source;
  CAccountSetDb* set = nullptr;
  std::optional<CAutoBackup::CReadGuard> keptFromTheBackup;
  console.Print(kDataLossWarning);
  bool ok = RunDialog(
      console, "数据整体导入",
      {PathField("备份文件：", &source, kSourceRefusal), {"目标套账：", &setText, SetChoices()}}, [&] {
        keptFromTheBackup.reset();  // a file declined or refused is not kept
        set = ChooseOpenSet(app, console, setText, "请选择正确的导入目标套账", kMaxAccountSets);
        if (!set) return false;
        if (source.empty() || IsOpenDatabaseFile(app.BackupHost(), ChosenPath(app, source), SpareFile::kExcluded)) {
          console.MessageBox(kSourceRefusal, BoxButtons::kOk);
          return false;
        }
        keptFromTheBackup.emplace(app.MainFrame().AutoBackup(), ChosenPath(app, source));
        if (Confirmed(console, "您确定要将数据源导入到 “" + setText + "” 吗？（建议您先备份 “" + setText + "” ）")) {
          return true;
        }
        keptFromTheBackup.reset();
        return false;
      });
  if (!ok) return;
  RunUnderWaitingTitle(app, console, "正在导入套账，这可能需要几分钟，请稍侯 ... ", "套账导入成功", [&] {
    return app.MainFrame().ReplaceAccountSetRows(set->m_nSetNumber, [&] {
      return ImportFromFile(NeedChosenSet(app, *set), ChosenPath(app, source), app.WorkSet(),
                            PrintRefusedRows(console));
    });
  });
}

void OnClearData(CServerApp& app, CConsole& console) {
  std::string setText;
  CAccountSetDb* set = nullptr;
  console.Print(kDataLossWarning);
  bool ok = RunDialog(console, "数据清除", {{"目标套账：", &setText, SetChoices()}}, [&] {
    set = ChooseOpenSet(app, console, setText, "请选择正确的目标套账", kMaxAccountSets);
    return set && Confirmed(console, "您确定要清除“" + setText + "” 中的数据吗？（建议您先备份 “" + setText + "” ）");
  });
  if (!ok) return;
  RunUnderWaitingTitle(app, console, "正在清除数据，这可能需要几分钟，请稍侯 ... ", "数据清除成功", [&] {
    return app.MainFrame().ReplaceAccountSetRows(set->m_nSetNumber, [&] {
      ClearAllTables(NeedChosenSet(app, *set));
      return 0;
    });
  });
}

}  // namespace commands
