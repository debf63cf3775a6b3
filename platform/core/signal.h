#pragma once
// A named, connectable signal, emitted synchronously to its handlers in connection order.
//   Signal<> hit{"HIT"};  hit.connect([&] { shake.start(); });  hit.emit();
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

template <typename... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  explicit Signal(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void connect(Handler handler) { handlers_.push_back(std::move(handler)); }
  bool connected() const { return !handlers_.empty(); }

  /// Calls every handler; one connected during the emission waits for the next emit.
  void emit(Args... args) const {
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) handlers_[i](args...);
  }

 private:
  std::string name_;
  std::vector<Handler> handlers_;
};

}  // namespace platform
