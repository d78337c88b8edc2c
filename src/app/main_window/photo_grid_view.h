#pragma once

#include "app/widgets/text_table.h"

namespace velarion {

class WindowContext;

// The table of the opened photos.
class PhotoGridView final : public TextTable {
 public:
  explicit PhotoGridView(WindowContext& context);
};

}  // namespace velarion
