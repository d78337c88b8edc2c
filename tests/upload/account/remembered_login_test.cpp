/*
 * Stores and reads back the remembered account, whose password is kept encrypted in the settings
 * file under a key in a file of its own. The tests damage either file, or block the key, and check
 * what can still be read.
 */
#include "upload/account/remembered_login.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::HasSubstr;
using testing::Not;

class RememberedLogin : public testing::Test {
 protected:
  // Opens the settings file afresh, so the result comes from disk and not from an object that
  // wrote it.
  Account Read() const { return ReadRememberedLogin(SettingsIni(file_), key_); }
  void Remember(const Account& account) const {
    SettingsIni settings(file_);
    RememberLogin(settings, key_, account);
  }

  const TempFolder folder_;
  // Both paths are built from folder_, which has to be declared first.
  const std::filesystem::path file_ = folder_ / "settings.ini";
  const std::filesystem::path key_ = folder_ / "password.key";
};

TEST_F(RememberedLogin, AClearPasswordIsReadAndThenStoredProtected) {
  folder_.Write("settings.ini", "[File]\nID=alice\nPassword=s3cret 密碼\n");
  EXPECT_EQ(Read().password, "s3cret 密碼");

  Remember(Read());

  EXPECT_EQ(Read().user, "alice");
  EXPECT_EQ(Read().password, "s3cret 密碼");
  // Looks through the key file as well as the settings, since the clear password may remain in
  // neither.
  for (const auto& [name, bytes] : FolderContents(folder_.path())) {
    EXPECT_THAT(bytes, Not(HasSubstr("s3cret"))) << name;
  }
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(key_).permissions(), perms::owner_read | perms::owner_write);

  Remember({});
  EXPECT_EQ(ReadFile(file_), "[File]\r\nID=\r\nPassword=\r\n");
}

TEST_F(RememberedLogin, APasswordWithoutAnIdIsNotShown) {
  folder_.Write("settings.ini", "[File]\nPassword=s3cret\n");
  EXPECT_EQ(Read().password, "");
}

TEST_F(RememberedLogin, WhatCannotBeDecryptedReadsAsEmpty) {
  Remember({"alice", "s3cret"});
  const std::string stored = SettingsIni(file_).ReadText("File", "Password");
  std::string flipped = stored;
  // Picks a letter that differs from the present one, so that the stored text really changes.
  flipped[20] = flipped[20] == 'A' ? 'B' : 'A';
  for (const std::string& damaged : {flipped, stored.substr(0, 10), stored.substr(0, 30)}) {
    SettingsIni(file_).WriteText("File", "Password", damaged);
    EXPECT_EQ(Read().password, "") << damaged;
  }

  SettingsIni(file_).WriteText("File", "Password", stored);
  // The stored text is intact again, but now the key is a different one.
  folder_.Write("password.key", std::string(32, 'k'));
  EXPECT_EQ(Read().password, "");
}

TEST_F(RememberedLogin, WithoutAKeyOnlyTheIdIsKept) {
  folder_.Write("settings.ini", "[File]\nID=bob\nPassword=s3cret\n");
  // The key file cannot be written, so nothing can be encrypted.
  const FileFaults faults(key_, FileFaults::ReadOnly());

  EXPECT_THROW(Remember({"alice", "s3cret"}), FileError);

  // The ID is stored despite the exception, and the old clear password is emptied rather than left
  // beside the new ID.
  EXPECT_EQ(ReadFile(file_), "[File]\r\nID=alice\r\nPassword=\r\n");
}

}  // namespace
}  // namespace velarion
