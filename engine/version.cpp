#include "engine/version.h"

namespace engine {
const char* version() { return "0.1"; }
}  // namespace engine
