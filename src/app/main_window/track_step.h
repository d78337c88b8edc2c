#pragma once

#include <QGroupBox>

class QBoxLayout;

namespace velarion {

class WindowContext;

// The first step: opening a track. It shows the period of the one that is open. In the map-only
// and track-only layouts it also holds the language list, and in the track-only one the list of
// the track's points, the track time zone and the buttons between the path and point pages.
class TrackStep final : public QGroupBox {
 public:
  explicit TrackStep(WindowContext& context);

 private:
  QWidget* LoadingSpeedChoice();
  QLayout* PeriodLabels();
  QLayout* LanguageChoice();
  void AddTrackOnlyRows(QBoxLayout& rows);
  QWidget* TrackZoneList();

  WindowContext& context_;
};

}  // namespace velarion
