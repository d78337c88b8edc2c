/*
 * Opens the program's message boxes, file dialogs and key dialog for real and checks their texts,
 * layout and results. A modal dialog blocks its caller, so a test first hands its checks to
 * OnNextDialog and only then makes the call that opens the dialog. The language tests switch a
 * running program from language to language and gather Qt's own texts with QtTextsShown after each
 * switch.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>

#include "app/desktop/dialog_prompts.h"
#include "app/dialogs/map_key_dialog.h"
#include "app/language/language_buttons.h"
#include "app/support/layout_faults.h"
#include "app/support/running_app.h"
#include "support/test_workspace.h"

namespace velarion {
namespace {

using testing::IsEmpty;

// Has `act` called on the next modal window, which is then closed unless `act` did so.
template <typename Dialog>
void OnNextDialog(std::function<void(Dialog&)> act) {
  // The timer fires only once an event loop runs, which here is the loop of the modal dialog
  // opened next. `act` is copied because this function has returned by then. A dialog of another
  // type makes the cast throw.
  QTimer::singleShot(0, [act] {
    auto& dialog = dynamic_cast<Dialog&>(*QApplication::activeModalWidget());
    act(dialog);
    if (dialog.isVisible()) dialog.close();
  });
}

TEST(DialogPrompts, LongListOfFailuresStaysOnTheScreenAndIsNeverMarkup) {
  // As 500 lines cannot fit into the height allowed, the names must be in the detailed text, each
  // of them once. The tag in the name would vanish from view if the box read it as markup.
  const std::vector<FileFailure> failures(500, {"<b>a.jpg", "it is no photo"});
  OnNextDialog<QMessageBox>([](QMessageBox& box) {
    EXPECT_LT(box.height(), 400);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.detailedText().count("<b>a.jpg"), 500);
    Screenshot(box, "failures");
  });
  DialogPrompts().ShowFailures("Passed over:", failures);

  // Nothing is pressed, so the box is just closed, and that must count as a no.
  OnNextDialog<QMessageBox>([](QMessageBox&) {});
  EXPECT_FALSE(DialogPrompts().AskYesNo("Delete?", "Delete file"));
}

// Inside right-to-left words, a path or a time keeps its own order; a text without such words
// stays as it is.
TEST(DialogPrompts, APathOrATimeInARightToLeftSentenceReadsLeftToRight) {
  // U+202A opens a left-to-right stretch and U+202C ends it. The colon after the path and the
  // final full stop belong to the sentence and stay outside.
  const std::pair<std::string, std::string> cases[] = {
      {"نوشتن /tmp/a b.pvx: ممکن نیست، 2024/05/05 11:26:30.",
       "نوشتن \u202A/tmp/a b.pvx\u202C: ممکن نیست، \u202A2024/05/05 11:26:30\u202C."},
      {"Cannot write /tmp/a.pvx", "Cannot write /tmp/a.pvx"},
  };
  QApplication::setLayoutDirection(Qt::RightToLeft);
  int shot = 0;
  for (const auto& [text, shown] : cases) {
    OnNextDialog<QMessageBox>([&](QMessageBox& box) {
      EXPECT_EQ(box.text().toStdString(), shown);
      // As the box lays it out, the path's slash stands left of its first letter.
      QTextLayout layout(box.text(), box.font());
      QTextOption right_to_left;
      right_to_left.setTextDirection(Qt::RightToLeft);
      layout.setTextOption(right_to_left);
      layout.beginLayout();
      QTextLine line = layout.createLine();
      // Only one line is created, so it must be wide enough for the whole text.
      line.setLineWidth(2000);
      layout.endLayout();
      const int slash = static_cast<int>(box.text().indexOf("/tmp"));
      const auto left_of = [&](int at) {
        return layout.glyphRuns(at, 1).front().positions().front().x();
      };
      // A slash has no strong direction: between a right-to-left word and "tmp" it would take the
      // paragraph's direction and land to the right of the "t".
      EXPECT_LT(left_of(slash), left_of(slash + 1));
      Screenshot(box, "left_to_right_stretches_" + std::to_string(++shot));
    });
    DialogPrompts().Show({.text = text});
  }
  // The direction holds for the whole application and would reach the tests that follow.
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(DialogPrompts, FileFilterIgnoresLetterCaseAndTheProposedFileIsChosen) {
  const TempFolder folder;
  // "a.PVX" fits the filter only if letter case is ignored, and "c.jpg" fits no pattern, hence the
  // two rows awaited below.
  for (const char* name : {"a.PVX", "b.dat", "c.jpg"}) folder.Write(name, "x");
  OnNextDialog<QFileDialog>([](QFileDialog& dialog) {
    const auto& list = Find<QTreeView>(dialog, "treeView");
    // Qt's file dialog reads the folder in the background, so the rows come some time after the
    // dialog is shown.
    EXPECT_TRUE(WaitFor([&] { return list.model()->rowCount(list.rootIndex()) == 2; }));
    Screenshot(dialog, "file_dialog");
    // QFileDialog makes accept() protected, while QDialog has it public; the call is virtual and
    // still runs the file dialog's own.
    static_cast<QDialog&>(dialog).accept();
  });
  EXPECT_EQ(DialogPrompts().ChooseFile(
                {.filter = "Tracks (*.pvx;*.dat)|*.pvx;*.dat", .start = folder / "a.PVX"}),
            folder / "a.PVX");
}

// Qt marks a shortcut letter with an ampersand: "&Open" becomes "Open".
std::string TextOf(const QString& text) { return QString(text).remove('&').toStdString(); }

// The texts of Qt's own buttons, labels and menus that the user meets most. With a `shot`, the
// dialogs are saved as screenshots under that name.
std::vector<std::string> QtTextsShown(const std::filesystem::path& folder,
                                      const std::string& shot = {}) {
  // The order is fixed, and callers rely on it: yes, no, then accept button, cancel and type label
  // of the open dialog, the same three of the save dialog, and last the first entry of the text
  // menu. So index 2 is the open button and index 5 the save button.
  std::vector<std::string> texts;
  OnNextDialog<QMessageBox>([&](QMessageBox& box) {
    for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
      texts.push_back(TextOf(box.button(button)->text()));
    }
    if (!shot.empty()) Screenshot(box, shot + "_question");
  });
  DialogPrompts().AskYesNo("?", "");
  const auto dialog_texts = [&](QDialogButtonBox::StandardButton accept) {
    // `accept` is captured by value, since the outer call is over before the dialog opens; `texts`
    // and `shot` outlive both dialogs.
    return [&texts, &shot, accept](QFileDialog& dialog) {
      EXPECT_EQ(dialog.layoutDirection(), QApplication::layoutDirection());
      if (!shot.empty())
        Screenshot(dialog, shot + (accept == QDialogButtonBox::Open ? "_open" : "_save"));
      auto& buttons = Find<QDialogButtonBox>(dialog, "buttonBox");
      texts.push_back(TextOf(buttons.button(accept)->text()));
      texts.push_back(TextOf(buttons.button(QDialogButtonBox::Cancel)->text()));
      texts.push_back(TextOf(Find<QLabel>(dialog, "fileTypeLabel").text()));
    };
  };
  OnNextDialog<QFileDialog>(dialog_texts(QDialogButtonBox::Open));
  DialogPrompts().ChooseFile({.filter = "Tracks|*.pvx", .start = folder});
  OnNextDialog<QFileDialog>(dialog_texts(QDialogButtonBox::Save));
  DialogPrompts().ChooseSaveFile({.filter = "GPX|*.gpx", .start = folder / "trip.gpx"});
  QLineEdit box;
  // The caller owns the menu that Qt creates here.
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  texts.push_back(TextOf(menu->actions().front()->text()));
  if (!shot.empty()) {
    menu->popup(QPoint(100, 100));
    Screenshot(*menu, shot + "_menu");
    menu->close();
  }
  return texts;
}

// Qt's own texts follow the language at once, in three languages of three scripts, one of them
// read right to left, and back to English.
TEST(QtTexts, QuestionsFileDialogsAndTextMenusSpeakTheChosenLanguage) {
  RunningApp app({.professional = true});
  app.Start();
  const struct {
    const char* button;  // on the language page
    std::vector<std::string> texts;
  } cases[] = {
      {"suiButton7",
       {"はい(Y)", "いいえ(N)", "開く(O)", "キャンセル", "ファイルの種類:", "保存(S)", "キャンセル",
        "ファイルの種類:", "元に戻す(U)\tCtrl+Z"}},
      {"BitBtn18",
       {"Да", "Нет", "Открыть", "Отмена", "Типы файлов:", "Сохранить", "Отмена",
        "Типы файлов:", "Отменить действие\tCtrl+Z"}},
      {"BitBtn19",
       {"بله", "نه", "بازکردن", "انصراف", "پرونده‌هایی از نوع:", "ذخیره", "انصراف",
        "پرونده‌هایی از نوع:", "بازگردانی\tکنترل+Z"}},
      {"BitBtn12",
       {"Yes", "No", "Open", "Cancel", "Files of type:", "Save", "Cancel",
        "Files of type:", "Undo\tCtrl+Z"}},
  };
  for (const auto& c : cases) {
    app.Click("SpeedButton6");
    app.Click(c.button);
    EXPECT_EQ(QtTextsShown(app.folder.path()), c.texts) << c.button;
  }
}

// Qt has a translation of its file dialogs for each of the shipped languages.
TEST(QtTexts, EveryShippedLanguageHasThemInItsOwnWords) {
  RunningApp app({.professional = true});
  app.Start();
  for (const LanguageButton& language : LanguagePageButtons()) {
    app.Click("SpeedButton6");
    app.Click(language.name);
    // The name ends at the first dot of the language file's name.
    const std::string name(language.file_name.substr(0, language.file_name.find('.')));
    const std::vector<std::string> texts = QtTextsShown(app.folder.path(), "qt_texts_" + name);
    // Qt's Slovak and Swedish leave the buttons of a question in English; "No" is Spanish and
    // Italian too.
    if (name == "zqeng") continue;
    // Only the accept buttons of the two file dialogs are compared, as these words differ from
    // English in each of the other languages.
    EXPECT_NE(texts.at(2), "Open") << name;
    EXPECT_NE(texts.at(5), "Save") << name;
  }
}

TEST(MapKeyDialog, StoresTheKeyOnlyOnOk) {
  TestWorkspace test({}, "[File]\nUserAPIkey=old\n");
  QWidget parent;
  // Button2 comes first: the second round must find "old" in the box again, though "new" was typed
  // in the first. The other way round, "new" would already be stored when the dialog opens again.
  for (const auto& [button, stored] : {std::pair("Button2", "old"), std::pair("Button1", "new")}) {
    ShowMapKeyDialog(test.workspace, &parent);
    // This dialog does not block its caller, so it is looked up after the call and needs no
    // OnNextDialog.
    QWidget& dialog = *ShownWindow("TForm9");
    EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
    Screenshot(dialog, "map_key");
    EXPECT_EQ(Find<QLineEdit>(dialog, "APIkey").text(), "old");
    Find<QLineEdit>(dialog, "APIkey").setText("new");
    Click(dialog, button);
    // The settings are read afresh from the file, so the check covers what was written, not what
    // the dialog holds.
    EXPECT_EQ(SettingsIni(test.workspace.folders.settings_file()).ReadText("File", "UserAPIkey"),
              stored);
  }
}

}  // namespace
}  // namespace velarion
