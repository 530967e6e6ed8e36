/*
 * Fills account sets with master data, either from a text file or by copying the base data of
 * another set. Each command shows a dialog whose OK check turns the typed text into an open set,
 * and work starts only after that check has passed. The four import commands differ only in the
 * ImportKind they hand to ImportCommand. The work asks for its sets again by number and runs under
 * a waiting title, and its outcome is shown in a message box.
 */
#include <array>
#include <string>
#include <vector>

#include "db/AccountSetCopy.h"
#include "db/AccountSetDb.h"
#include "msg/TextHelpers.h"
#include "shell/Console.h"
#include "shell/ServerApp.h"
#include "shell/TextImport.h"
#include "shell/commands/CommandHandlers.h"
#include "shell/commands/DialogSupport.h"

namespace {

const char kCannotOpen[] = "不能打开文件";

// The import dialog lists, and accepts, the sets 1 to 10.
constexpr int32_t kListedSets = 10;

// The number after "套账", whatever the text starts with.
int32_t NumberAfterPrefix(const std::string& setText) { return ParseLeadingInt(SafeMidFrom(setText, 4)); }

// What the import dialog shows for a kind: its title and the captions of the six columns.
struct ImportDialogTexts {
  const char* title;
  std::array<const char*, 6> columns;
};

ImportDialogTexts TextsOf(ImportKind kind) {
  switch (kind) {
    case ImportKind::Inventory:
      return {"存货档案数据导入", {"存货编码", "存货名称", "规格型号", "计量单位", "存货代码", "存货分类"}};
    case ImportKind::InventoryProp:
      // The sixth caption is a blank, as these files have five fields; it must not be null,
      // because ImportCommand assigns every caption to a std::string.
      return {"存货档案参数导入", {"存货编码", "指定成本", "计划售价", "主单位", "提成比例", " "}};
    case ImportKind::Customer:
      return {"客户档案数据导入", {"客户编号", "客户名称", "联系人", "电话", "地址", "客户分类"}};
    case ImportKind::Vendor:
      return {"供应商档案数据导入", {"供应商编号", "供应商名称", "联系人", "电话", "地址", "供应商分类"}};
  }
  return {"", {}};
}

void ImportCommand(CServerApp& app, CConsole& console, ImportKind kind) {
  const ImportDialogTexts texts = TextsOf(kind);
  std::string setText, path, format = "系统只支持以逗号分隔， 或以制表符分隔的文本格式。 格式如下： ";
  std::array<std::string, 6> columns;
  // The fields hold pointers to the locals here, so setText, path, format, columns and the two
  // samples must live until RunDialog returns. The array columns has a fixed size, so its elements
  // stay in place while fields grows.
  std::vector<DialogField> fields = {
      {"导入套账：", &setText, SetChoices()}, PathField("导入文件：", &path, kCannotOpen), Shown("", &format)};
  const char* const kHeadings[] = {"第一列：", "第二列：", "第三列：", "第四列：", "第五列：", "第六列："};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    columns[i] = texts.columns[i];
    fields.push_back(Shown(kHeadings[i], &columns[i]));
  }
  std::string commaSample = "000001，联想电脑，台式机，台,GREAT      （ 逗号分隔的文本格式 ）";
  std::string tabSample = "000001\t联想电脑\t台式机\t台\tGREAT      （ 制表符分隔的文本格式 ）";
  fields.push_back(Shown("", &commaSample));
  fields.push_back(Shown("", &tabSample));
  CAccountSetDb* set = nullptr;
  if (!RunDialog(console, texts.title, fields, [&] {
        set = ChooseOpenSet(app, console, setText, "请选择正确的导入套账", kListedSets);
        return set != nullptr;
      })) {
    return;
  }
  // The inner block ends the waiting title before the result is shown, so the message box appears
  // under the restored title.
  ImportResult result = ImportResult::kImported;
  {
    CWaitingTitle title(app, "正在导入基础数据，这可能需要几分钟，请稍侯 ... ");
    result = ImportTextFile(NeedChosenSet(app, *set), kind, ChosenPath(app, path));
  }
  switch (result) {
    case ImportResult::kCannotOpen: console.MessageBox(kCannotOpen, BoxButtons::kOk); break;
    case ImportResult::kNoSeparator: console.MessageBox("文件格式不对， 没有分隔符", BoxButtons::kOk); break;
    case ImportResult::kImported: console.MessageBox("导入完成", BoxButtons::kOk); break;
  }
}

}  // namespace

namespace commands {

// Both sets must be open, the target is tested first, and the same set may
// not be both; Yes to the question closes the dialog, No leaves it open.
void OnCopyBaseData(CServerApp& app, CConsole& console) {
  std::string sourceText, targetText;
  CAccountSetDb* source = nullptr;
  CAccountSetDb* target = nullptr;
  console.Print("警告：  目标套账数据将丢失， 建议您先备份目标套账\n");
  bool ok = RunDialog(console, "基础数据复制",
                      {{"源 套 账：", &sourceText, SetChoices()}, {"目标套账：", &targetText, SetChoices()}}, [&] {
                        target = ChooseOpenSet(app, console, targetText, "请选择正确的导入目标套账", kMaxAccountSets);
                        if (!target) return false;
                        // Compared by number before the source is opened: a source text of "套账3"
                        // yields 3 once its first four bytes are skipped, so with set 3 as the
                        // target the check fails.
                        if (NumberAfterPrefix(sourceText) == target->m_nSetNumber) {
                          console.MessageBox("数据源套账和目标套账不能重复", BoxButtons::kOk);
                          return false;
                        }
                        source = ChooseOpenSet(app, console, sourceText, "请选择正确的导入数据源套账", kMaxAccountSets);
                        // The question is asked only when the source is open, since && stops at a
                        // null pointer.
                        return source && Confirmed(console, "您确定要将基础数据复制到 “" + targetText +
                                                                "” 吗？（建议您先备份 “" + targetText + "” ）");
                      });
  if (!ok) return;
  // The inner call asks for both sets before CopyBaseData starts, so a set lost since the dialog
  // ends the command before that copy begins. The number that comes back decides between the
  // success message and the warning about refused rows.
  RunUnderWaitingTitle(app, console, "正在复制基础数据，这可能需要几分钟，请稍侯 ... ", "基础数据复制成功", [&] {
    return app.MainFrame().ReplaceAccountSetRows(target->m_nSetNumber, [&] {
      return CopyBaseData(NeedChosenSet(app, *target), NeedChosenSet(app, *source), PrintRefusedRows(console));
    });
  });
}

void OnImportInventory(CServerApp& app, CConsole& console) { ImportCommand(app, console, ImportKind::Inventory); }
void OnImportInventoryProp(CServerApp& app, CConsole& console) {
  ImportCommand(app, console, ImportKind::InventoryProp);
}
void OnImportCustomer(CServerApp& app, CConsole& console) { ImportCommand(app, console, ImportKind::Customer); }
void OnImportVendor(CServerApp& app, CConsole& console) { ImportCommand(app, console, ImportKind::Vendor); }

}  // namespace commands
