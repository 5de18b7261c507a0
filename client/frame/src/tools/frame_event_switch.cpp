/*
 * Files listeners under event names in two parallel vectors and calls them in the order they were
 * added. Outside `init`, names are only appended, so a position found in one vector fits the
 * other. One counter numbers the listeners of every event, which lets `call_event` recognise a
 * listener after its neighbours have moved.
 */
#include "client/frame/src/tools/frame_event_switch.h"

#include <algorithm>

namespace client {

void frame_event_switch::init() {
  event_name_list_.clear();
  event_listen_list_.clear();
  m_index_ = 0;
}

std::vector<frame_event_switch::Listener>* frame_event_switch::find(std::string_view name) {
  auto it = std::find(event_name_list_.begin(), event_name_list_.end(), name);
  if (it == event_name_list_.end()) return nullptr;
  return &event_listen_list_[static_cast<size_t>(it - event_name_list_.begin())];
}

const std::vector<frame_event_switch::Listener>* frame_event_switch::find(std::string_view name) const {
  return const_cast<frame_event_switch*>(this)->find(name);
}

int64_t frame_event_switch::add_event_listen(std::string_view str_event_name, Callback callback,
                                             engine::Json param) {
  auto* listeners = find(str_event_name);
  if (listeners == nullptr) {
    event_name_list_.emplace_back(str_event_name);
    event_listen_list_.emplace_back();
    // This pointer holds only until another new name is added, since growing the outer vector may
    // move its elements.
    listeners = &event_listen_list_.back();
  }
  int64_t id = m_index_++;
  listeners->push_back(Listener{std::move(callback), std::move(param), id});
  return id;
}

void frame_event_switch::delete_event_listen(std::string_view str_event_name, int64_t callback_id) {
  auto* listeners = find(str_event_name);
  if (listeners == nullptr) return;
  auto it = std::find_if(listeners->begin(), listeners->end(),
                         [&](const Listener& l) { return l.id == callback_id; });
  if (it != listeners->end()) listeners->erase(it);
}

void frame_event_switch::call_event(std::string_view str_event_name, const engine::Json& data) {
  if (find(str_event_name) == nullptr) return;
  // The list may change under the calls (a listener removing itself or another, a window made by a
  // listener adding one), so walk a snapshot of the ids and look each one up again before its call.
  const std::string name(str_event_name);
  std::vector<int64_t> ids;
  for (const auto& l : *find(name)) ids.push_back(l.id);
  std::vector<int64_t> marked;
  for (int64_t id : ids) {
    // Looked up afresh on each pass, because a callback that registers a new event name can move
    // the vectors and leave an earlier pointer dangling.
    auto* listeners = find(name);
    auto it = std::find_if(listeners->begin(), listeners->end(), [&](const Listener& l) { return l.id == id; });
    if (it == listeners->end()) continue;
    if (!it->callback) {
      marked.push_back(id);
      continue;
    }
    // Copies: the listener may be erased while its callback runs.
    Callback callback = it->callback;
    engine::Json param = it->param;
    std::optional<int64_t> result = callback(data, param);
    // Removal waits for the end of the loop: with ids 4, 5, 6 and -1 from 5, 6 is still called
    // before 5 is erased. If 6 raises the same event again, 5 is called once more.
    if (result && *result == -1) marked.push_back(id);
  }
  // An id whose callback already removed itself is not found here, which does no harm.
  for (int64_t id : marked) delete_event_listen(name, id);
}

size_t frame_event_switch::listener_count(std::string_view str_event_name) const {
  const auto* listeners = find(str_event_name);
  return listeners == nullptr ? 0 : listeners->size();
}

}  // namespace client
