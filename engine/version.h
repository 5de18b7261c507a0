#pragma once

namespace engine {
const char* version();
}  // namespace engine
