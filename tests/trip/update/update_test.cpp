#include "trip/update/update.h"

#include <gmock/gmock.h>

#include "base/file_replacement.h"
#include "base/files.h"
#include "base/text.h"
#include "net/http.h"
#include "support/local_service.h"
#include "support/run_program.h"
#include "support/scripted_server.h"
#include "support/test_workspace.h"
#include "support/update_maker.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;

const ZipEntry kUpdater{"update/VelarionAPUpdate.exe", "#!/bin/sh\necho updated\n"};
const VersionPage kArchiveListed{.files = {"readme.txt", "VelarionAP.zip"}};

class Update : public testing::Test {
 protected:
  Update() { workspace.update_key = maker.PublicKey(); }

  void ExpectArchiveRefused(const std::string& reason) {
    const auto before = FolderContents(test.folder.path());
    EXPECT_THAT([&] { FetchUpdateArchive(workspace, kArchiveListed); },
                ThrowsMessage<Error>(HasSubstr(reason)));
    EXPECT_EQ(FolderContents(test.folder.path()), before);
  }

  LocalService service;
  UpdateMaker maker;
  TestWorkspace test{{}, service.SettingsText()};
  Workspace& workspace = test.workspace;
  const fs::path program = workspace.folders.program;
  const fs::path archive = service.data() / "downloadfiles/update.zip";
  const fs::path site = service.data() / "uploadfile/parvelletrailvista3_2";
};

TEST_F(Update, CheckIsSilentUnlessThePageAsksForMore) {
  const fs::path page = service.data() / "downloadfiles/version.html";
  EXPECT_FALSE(CheckForUpdate(workspace));
  maker.Publish(page, "information: open=1\r\nGT=9.0.0.0\r\n");
  EXPECT_FALSE(CheckForUpdate(workspace));
  EXPECT_THAT(test.launcher.opened, IsEmpty());

  maker.Publish(page, "open=0\r\ninfo=1\r\nGT=9.0.0.0\r\n");
  EXPECT_FALSE(CheckForUpdate(workspace));
  EXPECT_THAT(test.launcher.opened, ElementsAre(service.Address("webPage/info.html")));

  service.Stop();
  EXPECT_FALSE(CheckForUpdate(workspace));
  EXPECT_THAT(test.prompts.messages, IsEmpty());
}

TEST(UpdateOverABadLine, AnErrorPageOffersNothingAndACutArchiveChangesNothing) {
  const UpdateMaker maker;
  const std::string zip = MakeZip({kUpdater});
  const std::string whole = ScriptedServer::Reply(zip);
  const ScriptedServer server([&](const std::string& request) -> std::optional<std::string> {
    if (request.starts_with("GET /downloadfiles/version.html ")) {
      return ScriptedServer::Reply("open=1\r\ninfo=1\r\nGT=9.0.0.0\r\n", 500);
    }
    if (request.starts_with("GET /downloadfiles/update.zip.sig ")) {
      return ScriptedServer::Reply(maker.Sign(zip));
    }
    return whole.substr(0, whole.size() - zip.size() / 2);
  });
  TestWorkspace test({}, "[Service]\nServiceHost=" + server.Host() + "\n");
  test.workspace.update_key = maker.PublicKey();
  EXPECT_FALSE(CheckForUpdate(test.workspace));
  EXPECT_THAT(test.launcher.opened, IsEmpty());

  const auto before = FolderContents(test.folder.path());
  EXPECT_THAT([&] { FetchUpdateArchive(test.workspace, kArchiveListed); },
              ThrowsMessage<NetworkError>(HasSubstr("update.zip")));
  EXPECT_EQ(FolderContents(test.folder.path()), before);
}

TEST_F(Update, SignedArchiveIsUnpackedAroundTheFilesThatExist) {
  test.folder.Write(program / "kept.txt", "mine");
  test.folder.Write(program / kUpdater.name, "an old updater");
  maker.Publish(archive, MakeZip({kUpdater, {"kept.txt", "theirs"}, {"a\\b.txt", "new"}, {"c/"}}));
  EXPECT_FALSE(FetchUpdateArchive(workspace, {.files = {"other.zip"}}));

  const fs::path updater = FetchUpdateArchive(workspace, kArchiveListed).value();
  EXPECT_EQ(RunProgram(updater, {}).output, "updated\n");
  EXPECT_EQ(ReadFile(program / "kept.txt"), "mine");
  EXPECT_EQ(ReadFile(program / "a/b.txt"), "new");
  EXPECT_TRUE(fs::is_directory(program / "c"));
  EXPECT_FALSE(FileExists(program / "update.zip"));
}

TEST_F(Update, ArchiveThatIsNotTheMakersChangesNothing) {
  const std::string zip = MakeZip({kUpdater});
  ExpectArchiveRefused("update.zip");

  UpdateMaker().Publish(archive, zip);
  ExpectArchiveRefused("signature");

  maker.Publish(archive, zip);
  for (const std::string& served : {ReplaceFirst(zip, "echo", "exec"), zip.substr(0, 60)}) {
    ReplaceFile(archive, served);
    ExpectArchiveRefused("signature");
  }

  maker.Publish(archive, zip);
  RemoveFile(archive.native() + ".sig");
  ExpectArchiveRefused("signature");

  maker.Publish(archive, zip);
  workspace.update_key.clear();
  ExpectArchiveRefused("no key");
}

TEST_F(Update, SignedArchiveThatIsUnsafeOrDamagedChangesNothing) {
  const std::string outside = test.folder / "outside.txt";
  const std::pair<std::string, const char*> cases[] = {
      {MakeZip({kUpdater, {"../outside.txt", "x"}}), "outside the folder"},
      {MakeZip({kUpdater, {"a\\..\\..\\outside.txt", "x"}}), "outside the folder"},
      {MakeZip({kUpdater, {outside, "x"}}), "outside the folder"},
      {MakeZip({kUpdater, {"C:/outside.txt", "x"}}), "outside the folder"},
      {MakeZip({kUpdater, {"up", "..", true}, {"up/outside.txt", "x"}}), "is a link"},
      {ReplaceFirst(MakeZip({kUpdater}), "echo", "exec"), "damaged"},
      {MakeZip({kUpdater}).substr(0, 60), "damaged"},
      {MakeZip({{"readme.txt", "x"}}), "no updater"},
  };
  for (const auto& [zip, reason] : cases) {
    maker.Publish(archive, zip);
    ExpectArchiveRefused(reason);
  }
}

TEST_F(Update, SingleFilesAreWrittenOnlyWhenAllAreGenuine) {
  const VersionPage page{.files = {"Velarion_AP.exe", "VelarionAPUpdate.exe", "zq x.ini"}};
  maker.Publish(site / "Velarion_AP.exe", "program");
  maker.Publish(site / "VelarionAPUpdate.exe", "updater");
  UpdateMaker().Publish(site / "language/zq x.ini", "texts");
  EXPECT_THROW(FetchUpdateFiles(workspace, page), Error);
  EXPECT_THAT([&] { FetchUpdateFiles(workspace, {.files = {"../Velarion_AP.exe"}}); },
              ThrowsMessage<Error>(HasSubstr("no file name")));
  EXPECT_FALSE(fs::exists(program / "update"));

  maker.Publish(site / "language/zq x.ini", "texts");
  EXPECT_EQ(FetchUpdateFiles(workspace, page), program / kUpdater.name);
  EXPECT_THAT(
      FolderContents(program / "update"),
      ElementsAre(Pair("Velarion AP.exe", "program"), Pair("VelarionAPUpdate.exe", "updater"),
                  Pair("language/zq x.ini", "texts")));
}

}  // namespace
}  // namespace velarion
