#pragma once
// The administrator's commands as one table: each entry gives a command's
// id, its place and caption in the menu, its handler and the line that
// reports its failure. The menu is shown in the table's order; a new command
// is a new entry. Every handler runs on the main thread with the application
// and the console, which asks its dialogs and shows its message boxes.
#include <span>
#include <string>

class CConsole;
class CServerApp;

using CommandHandler = void (*)(CServerApp& app, CConsole& console);

struct ConsoleCommand {
  const char* menu;     // the menu that shows it; nullptr: no menu item sends it
  const char* caption;  // nullptr: a separator line of its menu
  int commandId;
  CommandHandler handler;         // nullptr: not provided by this version yet
  const char* failure = nullptr;  // the start of its failure message; nullptr: the caption + "失败："
};

// Every command, menu items first in menu order.
std::span<const ConsoleCommand> ConsoleCommands();
// The command with that id, or nullptr.
const ConsoleCommand* FindConsoleCommand(int commandId);

// Runs a command, or says that this version does not provide it. Whatever
// the handler throws ends the command, not the server: it is reported with
// the command's failure message and written to stderr.
void RunConsoleCommand(const ConsoleCommand& command, CServerApp& app, CConsole& console);

// The message that reports the command's failure with that reason.
std::string FailureMessage(const ConsoleCommand& command, const std::string& reason);
