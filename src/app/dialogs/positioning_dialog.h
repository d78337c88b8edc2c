#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string_view>

#include "app/widgets/controls.h"
#include "photos/photo.h"

class QToolButton;

namespace velarion {

class TextTable;
class WebView;
class WindowContext;

// Geotags photos by hand: the user lists some, picks a place on a map for each, and saves. Every
// showing is a new dialog, which deletes itself when it is closed.
class PositioningDialog final : public QDialog {
 public:
  // Throws FileError, and shows nothing, when the map page cannot be written.
  static void Show(WindowContext& context);

 private:
  PositioningDialog(WindowContext& context, const std::filesystem::path& page);

  QLayout* ToolRow();
  QLayout* PhotoRow();
  QWidget* MapFrame();
  QToolButton* ToolButton(const char* name, const Caption& hint, std::string_view icon,
                          std::function<void()> command);
  void AddMenuItem(const char* name, const Caption& caption, std::function<void()> command);

  void Import();
  void TakePickedPlace();
  void DeleteCurrentPhoto();
  void ShowPhotos(size_t current_row);
  void ShowPreview();
  Photo* CurrentPhoto();

  WindowContext& context_;
  Controls controls_;
  PhotoGrid photos_;

  QToolButton* save_;
  TextTable* table_;
  QToolButton* preview_;
  WebView* map_;
};

}  // namespace velarion
