#include "shell/MainFrame.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "db/AccountSetCopy.h"
#include "db/AccountSetDb.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "platform/DaoFileCopy.h"
#include "records/system/CUserInfoRec.h"
#include "shell/ServerApp.h"

namespace {

constexpr int kIdAppExit = 57665;
constexpr int kIdAppAbout = 57664;
constexpr int kIdHelp = 57670;
constexpr int kIdBackup = 32793;
constexpr int kIdImport = 32794;
constexpr int kIdAutoBackupSettings = 32811;
constexpr int kIdClearData = 32802;
constexpr int kIdNothing = 32799;
constexpr unsigned kBackupTimer = 6;

struct MenuItem {
  const char* menu;
  const char* caption;  // nullptr: a separator
  int commandId;
};

const MenuItem kMenu[] = {
    {"操作", "关闭服务器", kIdAppExit},
    {"工具", "套账备份", kIdBackup},
    {"工具", "套账导入", kIdImport},
    {"工具", "自动备份设置", kIdAutoBackupSettings},
    {"工具", nullptr, 0},
    {"工具 > 基础数据导入", "存货档案", 32806},
    {"工具 > 基础数据导入", "存货档案参数", 32814},
    {"工具 > 基础数据导入", "客户档案", 32808},
    {"工具 > 基础数据导入", "供应商档案", 32809},
    {"工具", "基础数据复制", 32804},
    {"工具", nullptr, 0},
    {"工具", "计算待入库存量", 32815},
    {"工具", "计算待出库存量", 32816},
    {"工具", nullptr, 0},
    {"工具", "重新设置公司名称", 32813},
    {"工具", "重新设置单据号", 32800},
    {"工具", "重新开始财务系统", 32812},
    {"工具", nullptr, 0},
    {"工具", "套账初始化", 32801},
    {"帮助", "关于我们 ...", kIdAppAbout},
};

const std::vector<std::string> kSetChoices = {"套账1", "套账2", "套账3", "套账4", "套账5",
                                              "套账6", "套账7", "套账8", "套账9", "套账10"};

// Shows a waiting title while a long command runs and restores the title after.
class CWaitingTitle {
 public:
  CWaitingTitle(CServerApp& app, std::string_view waiting) : m_app(app), m_strSaved(app.Title()) {
    app.SetTitle(waiting);
  }
  ~CWaitingTitle() { m_app.SetTitle(m_strSaved); }

 private:
  CServerApp& m_app;
  std::string m_strSaved;
};

// A path as the file dialog gives it: relative paths start in the program directory.
std::string ChosenPath(const CServerApp& app, const std::string& typed) {
  if (typed.empty() || std::filesystem::path(typed).is_absolute()) return typed;
  return app.ProgramPath(typed);
}

// Runs a command's work; a failure is reported instead of its success message.
void RunReported(CServerApp& app, std::string_view waitingTitle, std::string_view success,
                 std::string_view failure, const std::function<void()>& work) {
  try {
    CWaitingTitle title(app, waitingTitle);
    work();
  } catch (const std::exception& error) {
    app.MessageBox(std::string(failure) + error.what(), BoxButtons::kOk);
    return;
  }
  app.MessageBox(success, BoxButtons::kOk);
}

}  // namespace

int32_t ReadSetChoice(std::string_view text) {
  if (text.substr(0, 4) != "套账") return 0;
  int32_t set = ParseLeadingInt(text.substr(4));
  return (set >= 1 && set <= kMaxAccountSets) ? set : 0;
}

int32_t NextBackupNumber(int32_t stored) { return (stored >= 1 && stored <= 10) ? stored + 1 : 1; }

CAccountSetDb* CMainFrame::OpenAccountSet(int32_t set) { return m_app.AccountSets().Open(set); }

void CMainFrame::ShowMenu() {
  std::string text;
  for (const MenuItem& item : kMenu) {
    if (!item.caption) {
      text += "  " + std::string(item.menu) + "  ----\n";
      continue;
    }
    text += "  " + std::string(item.menu) + "  " + item.caption + "  (" + FormatInt(item.commandId) + ")\n";
  }
  m_app.Print(text + "输入命令号或名称; ? 显示菜单, log 显示日志\n");
}

void CMainFrame::OnConsoleLine(const std::string& line) {
  if (line.empty()) return;
  if (line == "?") return ShowMenu();
  if (line == "log") return m_app.Print(m_app.MainLoop().LogView().Text() + "\n");
  for (const MenuItem& item : kMenu) {
    if (item.caption && (line == item.caption || line == FormatInt(item.commandId))) {
      OnCommand(item.commandId);
      return;
    }
  }
  if (ParseInt(line) > 0 && OnCommand(ParseInt(line))) return;
  m_app.Print("? " + line + "\n");
}

bool CMainFrame::OnCommand(int commandId) {
  switch (commandId) {
    case kIdAppExit: OnAppExit(); return true;
    case kIdAppAbout: OnAppAbout(); return true;
    case kIdHelp: OnHelp(); return true;
    case kIdBackup: OnBackup(); return true;
    case kIdImport: OnImport(); return true;
    case kIdAutoBackupSettings: OnAutoBackupSettings(); return true;
    case kIdClearData: OnClearData(); return true;
    case kIdNothing: return true;
  }
  for (const MenuItem& item : kMenu) {
    if (item.caption && item.commandId == commandId) {
      m_app.Print(std::string(item.caption) + ": 此版本尚未提供\n");
      return true;
    }
  }
  return false;
}

void CMainFrame::OnClose() { OnAppExit(); }

void CMainFrame::OnAppExit() {
  if (m_app.MessageBox("您确定要关闭服务器吗？", BoxButtons::kYesNo) == kIdYes) m_app.MainLoop().Quit();
}

void CMainFrame::OnHelp() {
  std::string help = m_app.ProgramPath("服务器帮助.CHM");
  if (std::filesystem::exists(help)) m_app.Print(help + "\n");
}

void CMainFrame::OnAppAbout() {
  m_app.MessageBox("About Server\nTallyhost 服务器 1.0\n", BoxButtons::kOk);
}

void CMainFrame::RecordUserOffline(CAccountSetDb& accountSet, const std::string& userId) {
  CUserInfoRec user;
  user.userid = userId;
  user.CompCode = "001";
  if (!accountSet.FindUserInfoByKey(user)) return;
  user.active = "N";
  user.exittime = NowStamp();
  accountSet.SaveUserInfo(user);
}

void CMainFrame::OnTimer(unsigned timerId) {
  if (timerId == kBackupTimer) CheckAutoBackup(NowStamp());
}

// Manual backup. A file set is copied from the database it was opened from;
// an ODBC set is copied table by table into a fresh copy of the template.
void CMainFrame::OnBackup() {
  std::string setText, target;
  int32_t set = 0;
  bool ok = RunDialog(*m_app.Console(), "数据备份",
                      {{"备份套账：", &setText, kSetChoices}, {"目标文件：", &target, {}}}, [&] {
                        if (target.empty()) {
                          m_app.MessageBox("请选择正确的目标备份文件", BoxButtons::kOk);
                          return false;
                        }
                        set = ReadSetChoice(setText);
                        if (!set || !OpenAccountSet(set)) {
                          m_app.MessageBox("请选择正确的数据源", BoxButtons::kOk);
                          return false;
                        }
                        return m_app.MessageBox("您确定要将“" + setText + "” 中的数据备份到您指定目标文件吗？",
                                                 BoxButtons::kYesNo) == kIdYes;
                      });
  if (!ok) return;
  RunReported(m_app, "正在备份套账，这可能需要几分钟，请稍侯 ... ", "套账备份成功", "套账备份失败：",
              [&] { BackupAccountSet(set, ChosenPath(m_app, target)); });
}

void CMainFrame::BackupAccountSet(int32_t set, const std::string& target) {
  if (!OpenAccountSet(set)) {
    if (!std::filesystem::exists(m_app.AccountSetFilePath(set))) return;
    CDaoDatabase file;
    file.Open(m_app.AccountSetFilePath(set));
    CopyDatabaseToFile(file, target);
    return;
  }
  BackupToFile(*OpenAccountSet(set), target, m_app.TemplateDb(), m_app.WorkSet());
}

// Whole import: a file set takes the backup file's content in one step; an
// ODBC set is emptied and filled from it in one transaction, after the file
// has been opened.
void CMainFrame::OnImport() {
  std::string setText, source;
  int32_t set = 0;
  m_app.Print("警告：  目标套账数据将丢失， 建议您先备份目标套账\n");
  bool ok = RunDialog(*m_app.Console(), "数据整体导入",
                      {{"备份文件：", &source, {}}, {"目标套账：", &setText, kSetChoices}}, [&] {
                        set = ReadSetChoice(setText);
                        if (!set || !OpenAccountSet(set)) {
                          m_app.MessageBox("请选择正确的导入目标套账", BoxButtons::kOk);
                          return false;
                        }
                        if (source.empty()) {
                          m_app.MessageBox("请选择正确的导入数据源文件", BoxButtons::kOk);
                          return false;
                        }
                        return m_app.MessageBox("您确定要将数据源导入到 “" + setText + "” 吗？（建议您先备份 “" +
                                                     setText + "” ）",
                                                 BoxButtons::kYesNo) == kIdYes;
                      });
  if (!ok) return;
  RunReported(m_app, "正在导入套账，这可能需要几分钟，请稍侯 ... ", "套账导入成功", "套账导入失败：", [&] {
    ImportFromFile(*OpenAccountSet(set), ChosenPath(m_app, source), m_app.WorkSet());
  });
}

void CMainFrame::OnClearData() {
  std::string setText;
  int32_t set = 0;
  m_app.Print("警告：  目标套账数据将丢失， 建议您先备份目标套账\n");
  bool ok = RunDialog(*m_app.Console(), "数据清除", {{"目标套账：", &setText, kSetChoices}}, [&] {
    set = ReadSetChoice(setText);
    if (!set || !OpenAccountSet(set)) {
      m_app.MessageBox("请选择正确的目标套账", BoxButtons::kOk);
      return false;
    }
    return m_app.MessageBox("您确定要清除“" + setText + "” 中的数据吗？（建议您先备份 “" + setText + "” ）",
                             BoxButtons::kYesNo) == kIdYes;
  });
  if (!ok) return;
  RunReported(m_app, "正在清除数据，这可能需要几分钟，请稍侯 ... ", "数据清除成功", "数据清除失败：", [&] {
    ClearAllTables(*OpenAccountSet(set));
  });
}
