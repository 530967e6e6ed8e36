#include "shell/commands/CommandHandlers.h"

#include <string>
#include <utility>
#include <vector>

#include "db/AccountSetDb.h"
#include "msg/TextHelpers.h"
#include "shell/AccountSetInit.h"
#include "shell/Console.h"
#include "shell/ServerApp.h"
#include "shell/commands/DialogSupport.h"

namespace {

constexpr char kNext[] = "下一步";

DialogField Password(std::string label, std::string* value) {
  DialogField field{std::move(label), value, {}};
  field.isPassword = true;
  return field;
}

DialogField CheckBox(std::string label, std::string* value) { return {std::move(label), value, {}, true}; }

// What the wizard carries from step to step: the set being initialised, its
// company's name and the length of its second-level account codes.
struct InitWizardState {
  int32_t set = 0;
  std::string companyName;
  int32_t accountLength2 = 0;
};

// The connection of the set that step 1 chose, asked for at each step's
// work: a set that stopped being open fails the wizard with why.
CAccountSetDb& InitSet(CServerApp& app, const InitWizardState& wizard) { return app.AccountSets().Need(wizard.set); }

// Step 1: the set, the company and the administrator; after the
// administrator's Yes the set is emptied and gets its first three rows (set
// 1 keeps the automatic backup's settings).
// False when the dialog is cancelled or the question answered No.
bool InitStep1(CServerApp& app, CConsole& console, InitWizardState& wizard) {
  std::string setText;
  InitStep1Entries entries;
  CAccountSetDb* set = nullptr;
  const std::vector<DialogField> fields = {
      {"目标套账：", &setText, SetChoices()},      {"公司名称：", &entries.companyName, {}},
      {"管理员用户名：", &entries.adminId, {}},    {"管理员姓名：", &entries.adminName, {}},
      Password("管理员密码：", &entries.password), Password("密码确认：", &entries.confirmation),
  };
  auto onOk = [&] {
    // Only an open set can be initialised: a set that is not open has no
    // connection to write through.
    set = ChooseOpenSet(app, console, setText, "请选择正确的目标套账", kMaxAccountSets);
    return set && !Refused(console, CheckStep1(entries));
  };
  if (!RunDialog(console, "套账初始化第一步", fields, onOk, kNext)) return false;
  wizard.companyName = entries.companyName;
  wizard.set = set->m_nSetNumber;
  const std::string question = "警告： 套账" + FormatInt(wizard.set) + " 的数据将全部丢失！ 你确定要做套帐初始化？";
  if (console.MessageBox(question, BoxButtons::kYesNo) != kIdYes) return false;
  app.MainFrame().ReplaceAccountSetRows(wizard.set, [&] {
    WriteStep1(NeedChosenSet(app, *set), entries);
    return 0;
  });
  return true;
}

// Step 2: the accounting year and start period, the code structure and the
// voucher-number rule. False when the dialog is cancelled.
bool InitStep2(CServerApp& app, CConsole& console, InitWizardState& wizard) {
  std::string target = "套账" + FormatInt(wizard.set);
  std::string levelTitle, ruleTitle;
  std::string example = "例如：有编号 \"SXDD\" + \"05\" + \"12\" + \"31\" + \"000001\"  ";
  std::string fullExample = "完整表示为  \"XSDD051231000001\"";
  InitStep2Entries entries = Step2Defaults();
  std::vector<DialogField> fields = {
      Shown("目标套账：", &target),
      Shown("公司名称：", &wizard.companyName),
      {"会计年份：", &entries.year, {}},
      {"会计期间：", &entries.period, {}},
      Shown("会计科目结构", &levelTitle),
      Shown("科目级数：", &entries.levels),
      Shown("一级科目长度：", &entries.lengths[0]),
  };
  const char* const kLengthLabels[] = {"二级科目长度：", "三级科目长度：", "四级科目长度：", "五级科目长度：",
                                       "六级科目长度："};
  for (std::size_t level = 1; level < entries.lengths.size(); ++level) {
    fields.push_back({kLengthLabels[level - 1], &entries.lengths[level], {}});
  }
  fields.push_back(Shown("单据编号规则", &ruleTitle));
  // A box answered with a new value is a click: the examples are redrawn and shown at once.
  std::string clickedBoxes = entries.yearInNumber + entries.monthInNumber + entries.dayInNumber;
  auto redrawExamples = [&] {
    const std::string answered = entries.yearInNumber + entries.monthInNumber + entries.dayInNumber;
    if (answered == clickedBoxes) return;
    clickedBoxes = answered;
    const auto [shortExample, longExample] = NumberRuleExamples(entries);
    example = shortExample;
    fullExample = longExample;
    console.Print(example + "\n" + fullExample + "\n");
  };
  const std::pair<const char*, std::string*> boxes[] = {
      {"年份", &entries.yearInNumber}, {"月份", &entries.monthInNumber}, {"日份", &entries.dayInNumber}};
  for (const auto& [label, box] : boxes) {
    DialogField field = CheckBox(label, box);
    field.afterAnswer = redrawExamples;
    fields.push_back(std::move(field));
  }
  fields.push_back({"附加码", &entries.extraCode, {}});
  fields.push_back(Shown("", &example));
  fields.push_back(Shown("", &fullExample));
  if (!RunDialog(
          console, "套账初始化第二步", fields, [&] { return !Refused(console, CheckStep2(entries)); }, kNext)) {
    return false;
  }
  WriteStep2(InitSet(app, wizard), entries);
  wizard.accountLength2 = SecondLevelLength(entries);
  return true;
}

// Step 3 asks nothing: the chart of accounts, the voucher types and the
// check items from the template, then the closing message.
void InitStep3(CServerApp& app, CConsole& console, const InitWizardState& wizard) {
  WriteStep3(InitSet(app, wizard), app.TemplateDb(), wizard.accountLength2);
  console.MessageBox("套账初始化完成", BoxButtons::kOk);
}

}  // namespace

namespace commands {

void OnInitAccountSet(CServerApp& app, CConsole& console) {
  InitWizardState wizard;
  if (!InitStep1(app, console, wizard)) return;
  if (!InitStep2(app, console, wizard)) return;
  InitStep3(app, console, wizard);
}

}  // namespace commands
