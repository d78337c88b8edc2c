/*
 * Hands the tests the source folder fixed by a macro at build time.
 */
#include "support/source_tree.h"

namespace velarion {

std::filesystem::path SourceTree() { return VELARION_SOURCE_TREE; }

}  // namespace velarion
