#pragma once

#include "base/errors.h"

namespace velarion {

// A failed request or transfer. Its text names the address without the query, which may hold a
// password.
class NetworkError : public Error {
 public:
  using Error::Error;
};

}  // namespace velarion
