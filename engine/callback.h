#pragma once
// The one hook through which the engine calls user code: action callbacks, timers, per-frame
// updates and touch handlers. The client installs its error guard here; by default the
// callback is just called.
#include <functional>

namespace engine {

using CallbackGuard = std::function<void(const std::function<void()>&)>;

// Installs the guard; an empty one restores plain calling.
void set_callback_guard(CallbackGuard guard);
// Calls `fn` through the guard.
void call_guarded(const std::function<void()>& fn);

}  // namespace engine
