#pragma once

#include <cstdlib>

namespace velarion {

// A broken promise of the code under test: the fuzzer keeps the input that shows it.
inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace velarion
