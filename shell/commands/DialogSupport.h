#pragma once
// What the command handlers share around their dialogs: the waiting title
// of long work, the success or warning message after it, the choice of an
// open account set and the Yes/No question.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "db/AccountSetCopy.h"
#include "shell/Console.h"

class CAccountSetDb;
class CServerApp;

// Shows a waiting title while a long command runs and restores the title
// after, also when the work throws.
class CWaitingTitle {
 public:
  CWaitingTitle(CServerApp& app, std::string_view waiting);
  ~CWaitingTitle();
  CWaitingTitle(const CWaitingTitle&) = delete;
  CWaitingTitle& operator=(const CWaitingTitle&) = delete;

 private:
  CServerApp& m_app;
  std::string m_strSaved;
};

// Runs a command's work under its waiting title, then shows its success
// message, or, when the work returns a number of rows that could not be
// copied, a warning with that number instead. A failure propagates to the
// command table, which reports it with the command's failure message.
void RunUnderWaitingTitle(CServerApp& app, CConsole& console, std::string_view waitingTitle, std::string_view success,
                          const std::function<int()>& work);

// Names each row that a copy could not write on the console.
RefusedRowNotice PrintRefusedRows(CConsole& console);

// A path as the file dialog gives it, named as the file system names it
// (GbkToFileName): relative paths start in the program directory.
std::string ChosenPath(const CServerApp& app, const std::string& typed);

// The open account set that a dialog's text names ("套账" and 1 to highest),
// or nullptr (after the refusal in a message box) when it names none.
CAccountSetDb* ChooseOpenSet(CServerApp& app, CConsole& console, const std::string& setText, std::string_view refusal,
                             int32_t highest);
// The connection of a set that the dialog chose, asked for again when its
// work starts: a set that stopped being open since the choice (it connects
// anew after a lost connection) fails the command with why
// (CSetNotOpenError), nothing done.
CAccountSetDb& NeedChosenSet(CServerApp& app, const CAccountSetDb& chosen);

// Shows a check's refusal in a message box; false, showing nothing, when the
// refusal is "" (the entries passed).
bool Refused(CConsole& console, const std::string& refusal);

// Asks the question with Yes and No; true for Yes.
bool Confirmed(CConsole& console, const std::string& question);

// A dialog field that is shown and not asked.
DialogField Shown(std::string label, std::string* value);
// A dialog field that takes a path, refused in the box of refusal where its
// typed text lost a character (DialogField::pathRefusal).
DialogField PathField(std::string label, std::string* value, std::string refusal);
