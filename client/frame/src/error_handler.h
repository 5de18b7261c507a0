#pragma once
// The global error handler and the guard every entry point into the client runs under: a host
// callback, a tick, a per-frame update, an action callback, an HTTP reply, a touch or button
// handler. An exception ends the operation in progress, reaches the handler once, and the client
// goes on.
#include <exception>
#include <string>
#include <utility>

namespace client {

// Reports a runtime error: prints it with the trace of entry points, drops it when its digest
// equals that of the previous report, writes it to the host's online log and to the debug text
// window. Never throws, whatever the host lacks.
void global_error_handler(const std::string& msg) noexcept;

// The entry points active now, innermost first, as the handler prints them.
std::string entry_trace();

// Marks an entry point for the trace while it lives.
class entry_scope {
 public:
  explicit entry_scope(const char* where) noexcept;
  ~entry_scope();
  entry_scope(const entry_scope&) = delete;
  entry_scope& operator=(const entry_scope&) = delete;

 private:
  const char* where_;
};

// Runs `f` as the entry point `where`; anything it throws goes to the handler.
template <class F>
void run_guarded(const char* where, F&& f) noexcept {
  entry_scope scope(where);
  try {
    std::forward<F>(f)();
  } catch (const std::exception& e) {
    global_error_handler(e.what());
  } catch (...) {
    global_error_handler("unknown error");
  }
}

}  // namespace client
