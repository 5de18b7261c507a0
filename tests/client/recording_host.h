#pragma once
// A host for the client's unit tests: every host function is offered and answers a default value
// (0, false, the empty text, ...) while recording its name; a test overrides the slots it cares
// about and switches off the ones it wants absent.
#include <string>
#include <vector>

#include "host/host.h"

namespace test_support {

template <class Slot>
struct SlotFiller;

template <class R, class... A>
struct SlotFiller<std::function<R(A...)>> {
  static std::function<R(A...)> make(std::vector<std::string>* log, const char* name) {
    return [log, name](A...) {
      log->push_back(name);
      if constexpr (!std::is_void_v<R>) return R{};
    };
  }
};

struct RecordingHost {
  host::Host host;
  std::vector<std::string> calls;

  RecordingHost() {
#define TS_FILL(name, signature) host.name = SlotFiller<decltype(host.name)>::make(&calls, #name);
    HOST_FUNCTIONS(TS_FILL)
#undef TS_FILL
  }
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  // Times the named host function was called.
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls) n += c == name;
    return n;
  }
};

}  // namespace test_support
