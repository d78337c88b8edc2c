/*
 * Looks up interface texts in an INI file and falls back to the English default that comes with
 * each request. The file is read once, in the constructor; later lookups work on the parsed copy.
 */
#include "base/language.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/text.h"

namespace velarion {

// file_ is set before the read, so IsChinese answers by name even when the file cannot be read.
Language::Language(const std::filesystem::path& file) : file_(file) {
  try {
    texts_ = IniDocument(ReadFile(file));
  } catch (const FileError&) {
    // The defaults make the program usable without the file.
  }
}

std::string Language::LangText(std::string_view section, std::string_view key,
                               std::string_view english) const {
  return texts_.Find(section, key).value_or(std::string(TrimEnd(english)));
}

std::string Language::LangText(const LangKey& text) const {
  return LangText(text.section, text.key, text.english);
}

std::string Language::FixedText(std::string_view chinese, std::string_view english) const {
  return std::string(IsChinese() ? chinese : english);
}

std::string Language::DisplayName() const { return LangText("Info", "Language", "English"); }

bool Language::IsChinese() const {
  return file_.filename() == "zqchs.ini" || file_.filename() == "zqcht.ini";
}

void EnsureOutputFolder(const std::filesystem::path& folder, const Language& language) {
  try {
    EnsureFolder(folder);
  } catch (const FileError&) {
    // Only the first %s is filled in; any other percent sign in the file's text stays plain text.
    throw Error(
        ReplaceFirst(language.LangText("String", "lang_10007", "Cannot create %s directory"), "%s",
                     folder.native()));
  }
}

}  // namespace velarion
