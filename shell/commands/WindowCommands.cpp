#include "shell/commands/CommandHandlers.h"

#include <filesystem>

#include "shell/Console.h"
#include "shell/ServerApp.h"

namespace commands {

void OnAppExit(CServerApp& app, CConsole& console) {
  if (console.MessageBox("您确定要关闭服务器吗？", BoxButtons::kYesNo) == kIdYes) app.MainLoop().Quit();
}

void OnAppAbout(CServerApp&, CConsole& console) {
  console.MessageBox("About Server\nTallyhost 服务器 1.0\n", BoxButtons::kOk);
}

void OnHelp(CServerApp& app, CConsole& console) {
  std::string help = app.ProgramPath("服务器帮助.CHM");
  if (std::filesystem::exists(help)) console.Print(help + "\n");
}

void DoNothing(CServerApp&, CConsole&) {}

}  // namespace commands
