#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/ini_document.h"

namespace velarion {

// Names a text where it is kept in a table or used in several places.
struct LangKey {
  std::string_view section;
  std::string_view key;
  std::string_view english;
};

// The language file in force. Section, key and English default always stand together as three
// literals, in a call or in a LangKey, so that the language files can be checked against the code.
class Language {
 public:
  Language() = default;  // no file: every text is its default

  // A missing or unreadable file gives the defaults.
  explicit Language(const std::filesystem::path& file);

  // The file's text, or else `english` without its trailing blanks. Never pass the result to a
  // formatter: it comes from a file that anyone can edit.
  std::string LangText(std::string_view section, std::string_view key,
                       std::string_view english) const;
  std::string LangText(const LangKey& text) const;

  // The few texts that no language file holds come in Traditional Chinese and in English.
  std::string FixedText(std::string_view chinese, std::string_view english) const;

  std::string DisplayName() const;
  bool IsChinese() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  IniDocument texts_;
};

// Creates a missing output folder, or throws an Error with "Cannot create %s directory".
void EnsureOutputFolder(const std::filesystem::path& folder, const Language& language);

}  // namespace velarion
