#pragma once

#include <QDialog>
#include <atomic>
#include <functional>

#include "base/prompts.h"

namespace velarion {

// A dialog whose commands wait for the network. When it is asked to close during one, it does so
// afterwards.
class BusyDialog : public QDialog {
 public:
  void reject() override;

 protected:
  BusyDialog(const char* name, Prompts& prompts, QWidget* parent);

  // Runs `command`, shows the failure that it lets out, and refreshes. While another command or a
  // refresh is running it does nothing.
  void Run(const std::function<void()>& command);

  // Any thread may ask.
  bool close_wanted() const { return close_wanted_; }

  bool eventFilter(QObject* receiver, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Gives the controls their state between commands.
  virtual void Refresh() = 0;

  Prompts& prompts_;
  bool busy_ = false;
  std::atomic<bool> close_wanted_ = false;
};

}  // namespace velarion
