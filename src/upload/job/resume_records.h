#pragma once

#include <filesystem>
#include <optional>

#include "base/regional_formats.h"
#include "upload/account/upload_entries.h"
#include "upload/job/trip_snapshot.h"

// Information1.csv (the photo table), Information2.csv (the trip and the entries) and
// Information3.csv (the web album's table): one value a line, in the program's folder. They are
// written before an upload touches the network, and outlive every end of it but success.
namespace velarion {

struct ResumeRecords {
  TripSnapshot trip;

  // Only the group's index, keyword, sharing, headline and story are kept; for a photo trip also
  // the display mode and the city's index.
  UploadEntries entries;
};

// True while there is an upload to resume.
bool HasResumeRecords(const std::filesystem::path& folder);

// Replaces the records of any earlier upload; files of two uploads are never found together.
// Throws FileError.
void SaveResumeRecords(const std::filesystem::path& folder, const ResumeRecords& records,
                       const RegionalFormats& formats);

// Empty when there is nothing to resume. Throws an Error that names a damaged file.
std::optional<ResumeRecords> ReadResumeRecords(const std::filesystem::path& folder,
                                               const RegionalFormats& formats);

void RemoveResumeRecords(const std::filesystem::path& folder);

}  // namespace velarion
