#pragma once
// The runtime error of the whole system: a payload or host text that is not valid JSON, a required
// host function that the host lacks, an index or count out of range. Every entry point into the
// client catches it and hands it to the global error handler.
#include <stdexcept>
#include <string>

namespace engine {

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& what) : std::runtime_error(what) {}
};

// Throws RuntimeError unless 0 <= index < size; `what` names the thing indexed.
inline void check_index(long long index, long long size, const char* what) {
  if (index < 0 || index >= size) {
    throw RuntimeError(std::string(what) + ": index " + std::to_string(index) + " out of range 0.." +
                       std::to_string(size - 1));
  }
}

}  // namespace engine
