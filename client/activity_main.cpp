// The activity module's entry: the host loads it by name, asks for the "activity" callback table
// and drives the module through it. Loading makes the module object; unloading drops it.
#include <memory>

#include "client/activity/activity_module.h"
#include "host/module.h"

namespace {

struct Loaded {
  std::unique_ptr<activity::activity_module> module;
  host::ActivityCallbacks callbacks;
};
std::unique_ptr<Loaded> g_loaded;

host::ActivityCallbacks make_callbacks(activity::activity_module& m) {
  host::ActivityCallbacks c;
  c.init = [&m](host::Layer layer, const host::Text& param) { m.init(std::move(layer), param); };
  c.on_url_rule = [&m](int64_t prop_id, int64_t type, int64_t int3, int64_t int4) {
    m.on_url_rule(prop_id, type, int3, int4);
  };
  c.on_click_back = [&m] { m.on_click_back(); };
  c.on_click_menu = [&m] { m.on_click_menu(); };
  c.destroy = [&m] { m.destroy(); };
  return c;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int tc_module_abi() { return host::kModuleAbi; }

extern "C" __attribute__((visibility("default"))) void* tc_module_load(host::Host* h, const char* table) {
  if (!h || !table || std::string_view(table) != host::kActivityTable) return nullptr;
  if (!g_loaded) {
    auto loaded = std::make_unique<Loaded>();
    loaded->module = std::make_unique<activity::activity_module>(*h, activity::module_clock());
    loaded->callbacks = make_callbacks(*loaded->module);
    g_loaded = std::move(loaded);
  }
  return &g_loaded->callbacks;
}

extern "C" __attribute__((visibility("default"))) void tc_module_unload() { g_loaded.reset(); }
