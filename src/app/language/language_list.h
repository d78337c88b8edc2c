#pragma once

class QComboBox;

namespace velarion {

class WindowContext;

// A list of the language files by their names, which applies the chosen one. The language lock
// does not reach it.
QComboBox* LanguageList(WindowContext& context, const char* name);

}  // namespace velarion
