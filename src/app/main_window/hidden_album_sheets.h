#pragma once

class QWidget;

namespace velarion {

class WindowContext;

// The Picasa and Flickr sheets of the web-album page, which it never shows, and the page's hidden
// links. Each of their commands is an action of the window.
void AddHiddenAlbumSheets(WindowContext& context, QWidget& page);

}  // namespace velarion
