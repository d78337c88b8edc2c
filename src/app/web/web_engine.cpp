#include "app/web/web_engine.h"

#include <unistd.h>

#include <QCoreApplication>

#include "app/web/html_editor_view.h"

namespace velarion {

void PrepareWebEngine() {
  // The engine refuses to start its sandbox as root. Everyone else keeps it.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  RegisterEditedDocumentScheme();
}

}  // namespace velarion
