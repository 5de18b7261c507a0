#pragma once
// The activity module object: made when a host loads the module, dropped when it unloads. It
// owns the module's single tables (server context, simulated data, activity layer) and runs
// every entry callback under the module's error handler.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/activity/src/activity_classes/activity_layer.h"
#include "client/activity/src/local_time.h"
#include "client/activity/src/server_ctx.h"
#include "client/activity/src/server_data.h"
#include "host/entry.h"
#include "host/host.h"

namespace activity {

class activity_module {
 public:
  // The host outlives the module.
  explicit activity_module(const host::Host& host, Clock clock = system_clock());
  ~activity_module();
  activity_module(const activity_module&) = delete;
  activity_module& operator=(const activity_module&) = delete;

  // The module object of the loaded module; raises the runtime error when none is loaded.
  static activity_module& current();

  // Entry callbacks.
  void init(host::Layer layer, std::string_view param_string);
  void on_url_rule(int64_t prop_id, int64_t type, int64_t int3, int64_t int4);
  void on_click_back();
  void on_click_menu() {}
  void destroy();

  // Prints an error and where it happened between two separator lines.
  void on_error(std::string_view where, const std::exception& e);

  void show_hinting(const std::string& text);

  const host::Host& host;
  // The host's scene layer that the activity layer is added to.
  host::Layer host_layer;
  server_data serverData;
  server_ctx ctx;
  // Set by init once the layer is complete; stays empty when init failed.
  std::unique_ptr<activity_layer> g_activity_layer;

 private:
  template <class F>
  void guarded(std::string_view where, F&& body);
};

server_ctx& ctx();
server_data& serverData();

}  // namespace activity
