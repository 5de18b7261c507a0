#pragma once
// The timed actions: delay, move, bezier, jump, scale, fade, tint, rotate, blink, sequence,
// spawn, repeat, eases, and the instant ones (callback, show, hide, place, remove self).
//
// "To" actions go to an absolute value from wherever the node is when they start; "By" actions
// add a relative change. Moves and jumps "By" add up: several of them running on one node at
// once (say in a Spawn) each contribute their share.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/action.h"

namespace engine {

class DelayTime : public ActionInterval {
 public:
  static std::shared_ptr<DelayTime> create(double duration);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  explicit DelayTime(double duration) : ActionInterval(duration) {}
};

class MoveBy : public ActionInterval {
 public:
  static std::shared_ptr<MoveBy> create(double duration, const Vec2& delta);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void update(double t) override;
  MoveBy(double duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

 protected:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
  Vec2 origin_;     // the position at start
  Vec2 exact_end_;  // where it ends unless others moved the node meanwhile
};

class MoveTo : public MoveBy {
 public:
  static std::shared_ptr<MoveTo> create(double duration, const Vec2& position);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  MoveTo(double duration, const Vec2& position) : MoveBy(duration, {}), end_(position) {}

 private:
  Vec2 end_;
};

// A cubic bezier from the start point through two control points to the end point.
struct BezierConfig {
  Vec2 control_1;
  Vec2 control_2;
  Vec2 end_position;
};

class BezierBy : public ActionInterval {
 public:
  // The points are relative to the start position.
  static std::shared_ptr<BezierBy> create(double duration, const BezierConfig& config);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void update(double t) override;
  BezierBy(double duration, const BezierConfig& c) : ActionInterval(duration), config_(c) {}

 protected:
  BezierConfig config_;
  Vec2 start_;
  Vec2 previous_;
  Vec2 origin_;
  Vec2 exact_end_;
};

class BezierTo : public BezierBy {
 public:
  // The points are absolute (in the parent's space, like positions).
  static std::shared_ptr<BezierTo> create(double duration, const BezierConfig& config);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  BezierTo(double duration, const BezierConfig& c) : BezierBy(duration, c), absolute_(c) {}

 private:
  BezierConfig absolute_;
};

// `jumps` parabolic hops of `height` while moving by `delta`.
class JumpBy : public ActionInterval {
 public:
  static std::shared_ptr<JumpBy> create(double duration, const Vec2& delta, double height, int jumps);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void update(double t) override;
  JumpBy(double duration, const Vec2& delta, double height, int jumps)
      : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps < 0 ? 0 : jumps) {}

 protected:
  Vec2 delta_;
  double height_;
  int jumps_;
  Vec2 start_;
  Vec2 previous_;
  Vec2 origin_;
  Vec2 exact_end_;
};

class JumpTo : public JumpBy {
 public:
  static std::shared_ptr<JumpTo> create(double duration, const Vec2& position, double height, int jumps);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  JumpTo(double duration, const Vec2& position, double height, int jumps)
      : JumpBy(duration, {}, height, jumps), end_(position) {}

 private:
  Vec2 end_;
};

class ScaleTo : public ActionInterval {
 public:
  static std::shared_ptr<ScaleTo> create(double duration, double scale);
  static std::shared_ptr<ScaleTo> create(double duration, double sx, double sy);
  ActionPtr clone() const override;
  void start_with_target(Node* target) override;
  void update(double t) override;
  ScaleTo(double duration, double sx, double sy) : ActionInterval(duration), end_x_(sx), end_y_(sy) {}

 protected:
  double end_x_, end_y_;
  double start_x_ = 1, start_y_ = 1;
  double delta_x_ = 0, delta_y_ = 0;
  double final_x_ = 1, final_y_ = 1;
};

// Multiplies the scale by the factors.
class ScaleBy : public ScaleTo {
 public:
  static std::shared_ptr<ScaleBy> create(double duration, double scale);
  static std::shared_ptr<ScaleBy> create(double duration, double sx, double sy);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  ScaleBy(double duration, double sx, double sy) : ScaleTo(duration, sx, sy) {}
};

// Rotation in degrees, clockwise.
class RotateTo : public ActionInterval {
 public:
  // Turns the short way round (at most 180 degrees), as from a dial.
  static std::shared_ptr<RotateTo> create(double duration, double degrees);
  ActionPtr clone() const override;
  void start_with_target(Node* target) override;
  void update(double t) override;
  RotateTo(double duration, double degrees) : ActionInterval(duration), end_(degrees) {}

 private:
  double end_;
  double start_ = 0, delta_ = 0;
};

class RotateBy : public ActionInterval {
 public:
  static std::shared_ptr<RotateBy> create(double duration, double degrees);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void update(double t) override;
  RotateBy(double duration, double degrees) : ActionInterval(duration), delta_(degrees) {}

 private:
  double delta_;
  double start_ = 0;
};

class FadeTo : public ActionInterval {
 public:
  static std::shared_ptr<FadeTo> create(double duration, uint8_t opacity);
  ActionPtr clone() const override;
  void start_with_target(Node* target) override;
  void update(double t) override;
  FadeTo(double duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

 protected:
  uint8_t end_;
  uint8_t start_ = 255;
};

// To full opacity.
class FadeIn : public FadeTo {
 public:
  static std::shared_ptr<FadeIn> create(double duration);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  explicit FadeIn(double duration) : FadeTo(duration, 255) {}
};

// To transparent.
class FadeOut : public FadeTo {
 public:
  static std::shared_ptr<FadeOut> create(double duration);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  explicit FadeOut(double duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
 public:
  static std::shared_ptr<TintTo> create(double duration, const Color3B& color);
  static std::shared_ptr<TintTo> create(double duration, uint8_t r, uint8_t g, uint8_t b) {
    return create(duration, Color3B(r, g, b));
  }
  ActionPtr clone() const override;
  void start_with_target(Node* target) override;
  void update(double t) override;
  TintTo(double duration, const Color3B& c) : ActionInterval(duration), end_(c) {}

 private:
  Color3B end_;
  Color3B start_;
};

// Adds to each channel (clamped to 0..255).
class TintBy : public ActionInterval {
 public:
  static std::shared_ptr<TintBy> create(double duration, int dr, int dg, int db);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void update(double t) override;
  TintBy(double duration, int dr, int dg, int db) : ActionInterval(duration), dr_(dr), dg_(dg), db_(db) {}

 private:
  int dr_, dg_, db_;
  Color3B start_;
};

// Toggles visibility `times` times over the duration, then restores the visibility it found.
class Blink : public ActionInterval {
 public:
  static std::shared_ptr<Blink> create(double duration, int times);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void stop() override;
  void update(double t) override;
  Blink(double duration, int times) : ActionInterval(duration), times_(times < 0 ? 0 : times) {}

 private:
  int times_;
  bool original_visible_ = true;
};

// The actions one after the other; the part of a frame beyond the end of one goes to the next,
// so instants stay exact.
class Sequence : public ActionInterval {
 public:
  static std::shared_ptr<Sequence> create(std::vector<ActionPtr> actions);
  static std::shared_ptr<Sequence> create(std::initializer_list<ActionPtr> actions) {
    return create(std::vector<ActionPtr>(actions));
  }
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void stop() override;
  void update(double t) override;
  explicit Sequence(std::vector<ActionPtr> actions);

 private:
  std::vector<ActionPtr> actions_;
  std::vector<double> starts_;
  int current_ = -1;
  bool current_done_ = true;
};

// The actions at the same time; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static std::shared_ptr<Spawn> create(std::vector<ActionPtr> actions);
  static std::shared_ptr<Spawn> create(std::initializer_list<ActionPtr> actions) {
    return create(std::vector<ActionPtr>(actions));
  }
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void stop() override;
  void update(double t) override;
  explicit Spawn(std::vector<ActionPtr> actions);

 private:
  std::vector<ActionPtr> actions_;
  std::vector<char> done_;
};

// The action `times` times in a row.
class Repeat : public ActionInterval {
 public:
  static std::shared_ptr<Repeat> create(const ActionPtr& action, unsigned times);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void stop() override;
  void update(double t) override;
  Repeat(const ActionPtr& action, unsigned times);

 private:
  ActionPtr inner_;
  unsigned times_;
  unsigned completed_ = 0;
};

// The action again and again until stopped; never done. It runs only on its own: putting it
// into a Sequence, Spawn, Repeat, ease or another RepeatForever raises RuntimeError.
class RepeatForever : public Action {
 public:
  static std::shared_ptr<RepeatForever> create(const ActionPtr& action);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void stop() override;
  void step(double dt) override;
  bool is_done() const override { return false; }
  explicit RepeatForever(const ActionPtr& action);

 private:
  ActionPtr inner_;
  double elapsed_ = 0;
};

// Runs the inner action with its progress passed through an easing curve f(t), f(0)=0, f(1)=1.
class ActionEase : public ActionInterval {
 public:
  using Curve = double (*)(double t, double param);
  static std::shared_ptr<ActionEase> create(const ActionPtr& action, Curve curve, double param = 0);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void start_with_target(Node* target) override;
  void stop() override;
  void update(double t) override;
  ActionEase(const ActionPtr& action, Curve curve, double param, Curve reverse_curve);

 private:
  ActionPtr inner_;
  Curve curve_;
  double param_;
  Curve reverse_curve_;
};

// The eases. Rate eases take the exponent; elastic ones the period (0.3 is the usual).
ActionPtr EaseIn(const ActionPtr& action, double rate);
ActionPtr EaseOut(const ActionPtr& action, double rate);
ActionPtr EaseInOut(const ActionPtr& action, double rate);
ActionPtr EaseSineIn(const ActionPtr& action);
ActionPtr EaseSineOut(const ActionPtr& action);
ActionPtr EaseSineInOut(const ActionPtr& action);
ActionPtr EaseQuadIn(const ActionPtr& action);
ActionPtr EaseQuadOut(const ActionPtr& action);
ActionPtr EaseQuadInOut(const ActionPtr& action);
ActionPtr EaseCubicIn(const ActionPtr& action);
ActionPtr EaseCubicOut(const ActionPtr& action);
ActionPtr EaseCubicInOut(const ActionPtr& action);
ActionPtr EaseExponentialIn(const ActionPtr& action);
ActionPtr EaseExponentialOut(const ActionPtr& action);
ActionPtr EaseExponentialInOut(const ActionPtr& action);
ActionPtr EaseBackIn(const ActionPtr& action);
ActionPtr EaseBackOut(const ActionPtr& action);
ActionPtr EaseBackInOut(const ActionPtr& action);
ActionPtr EaseBounceIn(const ActionPtr& action);
ActionPtr EaseBounceOut(const ActionPtr& action);
ActionPtr EaseBounceInOut(const ActionPtr& action);
ActionPtr EaseElasticIn(const ActionPtr& action, double period = 0.3);
ActionPtr EaseElasticOut(const ActionPtr& action, double period = 0.3);
ActionPtr EaseElasticInOut(const ActionPtr& action, double period = 0.3);

// Calls a function (through the callback guard), with or without the target node.
class CallFunc : public ActionInstant {
 public:
  static std::shared_ptr<CallFunc> create(std::function<void()> fn);
  static std::shared_ptr<CallFunc> create(std::function<void(Node*)> fn);
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void update(double t) override;
  CallFunc(std::function<void()> fn, std::function<void(Node*)> fn_node)
      : fn_(std::move(fn)), fn_node_(std::move(fn_node)) {}

 private:
  std::function<void()> fn_;
  std::function<void(Node*)> fn_node_;
};

class Show : public ActionInstant {
 public:
  static std::shared_ptr<Show> create();
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void update(double t) override;
};

class Hide : public ActionInstant {
 public:
  static std::shared_ptr<Hide> create();
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void update(double t) override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static std::shared_ptr<ToggleVisibility> create();
  ActionPtr clone() const override;
  ActionPtr reverse() const override;
  void update(double t) override;
};

class Place : public ActionInstant {
 public:
  static std::shared_ptr<Place> create(const Vec2& position);
  ActionPtr clone() const override;
  void update(double t) override;
  explicit Place(const Vec2& p) : position_(p) {}

 private:
  Vec2 position_;
};

// Removes the target from its parent (with cleanup).
class RemoveSelf : public ActionInstant {
 public:
  static std::shared_ptr<RemoveSelf> create();
  ActionPtr clone() const override;
  void update(double t) override;
};

}  // namespace engine
