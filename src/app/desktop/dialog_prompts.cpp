/*
 * Puts the program's prompts to the user as modal Qt boxes and file dialogs. Messages and
 * questions meet in RunMessageBox, file choices in RunFileDialog, where the file mode tells
 * opening from saving. The helpers before them prepare what is shown: the direction of mixed
 * texts, the width for a caption, and filters in Qt's form. No state is kept between calls.
 */
#include "app/desktop/dialog_prompts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <algorithm>

#include "app/qt_text.h"
#include "app/widgets/left_to_right_cells.h"
#include "base/text.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

// A modal dialog comes first, so that a prompt raised from it opens over it. Null when no window
// of the program is active; the prompt then has no parent.
QWidget* FrontWindow() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : QApplication::activeWindow();
}

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::kPlain:
      break;
    case MessageKind::kInformation:
      return QMessageBox::Information;
    case MessageKind::kWarning:
      return QMessageBox::Warning;
    case MessageKind::kError:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// A box at least as wide as its caption, which the title bar shows beside its buttons.
void FitCaption(QMessageBox& box, const QString& caption) {
  constexpr int kTitleBarButtons = 160;
  // The grid is a detail of QMessageBox; with a layout of another kind the box keeps its own
  // width.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  QFont title_font = box.font();
  title_font.setBold(true);
  const int width = QFontMetrics(title_font).horizontalAdvance(caption) + kTitleBarButtons;
  // An empty row below the others, across all columns, forces the width. A plain resize would not
  // hold, as the box takes its size from its layout.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// In a text of a right-to-left language, each stretch of a path, a number, a time or a name of
// Latin letters reads from left to right as one piece: "/home/a b.pvx", "2024/05/05 11:26:30".
// Qt's layout honours embeddings, not yet isolates.
QString WithLeftToRightStretches(const QString& text) {
  const auto right_to_left = [](QChar c) {
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirR || direction == QChar::DirAL;
  };
  // A text without right-to-left letters stays as it is, free of control characters.
  if (std::ranges::none_of(text, right_to_left)) return text;
  const auto strong = [](QChar c) { return c.isLetterOrNumber() || c == '/' || c == '\\'; };
  QString shown;
  for (qsizetype at = 0; at < text.size();) {
    if (right_to_left(text[at]) || !strong(text[at])) {
      shown += text[at++];
      continue;
    }
    // The stretch runs on through spaces and signs to a right-to-left letter, a line break or the
    // end, then steps back over trailing signs. From "/home/a b.pvx." it takes all but the last
    // dot. The character at `at` is strong, so `end` stays beyond it and the loop moves on.
    qsizetype end = at;
    while (end < text.size() && !right_to_left(text[end]) && text[end] != '\n') ++end;
    while (end > at && !strong(text[end - 1])) --end;  // the sentence keeps its own signs
    shown += QChar(0x202A) + text.mid(at, end - at) + QChar(0x202C);  // a left-to-right embedding
    at = end;
  }
  return shown;
}

// A text that would outgrow the screen is cut short, and stands whole in the box's details.
int RunMessageBox(QMessageBox::Icon icon, std::string_view text, std::string_view caption,
                  QMessageBox::StandardButtons buttons) {
  constexpr int kMostLines = 12;
  constexpr int kMostCharacters = 1000;
  const QString whole = WithLeftToRightStretches(ToQString(text));
  // Cuts by lines first, then by characters: a short text of 12 lines stays whole, one of 13 loses
  // its last line to the details.
  const QString head = whole.section('\n', 0, kMostLines - 1).left(kMostCharacters);

  const QString title = caption.empty() ? QApplication::applicationName() : ToQString(caption);
  QMessageBox box(icon, title, {}, buttons, FrontWindow());
  // Keeps Qt from reading markup into a message or a file name that holds angle brackets.
  box.setTextFormat(Qt::PlainText);
  box.setText(head == whole ? whole : head + "\n…");
  if (head != whole) box.setDetailedText(whole);
  FitCaption(box, title);
  return box.exec();
}

// "*.jpg;*.jpe" becomes "*.[jJ][pP][gG] *.[jJ][pP][eE]".
QString CaselessPatterns(std::string_view patterns) {
  QString caseless;
  // "*.*" must be replaced first: as a wildcard it would pass over names without a dot.
  for (const QChar c : ToQString(ReplaceAll(ReplaceAll(patterns, "*.*", "*"), ";", " "))) {
    caseless += c.isLetter() ? QString("[%1%2]").arg(c.toLower()).arg(c.toUpper()) : QString(c);
  }
  return caseless;
}

// Takes pairs of description and patterns, so "Photos|*.jpg;*.png" gives "Photos (*.[jJ][pP][gG]
// *.[pP][nN][gG])". A last part without a partner is dropped, and an empty filter gives no
// entries.
QStringList NameFilters(std::string_view filter) {
  const std::vector<std::string_view> parts = Split(filter, '|');
  QStringList filters;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    filters.append(ToQString(parts[i]) + " (" + CaselessPatterns(parts[i + 1]) + ')');
  }
  return filters;
}

// File names, sizes, dates and paths read from left to right in a right-to-left dialog too.
void ShowNamesLeftToRight(QFileDialog& dialog) {
  // Object names inside Qt's own dialog, hence the need for DontUseNativeDialog to be set before.
  // A widget that is not found is skipped.
  for (const char* list : {"treeView", "listView"}) {
    if (auto* view = dialog.findChild<QAbstractItemView*>(list)) {
      LeftToRightCells::Use(*view);
    }
  }
  for (const char* path : {"lookInCombo", "fileNameEdit"}) {
    if (auto* widget = dialog.findChild<QWidget*>(path))
      widget->setLayoutDirection(Qt::LeftToRight);
  }
}

std::vector<fs::path> RunFileDialog(const FileChoice& choice, QFileDialog::FileMode mode) {
  QFileDialog dialog(FrontWindow(), ToQString(choice.title));
  dialog.setFileMode(mode);
  if (mode == QFileDialog::AnyFile) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets that of the suggested file.
    dialog.setDefaultSuffix(ToQString(choice.start.extension().native()));
  }
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setOption(
      QFileDialog::DontUseNativeDialog);  // a desktop's own would speak its own language
  dialog.setNameFilters(NameFilters(choice.filter));
  ShowNamesLeftToRight(dialog);

  const QString start = ToQString(choice.start.native());
  // A folder is opened; any other path is taken as a file to preselect, whether or not it exists;
  // an empty one leaves the choice to Qt.
  if (QFileInfo(start).isDir()) {
    dialog.setDirectory(start);
  } else if (!start.isEmpty()) {
    dialog.selectFile(start);
  }

  std::vector<fs::path> files;
  // Cancelling gives an empty list, which First turns into no file.
  if (dialog.exec() != QDialog::Accepted) return files;
  for (const QString& file : dialog.selectedFiles()) files.push_back(ToPath(file));
  return files;
}

std::optional<fs::path> First(const std::vector<fs::path>& files) {
  if (files.empty()) return std::nullopt;
  return files.front();
}

}  // namespace

void DialogPrompts::Show(const Message& message) {
  RunMessageBox(IconOf(message.kind), message.text, message.caption, QMessageBox::Ok);
}

bool DialogPrompts::AskYesNo(std::string_view question, std::string_view caption) {
  // Escape or closing the box counts as No, the box's escape button.
  return RunMessageBox(QMessageBox::Question, question, caption,
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Answer DialogPrompts::AskYesNoCancel(std::string_view question, std::string_view caption) {
  switch (RunMessageBox(QMessageBox::Question, question, caption,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    // Also reached by Escape and by closing the box.
    default:
      return Answer::kCancel;
  }
}

std::optional<fs::path> DialogPrompts::ChooseFile(const FileChoice& choice) {
  return First(RunFileDialog(choice, QFileDialog::ExistingFile));
}

std::vector<fs::path> DialogPrompts::ChooseFiles(const FileChoice& choice) {
  return RunFileDialog(choice, QFileDialog::ExistingFiles);
}

std::optional<fs::path> DialogPrompts::ChooseSaveFile(const FileChoice& choice) {
  return First(RunFileDialog(choice, QFileDialog::AnyFile));
}

}  // namespace velarion
