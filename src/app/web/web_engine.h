#pragma once

namespace velarion {

// Sets up the process for the web engine. Call it before the QApplication is made.
void PrepareWebEngine();

}  // namespace velarion
