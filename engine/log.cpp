#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace engine::log {
namespace {
void to_stderr(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}
Sink& sink() {
  static Sink s = to_stderr;
  return s;
}
}  // namespace

void print(std::string_view line) {
  if (sink()) sink()(line);
}
bool enabled() { return static_cast<bool>(sink()); }
void set_sink(Sink s) { sink() = std::move(s); }
void silence() { sink() = nullptr; }
void reset_sink() { sink() = to_stderr; }

Capture::Capture() : previous_(sink()) {
  sink() = [this](std::string_view line) { lines_.emplace_back(line); };
}
Capture::~Capture() { sink() = std::move(previous_); }

bool Capture::contains(std::string_view part) const {
  for (const auto& l : lines_) {
    if (l.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine::log
