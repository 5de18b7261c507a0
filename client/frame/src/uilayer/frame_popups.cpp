/*
 * Keeps a seat's user record current: `set_userid` loads it and registers for `update_user_data`,
 * and each matching event reads it again from the frame logic. The destructor withdraws the
 * registration, because the callback holds a bare `this`.
 */
#include "frame/src/uilayer/frame_popups.h"

#include <cstdlib>

#include "engine/log.h"
#include "engine/math.h"
#include "frame/src/frame_config.h"
#include "frame/src/frame_logic.h"
#include "frame/src/frame_tools.h"
#include "frame/src/module.h"
#include "frame/src/tools/frame_event_switch.h"

namespace client {
namespace {

// The registry while the client and its wrapper are still there (a window may outlive them at
// unloading), else null.
frame_event_switch* live_events() {
  client_module* m = client_module::current();
  if (m == nullptr) return nullptr;
  frame_tools* tools = m->find<frame_tools>();
  return tools ? tools->event_switch() : nullptr;
}

void unlisten(const char* event, std::optional<int64_t>& id) {
  if (!id) return;
  if (frame_event_switch* events = live_events()) events->delete_event_listen(event, *id);
  // Emptied even when the registry is gone, so a second call does nothing.
  id.reset();
}

}  // namespace

// ---- seat portrait ----

std::shared_ptr<frame_user_head> frame_user_head::create() { return std::make_shared<frame_user_head>(); }

frame_user_head::~frame_user_head() { unlisten("update_user_data", listener_); }

void frame_user_head::listen() {
  // One registration serves every later user, as the callback reads `user_id_` when the event
  // arrives.
  if (listener_) return;
  listener_ = get_frame_tools().add_event_listen(
      "update_user_data", [this](const engine::Json& data, const engine::Json&) -> std::optional<int64_t> {
        // An event without a readable id becomes -1 and refreshes whichever user is set.
        int64_t id = engine::json::as_int(data).value_or(-1);
        if (id != -1 && id != user_id_) return std::nullopt;
        // A failed lookup keeps the old record here, whereas `set_userid` falls back to an empty
        // object.
        if (auto fresh = get_frame_logic().get_user_data_with_userid(user_id_)) record_ = *fresh;
        return std::nullopt;
      });
}

void frame_user_head::set_userid(int64_t user_id) {
  user_id_ = user_id;
  auto found = get_frame_logic().get_user_data_with_userid(user_id);
  record_ = found ? *found : engine::Json::object();
  listen();
}

void frame_user_head::set_head_scale(std::optional<double> scale) { set_scale(scale.value_or(1)); }

}  // namespace client
