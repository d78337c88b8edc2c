#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "upload/account/logo_slots.h"

namespace velarion {

// The numbers of these choices are list positions, and are stored in the resume records.
enum class SharingMode { kPublic = 0, kCommunity = 1, kPrivate = 2 };
enum class DisplayMode { kPhotoWithTrack = 0, kPhotoOnly = 1 };
enum class RegionKind { kDomestic = 0, kOverseas = 1 };
enum class ReplyMode { kNobody = 0, kAnybody = 1, kMembers = 2, kFriends = 3 };

// What is selected in one of the service's lists.
struct ListChoice {
  int index = -1;  // -1: nothing
  std::string text;
};

// What the user has entered in the upload form.
struct UploadEntries {
  int group_index = -1;
  std::optional<int> group_id;  // empty: no group is selected

  std::string keyword;
  std::string headline;
  std::string story;  // plain text with line breaks

  SharingMode sharing = SharingMode::kPublic;
  DisplayMode display_mode = DisplayMode::kPhotoWithTrack;
  ReplyMode replies = ReplyMode::kAnybody;  // the form does not offer it

  RegionKind region = RegionKind::kDomestic;
  ListChoice city;
  ListChoice scenic_spot;
  ListChoice continent;
  ListChoice country;
  ListChoice big_category;
  ListChoice small_category;

  std::filesystem::path thumbnail;  // the picked picture; empty: the trip's first photo
  LogoSlots logos;
};

}  // namespace velarion
