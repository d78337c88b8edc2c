/*
 * Checks the reading of INI text from memory, and then the settings file, which reaches the disk
 * with each write. The write tests compare the file byte for byte, since foreign lines, spelling
 * and order must survive. FileFaults stands in for a full disk and for an unreadable file. The
 * last test covers language texts, which come from the same kind of file.
 */
#include "base/settings_ini.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/language.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

TEST(IniDocument, FollowsTheProfileFileRules) {
  // The text mixes a byte order mark with CRLF, LF and lone CR line ends; each of them ends a
  // line.
  const IniDocument ini(
      "\xEF\xBB\xBF[ Info ]\r\n setsec = 1 \nsetSec=2\n;Hidden=1\nHex=0x10\nWord=12a\rEmpty=\n"
      "Quoted=' a=b '\n[Other]\nOnly=here\n");
  // Names match without regard to case, and of two equal names the first wins: 1, not 2.
  EXPECT_EQ(ini.FindInteger("info", "SetSec"), 1);
  EXPECT_EQ(ini.FindInteger("Info", "Hex"), 16);
  // Digits with other text behind them are no number, so "12a" does not count as 12.
  EXPECT_EQ(ini.FindInteger("Info", "Word"), std::nullopt);
  EXPECT_EQ(ini.Find("Info", "Empty"), "");
  EXPECT_EQ(ini.Find("Info", "Quoted"), " a=b ");
  EXPECT_EQ(ini.Find("Info", ";Hidden"), std::nullopt);
  EXPECT_EQ(ini.Find("Info", "Only"), std::nullopt);
}

TEST(SettingsIni, WritesAtOnceAndKeepsWhatItDoesNotKnow) {
  const TempFolder folder;
  const fs::path file = folder.Write("a.ini", "; mine\n[Info]\nsetSec=0\nOdd=\xFF\n\n[File]\n");
  SettingsIni settings(file);
  settings.WriteInteger("Info", "setsec", 1);
  // The line break is written as a space; otherwise the value would open a section of its own.
  settings.WriteText("Info", "Language", "a\n[Service]");
  settings.WriteText("Time", "Host", "'quoted'");

  // The existing spelling "setSec" stays, a new name goes in front of the blank line that ends its
  // section, and a new section goes to the end. All line ends become CRLF.
  EXPECT_EQ(ReadFile(file),
            "; mine\r\n[Info]\r\nsetSec=1\r\nOdd=\xFF\r\nLanguage=a [Service]\r\n\r\n[File]\r\n"
            "[Time]\r\nHost=\"'quoted'\"\r\n");
  // Reading strips one pair of quotes, so a value with quotes of its own is written inside a
  // second pair.
  EXPECT_EQ(SettingsIni(file).ReadText("Time", "Host"), "'quoted'");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
}

TEST(SettingsIni, AFailedWriteIsReportedOnceAndMadeUpForLater) {
  const TempFolder folder;
  const fs::path file = folder.Write("a.ini", "[A]\r\nx=1\r\n");
  int reports = 0;
  SettingsIni settings(file, [&](const FileError&) { ++reports; });
  {
    const FileFaults faults(folder.path(), FileFaults::FullDisk());
    settings.WriteInteger("A", "x", 2);
    settings.WriteInteger("A", "y", 3);
  }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(ReadFile(file), "[A]\r\nx=1\r\n");

  // This write also carries x=2, which failed before and was kept in memory.
  settings.WriteInteger("A", "y", 3);
  EXPECT_EQ(ReadFile(file), "[A]\r\nx=2\r\ny=3\r\n");
}

TEST(SettingsIni, NeverReplacesAFileThatItCouldNotRead) {
  const TempFolder folder;
  const fs::path file = folder.Write("a.ini", "[A]\nx=1\n");
  // Only the first call, the reading, fails. Later calls would succeed, so the file survives
  // because the settings refuse to write.
  const FileFaults faults(file, FileFaults::FailCall(1));
  int reports = 0;
  SettingsIni settings(file, [&](const FileError&) { ++reports; });
  settings.WriteInteger("A", "y", 2);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(ReadFile(file), "[A]\nx=1\n");
}

TEST(Language, FallsBackToTheDefaultAndIsNeverAFormat) {
  const TempFolder folder;
  const Language language(
      folder.Write("zqcht.ini", "[S]\nLANG_1=\n[String]\nlang_10007=%n {} %s %s\n"));
  // An entry that is present but empty counts as a text; the default is for missing ones, and
  // loses its trailing space.
  EXPECT_EQ(language.LangText("S", "lang_1", "Clear "), "");
  EXPECT_EQ(language.LangText("S", "lang_2", "Clear "), "Clear");
  EXPECT_TRUE(language.IsChinese());

  // The parent is a plain file, so no folder can be made below it.
  const fs::path impossible = folder / "zqcht.ini/html";
  try {
    EnsureOutputFolder(impossible, language);
    ADD_FAILURE();
  } catch (const Error& error) {
    // Only the first "%s" takes the path; everything else in the text is copied as it stands.
    EXPECT_EQ(error.what(), "%n {} " + impossible.string() + " %s");
  }
}

}  // namespace
}  // namespace velarion
