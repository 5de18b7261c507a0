/*
 * Builds the four seat panels with their countdown rings and keeps them in step with the game.
 * build makes the nodes once; the later operations only show, hide, move or relabel them, so
 * nothing else here may be called before it. move_head and reset form a pair joined by have_move_:
 * the first sends the panels to the corners, the second brings them back and allows the next move.
 * Two things leave this code for the game: a ring that runs out calls on_start_time_over, and a
 * pressed change-seat button sends a message to the server.
 */
#include "client/src/game/game_user.h"

#include <string>

#include "engine/actions.h"
#include "engine/animate.h"
#include "engine/animation.h"
#include "engine/armature_animation.h"
#include "engine/json.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/uilayer/frame_user_head.h"
#include "client/src/game/game_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/UIHelper.h"

namespace client {
namespace {

using engine::Vec2;
constexpr int ATLAS = UIHelper::SOURCE_ATLAS;
// Marks the corner move among a panel root's actions, so that move_head and reset can stop that
// one action by tag.
constexpr int kMoveTag = 0x6d0e;

// Turns view 1..4 into index 0..3. Check is_view first: view 0 would become -1 and wrap to a huge
// size_t.
size_t at(int view) { return static_cast<size_t>(view - 1); }

}  // namespace

// ---- the countdown ring ----

std::shared_ptr<user_color> user_color::create(VisibleSize /*size*/, int view) {
  auto ring = std::make_shared<user_color>();
  ring->view_ = view;
  // The ring is drawn by this child, which stays hidden until set_user_color starts it.
  ring->progress_ = UIHelper::create_progress(ring.get(), Vec2(0, 0), "finish.png", ATLAS,
                                              engine::ProgressTimerType::radial, true);
  ring->progress_->set_visible(false);
  return ring;
}

// A missing value leaves a running ring untouched, while a zero or negative one stops and hides
// it; callers here pass -1, -1 to stop. A start on a running ring simply replaces its times and
// exit flag.
void user_color::set_user_color(std::optional<double> time, std::optional<double> total, bool exit) {
  if (!time || !total) return;
  if (*total <= 0 || *time <= 0) {
    progress_->set_visible(false);
    unschedule_update();
    running_ = false;
    return;
  }
  remaining_ = *time;
  total_ = *total;
  exit_ = exit;
  progress_->set_visible(true);
  progress_->set_percentage(100);
  running_ = true;
  schedule_update();
}

void user_color::update(double dt) {
  if (!running_ || remaining_ <= 0) return;
  remaining_ -= dt;
  if (remaining_ > 0) {
    // The share left is measured against the total, not the starting time: 5 s left of 20 s gives
    // 25.
    progress_->set_percentage(remaining_ / total_ * 100);
    return;
  }
  // A ring that ran out stays shown at its last share until it is stopped or started again.
  unschedule_update();
  // Cleared before the event goes out, so a handler that starts the ring again does not have its
  // new run switched off here.
  running_ = false;
  if (view_ == VIEW_INDEX_SELF && exit_) get_game_event().on_start_time_over();
}

// ---- the panels ----

std::shared_ptr<game_user> game_user::create(VisibleSize size) {
  auto users = std::make_shared<game_user>();
  users->build(size);
  return users;
}

// screenGap is read once, here, so the game state must hold its final value before the panels are
// created.
void game_user::build(VisibleSize size) {
  size_ = size;
  set_content_size(engine::Size{size.width, size.height});
  const double w = size.width, h = size.height, G = game_layer::state().screenGap;
  // Index 0 is the top place, then right, bottom and left. On a 1280 x 720 area with no gap, view
  // 2 waits at (1080, 380) and plays at (1234, 380), and view 3 goes from (640, 160) to (46, 115).
  player_pos_1_ = {Vec2(w / 2, h - 100), Vec2(w - 200, 380), Vec2(w / 2, 160), Vec2(200, 380)};
  player_pos_ = {Vec2(0.84 * w, h - 50), Vec2(w - 46 - G, 380), Vec2(46 + G, 115), Vec2(46 + G, 380)};
  frame_tools& tools = get_frame_tools();
  // 95/80 is the inverse of the head scale 80/95 set below, so the two multiply to 1. Change them
  // together.
  const double ring_scale = tools.get_area_id() == 2 ? 1.0 : 95.0 / 80.0;

  for (int view = 1; view <= kViews; ++view) {
    const size_t i = at(view);
    const Vec2 waiting = player_pos_1_[i];
    const bool left_side = view <= 2;  // views 1 and 2 carry their marks on the left

    // The root carries the head, flower counter, banker mark and score level, which therefore
    // move, shrink and hide with it. The change-seat button, leave sprite and ready mark are
    // children of the layer instead: the button has to show while the root is hidden, and each of
    // the three needs its own placing and hiding.
    auto root = UIHelper::create_img(this, waiting);
    root->set_visible(false);
    player_background_[i] = root;

    auto seat = UIHelper::create_btn(this, waiting, std::string("changeSeat.png"), ATLAS);
    seat->set_visible(false);
    seat->add_touch_event_listener([this, view](engine::Widget*, engine::TouchEventType phase) {
      if (phase == engine::TouchEventType::ended) on_change_seat(view);
    });
    changeSeat_[i] = seat;

    auto head = tools.create_head_item();
    head->set_position(0, 13);
    head->set_head_scale(80.0 / 95.0);
    root->add_child(head);
    player_heads_[i] = head;
    if (auto* gold_bg = head->gold_bg()) {
      gold_bg->load_texture("user_head_gold_bg.png", engine::TextureResType::plist);
      gold_bg->set_anchor_point(0.4, 0.15);
      gold_bg->set_position(-10, -66);
    }
    if (auto* gold_img = head->gold_img()) gold_img->set_visible(false);
    if (auto* name = head->name_label()) name->set_position(0, -10);

    auto ring = user_color::create(size, view);
    ring->set_position(0, 1);
    ring->set_scale(ring_scale);
    // The ring goes on the portrait where the head has one, otherwise on the head itself, so
    // player_clock_ is filled either way.
    if (auto* avatar = head->head()) {
      avatar->add_child(ring);
    } else {
      head->add_child(ring);
    }
    player_clock_[i] = ring;

    auto hua_bg = UIHelper::create_img(root.get(), Vec2(0, -70), std::string("hua_bg.png"), ATLAS);
    hua_bg->set_scale(0.8);
    hua_bg->set_visible(false);
    player_hua_bg_[i] = hua_bg;
    auto hua = UIHelper::create_labelBM(hua_bg.get(), "resources/number_gold/number_velmarmajiang_hua.fnt", Vec2(10, -10));
    hua->set_string("x0");
    hua->set_name("player_hua_label_" + std::to_string(view));
    player_hua_label_[i] = hua;

    auto banker = UIHelper::create_img(root.get(), Vec2(left_side ? -40 : 40, 45), std::string("banker.png"), ATLAS);
    banker->set_visible(false);
    player_identity_[i] = banker;

    auto offline = UIHelper::create_img(head.get(), Vec2(-20.5, -30.5), std::string("out_line.png"), ATLAS);
    offline->set_visible(false);
    outline_img_[i] = offline;

    auto leave = engine::Sprite::create();
    leave->set_position(waiting + Vec2(0, 13));
    add_child(leave);
    player_sprite_[i] = leave;

    // If the armature cannot be made, the slot in player_status_ stays null; set_status and
    // clear_user_ui test for that.
    if (auto ready = engine::Armature::create("dh_zbz")) {
      const Vec2 mark = view == 1   ? waiting + Vec2(0, -100)
                        : view == 2 ? waiting + Vec2(-130, 0)
                        : view == 3 ? Vec2(w / 2, waiting.y + 80)
                                    : waiting + Vec2(100, 0);
      ready->set_position(mark);
      ready->get_animation()->play_with_index(0);
      ready->set_visible(false);
      add_child(ready);
      player_status_[i] = ready;
    }

    auto level = UIHelper::create_img(root.get(), Vec2(left_side ? -75 : 75, 28), std::string("score_level_1.png"), ATLAS);
    level->set_visible(false);
    player_score_level_[i] = level;
  }
}

// A view out of range gives (0, 0), which a caller cannot tell from a real position.
engine::Vec2 game_user::panel_position(int view) const {
  if (!is_view(view)) return {};
  return player_background_[at(view)]->position();
}

void game_user::show_user(int view, bool show, bool animate) {
  if (!is_view(view)) return;
  const size_t i = at(view);
  auto& root = player_background_[i];
  root->set_visible(show);
  if (!show && animate && view != VIEW_INDEX_SELF) {
    // The leave animation, where the panel stood.
    auto& leave = player_sprite_[i];
    // Taken from the root's present position, since the panel may have moved to its corner after
    // the sprite was placed in build.
    leave->set_position(root->position() + Vec2(0, 13));
    leave->set_visible(true);
    // Ends a leave animation still playing from an earlier departure, so two never drive the same
    // sprite.
    leave->stop_all_actions();
    std::vector<std::string> frames;
    // leave1.png to leave7.png at 0.1 s each: 0.7 s in all.
    for (int n = 1; n <= 7; ++n) frames.push_back("leave" + std::to_string(n) + ".png");
    auto animation = engine::Animation::from_frame_names(frames, 0.1);
    animation->set_restore_original_frame(true);
    leave->run_action(engine::Animate::create(animation));
  }
  if (!show && animate) {
    // A player who leaves takes his countdown with him.
    player_clock_[i]->set_user_color(-1, -1, false);
  }
  // The button mirrors the panel, shown on an empty place and hidden on a taken one, but only
  // while changing seats is allowed; otherwise its state is left alone.
  if (game_layer::state().isCanChangeSeat != 0) changeSeat_[i]->set_visible(!show);
}

void game_user::set_sex(int view, int64_t user_id, int64_t /*face_id*/, int64_t /*sex*/) {
  if (!is_view(view)) return;
  player_heads_[at(view)]->set_userid(user_id);
}

void game_user::set_name(int /*view*/, const std::string& /*name*/) {}

void game_user::set_identity(int view, int identity) {
  if (!is_view(view)) return;
  const size_t i = at(view);
  // Show the panel before setting the banker: a call on a hidden panel is dropped, not remembered
  // for later.
  if (!player_background_[i]->is_visible()) return;
  player_identity_[i]->set_visible(identity != -1);
}

void game_user::turn_outline_status(int view, bool online) {
  if (!is_view(view)) return;
  outline_img_[at(view)]->set_visible(!online);
}

void game_user::set_status(int view, int status) {
  if (!is_view(view)) return;
  // Recorded before the marks are checked, so get_status answers correctly even when the ready art
  // is missing.
  status_[at(view)] = status;
  for (const auto& mark : player_status_) {
    if (!mark) return;  // without every ready mark, only the record
  }
  player_status_[at(view)]->set_visible(status == UserStatus::ready);
}

// 0 for a view out of range, the same value a view has before its first set_status.
int game_user::get_status(int view) const { return is_view(view) ? status_[at(view)] : 0; }

void game_user::set_clock(int view, std::optional<double> time, std::optional<double> total, bool exit) {
  if (!is_view(view)) return;
  player_clock_[at(view)]->set_user_color(time, total, exit);
}

void game_user::set_hua_count(int view, std::optional<int64_t> count) {
  if (!is_view(view) || !count) return;
  const size_t i = at(view);
  player_hua_bg_[i]->set_visible(true);
  player_hua_label_[i]->set_string("x" + std::to_string(*count));
}

// Showing starts every counter again at x0, so real counts must be set afterwards; hiding keeps
// the old text.
void game_user::show_hua_count(bool show) {
  for (size_t i = 0; i < kViews; ++i) {
    player_hua_bg_[i]->set_visible(show);
    if (show) player_hua_label_[i]->set_string("x0");
  }
}

void game_user::show_score(bool show) {
  // All marks go first, so a chair with no user or no level ends up without one instead of keeping
  // the last player's.
  for (auto& mark : player_score_level_) mark->set_visible(false);
  if (!show) return;
  frame_tools& tools = get_frame_tools();
  // Runs over server chairs, not views; each chair is mapped to the view where it is seen.
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    const Record record = tools.get_user_data(chair);
    const int view = UIHelper::switch_to_view_id(chair);
    if (!is_view(view) || engine::json::get_int(record, "user_id") == 0) continue;
    const std::optional<engine::Json> level = tools.get_score_level(engine::json::get_int(record, "socre"));
    if (!level || !level->contains("id")) continue;
    auto& mark = player_score_level_[at(view)];
    mark->load_texture("score_level_" + std::to_string(engine::json::get_int(*level, "id")) + ".png",
                       engine::TextureResType::plist);
    mark->set_visible(true);
  }
}

// Works once per hand: further calls return until reset clears have_move_.
void game_user::move_head() {
  if (have_move_) return;
  for (int view = 1; view <= kViews; ++view) {
    const size_t i = at(view);
    // The count is left as it is: back at a running hand the flowers come before the banker. The
    // reset before a hand sets it to none.
    auto& root = player_background_[i];
    root->stop_action_by_tag(kMoveTag);
    // The shrink to 0.75 runs beside the move, both taking 0.5 s. The two callbacks follow the
    // move in sequence, once for each panel.
    auto move = engine::Spawn::create(
        {engine::Sequence::create(
             {engine::MoveTo::create(0.5, player_pos_[i]),
              engine::CallFunc::create([] { game_layer::init_chat_layer(1); }),
              engine::CallFunc::create([this, i] {
                auto& hua_bg = player_hua_bg_[i];
                auto& hua = player_hua_label_[i];
                // Made transparent before being shown, so the counter fades in over 2 s and does
                // not flash up at full strength.
                hua_bg->set_opacity(0);
                hua->set_opacity(0);
                hua_bg->set_visible(true);
                hua_bg->run_action(engine::FadeIn::create(2));
                hua->run_action(engine::FadeIn::create(2));
                // The button jumps to the corner only once the panel has arrived, ready for when
                // the place empties.
                changeSeat_[i]->set_position(player_pos_[i]);
              })}),
         engine::ScaleTo::create(0.5, 0.75)});
    move->set_tag(kMoveTag);
    root->run_action(move);
    if (auto* name = player_heads_[i]->name_label()) name->set_visible(false);
  }
  // Set while the panels are still travelling, so have_move() means that the move has begun, not
  // that it is over.
  have_move_ = true;
}

void game_user::reset() {
  for (size_t i = 0; i < kViews; ++i) {
    // Fades begun by move_head are stopped before the counters are hidden and set back to x0.
    player_hua_bg_[i]->stop_all_actions();
    player_hua_label_[i]->stop_all_actions();
    player_hua_bg_[i]->set_visible(false);
    player_hua_label_[i]->set_string("x0");
  }
  // A stopped ring ignores update, so the own countdown cannot run out after the reset and raise
  // on_start_time_over.
  set_clock(VIEW_INDEX_SELF, -1, -1);
  for (auto& mark : player_score_level_) mark->set_visible(false);
  have_move_ = false;
  clear_user_data();
  for (size_t i = 0; i < kViews; ++i) {
    auto& root = player_background_[i];
    // A move still under way must not carry the panel off again.
    root->stop_action_by_tag(kMoveTag);
    root->set_position(player_pos_1_[i]);
    root->set_scale(1);
    if (auto* name = player_heads_[i]->name_label()) name->set_visible(true);
    changeSeat_[i]->set_position(player_pos_1_[i]);
  }
  game_layer::init_chat_layer();
  game_layer::initOtherUserinfoPos(false);
}

// Changes visibility only: positions, have_move_ and the recorded statuses stay, so get_status
// still returns the last value.
void game_user::clear_user_ui() {
  for (size_t i = 0; i < kViews; ++i) {
    player_background_[i]->set_visible(false);
    changeSeat_[i]->set_visible(false);
    if (player_status_[i]) player_status_[i]->set_visible(false);
    player_sprite_[i]->set_visible(false);
  }
}

// Works through set_identity, so it reaches only panels that are visible at the time.
void game_user::clear_user_data() {
  for (int view = 1; view <= kViews; ++view) set_identity(view, -1);
}

// Unlike show_user, this does not look at isCanChangeSeat; the caller decides whether seats may be
// changed.
void game_user::resetChangeSeat() {
  for (size_t i = 0; i < kViews; ++i) {
    if (!player_background_[i]->is_visible()) changeSeat_[i]->set_visible(true);
  }
}

void game_user::set_head_able(int view, bool enabled) {
  if (!is_view(view)) return;
  if (auto* avatar = player_heads_[at(view)]->head()) avatar->set_touch_enabled(enabled);
}

// Only asks the server for the seat; no panel changes here.
void game_user::on_change_seat(int view) {
  const int seat = UIHelper::switch_to_seat_id(view);
  if (seat < 0) return;  // no seat map yet: no seat to ask for
  get_frame_tools().send_data(to_id(MessageType::SUB_C_CHANGE_SEAT), C_ChangeSeat{seat}.encode());
}

}  // namespace client
