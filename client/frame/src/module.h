#pragma once
// The client's module object: loading the client makes it, unloading drops it, and it owns every
// single table of the client (the host wrapper, the frame state, the game's and the overlays'
// single objects) together with the entry module's own state. Each single table is reached through
// one accessor; a client that is not loaded answers the runtime error, so nothing outlives a
// module or leaks from one test into the next.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/error.h"
#include "engine/json.h"

namespace host {
struct Host;
}
namespace engine {
class Node;
}

namespace client {

class frame_tools;
class frame_logic;
class frame_interface;

// What the entry module keeps between callbacks.
struct entry_state {
  std::unique_ptr<frame_interface> m_frame_layer;      // made by `init`
  std::shared_ptr<engine::Node> g_room_screenshot;     // handed over by `initScreenshot`
  std::optional<std::string> m_debug_md5;              // digest of the last reported error
};

class client_module {
 public:
  // Becomes the current module; only one can be loaded at a time.
  explicit client_module(host::Host& host);
  // Drops the frame object first, then every single table in the reverse order of making.
  ~client_module();
  client_module(const client_module&) = delete;
  client_module& operator=(const client_module&) = delete;

  // The loaded module, or null.
  static client_module* current();
  // The loaded module; RuntimeError when the client is not loaded.
  static client_module& get();

  host::Host& host() const { return host_; }
  entry_state& entry() { return entry_; }

  // The one object of type T, made on first use by `make(module)` (which returns unique_ptr<T>)
  // and kept until the module is dropped. Asking for a new one while the module is being dropped
  // is a runtime error.
  template <class T, class Make>
  T& slot(Make&& make) {
    if (T* found = find<T>()) return *found;
    if (dropping_) throw engine::RuntimeError("client module: unloading, no new single objects");
    std::unique_ptr<T> made = std::forward<Make>(make)(*this);
    T* raw = made.get();
    slots_.push_back(Slot{&typeid(T), Owned(made.release(), [](void* p) { delete static_cast<T*>(p); })});
    return *raw;
  }
  template <class T>
  T& slot() {
    return slot<T>([](client_module&) { return std::make_unique<T>(); });
  }
  // The object of type T when it has been made and is not yet dropped, else null.
  template <class T>
  T* find() const {
    // The same type's description is one object within a library: its address finds the slot
    // without comparing names, as the comparison of types must across libraries.
    const std::type_info& type = typeid(T);
    for (const auto& s : slots_) {
      if (s.type == &type) return static_cast<T*>(s.object.get());
    }
    for (const auto& s : slots_) {
      if (*s.type == type) return static_cast<T*>(s.object.get());
    }
    return nullptr;
  }

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  struct Slot {
    const std::type_info* type;
    Owned object;
  };

  host::Host& host_;
  entry_state entry_;
  std::vector<Slot> slots_;
  bool dropping_ = false;
};

// The accessors of the frame's single tables (RuntimeError when the client is not loaded).
frame_tools& get_frame_tools();
frame_logic& get_frame_logic();
// Raises a frame event through the host wrapper's registry (printing "call_event:" and the name);
// nothing when the wrapper has no registry yet.
void call_frame_event(std::string_view name, const engine::Json& data = nullptr);
// The frame object while it exists (between the entry callbacks `init` and `destroy`), else null.
frame_interface* get_frame_layer();

}  // namespace client
