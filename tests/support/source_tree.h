#pragma once

#include <filesystem>

namespace velarion {

// The top folder of the checkout that the tests were built from.
std::filesystem::path SourceTree();

}  // namespace velarion
