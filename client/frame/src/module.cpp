#include "client/frame/src/module.h"

#include "engine/log.h"
#include "client/frame/src/frame_interface.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/tools/frame_event_switch.h"
#include "client/src/g_tools/control_tools.h"
#include "host/host.h"

namespace client {
namespace {
client_module* g_current = nullptr;
}

client_module::client_module(host::Host& host) : host_(host) {
  if (g_current != nullptr) throw engine::RuntimeError("client module: already loaded");
  g_current = this;
  control_tools::use_host_widgets(&host.widgets);
  try {
    // The frame state first: the wrapper falls back on it for the own chair and user id.
    frame_logic& logic = slot<frame_logic>();
    slot<frame_tools>([&logic](client_module& m) { return std::make_unique<frame_tools>(m.host(), &logic); });
  } catch (...) {
    control_tools::use_host_widgets(nullptr);
    g_current = nullptr;
    throw;
  }
}

client_module::~client_module() {
  dropping_ = true;
  // The frame object goes first: its tear-down still reaches the wrapper and the frame state.
  entry_.m_frame_layer.reset();
  entry_.g_room_screenshot.reset();
  while (!slots_.empty()) {
    // Out of the list before it dies, so that its destructor no longer finds itself.
    Owned object = std::move(slots_.back().object);
    slots_.pop_back();
    object.reset();
  }
  control_tools::use_host_widgets(nullptr);
  g_current = nullptr;
}

client_module* client_module::current() { return g_current; }

client_module& client_module::get() {
  if (g_current == nullptr) throw engine::RuntimeError("client module: not loaded");
  return *g_current;
}

frame_tools& get_frame_tools() {
  frame_tools* tools = client_module::get().find<frame_tools>();
  if (tools == nullptr) throw engine::RuntimeError("frame_tools: not available");
  return *tools;
}

frame_logic& get_frame_logic() {
  frame_logic* logic = client_module::get().find<frame_logic>();
  if (logic == nullptr) throw engine::RuntimeError("frame_logic: not available");
  return *logic;
}

frame_interface* get_frame_layer() {
  client_module* m = client_module::current();
  return m == nullptr ? nullptr : m->entry().m_frame_layer.get();
}

void call_frame_event(std::string_view name, const engine::Json& data) {
  if (engine::log::enabled()) engine::log::print("call_event:" + std::string(name));
  frame_event_switch* events = get_frame_tools().event_switch();
  if (events != nullptr) events->call_event(name, data);
}

}  // namespace client
