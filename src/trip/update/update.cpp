/*
 * Finds out whether a newer version is offered and fetches it, as one archive or as single files.
 * Both ways share a path: FetchVerified downloads into memory and tests the signature, the content
 * is written below the program folder, and ReadyUpdater hands back the program to start. Network
 * and file work runs inside workspace.jobs.
 */
#include "trip/update/update.h"

#include <algorithm>

#include "base/file_replacement.h"
#include "base/files.h"
#include "base/text.h"
#include "net/http.h"
#include "trip/update/archive.h"
#include "trip/update/signature.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kUpdater = "update/VelarionAPUpdate.exe";

constexpr LangKey kNoKey{"Messages", "lang_70002",
                         "This program has no key to verify updates with, so none is installed."};
constexpr LangKey kNotGenuine{"Messages", "lang_70003",
                              "The update does not carry the maker's signature and was discarded."};
constexpr LangKey kNoUpdater{"Messages", "lang_70004", "The update holds no updater."};
constexpr LangKey kBadName{"Messages", "lang_70005",
                           "The update lists a name that is no file name:"};

// The key is looked at first, so an installation without one downloads nothing. A wrong signature
// and one that cannot be fetched both end in the refusal text, the latter with the network's cause
// on a second line. A failure of the download itself passes through unchanged.
std::string FetchVerified(const Workspace& workspace, const std::string& address,
                          Progress& progress) {
  if (workspace.update_key.empty()) throw Error(workspace.language.LangText(kNoKey));

  std::string bytes = Fetch({.address = address,
                             .patience = 20s,
                             .largest_reply = 512 << 20,
                             .on_progress = ShowingProgress(progress)});
  const std::string refusal = workspace.language.LangText(kNotGenuine);
  try {
    if (IsSignedBy(workspace.update_key, bytes, Fetch({.address = address + ".sig"}))) return bytes;
  } catch (const NetworkError& error) {
    throw Error(refusal + '\n' + error.what());
  }
  throw Error(refusal);
}

// Adding the execute permission doubles as the test that the updater exists, since it fails on a
// missing file.
fs::path ReadyUpdater(const Workspace& workspace) {
  fs::path updater = workspace.folders.program / kUpdater;
  std::error_code failure;
  fs::permissions(updater, fs::perms::owner_exec, fs::perm_options::add, failure);
  if (failure) throw Error(workspace.language.LangText(kNoUpdater));
  return updater;
}

// ReadArchive wants a path, so the bytes go through a file, which is removed again whether reading
// succeeds or throws an Error.
std::vector<ArchiveEntry> EntriesOf(std::string_view archive, const fs::path& file) {
  EnsureFolder(file.parent_path());
  ReplaceFile(file, archive);
  try {
    std::vector<ArchiveEntry> entries = ReadArchive(file);
    RemoveFile(file);
    return entries;
  } catch (const Error&) {
    RemoveFile(file);
    throw;
  }
}

struct SingleFile {
  std::string address;
  fs::path target;
  std::string bytes;
};

// The name comes from the version page and becomes part of an address and of a path, hence the
// check before either is built. "Velarion_AP.exe" is fetched under that name but stored as
// "Velarion AP.exe". A name other than the three program files counts as a language file,
// percent-encoded in the address only.
SingleFile Locate(const Workspace& workspace, const std::string& name) {
  if (!IsBareName(name)) throw Error(workspace.language.LangText(kBadName) + ' ' + name);
  const std::string site =
      workspace.service.maker_web_address + "uploadfile/parvelletrailvista3_2/";
  const fs::path folder = workspace.folders.program / "update";
  if (name == "Velarion_AP.exe" || name == "Velarion_AP.ini" || name == "VelarionAPUpdate.exe") {
    return {site + name, folder / ReplaceAll(name, "_", " ")};
  }
  return {site + "language/" + PercentEncode(name), folder / "language" / name};
}

// Puts a short fixed text in place of the FileError's own.
void CreateFolder(const fs::path& folder, const char* failure) {
  try {
    EnsureFolder(folder);
  } catch (const FileError&) {
    throw Error(failure);
  }
}

}  // namespace

std::optional<VersionPage> CheckForUpdate(Workspace& workspace) {
  const ServiceSettings& service = workspace.service;
  std::optional<VersionPage> page;
  try {
    page = workspace.jobs.Run([&](Progress&) {
      return ParseVersionPage(Fetch(
          {.address = service.service_base_url + "downloadfiles/version.html", .deadline = 5s}));
    });
  } catch (const NetworkError&) {
    // Nobody asked for this check, so nobody is told that it failed.
  }
  // Empty after a failed request as well as after a malformed reply.
  if (!page) return std::nullopt;
  // Comes before the version is compared, so the news can open even when no update is offered.
  if (page->info) workspace.launcher.OpenAddress(service.NewsAddress());
  return page->OffersUpdateOf(ProgramVersion()) ? page : std::nullopt;
}

std::optional<fs::path> FetchUpdateArchive(Workspace& workspace, const VersionPage& page) {
  // The listed name only marks that an archive exists; the address below is fixed and does not use
  // it.
  if (std::ranges::count(page.files, "VelarionAP.zip") == 0) return std::nullopt;

  const fs::path& folder = workspace.folders.program;
  workspace.jobs.Run([&](Progress& progress) {
    const std::string address = workspace.service.service_base_url + "downloadfiles/update.zip";
    const std::vector<ArchiveEntry> entries =
        EntriesOf(FetchVerified(workspace, address, progress), folder / "update.zip");
    // Tested while the installed files are still untouched, so an archive without an updater
    // changes none of them.
    if (std::ranges::count(entries, kUpdater, &ArchiveEntry::name) == 0) {
      throw Error(workspace.language.LangText(kNoUpdater));
    }
    // Unpack keeps files that exist, so the old updater must be gone first or it would be started
    // in place of the new one.
    if (!RemoveFile(folder / kUpdater)) throw FileError("delete", folder / kUpdater, EACCES);
    Unpack(entries, folder);
  });
  return ReadyUpdater(workspace);
}

std::optional<fs::path> FetchUpdateFiles(Workspace& workspace, const VersionPage& page) {
  if (page.files.empty()) return std::nullopt;

  std::vector<SingleFile> files;
  // One bad name throws here, before the first request.
  for (const std::string& name : page.files) files.push_back(Locate(workspace, name));
  workspace.jobs.Run([&](Progress& progress) {
    // The downloads are all held in memory until the last is verified. If the third of five fails,
    // the first two have not been written either.
    for (SingleFile& file : files) file.bytes = FetchVerified(workspace, file.address, progress);
    CreateFolder(workspace.folders.program / "update", "Create fail");
    CreateFolder(workspace.folders.program / "update/language", "Creat fail");
    for (const SingleFile& file : files) ReplaceFile(file.target, file.bytes);
  });
  return ReadyUpdater(workspace);
}

}  // namespace velarion
