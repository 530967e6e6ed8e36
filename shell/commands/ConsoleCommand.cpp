/*
 * Holds the administrator's commands in one static table and runs them. A command is looked up by
 * its id and its handler is called inside a try block, so that a thrown error becomes a line on
 * stderr and a message box. Both reports take their wording from the table entry.
 */
#include "shell/commands/ConsoleCommand.h"

#include <exception>
#include <iostream>

#include "msg/TextHelpers.h"
#include "shell/Console.h"
#include "shell/commands/CommandHandlers.h"

namespace {

// The order here is the menu order. Ids of captioned entries must differ, because the lookup
// returns the first match.
const ConsoleCommand kCommands[] = {
    {"操作", "关闭服务器", 57665, commands::OnAppExit},
    {"工具", "套账备份", 32793, commands::OnBackup, "套账备份失败："},
    {"工具", "套账导入", 32794, commands::OnImport, "套账导入失败："},
    {"工具", "自动备份设置", 32811, commands::OnAutoBackupSettings},
    {"工具", nullptr, 0, nullptr},
    {"工具 > 基础数据导入", "存货档案", 32806, commands::OnImportInventory},
    {"工具 > 基础数据导入", "存货档案参数", 32814, commands::OnImportInventoryProp},
    {"工具 > 基础数据导入", "客户档案", 32808, commands::OnImportCustomer},
    {"工具 > 基础数据导入", "供应商档案", 32809, commands::OnImportVendor},
    {"工具", "基础数据复制", 32804, commands::OnCopyBaseData},
    {"工具", nullptr, 0, nullptr},
    {"工具", "计算待入库存量", 32815, commands::OnRecalcPendingIn},
    {"工具", "计算待出库存量", 32816, commands::OnRecalcPendingOut},
    {"工具", nullptr, 0, nullptr},
    {"工具", "重新设置公司名称", 32813, commands::OnSetCompanyName},
    {"工具", "重新设置单据号", 32800, commands::OnResetVoucherNumbers},
    {"工具", "重新开始财务系统", 32812, commands::OnRestartAccounting},
    {"工具", nullptr, 0, nullptr},
    {"工具", "套账初始化", 32801, commands::OnInitAccountSet},
    {"帮助", "关于我们 ...", 57664, commands::OnAppAbout},
    // Commands that no menu item sends.
    {nullptr, "帮助", 57670, commands::OnHelp},
    {nullptr, "数据清除", 32802, commands::OnClearData, "数据清除失败："},
    {nullptr, "", 32799, commands::DoNothing},
};

// Written where the administrator and the operator of a headless run see it.
void LogFailure(const ConsoleCommand& command, const std::string& reason) {
  std::string line = "命令 " + FormatInt(command.commandId) + " " + command.caption + " 失败: " + reason;
  std::cerr << GbkToTerminal(line) << std::endl;
}

// The log line is written first, so the reason is already on stderr while the message box waits
// for its answer.
void ReportFailure(const ConsoleCommand& command, CConsole& console, const std::string& reason) {
  LogFailure(command, reason);
  console.MessageBox(FailureMessage(command, reason), BoxButtons::kOk);
}

}  // namespace

std::span<const ConsoleCommand> ConsoleCommands() { return kCommands; }

const ConsoleCommand* FindConsoleCommand(int commandId) {
  for (const ConsoleCommand& command : kCommands) {
    // Separators carry id 0 and a null caption; the caption test keeps a lookup of 0 from
    // returning one. An empty caption is not null, so 32799 is found.
    if (command.caption && command.commandId == commandId) return &command;
  }
  return nullptr;
}

// Without its own text, command 32804 failing with reason "x" gives "基础数据复制失败：x". The caption must
// not be null in that case.
std::string FailureMessage(const ConsoleCommand& command, const std::string& reason) {
  std::string start = command.failure ? command.failure : std::string(command.caption) + "失败：";
  return start + reason;
}

void RunConsoleCommand(const ConsoleCommand& command, CServerApp& app, CConsole& console) {
  if (!command.handler) {
    console.Print(std::string(command.caption) + ": 此版本尚未提供\n");
    return;
  }
  // The second handler takes what does not derive from std::exception and so has no text to
  // report.
  try {
    command.handler(app, console);
  } catch (const std::exception& error) {
    ReportFailure(command, console, error.what());
  } catch (...) {
    ReportFailure(command, console, "unknown exception");
  }
}
