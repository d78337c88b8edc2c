#include <gmock/gmock.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>

#include "app/desktop/dialog_prompts.h"
#include "app/dialogs/map_key_dialog.h"
#include "app/support/layout_faults.h"
#include "app/support/running_app.h"
#include "support/test_workspace.h"

namespace velarion {
namespace {

using testing::IsEmpty;

// Has `act` called on the next modal window, which is then closed unless `act` did so.
template <typename Dialog>
void OnNextDialog(std::function<void(Dialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto& dialog = dynamic_cast<Dialog&>(*QApplication::activeModalWidget());
    act(dialog);
    if (dialog.isVisible()) dialog.close();
  });
}

TEST(DialogPrompts, LongListOfFailuresStaysOnTheScreenAndIsNeverMarkup) {
  const std::vector<FileFailure> failures(500, {"<b>a.jpg", "it is no photo"});
  OnNextDialog<QMessageBox>([](QMessageBox& box) {
    EXPECT_LT(box.height(), 400);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.detailedText().count("<b>a.jpg"), 500);
    Screenshot(box, "failures");
  });
  DialogPrompts().ShowFailures("Passed over:", failures);

  OnNextDialog<QMessageBox>([](QMessageBox&) {});
  EXPECT_FALSE(DialogPrompts().AskYesNo("Delete?", "Delete file"));
}

TEST(DialogPrompts, FileFilterIgnoresLetterCaseAndTheProposedFileIsChosen) {
  const TempFolder folder;
  for (const char* name : {"a.PVX", "b.dat", "c.jpg"}) folder.Write(name, "x");
  OnNextDialog<QFileDialog>([](QFileDialog& dialog) {
    const auto& list = Find<QTreeView>(dialog, "treeView");
    EXPECT_TRUE(WaitFor([&] { return list.model()->rowCount(list.rootIndex()) == 2; }));
    Screenshot(dialog, "file_dialog");
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(DialogPrompts().ChooseFile(
                {.filter = "Tracks (*.pvx;*.dat)|*.pvx;*.dat", .start = folder / "a.PVX"}),
            folder / "a.PVX");
}

TEST(MapKeyDialog, StoresTheKeyOnlyOnOk) {
  TestWorkspace test({}, "[File]\nUserAPIkey=old\n");
  QWidget parent;
  for (const auto& [button, stored] : {std::pair("Button2", "old"), std::pair("Button1", "new")}) {
    ShowMapKeyDialog(test.workspace, &parent);
    QWidget& dialog = *ShownWindow("TForm9");
    EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
    Screenshot(dialog, "map_key");
    EXPECT_EQ(Find<QLineEdit>(dialog, "APIkey").text(), "old");
    Find<QLineEdit>(dialog, "APIkey").setText("new");
    Click(dialog, button);
    EXPECT_EQ(SettingsIni(test.workspace.folders.settings_file()).ReadText("File", "UserAPIkey"),
              stored);
  }
}

}  // namespace
}  // namespace velarion
