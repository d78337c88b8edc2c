/*
 * Lets the user preview the trip and write its pages in several forms. The preview has an action
 * of the window; the four page writers are reached by name alone. All of them work on the window's
 * one workspace.
 */
#include "app/commands/commands.h"
#include "app/main_window/main_window.h"
#include "trip/pages/blog_pages.h"
#include "trip/pages/photo_trip_pages.h"
#include "trip/pages/preview.h"

namespace velarion {

void AddPageCommands(MainWindow& window) {
  WindowContext& context = window.context();
  Workspace& workspace = context.workspace;
  context.Handle(context.actions.preview, [&] { Preview(workspace); });
  context.AddCommand("GMap", [&] { WritePhotoTripPages(workspace); });
  context.AddCommand("GMapBlog", [&] { WriteBlogPage(workspace); });
  context.AddCommand("GMapPDA", [&] { WritePdaPage(workspace); });
  context.AddCommand("GMapPathBlog", [&] { WritePathBlogPage(workspace); });
}

}  // namespace velarion
