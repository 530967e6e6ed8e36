#include <string>
#include <vector>

#include "db/AccountSetDb.h"
#include "msg/TextHelpers.h"
#include "shell/AccountSetInit.h"
#include "shell/Console.h"
#include "shell/ServerApp.h"
#include "shell/SetAdministration.h"
#include "shell/commands/CommandHandlers.h"
#include "shell/commands/DialogSupport.h"

namespace {

// The company-name and accounting-restart dialogs list, and accept, the sets 1 to 10.
constexpr int32_t kListedSets = 10;

// The account-set chooser: a set 1 to 19 that is open, or nullptr when the
// dialog is cancelled. caption replaces the chooser's own when it is longer
// than two characters.
CAccountSetDb* ChooseSet(CServerApp& app, CConsole& console, const std::string& caption) {
  std::string setText;
  CAccountSetDb* set = nullptr;
  const std::string title = caption.size() > 4 ? caption : "重新设置单据号";
  bool ok = RunDialog(console, title, {{"目标套账：", &setText, SetChoices()}}, [&] {
    set = ChooseOpenSet(app, console, setText, "请选择正确的目标套账", kMaxAccountSets);
    return set != nullptr;
  });
  return ok ? set : nullptr;
}

// The pending-stock commands: the chooser, the question, the recomputations
// in order, the completion message.
void RecalcPendingCommand(CServerApp& app, CConsole& console, const std::string& caption, const std::string& question,
                          std::initializer_list<PendingOrders> orders) {
  CAccountSetDb* set = ChooseSet(app, console, caption);
  if (!set || !Confirmed(console, question)) return;
  RecalcPending(NeedChosenSet(app, *set), orders);
  console.MessageBox("完成计算", BoxButtons::kOk);
}

}  // namespace

namespace commands {

void OnRecalcPendingIn(CServerApp& app, CConsole& console) {
  RecalcPendingCommand(app, console, "重新计算待入库存量", "您确认要重新计算待入库存量吗？",
                       {PendingOrders::Purchase, PendingOrders::Manufacture});
}

void OnRecalcPendingOut(CServerApp& app, CConsole& console) {
  RecalcPendingCommand(app, console, "重新计算待出库存量", "您确认要重新计算待出库存量吗？", {PendingOrders::Sale});
}

void OnResetVoucherNumbers(CServerApp& app, CConsole& console) {
  CAccountSetDb* set = ChooseSet(app, console, "");
  if (!set || !Confirmed(console, "您确定要重新设置单据号吗？")) return;
  ResetVoucherCounters(NeedChosenSet(app, *set));
  console.MessageBox("设置完成", BoxButtons::kOk);
}

// The name field shows the stored name of the chosen set's company "001"
// once the set is chosen; OK writes the name into that row.
void OnSetCompanyName(CServerApp& app, CConsole& console) {
  std::string setText, name;
  CAccountSetDb* set = nullptr;
  std::string shownSet;  // the set whose name the field shows
  DialogField setField{"目标套账：", &setText, SetChoices()};
  setField.afterAnswer = [&] {
    if (setText == shownSet) return;  // no new choice: the typed name stays
    shownSet = setText;
    if (CAccountSetDb* chosen = app.AccountSets().Open(ReadSetChoice(setText, kListedSets))) {
      FindCompanyName(*chosen, name);
    }
  };
  bool ok = RunDialog(console, "设置公司名称", {setField, {"公司名称：", &name, {}}}, [&] {
    set = ChooseOpenSet(app, console, setText, "请选择正确的目标套账", kListedSets);
    return set && !Refused(console, CompanyNameRefusal(name));
  });
  if (ok) SaveCompanyName(NeedChosenSet(app, *set), name);
}

// The dialog tests nothing; the command refuses a set that is not open and
// a start period outside 1 to 13 before it asks.
void OnRestartAccounting(CServerApp& app, CConsole& console) {
  const std::string today = TodayIso();
  std::string setText, period = SafeMid(today, 5, 2), year = SafeMid(today, 0, 4);
  if (!RunDialog(
          console, "重新开始财务系统",
          {{"目标套账：", &setText, SetChoices()}, {"开始会计期间：", &period, {}}, {"开始会计年份：", &year, {}}},
          [] { return true; })) {
    return;
  }
  CAccountSetDb* set = ChooseOpenSet(app, console, setText, "请选择正确套账", kListedSets);
  if (!set) return;
  const int32_t startPeriod = ParseLeadingInt(period);
  if (startPeriod < kFirstStartPeriod || startPeriod > kLastStartPeriod) {
    console.MessageBox("会计期间不正确", BoxButtons::kOk);
    return;
  }
  if (!Confirmed(console, "警告： " + setText + " 的财务数据将全部丢失！ 你确定要重新开始财务系统？")) return;
  RestartAccounting(NeedChosenSet(app, *set), year, period);
  console.MessageBox("完成", BoxButtons::kOk);
}

}  // namespace commands
