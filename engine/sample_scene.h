#pragma once
// The engine's sample scene: one of every widget, a skeletal and a frame animation, timers,
// sounds and scripted touches, run on the virtual clock. The demo's "sample" command runs it; it
// shows how the parts of the engine fit together.
#include <string>
#include <vector>

namespace engine::sample {

// Builds the sample scene, makes it the running scene and plays it for `seconds` in frames of
// 1/60 s, with scripted taps, drags and typing. Returns what happened, one line per event, each
// starting with the virtual time.
std::vector<std::string> run_sample_scene(double seconds);

}  // namespace engine::sample
