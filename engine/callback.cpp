#include "engine/callback.h"

#include <memory>

namespace engine {
namespace {
std::shared_ptr<const CallbackGuard>& guard() {
  static std::shared_ptr<const CallbackGuard> g;
  return g;
}
}  // namespace

void set_callback_guard(CallbackGuard g) {
  guard() = g ? std::make_shared<const CallbackGuard>(std::move(g)) : nullptr;
}

void call_guarded(const std::function<void()>& fn) {
  if (!fn) return;
  // Held for the call, so that a callback that replaces the guard does not destroy the one
  // running it.
  if (std::shared_ptr<const CallbackGuard> g = guard()) {
    (*g)(fn);
  } else {
    fn();
  }
}

}  // namespace engine
