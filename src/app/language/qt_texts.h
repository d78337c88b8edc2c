#pragma once

namespace velarion {

class Language;

// Lets the texts that Qt draws for the program (the buttons of a question, the file dialogs, the
// menus of a text box) speak `language`, through Qt's own translations for it. A language that Qt
// has no translation for, and a file that is none of the shipped ones, leave them in English.
void FollowQtTexts(const Language& language);

}  // namespace velarion
