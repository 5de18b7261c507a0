#pragma once
// The director: the running scene, the virtual clock and the one scheduler, action manager and
// touch dispatcher. Nothing but run_loop() reads the wall clock.
//
// One frame, step(dt): the clock advances by dt, then actions run, then per-frame updates, then
// timers (see Scheduler). Work started during a frame first runs in the next one.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/action.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/touch.h"

namespace engine {

inline constexpr double kDesignHeight = 750.0;
inline constexpr double kDesignWidth = 1334.0;
// The sides of a screen the host may report, in points (and pixels): anything outside is a broken
// host, and an absurd size would overflow the whole-number aspect comparisons.
inline constexpr double kMinScreenSide = 1.0;
inline constexpr double kMaxScreenSide = 100000.0;

class Director {
 public:
  Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // A fresh state for tests: the running scene leaves (with cleanup), every action, timer and
  // listener is dropped, the clock goes back to 0, the visible size to the design screen and
  // the callback guard to plain calling.
  void reset();

  // Makes `scene` the running scene; the previous one leaves with cleanup.
  void run_with_scene(const ScenePtr& scene);
  void replace_scene(const ScenePtr& scene) { run_with_scene(scene); }
  const ScenePtr& running_scene() const { return scene_; }

  // One frame of dt seconds (negative counts as 0).
  void step(double dt);
  // Frames of `frame_dt` until `seconds` have passed (the last one shorter if needed).
  void advance(double seconds, double frame_dt = 1.0 / 60.0);
  double time() const { return time_; }
  uint64_t frame_count() const { return frames_; }

  // The visible size in design points. Height 750; width follows the window.
  const Size& visible_size() const { return visible_size_; }
  // Throws RuntimeError, keeping the size it had, for a side outside kMinScreenSide..kMaxScreenSide.
  void set_visible_size(double width, double height);
  // From a window in pixels: design height 750 and the width that keeps the window's aspect;
  // refused as above for a side of the window or of the visible size outside the range.
  void set_window_size(double pixel_width, double pixel_height);
  Vec2 visible_origin() const { return {0, 0}; }

  Scheduler& scheduler() { return scheduler_; }
  ActionManager& action_manager() { return actions_; }
  TouchDispatcher& touch_dispatcher() { return touch_; }

  // Walks the running scene in draw order (see Node::visit).
  void visit(const VisitFn& fn) const;

  // Real-time loop for the demo: steps the clock by the measured time of each frame at about
  // `fps` frames a second, calling `after_frame(dt)` after each; stops when it returns false.
  void run_loop(double fps, const std::function<bool(double)>& after_frame);

 private:
  ScenePtr scene_;
  Scheduler scheduler_;
  ActionManager actions_;
  TouchDispatcher touch_;
  double time_ = 0;
  uint64_t frames_ = 0;
  Size visible_size_{kDesignWidth, kDesignHeight};
};

// The process's director.
Director& director();

}  // namespace engine
