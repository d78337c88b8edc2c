#pragma once

namespace velarion {

// What an upload needs of its form while it runs. As it stands it shows nothing.
class UploadView {
 public:
  virtual ~UploadView() = default;

  // These two are called from any thread. Once IsClosing is true, the upload ends within a moment
  // and without a message.
  virtual void ShowProgress(int /*percent*/) {}
  virtual bool IsClosing() const { return false; }

  // The trip is registered; only the closing message is left.
  virtual void HideWaitNotice() {}
};

}  // namespace velarion
