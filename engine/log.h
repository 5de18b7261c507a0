#pragma once
// The one print sink for debug output. Tests read it through a capture; a release build can
// silence it. Nothing secret is ever printed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

// Prints one line of debug output.
void print(std::string_view line);
// Whether a sink takes lines: a line that would be dropped need not be made, so code that builds
// one on a hot path asks first.
bool enabled();

// Where lines go: by default standard error. An empty sink silences output.
using Sink = std::function<void(std::string_view)>;
void set_sink(Sink sink);
void silence();
void reset_sink();

// Collects every printed line while it lives; restores the previous sink when it goes.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view part) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  Sink previous_;
};

}  // namespace engine::log
