#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <string>
#include <vector>

#include "sample_upload.h"
#include "support/ftp_relay.h"
#include "support/http_relay.h"
#include "support/local_service.h"
#include "support/test_workspace.h"
#include "upload/job/upload.h"
#include "upload/job/upload_dialogue.h"
#include "upload/job/upload_view.h"

namespace velarion {

struct FakeUploadView final : UploadView {
  bool IsClosing() const override { return closing; }

  std::atomic<bool> closing = false;
};

// The sample photo trip of a member of the real service, which is reached through both relays.
struct JobFixture : testing::Test {
  // `settings` are further keys of the [Service] section; they hold over the fixture's.
  explicit JobFixture(const std::string& settings = {});

  void Use(Upload sample);

  // Takes the trip from the resume records, as the form does after a restart.
  void UseResumeRecords();

  // A new second, so a new folder; forgets what earlier runs have said.
  UploadResult Run(std::deque<bool> answers = {});

  // The last run has ended in success, with all its files and one set of its records.
  void ExpectPublished(const UploadResult& result);
  void ExpectStopped(const UploadResult& result, const std::vector<std::string>& messages);

  std::string FolderName() const;  // of the last run
  std::string Query(const std::string& sql) const;

  LocalService service;
  const std::filesystem::path www = service.data() / "ftp/www";
  FtpRelay ftp{service.ftp_port()};
  HttpRelay http{service.port()};
  TestWorkspace test;
  const std::filesystem::path program = test.workspace.folders.program;
  FakeUploadView view;
  ServiceLogin login;
  Upload upload;
  std::chrono::milliseconds stall_limit = std::chrono::minutes(1);
  int trips_published = 0;
};

}  // namespace velarion
