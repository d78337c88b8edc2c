/*
 * Joins the dialog and the view that the form reports to in one class. UploadView is a private
 * base, so only the window itself can pass itself on as one. The form and the language are
 * borrowed and must outlive the window.
 */
#pragma once

#include <vector>

#include "app/upload/busy_dialog.h"
#include "app/widgets/controls.h"
#include "trip/upload/upload_form.h"

class QGridLayout;
class QProgressBar;

namespace velarion {

// One showing of the upload form, which has been set up already.
class UploadWindow final : public BusyDialog, private UploadView {
 public:
  UploadWindow(Workspace& workspace, UploadForm& form, QWidget* parent);

 private:
  // A box and the form's list that Refresh fills it from.
  struct ShownList {
    QComboBox* box;
    const ChoiceList* list;
  };

  void AddDescriptionRows();
  void AddFilingRows();
  void AddStoryRow();
  void AddThumbnailRow();
  QLayout* MakeFoot();

  // A `necessary` row starts with a red mark.
  void AddRow(const char* name, const Caption& caption, const std::vector<QWidget*>& fields,
              bool necessary = true);
  QWidget* TextField(const char* name, const Caption& caption, std::string& text);
  QComboBox* ServiceListBox(const char* name, const Caption& caption, ChoiceList& list,
                            void (FormLists::*choose)(int) = nullptr);
  template <typename Mode>
  QComboBox* ModeBox(const char* name, const Caption& caption, const std::vector<Caption>& items,
                     Mode& mode);

  void Upload();
  void Refresh() override;

  void ShowProgress(int percent) override;
  bool IsClosing() const override { return close_wanted(); }
  void HideWaitNotice() override;

  // The order matters: controls_ is built from language_, and rows_ from inputs_.
  const Language& language_;
  UploadForm& form_;
  Controls controls_;

  QWidget* inputs_;  // all that is disabled during an upload, but its button
  QGridLayout* rows_;
  std::vector<ShownList> lists_;
  // This pair and the next stay empty unless the trip is a photo trip, and Refresh then has
  // nothing to show or hide.
  std::vector<QWidget*> domestic_lists_;
  std::vector<QWidget*> overseas_lists_;
  QLabel* preview_ = nullptr;
  QLabel* wait_notice_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* upload_ = nullptr;
};

}  // namespace velarion
