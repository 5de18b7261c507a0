#pragma once
// The frame's named events: frame windows listen by name, the frame object, the frame state and the
// task service raise them, and neither side knows the other. Reached through the host wrapper.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace client {

class frame_event_switch {
 public:
  // Called with (event data, the parameter given at registration, null when none). Returning -1
  // removes the listener once the raising is over.
  using Callback = std::function<std::optional<int64_t>(const engine::Json& data, const engine::Json& param)>;

  struct Listener {
    Callback callback;  // empty: removed at the next raising without a call
    engine::Json param;
    int64_t id = 0;
  };

  frame_event_switch() = default;
  frame_event_switch(const frame_event_switch&) = delete;
  frame_event_switch& operator=(const frame_event_switch&) = delete;

  // Empties the registry and restarts the ids at 0.
  void init();

  // The new listener's id; ids count up from 0 across all events and are never reused.
  int64_t add_event_listen(std::string_view str_event_name, Callback callback, engine::Json param = nullptr);
  // Removes the first listener of that event with that id; an unknown name or id does nothing.
  void delete_event_listen(std::string_view str_event_name, int64_t callback_id);
  // Calls the event's listeners in the order added; an event nobody listened to does nothing.
  // A listener added while the event is being raised waits for the next raising; one removed
  // before its turn is not called.
  void call_event(std::string_view str_event_name, const engine::Json& data = nullptr);

  // Event names in the order first listened to (a name is never removed).
  const std::vector<std::string>& event_names() const { return event_name_list_; }
  // Number of listeners of an event (0 for an unknown name).
  size_t listener_count(std::string_view str_event_name) const;

 private:
  std::vector<Listener>* find(std::string_view name);
  const std::vector<Listener>* find(std::string_view name) const;

  std::vector<std::string> event_name_list_;
  std::vector<std::vector<Listener>> event_listen_list_;  // parallel to the names
  int64_t m_index_ = 0;
};

}  // namespace client
