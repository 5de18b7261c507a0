#pragma once
// This game's own frame settings.

namespace client {

// Opens the debug text window at start-up (a developer's switch; off in every shipped build).
inline constexpr bool Frame_Test_Win = false;

}  // namespace client
