#include "shell/commands/CommandHandlers.h"

#include <filesystem>

#include "platform/Charsets.h"
#include "shell/Console.h"
#include "shell/ServerApp.h"

namespace commands {

void OnAppExit(CServerApp& app, CConsole& console) {
  if (console.MessageBox("您确定要关闭服务器吗？", BoxButtons::kYesNo) == kIdYes) app.MainLoop().Quit();
}

void OnAppAbout(CServerApp&, CConsole& console) {
  console.MessageBox("About Server\nTallyhost 服务器 1.0\n", BoxButtons::kOk);
}

// The help file is looked for by the name that the program directory's
// shell gives it (its GBK name converted), then by its GBK bytes as they
// stand, as a copy from a GBK system names it. Either is printed by its
// GBK name.
void OnHelp(CServerApp& app, CConsole& console) {
  const std::string name = "服务器帮助.CHM";
  for (const std::string& help : {app.ProgramPath(GbkToFileName(name)), app.ProgramPath(name)}) {
    std::error_code error;
    if (!std::filesystem::exists(help, error)) continue;
    console.Print(FileNameToGbk(app.ProgramPath("")) + name + "\n");
    return;
  }
}

void DoNothing(CServerApp&, CConsole&) {}

}  // namespace commands
