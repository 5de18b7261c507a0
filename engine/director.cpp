/*
 * Drives the virtual clock and owns the running scene together with the scheduler, actions and
 * touch listeners. Time enters through step(), which advance() calls with chosen frame lengths and
 * run_loop() with measured ones. Scene changes go through run_with_scene(), and reset() uses it
 * too, so a scene leaves the same way in both cases.
 */
#include "engine/director.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/callback.h"
#include "engine/error.h"

namespace engine {

Director& director() {
  // Never destroyed: nodes held by static objects may still unregister from it at exit.
  static Director* instance = new Director();
  return *instance;
}

Director::Director() = default;

void Director::reset() {
  touch_.clear();
  run_with_scene(nullptr);
  // Cleared after the scene has left, so actions or timers started by its exit hooks are dropped
  // too.
  actions_.clear();
  scheduler_.clear();
  time_ = 0;
  frames_ = 0;
  visible_size_ = Size(kDesignWidth, kDesignHeight);
  set_callback_guard(nullptr);
}

void Director::run_with_scene(const ScenePtr& scene) {
  // This copy keeps the old scene alive through on_exit and cleanup, since scene_ already points
  // to the new one by then.
  ScenePtr old = scene_;
  if (old == scene) return;
  scene_ = scene;
  if (old) {
    if (old->is_running()) old->on_exit();
    old->cleanup();
  }
  if (scene && !scene->is_running()) scene->on_enter();
}

void Director::step(double dt) {
  // Written as !(dt > 0) so that NaN counts as 0 as well. The frame still runs and is counted.
  if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
  time_ += dt;
  ++frames_;
  actions_.update(dt);
  scheduler_.update(dt);
}

void Director::advance(double seconds, double frame_dt) {
  if (!(frame_dt > 0)) frame_dt = 1.0 / 60.0;
  double left = seconds;
  // The tolerance keeps a rounding remainder from becoming an extra frame. advance(1.0, 0.4) steps
  // 0.4, 0.4 and 0.2.
  while (left > kTimeEpsilon) {
    double dt = left < frame_dt ? left : frame_dt;
    step(dt);
    left -= dt;
  }
}

namespace {
void check_screen(double width, double height, const char* unit) {
  // NaN fails both comparisons and is refused.
  auto sane = [](double side) { return side >= kMinScreenSide && side <= kMaxScreenSide; };
  if (sane(width) && sane(height)) return;
  char text[160];
  std::snprintf(text, sizeof text, "screen of %g by %g %s refused: each side must lie in %g..%g", width, height,
                unit, kMinScreenSide, kMaxScreenSide);
  throw RuntimeError(text);
}
}  // namespace

void Director::set_visible_size(double width, double height) {
  check_screen(width, height, "points");
  visible_size_ = Size(width, height);
}

void Director::set_window_size(double pixel_width, double pixel_height) {
  check_screen(pixel_width, pixel_height, "pixels");
  // A window of 1000 by 500 pixels gives 1500 by 750 points. One of 1 by 1000 passes the pixel
  // check, but its width of 0.75 points is refused by the second.
  set_visible_size(kDesignHeight * pixel_width / pixel_height, kDesignHeight);
}

void Director::visit(const VisitFn& fn) const {
  if (scene_) scene_->visit(fn, Affine::identity(), 255, Color3B::WHITE);
}

void Director::run_loop(double fps, const std::function<bool(double)>& after_frame) {
  using Clock = std::chrono::steady_clock;
  if (!(fps > 0)) fps = 60;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  auto last = Clock::now();
  auto next = last + frame;
  for (;;) {
    std::this_thread::sleep_until(next);
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    // Set from the real time before dt is capped, so the rest of a long stall is dropped and not
    // carried into the next frame.
    last = now;
    next += frame;
    if (next < now) next = now + frame;  // fell behind: do not try to catch up
    // A long stall (a debugger, a suspended process) counts as one short frame.
    if (dt > 0.25) dt = 0.25;
    step(dt);
    if (after_frame && !after_frame(dt)) return;
  }
}

}  // namespace engine
