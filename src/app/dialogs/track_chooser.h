#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/language.h"
#include "track/history_record.h"

class QWidget;

namespace velarion {

// Lets the user tick some of `rows`, and returns those in rising order; none when the dialog is
// closed without Start.
std::vector<size_t> RunTrackChooser(std::span<const HistoryRecord> rows, const Language& language,
                                    QWidget* parent);

}  // namespace velarion
