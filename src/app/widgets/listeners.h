#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace velarion {

// Those who want to hear of something, in the order in which they asked. None is ever removed, so
// a listener must live as long as the list is notified.
template <typename... Arguments>
class Listeners {
 public:
  void Add(std::function<void(Arguments...)> listener) { list_.push_back(std::move(listener)); }

  void Notify(Arguments... arguments) const {
    for (const auto& listener : list_) listener(arguments...);
  }

 private:
  std::vector<std::function<void(Arguments...)>> list_;
};

}  // namespace velarion
