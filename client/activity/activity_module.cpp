#include "client/activity/activity_module.h"

#include <string>

#include "client/activity/activity_config.h"
#include "engine/error.h"
#include "engine/file_utils.h"
#include "engine/log.h"

namespace activity {

namespace {
activity_module* g_current = nullptr;
const std::string kSeparator(40, '-');
}  // namespace

activity_module::activity_module(const host::Host& h, Clock clock)
    : host(h), ctx(serverData, host, std::move(clock)) {
  serverData.bind_time(ctx.time);
  g_current = this;
}

activity_module::~activity_module() {
  // The host's layer outlives the module: take the activity's widgets out of it, so that nothing
  // there calls into a module that is gone.
  if (g_activity_layer && g_activity_layer->node) g_activity_layer->node->remove_from_parent();
  if (g_current == this) g_current = nullptr;
}

activity_module& activity_module::current() {
  if (!g_current) throw engine::RuntimeError("activity module is not loaded");
  return *g_current;
}

server_ctx& ctx() { return activity_module::current().ctx; }
server_data& serverData() { return activity_module::current().serverData; }

template <class F>
void activity_module::guarded(std::string_view where, F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    on_error(where, e);
  }
}

void activity_module::on_error(std::string_view where, const std::exception& e) {
  engine::log::print(kSeparator);
  engine::log::print(std::string("error: ") + e.what());
  engine::log::print(std::string("stack traceback:\n\tin ") + std::string(where));
  engine::log::print(kSeparator);
}

void activity_module::show_hinting(const std::string& text) {
  if (!host.show_hinting) throw engine::RuntimeError("host function show_hinting is not offered");
  host.show_hinting(text);
}

void activity_module::init(host::Layer layer, std::string_view) {
  guarded("init", [&] {
    host_layer = std::move(layer);
    engine::FileUtils::instance().add_search_path(kActivityFolder);
    // The layer is kept and shown only once it is complete, so a failed start leaves nothing
    // half made.
    auto made = std::make_unique<activity_layer>(*this);
    if (g_activity_layer) g_activity_layer->node->remove_from_parent();  // a second init replaces the first
    if (host_layer) host_layer->add_child(made->node);
    g_activity_layer = std::move(made);
  });
}

void activity_module::on_url_rule(int64_t prop_id, int64_t type, int64_t int3, int64_t int4) {
  guarded("on_url_rule", [&] {
    if (!g_activity_layer) {
      // A start that failed (say, on host data that is not JSON) must not leave the host waiting.
      ctx.startRule(prop_id, type, int3, int4);
      ctx.failRule("activity is not initialised");
      throw engine::RuntimeError("on_url_rule before a successful init");
    }
    g_activity_layer->runRule(prop_id, type, int3, int4);
  });
}

void activity_module::on_click_back() {
  guarded("on_click_back", [&] {
    if (g_activity_layer) g_activity_layer->destroy();
    if (!host.close_game) throw engine::RuntimeError("host function close_game is not offered");
    host.close_game();
  });
}

void activity_module::destroy() {
  guarded("destroy", [&] {
    if (g_activity_layer) g_activity_layer->destroy();
  });
}

}  // namespace activity
