/*
 * Implements the concrete actions: moves, curves, jumps, scales, rotations, fades, tints,
 * blinking, the containers that combine actions, the easing curves and the instant calls. An
 * action reads its node's state in start_with_target and writes an interpolated state in
 * update(t). Containers translate their own t into a local t for their parts and start and stop
 * these themselves. An exact t of 1 means the end, while an ease may pass values below 0 or above
 * 1 on the way. Since a callback can stop the action it runs in, containers check target_ again
 * after updating a part.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/callback.h"
#include "engine/error.h"

namespace engine {
namespace {

// Rounds to the nearest whole number and then limits it, so an ease that overshoots to 261.4 gives
// 255 instead of wrapping round.
uint8_t clamp_channel(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// A part of a composed action: present, and with an end (an endless one would never let the
// whole finish, so it only runs on its own).
ActionPtr checked(const ActionPtr& a, const char* what) {
  if (!a) throw RuntimeError(std::string(what) + ": null action");
  if (dynamic_cast<const RepeatForever*>(a.get())) {
    throw RuntimeError(std::string(what) + ": a RepeatForever cannot be part of another action");
  }
  // Handing the action back lets constructors check it inside an initializer list, before they use
  // its duration.
  return a;
}

}  // namespace

// ---- DelayTime ----

std::shared_ptr<DelayTime> DelayTime::create(double d) { return std::make_shared<DelayTime>(d); }
ActionPtr DelayTime::clone() const { return create(duration_); }
ActionPtr DelayTime::reverse() const { return create(duration_); }

// ---- MoveBy / MoveTo ----
// "By" moves add up: each frame the move first takes over whatever others did to the position
// since its last frame.

std::shared_ptr<MoveBy> MoveBy::create(double d, const Vec2& delta) { return std::make_shared<MoveBy>(d, delta); }
ActionPtr MoveBy::clone() const { return create(duration_, delta_); }
ActionPtr MoveBy::reverse() const { return create(duration_, -delta_); }

void MoveBy::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  // origin_ stays fixed while start_ drifts with outside changes, so start_ - origin_ is the sum
  // of what others added.
  start_ = previous_ = origin_ = target->position();
  exact_end_ = origin_ + delta_;
}

void MoveBy::update(double t) {
  if (!target_) return;
  Vec2 now = target_->position();
  // Moving 100 from 0, the node stands at 50 at half time. If something else pushes it to 60,
  // start_ becomes 10 and the move ends at 110.
  start_ += now - previous_;
  // The end is taken from the stored target instead of start plus delta, whose rounding could miss
  // it by a fraction.
  Vec2 p = t == 1 ? exact_end_ + (start_ - origin_) : start_ + delta_ * t;
  target_->set_position(p);
  previous_ = p;
}

std::shared_ptr<MoveTo> MoveTo::create(double d, const Vec2& p) { return std::make_shared<MoveTo>(d, p); }
// Copies the absolute end; delta_ depends on where the last run started.
ActionPtr MoveTo::clone() const { return create(duration_, end_); }
ActionPtr MoveTo::reverse() const { throw RuntimeError("MoveTo has no reverse"); }

void MoveTo::start_with_target(Node* target) {
  MoveBy::start_with_target(target);
  // The distance is known only once the base has read the node's position. It is worked out again
  // at each start, so the same action can run from different places.
  delta_ = end_ - start_;
  exact_end_ = end_;
}

// ---- BezierBy / BezierTo ----

namespace {
double bezier(double a, double b, double c, double d, double t) {
  double u = 1 - t;
  // The cubic Bezier weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

std::shared_ptr<BezierBy> BezierBy::create(double d, const BezierConfig& c) { return std::make_shared<BezierBy>(d, c); }
ActionPtr BezierBy::clone() const { return create(duration_, config_); }

ActionPtr BezierBy::reverse() const {
  // The same curve walked backwards, relative to its end.
  BezierConfig r;
  // The control points swap roles as well as shifting: controls at 10 and 20 with the end at 30
  // become -10 and -20 with the end at -30.
  r.control_1 = config_.control_2 - config_.end_position;
  r.control_2 = config_.control_1 - config_.end_position;
  r.end_position = -config_.end_position;
  return create(duration_, r);
}

void BezierBy::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_ = previous_ = origin_ = target->position();
  exact_end_ = origin_ + config_.end_position;
}

void BezierBy::update(double t) {
  if (!target_) return;
  Vec2 now = target_->position();
  start_ += now - previous_;
  // The first point is 0 because the curve is an offset from start_, which lets outside movement
  // be added as in MoveBy.
  Vec2 off(bezier(0, config_.control_1.x, config_.control_2.x, config_.end_position.x, t),
           bezier(0, config_.control_1.y, config_.control_2.y, config_.end_position.y, t));
  Vec2 p = t == 1 ? exact_end_ + (start_ - origin_) : start_ + off;
  target_->set_position(p);
  previous_ = p;
}

std::shared_ptr<BezierTo> BezierTo::create(double d, const BezierConfig& c) { return std::make_shared<BezierTo>(d, c); }
// Copies absolute_, since config_ is rewritten relative to the node at each start.
ActionPtr BezierTo::clone() const { return create(duration_, absolute_); }
ActionPtr BezierTo::reverse() const { throw RuntimeError("BezierTo has no reverse"); }

void BezierTo::start_with_target(Node* target) {
  BezierBy::start_with_target(target);
  // BezierBy::update works with offsets, so the absolute points are converted here, after the base
  // has set start_.
  config_.control_1 = absolute_.control_1 - start_;
  config_.control_2 = absolute_.control_2 - start_;
  config_.end_position = absolute_.end_position - start_;
  exact_end_ = absolute_.end_position;
}

// ---- JumpBy / JumpTo ----

std::shared_ptr<JumpBy> JumpBy::create(double d, const Vec2& delta, double height, int jumps) {
  return std::make_shared<JumpBy>(d, delta, height, jumps);
}
ActionPtr JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
// The height keeps its sign: the way back also hops upwards.
ActionPtr JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

void JumpBy::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_ = previous_ = origin_ = target->position();
  exact_end_ = origin_ + delta_;
}

void JumpBy::update(double t) {
  if (!target_) return;
  Vec2 now = target_->position();
  start_ += now - previous_;
  // hop is the progress within the current jump, and 4 * hop * (1 - hop) is a parabola from 0 up
  // to 1 and back. With two jumps, t = 0.25 gives hop 0.5, the full height.
  double hop = std::fmod(t * jumps_, 1.0);
  double y = height_ * 4 * hop * (1 - hop);
  Vec2 p = t == 1 ? exact_end_ + (start_ - origin_) : start_ + Vec2(delta_.x * t, delta_.y * t + y);
  target_->set_position(p);
  previous_ = p;
}

std::shared_ptr<JumpTo> JumpTo::create(double d, const Vec2& p, double height, int jumps) {
  return std::make_shared<JumpTo>(d, p, height, jumps);
}
ActionPtr JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }
ActionPtr JumpTo::reverse() const { throw RuntimeError("JumpTo has no reverse"); }

void JumpTo::start_with_target(Node* target) {
  JumpBy::start_with_target(target);
  // Replaces the relative distance by the one to the absolute end, as MoveTo does.
  delta_ = end_ - start_;
  exact_end_ = end_;
}

// ---- ScaleTo / ScaleBy ----

std::shared_ptr<ScaleTo> ScaleTo::create(double d, double s) { return std::make_shared<ScaleTo>(d, s, s); }
std::shared_ptr<ScaleTo> ScaleTo::create(double d, double sx, double sy) { return std::make_shared<ScaleTo>(d, sx, sy); }
ActionPtr ScaleTo::clone() const { return create(duration_, end_x_, end_y_); }

void ScaleTo::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_x_ = target->scale_x();
  start_y_ = target->scale_y();
  delta_x_ = end_x_ - start_x_;
  delta_y_ = end_y_ - start_y_;
  // The exact end is kept apart from the deltas, so the last frame does not depend on rounding.
  final_x_ = end_x_;
  final_y_ = end_y_;
}

void ScaleTo::update(double t) {
  if (!target_) return;
  if (t == 1) {
    target_->set_scale(final_x_, final_y_);
  } else {
    // Scales are written from the values read at the start; unlike the moves, a change made by
    // others meanwhile is overwritten.
    target_->set_scale(start_x_ + delta_x_ * t, start_y_ + delta_y_ * t);
  }
}

std::shared_ptr<ScaleBy> ScaleBy::create(double d, double s) { return std::make_shared<ScaleBy>(d, s, s); }
std::shared_ptr<ScaleBy> ScaleBy::create(double d, double sx, double sy) { return std::make_shared<ScaleBy>(d, sx, sy); }
ActionPtr ScaleBy::clone() const { return create(duration_, end_x_, end_y_); }

ActionPtr ScaleBy::reverse() const {
  // The reverse divides by the factors, so a factor of 0 has nothing to return to.
  if (end_x_ == 0 || end_y_ == 0) throw RuntimeError("ScaleBy to 0 has no reverse");
  return create(duration_, 1 / end_x_, 1 / end_y_);
}

void ScaleBy::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_x_ = target->scale_x();
  start_y_ = target->scale_y();
  // Here end_x_ and end_y_ are factors: a node at 0.5 with factor 2 ends at 1.0, with a delta of
  // 0.5.
  final_x_ = start_x_ * end_x_;
  final_y_ = start_y_ * end_y_;
  delta_x_ = final_x_ - start_x_;
  delta_y_ = final_y_ - start_y_;
}

// ---- RotateTo / RotateBy ----

std::shared_ptr<RotateTo> RotateTo::create(double d, double deg) { return std::make_shared<RotateTo>(d, deg); }
ActionPtr RotateTo::clone() const { return create(duration_, end_); }

void RotateTo::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_ = target->rotation();
  // Chooses the shorter way round: from 350 to 10 the difference is -340, which becomes +20. A
  // difference of exactly 180 keeps its sign.
  double diff = std::fmod(end_ - start_, 360.0);
  if (diff > 180) diff -= 360;
  if (diff < -180) diff += 360;
  delta_ = diff;
}

void RotateTo::update(double t) {
  if (!target_) return;
  // In that example the turn runs up to 370, and the last frame writes the requested 10, the same
  // angle.
  target_->set_rotation(t == 1 ? end_ : start_ + delta_ * t);
}

std::shared_ptr<RotateBy> RotateBy::create(double d, double deg) { return std::make_shared<RotateBy>(d, deg); }
ActionPtr RotateBy::clone() const { return create(duration_, delta_); }
ActionPtr RotateBy::reverse() const { return create(duration_, -delta_); }

void RotateBy::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_ = target->rotation();
}

void RotateBy::update(double t) {
  if (!target_) return;
  target_->set_rotation(start_ + delta_ * t);
}

// ---- fades ----

std::shared_ptr<FadeTo> FadeTo::create(double d, uint8_t o) { return std::make_shared<FadeTo>(d, o); }
ActionPtr FadeTo::clone() const { return create(duration_, end_); }

void FadeTo::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  // The fade begins at the node's present opacity, so one that starts halfway through another does
  // not jump.
  start_ = target->opacity();
}

void FadeTo::update(double t) {
  if (!target_) return;
  target_->set_opacity(clamp_channel(lerp(start_, end_, t)));
}

std::shared_ptr<FadeIn> FadeIn::create(double d) { return std::make_shared<FadeIn>(d); }
ActionPtr FadeIn::clone() const { return create(duration_); }
ActionPtr FadeIn::reverse() const { return FadeOut::create(duration_); }

std::shared_ptr<FadeOut> FadeOut::create(double d) { return std::make_shared<FadeOut>(d); }
ActionPtr FadeOut::clone() const { return create(duration_); }
ActionPtr FadeOut::reverse() const { return FadeIn::create(duration_); }

// ---- tints ----

std::shared_ptr<TintTo> TintTo::create(double d, const Color3B& c) { return std::make_shared<TintTo>(d, c); }
ActionPtr TintTo::clone() const { return create(duration_, end_); }

void TintTo::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_ = target->color();
}

void TintTo::update(double t) {
  if (!target_) return;
  // The channels are blended and limited separately, so an overshooting ease can saturate one
  // while the others go on.
  target_->set_color({clamp_channel(lerp(start_.r, end_.r, t)), clamp_channel(lerp(start_.g, end_.g, t)),
                      clamp_channel(lerp(start_.b, end_.b, t))});
}

std::shared_ptr<TintBy> TintBy::create(double d, int dr, int dg, int db) { return std::make_shared<TintBy>(d, dr, dg, db); }
ActionPtr TintBy::clone() const { return create(duration_, dr_, dg_, db_); }
ActionPtr TintBy::reverse() const { return create(duration_, -dr_, -dg_, -db_); }

void TintBy::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_ = target->color();
}

void TintBy::update(double t) {
  if (!target_) return;
  // Limiting loses information: red 250 plus 20 stops at 255, and the reverse then leads to 235,
  // not 250.
  target_->set_color({clamp_channel(start_.r + dr_ * t), clamp_channel(start_.g + dg_ * t),
                      clamp_channel(start_.b + db_ * t)});
}

// ---- Blink ----

std::shared_ptr<Blink> Blink::create(double d, int times) { return std::make_shared<Blink>(d, times); }
ActionPtr Blink::clone() const { return create(duration_, times_); }
ActionPtr Blink::reverse() const { return create(duration_, times_); }

void Blink::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  original_visible_ = target->is_visible();
}

void Blink::stop() {
  // Restores the visibility while the target is still known; an action removed in a hidden phase
  // would otherwise leave the node invisible.
  if (target_) target_->set_visible(original_visible_);
  ActionInterval::stop();
}

void Blink::update(double t) {
  // Zero blinks would divide by zero below.
  if (!target_ || times_ == 0) return;
  if (t >= 1) {
    target_->set_visible(original_visible_);
    return;
  }
  double slice = 1.0 / times_;
  double m = std::fmod(t, slice);
  // The node is hidden in the first half of a slice and shown in the second. With two blinks a
  // slice is 0.5, so it is hidden up to t = 0.25 and visible from there to 0.5.
  target_->set_visible(m > slice / 2);
}

// ---- Sequence ----

std::shared_ptr<Sequence> Sequence::create(std::vector<ActionPtr> actions) {
  return std::make_shared<Sequence>(std::move(actions));
}

Sequence::Sequence(std::vector<ActionPtr> actions) : ActionInterval(0), actions_(std::move(actions)) {
  double total = 0;
  for (const ActionPtr& a : actions_) {
    checked(a, "Sequence");
    // Records when the part begins: durations 1, 0 and 2 give starts 0, 1 and 1 and a total of 3.
    starts_.push_back(total);
    total += a->duration();
  }
  duration_ = total;
}

ActionPtr Sequence::clone() const {
  std::vector<ActionPtr> copies;
  for (const ActionPtr& a : actions_) copies.push_back(a->clone());
  return create(std::move(copies));
}

ActionPtr Sequence::reverse() const {
  std::vector<ActionPtr> rev;
  // The order turns round as well as the parts; one part without a reverse makes the whole call
  // throw.
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) rev.push_back((*it)->reverse());
  return create(std::move(rev));
}

void Sequence::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  // No part is started yet. update starts them one after another, so that a relative move reads
  // the position its predecessor left.
  current_ = -1;
  current_done_ = true;
}

void Sequence::stop() {
  // At most one part is running at a time; the earlier ones were stopped when they finished and
  // the later ones have not started.
  if (current_ >= 0 && current_ < static_cast<int>(actions_.size()) && !current_done_) {
    actions_[current_]->stop();
  }
  current_done_ = true;
  ActionInterval::stop();
}

void Sequence::update(double t) {
  // Only t == 1 is the end; an overshooting ease (back, elastic) may pass more than 1 on the
  // way, which goes on to the last action.
  const bool end = t == 1;
  const double time = end ? duration_ : t * duration_;
  const int n = static_cast<int>(actions_.size());
  // Loops because one long frame can finish several parts. With durations 1, 0 and 2, t = 0.5 is
  // time 1.5: the first two get update(1) and the third gets (1.5 - 1) / 2 = 0.25.
  while (target_) {
    if (current_done_) {
      if (current_ + 1 >= n) return;
      ++current_;
      current_done_ = false;
      actions_[current_]->start_with_target(target_);
    }
    const ActionPtr& a = actions_[current_];
    const double d = a->duration();
    const bool last = current_ + 1 == n;
    // The last part ends only at t == 1 unless it is instant, because an overshooting ease may
    // pass its end and come back. Finished parts are not reopened, so a time that falls back gives
    // the current part a negative local value.
    const bool reached = end || (!last && time + kTimeEpsilon >= starts_[current_] + d) || (last && d <= 0);
    const double local = (reached || d <= 0) ? 1.0 : (time - starts_[current_]) / d;
    a->update(local);
    if (!target_) return;  // the action (a callback) stopped this sequence
    if (!reached) return;
    a->stop();
    current_done_ = true;
  }
}

// ---- Spawn ----

std::shared_ptr<Spawn> Spawn::create(std::vector<ActionPtr> actions) { return std::make_shared<Spawn>(std::move(actions)); }

Spawn::Spawn(std::vector<ActionPtr> actions) : ActionInterval(0), actions_(std::move(actions)) {
  double longest = 0;
  for (const ActionPtr& a : actions_) longest = std::max(longest, checked(a, "Spawn")->duration());
  duration_ = longest;
  // Marks the parts as finished until the first start, so a stop before that touches none of them.
  done_.assign(actions_.size(), 1);
}

ActionPtr Spawn::clone() const {
  std::vector<ActionPtr> copies;
  for (const ActionPtr& a : actions_) copies.push_back(a->clone());
  return create(std::move(copies));
}

ActionPtr Spawn::reverse() const {
  std::vector<ActionPtr> rev;
  for (const ActionPtr& a : actions_) rev.push_back(a->reverse());
  return create(std::move(rev));
}

void Spawn::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  done_.assign(actions_.size(), 0);
  // The parts start together and read the same initial state, unlike those of a Sequence.
  for (const ActionPtr& a : actions_) a->start_with_target(target);
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    // Shorter parts were already stopped when they ended, so only those still running are stopped
    // here.
    if (!done_[i]) actions_[i]->stop();
    done_[i] = 1;
  }
  ActionInterval::stop();
}

void Spawn::update(double t) {
  // As in Sequence: an overshoot past 1 goes to the parts as long as the whole.
  const double time = t == 1 ? duration_ : t * duration_;
  for (size_t i = 0; i < actions_.size() && target_; ++i) {
    if (done_[i]) continue;
    const ActionPtr& a = actions_[i];
    const double d = a->duration();
    // With durations 1 and 3, t = 0.5 is time 1.5: the first part is closed with update(1) and the
    // second gets 0.5. A part as long as the whole is left open until t == 1, so that it can
    // follow an overshoot.
    const bool reached = t == 1 || d <= 0 || (d < duration_ && time + kTimeEpsilon >= d);
    a->update(reached ? 1.0 : time / d);
    if (!target_) return;
    if (reached) {
      a->stop();
      done_[i] = 1;
    }
  }
}

// ---- Repeat / RepeatForever ----

std::shared_ptr<Repeat> Repeat::create(const ActionPtr& a, unsigned times) { return std::make_shared<Repeat>(a, times); }

Repeat::Repeat(const ActionPtr& action, unsigned times)
    : ActionInterval(0), inner_(checked(action, "Repeat")), times_(times) {
  // Computed in the body because inner_ must have passed the null check first.
  duration_ = inner_->duration() * times_;
}

ActionPtr Repeat::clone() const { return create(inner_->clone(), times_); }
ActionPtr Repeat::reverse() const { return create(inner_->reverse(), times_); }

void Repeat::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  completed_ = 0;
  // With zero rounds the inner action is not started, and stop leaves it alone because completed_
  // equals times_.
  if (times_ > 0) inner_->start_with_target(target);
}

void Repeat::stop() {
  if (completed_ < times_) inner_->stop();
  // Marks the rounds as used up, so a second stop does not reach the inner action.
  completed_ = times_;
  ActionInterval::stop();
}

void Repeat::update(double t) {
  if (times_ == 0) return;
  const double d = inner_->duration();
  const double time = t == 1 ? duration_ : t * duration_;
  // Rounds done by now; all of them at the end (and at once for an instant inner action). An
  // overshoot past 1 goes to the last round.
  unsigned due = times_;
  if (t != 1 && d > 0) {
    // The upper limit holds the last round open until t == 1, and the lower one catches an ease
    // that dips below 0. With three rounds of 2 s, t = 0.5 is time 3 and floor(1.5) makes one
    // round due.
    due = static_cast<unsigned>(std::clamp(std::floor((time + kTimeEpsilon) / d), 0.0, double(times_ - 1)));
  }
  // A round is finished exactly, stopped and started again, so relative actions continue from
  // where the last round ended.
  while (completed_ < due && target_) {
    inner_->update(1);
    if (!target_) return;
    inner_->stop();
    ++completed_;
    if (completed_ < times_) inner_->start_with_target(target_);
  }
  // Continues the open round: in the example (3 - 2) / 2 = 0.5. At the end no round is open and
  // this is skipped.
  if (completed_ < times_ && target_ && d > 0) inner_->update((time - completed_ * d) / d);
}

std::shared_ptr<RepeatForever> RepeatForever::create(const ActionPtr& a) { return std::make_shared<RepeatForever>(a); }

// The duration it reports is 0, which a container would take for an instant action; checked
// therefore refuses it as a part.
RepeatForever::RepeatForever(const ActionPtr& action) : Action(0), inner_(checked(action, "RepeatForever")) {}


ActionPtr RepeatForever::clone() const { return create(inner_->clone()); }
ActionPtr RepeatForever::reverse() const { return create(inner_->reverse()); }

void RepeatForever::start_with_target(Node* target) {
  Action::start_with_target(target);
  elapsed_ = 0;
  inner_->start_with_target(target);
}

void RepeatForever::stop() {
  // A second stop finds no target and does not reach the inner action again.
  if (target_) inner_->stop();
  Action::stop();
}

void RepeatForever::step(double dt) {
  if (!target_) return;
  const double d = inner_->duration();
  if (d <= kTimeEpsilon) {
    // An instant round, or one shorter than the clock tells apart: once a frame (counting such
    // rounds would never end).
    inner_->update(1);
    // The round may have run a callback that stopped this action; starting the inner one again
    // would revive it.
    if (!target_) return;
    inner_->stop();
    inner_->start_with_target(target_);
    return;
  }
  elapsed_ += dt;
  // A frame far longer than a round (a stalled clock) skips the rounds it cannot show.
  if (elapsed_ > d * 1000) elapsed_ = std::fmod(elapsed_, d) + d;
  // The time left over carries into the next round: with rounds of 1 s, 0.9 plus a frame of 0.3
  // closes one round and shows the next at 0.2. After the skip above, 600.2 s with rounds of 0.5 s
  // has become 0.7, so one round is still closed.
  while (elapsed_ + kTimeEpsilon >= d) {
    inner_->update(1);
    if (!target_) return;
    inner_->stop();
    elapsed_ -= d;
    // The epsilon can close a round slightly early, which would leave a tiny negative rest.
    if (elapsed_ < 0) elapsed_ = 0;
    inner_->start_with_target(target_);
  }
  inner_->update(elapsed_ / d);
}

// ---- eases ----

namespace {
constexpr double kPi = std::numbers::pi;

// The curves share one signature so that they can be passed as function pointers; those without a
// parameter leave the second argument unnamed.
double in_rate(double t, double r) { return std::pow(t, r); }
// The inverse of in_rate: with rate 2, t = 0.25 gives 0.5 here and 0.0625 there. A rate of 0 would
// divide by zero.
double out_rate(double t, double r) { return std::pow(t, 1 / r); }
double inout_rate(double t, double r) {
  t *= 2;
  // Joins two half-size curves at the middle: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
  // 0.875.
  return t < 1 ? 0.5 * std::pow(t, r) : 1.0 - 0.5 * std::pow(2 - t, r);
}
double sine_in(double t, double) { return 1 - std::cos(t * kPi / 2); }
double sine_out(double t, double) { return std::sin(t * kPi / 2); }
double sine_inout(double t, double) { return -0.5 * (std::cos(kPi * t) - 1); }
double quad_in(double t, double) { return t * t; }
// The parabola of quad_in turned round to start fast: t = 0.5 gives 0.75 where quad_in gives 0.25.
double quad_out(double t, double) { return -t * (t - 2); }
double quad_inout(double t, double) { return inout_rate(t, 2); }
double cubic_in(double t, double) { return t * t * t; }
double cubic_out(double t, double) {
  t -= 1;
  return t * t * t + 1;
}
double cubic_inout(double t, double) { return inout_rate(t, 3); }
// The power alone would give about 0.001 at t = 0, so the start is set to 0 explicitly.
double expo_in(double t, double) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double expo_out(double t, double) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double expo_inout(double t, double) {
  // Both ends are set directly, since the powers of two come close to 0 and 1 without reaching
  // them.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  t *= 2;
  return t < 1 ? 0.5 * std::pow(2, 10 * (t - 1)) : 0.5 * (2 - std::pow(2, -10 * (t - 1)));
}
constexpr double kBack = 1.70158;
// Goes below 0 first, to about -0.1 near t = 0.42, before it rises to 1. Inner actions must
// therefore accept a negative t.
double back_in(double t, double) { return t * t * ((kBack + 1) * t - kBack); }
double back_out(double t, double) {
  t -= 1;
  return t * t * ((kBack + 1) * t + kBack) + 1;
}
double back_inout(double t, double) {
  const double s = kBack * 1.525;
  t *= 2;
  if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
  // Shifts the second half to -1..0, so the curve arrives at exactly 1 when the shifted value
  // reaches 0.
  t -= 2;
  return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}
double bounce_out(double t, double) {
  // Four parabolas of equal steepness that meet at the value 1. The first rises from 0, and the
  // following ones dip to 0.75, 0.9375 and 0.984375 in ever shorter stretches.
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}
// bounce_out mirrored in both time and value, so the small bounces come first.
double bounce_in(double t, double) { return 1 - bounce_out(1 - t, 0); }
double bounce_inout(double t, double) {
  return t < 0.5 ? 0.5 * bounce_in(t * 2, 0) : 0.5 * bounce_out(t * 2 - 1, 0) + 0.5;
}
double elastic_in(double t, double p) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // p is the length of one swing in units of t; a value that is not positive would break the
  // division below, so it falls back to 0.3.
  if (p <= 0) p = 0.3;
  // A quarter swing of phase puts the sine at -1 when the shifted t is 0, which makes the curve
  // meet 1 there.
  const double s = p / 4;
  t -= 1;
  return -std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p);
}
double elastic_out(double t, double p) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  if (p <= 0) p = 0.3;
  const double s = p / 4;
  // The swings shrink as t grows; without the ends set above, t = 0 also works out as -1 + 1 = 0.
  return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
double elastic_inout(double t, double p) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  if (p <= 0) p = 0.3 * 1.5;
  const double s = p / 4;
  // Shifted to -1..1 so that a growing swing fills the first half and a fading one the second;
  // both give 0.5 in the middle.
  t = t * 2 - 1;
  if (t < 0) return -0.5 * std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p);
  return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) * 0.5 + 1;
}

ActionPtr ease(const ActionPtr& a, ActionEase::Curve curve, ActionEase::Curve reverse, double param = 0) {
  return std::make_shared<ActionEase>(checked(a, "ease"), curve, param, reverse);
}
}  // namespace

std::shared_ptr<ActionEase> ActionEase::create(const ActionPtr& a, Curve curve, double param) {
  // Without a counterpart curve, reverse() on this ease throws.
  return std::make_shared<ActionEase>(checked(a, "ease"), curve, param, nullptr);
}

ActionEase::ActionEase(const ActionPtr& action, Curve curve, double param, Curve reverse_curve)
    : ActionInterval(action ? action->duration() : 0), inner_(checked(action, "ease")), curve_(curve),
      param_(param), reverse_curve_(reverse_curve) {}

ActionPtr ActionEase::clone() const {
  // Passes the counterpart curve along, so a copy can be reversed just like the original.
  return std::make_shared<ActionEase>(inner_->clone(), curve_, param_, reverse_curve_);
}

ActionPtr ActionEase::reverse() const {
  if (!reverse_curve_) throw RuntimeError("this ease has no reverse");
  // Both the inner action and the curve are turned round. The present curve becomes the
  // counterpart, so reversing twice leads back to it.
  return std::make_shared<ActionEase>(inner_->reverse(), reverse_curve_, param_, curve_);
}

void ActionEase::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  inner_->start_with_target(target);
}

void ActionEase::stop() {
  // Guarded by the target so that the inner action is stopped once per run.
  if (target_) inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(double t) {
  // The ends are exact whatever the curve's rounding; between them the curve may overshoot.
  inner_->update(t == 1 ? 1.0 : t == 0 ? 0.0 : curve_(t, param_));
}

// In and out curves are registered as each other's reverse: an action that sets off slowly ends
// slowly when it is played backwards.
ActionPtr EaseIn(const ActionPtr& a, double rate) { return ease(a, in_rate, out_rate, rate); }
ActionPtr EaseOut(const ActionPtr& a, double rate) { return ease(a, out_rate, in_rate, rate); }
// A curve that is symmetric about its middle serves as its own reverse, here and in the other
// InOut variants.
ActionPtr EaseInOut(const ActionPtr& a, double rate) { return ease(a, inout_rate, inout_rate, rate); }
ActionPtr EaseSineIn(const ActionPtr& a) { return ease(a, sine_in, sine_out); }
ActionPtr EaseSineOut(const ActionPtr& a) { return ease(a, sine_out, sine_in); }
ActionPtr EaseSineInOut(const ActionPtr& a) { return ease(a, sine_inout, sine_inout); }
ActionPtr EaseQuadIn(const ActionPtr& a) { return ease(a, quad_in, quad_out); }
ActionPtr EaseQuadOut(const ActionPtr& a) { return ease(a, quad_out, quad_in); }
ActionPtr EaseQuadInOut(const ActionPtr& a) { return ease(a, quad_inout, quad_inout); }
ActionPtr EaseCubicIn(const ActionPtr& a) { return ease(a, cubic_in, cubic_out); }
ActionPtr EaseCubicOut(const ActionPtr& a) { return ease(a, cubic_out, cubic_in); }
ActionPtr EaseCubicInOut(const ActionPtr& a) { return ease(a, cubic_inout, cubic_inout); }
ActionPtr EaseExponentialIn(const ActionPtr& a) { return ease(a, expo_in, expo_out); }
ActionPtr EaseExponentialOut(const ActionPtr& a) { return ease(a, expo_out, expo_in); }
ActionPtr EaseExponentialInOut(const ActionPtr& a) { return ease(a, expo_inout, expo_inout); }
ActionPtr EaseBackIn(const ActionPtr& a) { return ease(a, back_in, back_out); }
ActionPtr EaseBackOut(const ActionPtr& a) { return ease(a, back_out, back_in); }
ActionPtr EaseBackInOut(const ActionPtr& a) { return ease(a, back_inout, back_inout); }
ActionPtr EaseBounceIn(const ActionPtr& a) { return ease(a, bounce_in, bounce_out); }
ActionPtr EaseBounceOut(const ActionPtr& a) { return ease(a, bounce_out, bounce_in); }
ActionPtr EaseBounceInOut(const ActionPtr& a) { return ease(a, bounce_inout, bounce_inout); }
// p goes to whichever curve is in use, so the reversed ease swings with the same period.
ActionPtr EaseElasticIn(const ActionPtr& a, double p) { return ease(a, elastic_in, elastic_out, p); }
ActionPtr EaseElasticOut(const ActionPtr& a, double p) { return ease(a, elastic_out, elastic_in, p); }
ActionPtr EaseElasticInOut(const ActionPtr& a, double p) { return ease(a, elastic_inout, elastic_inout, p); }

// ---- instants ----

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn), nullptr); }
std::shared_ptr<CallFunc> CallFunc::create(std::function<void(Node*)> fn) {
  return std::make_shared<CallFunc>(nullptr, std::move(fn));
}
// Hands over both function members, of which create fills one, so the copy keeps whichever form
// the original had.
ActionPtr CallFunc::clone() const { return std::make_shared<CallFunc>(fn_, fn_node_); }
ActionPtr CallFunc::reverse() const { return clone(); }

void CallFunc::update(double) {
  if (!target_) return;
  // The form without a node takes precedence; with neither function set the call does nothing.
  if (fn_) {
    call_guarded(fn_);
  } else if (fn_node_) {
    // Takes the node out first, since the callback may stop this action and clear target_.
    Node* node = target_;
    call_guarded([this, node] { fn_node_(node); });
  }
}

std::shared_ptr<Show> Show::create() { return std::make_shared<Show>(); }
ActionPtr Show::clone() const { return create(); }
ActionPtr Show::reverse() const { return Hide::create(); }
void Show::update(double) {
  if (target_) target_->set_visible(true);
}

std::shared_ptr<Hide> Hide::create() { return std::make_shared<Hide>(); }
ActionPtr Hide::clone() const { return create(); }
ActionPtr Hide::reverse() const { return Show::create(); }
void Hide::update(double) {
  if (target_) target_->set_visible(false);
}

std::shared_ptr<ToggleVisibility> ToggleVisibility::create() { return std::make_shared<ToggleVisibility>(); }
ActionPtr ToggleVisibility::clone() const { return create(); }
// Toggling twice restores the first state, so the action undoes itself.
ActionPtr ToggleVisibility::reverse() const { return create(); }
void ToggleVisibility::update(double) {
  if (target_) target_->set_visible(!target_->is_visible());
}

std::shared_ptr<Place> Place::create(const Vec2& p) { return std::make_shared<Place>(p); }
ActionPtr Place::clone() const { return create(position_); }
void Place::update(double) {
  // A MoveBy running on the same node takes this jump for an outside change and carries on from
  // the new place.
  if (target_) target_->set_position(position_);
}

std::shared_ptr<RemoveSelf> RemoveSelf::create() { return std::make_shared<RemoveSelf>(); }
ActionPtr RemoveSelf::clone() const { return create(); }
void RemoveSelf::update(double) {
  // Removing the node can also stop the action that contains this one, so target_ may be null
  // afterwards.
  if (target_) target_->remove_from_parent(true);
}

}  // namespace engine
