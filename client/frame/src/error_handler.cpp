#include "client/frame/src/error_handler.h"

#include <optional>
#include <vector>

#include "engine/log.h"
#include "client/frame/src/frame_interface.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "host/host.h"

namespace client {
namespace {

std::vector<const char*>& entry_stack() {
  static std::vector<const char*> stack;
  return stack;
}

const std::string kSeparator(40, '-');

}  // namespace

entry_scope::entry_scope(const char* where) noexcept : where_(where) {
  try {
    entry_stack().push_back(where_);
  } catch (...) {
    where_ = nullptr;  // no room to note it: the trace just misses this entry
  }
}

entry_scope::~entry_scope() {
  if (where_ != nullptr && !entry_stack().empty()) entry_stack().pop_back();
}

std::string entry_trace() {
  std::string trace = "stack traceback:";
  const auto& stack = entry_stack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) trace += std::string("\n\tin entry point '") + *it + "'";
  return trace;
}

void global_error_handler(const std::string& msg) noexcept {
  try {
    const std::string trace = entry_trace();
    engine::log::print(kSeparator);
    engine::log::print(msg);
    engine::log::print(trace);
    engine::log::print(kSeparator);
    const std::string text = msg + "\n" + trace;

    client_module* module = client_module::current();
    if (module == nullptr) return;  // no client loaded: nowhere to report but the print

    // The digest comes from the host; a host without `string_md5` (or one that fails) gives none,
    // and then every error is reported: the handler itself must not fail.
    std::optional<std::string> digest;
    if (frame_tools* tools = module->find<frame_tools>()) {
      try {
        digest = tools->string_md5(text);
      } catch (...) {
        digest.reset();
      }
    }
    std::optional<std::string>& previous = module->entry().m_debug_md5;
    if (digest && previous && *digest == *previous) return;
    previous = digest;

    const host::Host& host = module->host();
    if (host.write_online_logs) {
      try {
        host.write_online_logs(text);
      } catch (...) {
        engine::log::print("error handler: the online log refused the report");
      }
    }
    if (frame_interface* frame = module->entry().m_frame_layer.get()) {
      try {
        frame->add_test_win_text(text);
      } catch (...) {
        engine::log::print("error handler: the debug text window refused the report");
      }
    }
  } catch (...) {
    // Out of memory while building the report, or a print sink that throws: give up quietly.
  }
}

}  // namespace client
