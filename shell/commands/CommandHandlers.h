#pragma once
// The handlers of the command table, one source file per group. Each runs
// on the main thread with the application and the console that asks its
// dialogs; what it throws is reported by the table's runner.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CConsole;
class CServerApp;

namespace commands {

// WindowCommands.cpp: shut-down asks first and only Yes ends the main loop;
// help names the help file when the program directory holds one; the last
// is an enabled command that changes nothing.
void OnAppExit(CServerApp& app, CConsole& console);
void OnAppAbout(CServerApp& app, CConsole& console);
void OnHelp(CServerApp& app, CConsole& console);
void DoNothing(CServerApp& app, CConsole& console);

// SetCommands.cpp: the manual backup of a set into a named file, the whole
// import of such a file into a set, and the clearing of every table of a set.
void OnBackup(CServerApp& app, CConsole& console);
void OnImport(CServerApp& app, CConsole& console);
void OnClearData(CServerApp& app, CConsole& console);

// AutoBackupSettings.cpp: the backup hour, and per set 1 to 10 the target
// path prefix and whether its automatic backup is on.
void OnAutoBackupSettings(CServerApp& app, CConsole& console);

// InitWizard.cpp: the three steps of an account set's initialisation.
void OnInitAccountSet(CServerApp& app, CConsole& console);

// AdminCommands.cpp: the recomputation of pending order quantities, the
// voucher-number reset, the company name and the accounting restart of a set.
void OnRecalcPendingIn(CServerApp& app, CConsole& console);
void OnRecalcPendingOut(CServerApp& app, CConsole& console);
void OnResetVoucherNumbers(CServerApp& app, CConsole& console);
void OnSetCompanyName(CServerApp& app, CConsole& console);
void OnRestartAccounting(CServerApp& app, CConsole& console);

// BaseDataCommands.cpp: the base-data copy from another set, and the import
// of items, item properties, customers and vendors from text files.
void OnCopyBaseData(CServerApp& app, CConsole& console);
void OnImportInventory(CServerApp& app, CConsole& console);
void OnImportInventoryProp(CServerApp& app, CConsole& console);
void OnImportCustomer(CServerApp& app, CConsole& console);
void OnImportVendor(CServerApp& app, CConsole& console);

}  // namespace commands

// The set number chosen in a dialog's combo box ("套账" and a number 1 to
// highest), or 0 when the text is not accepted.
int32_t ReadSetChoice(std::string_view text, int32_t highest = 19);
// The list of that combo box: "套账1" to "套账10".
const std::vector<std::string>& SetChoices();
