#include <gmock/gmock.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELARION_SANITIZED_ALLOCATOR
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "support/source_tree.h"
#include "support/test_workspace.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

// Resident memory of this process, in bytes, with what the allocator merely keeps handed back. The
// sanitizers hold freed memory back on purpose and map shadow memory, so under them the bytes still
// allocated count.
size_t ResidentBytes() {
#ifdef VELARION_SANITIZED_ALLOCATOR
  return __sanitizer_get_current_allocated_bytes();
#else
  ::malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  size_t total = 0;
  size_t resident = 0;
  statm >> total >> resident;
  return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
#endif
}

// The sample trip opened fifty times in one run, as a user who goes from trip to trip would:
// the track through its chooser, its photos, their matching and the pages. What one trip holds
// is given back when the next one is opened.
TEST(ManyTrips, OpeningFiftyTripsDoesNotGrowTheMemory) {
  TestWorkspace test;
  const fs::path samples = SourceTree() / "samples";
  const fs::path track = test.folder / "north-coast.pvx";
  fs::copy_file(samples / "north-coast.pvx", track);
  fs::copy(samples / "north-coast-photos", test.folder / "photos");
  std::vector<fs::path> photos;
  for (const auto& entry : fs::directory_iterator(test.folder / "photos")) {
    if (entry.path().extension() == ".JPG") photos.push_back(entry.path());
  }
  std::sort(photos.begin(), photos.end());
  ASSERT_EQ(photos.size(), 6U);

  std::vector<size_t> resident;
  for (int trip = 0; trip < 50; ++trip) {
    test.prompts.answers = {true, false};  // photos now, but no geotags written
    test.prompts.chosen_files = {photos};
    test.prompts.questions.clear();
    test.prompts.messages.clear();
    test.view.maps.clear();
    ASSERT_TRUE(OpenTrackFile(test.workspace, {track})) << trip;
    ASSERT_EQ(test.workspace.trip.photos.size(), 6U) << trip;
    ASSERT_TRUE(test.workspace.trip.photos[0].point_row) << trip;
    resident.push_back(ResidentBytes());
  }
  // Each trip wrote its pages anew rather than beside the last ones.
  EXPECT_EQ(FolderContents(test.workspace.folders.program / "html").size(), 3U);
  // The first few settle caches and the allocator's pools; after them a trip may not stay behind.
  const size_t settled = resident[4];
  const size_t most = *std::max_element(resident.begin() + 5, resident.end());
  EXPECT_LT(most, settled + (1 << 20)) << "after 5 trips " << settled << " bytes, at most " << most
                                       << " later, " << resident.back() << " at the end";
}

}  // namespace
}  // namespace velarion
