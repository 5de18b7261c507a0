/*
 * Combines what the host allows with what the table wants: the setters store a wanted visibility
 * for each button, and the periodic checks apply it when version, feature bit and, for the
 * new-player button, status time permit. The red point is driven separately, by the
 * `new_player_task` event and by a click on its button. The coin flight depends on the oracle
 * button being visible at that moment. `init` must come before the other calls, since they use the
 * buttons without a null check.
 */
#include "client/frame/src/uilayer/frame_mid_ui.h"

#include "engine/actions.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/frame_random.h"
#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {
namespace {

constexpr const char* kOracleImages[] = {"frame/image/other/btn_qiuqian_1.png", "frame/image/other/btn_qiuqian_2.png",
                                         "frame/image/other/btn_qiuqian_3.png", "frame/image/other/btn_qiuqian_4.png"};

// True only when every bit of `bit` is set in `mask`, so a constant of several bits needs them
// all.
bool has_bit(int64_t mask, int64_t bit) { return (mask & bit) == bit; }

}  // namespace

void frame_mid_ui::init(VisibleSize visible_size, double screen_gap) {
  visible_size_ = visible_size;
  coins_ = engine::ImageView::create();
  add_child(coins_);
  for (auto& coin : gold_) {
    coin = frame_widgets::image("frame_userinfo_gift_gold.png");
    coin->set_visible(false);
    coins_->add_child(coin);
  }

  btn_newplayer_ = frame_widgets::button("frame/image/frame_btn_new_player.png");
  btn_newplayer_->set_position(visible_size.width - 60, 250);
  btn_newplayer_->set_visible(false);
  add_child(btn_newplayer_);
  red_point_ = frame_widgets::image("frame/image/task_tips.png");
  red_point_->set_position(18, 18);
  red_point_->set_visible(false);
  btn_newplayer_->add_child(red_point_);
  frame_widgets::on_release(*btn_newplayer_, [this] {
    get_frame_tools().on_do_task("open:19|1");
    red_point_->set_visible(false);
  });

  btn_qiuqian_ = frame_widgets::button(kOracleImages[0]);
  btn_qiuqian_->set_position(300 + screen_gap, visible_size.height - 45);
  btn_qiuqian_->set_visible(false);
  add_child(btn_qiuqian_);
  frame_widgets::on_release(*btn_qiuqian_, [] { get_frame_tools().on_do_task("open:26"); });

  // Settles the oracle button at once; the new-player button stays hidden until the first
  // `update_second`, unless the table shows it earlier.
  check_oracle();
  // The listener holds a bare `this` and may be called after the layer is gone. `alive_` dies with
  // the layer, so an expired weak pointer makes the callback return -1 before it touches any
  // member.
  std::weak_ptr<int> alive = alive_;
  get_frame_tools().add_event_listen("new_player_task",
                                     [this, alive](const engine::Json&, const engine::Json&) -> std::optional<int64_t> {
                                       if (alive.expired()) return -1;
                                       on_new_player_task();
                                       return std::nullopt;
                                     });
}

bool frame_mid_ui::running(int64_t status_id) const {
  frame_tools& tools = get_frame_tools();
  // A status that ends in the current second no longer counts as running.
  return tools.get_status_time_by_id(status_id) > tools.get_epoch_seconds();
}

void frame_mid_ui::update_second() {
  // The counter starts at 0, so the first tick takes it to -1 and runs the checks. Set to 3, it
  // then skips two ticks and runs on the next: ticks 1, 4, 7 and so on.
  if (--m_update_count > 0) return;
  m_update_count = 3;
  check_new_player();
  check_oracle();
}

void frame_mid_ui::check_new_player() {
  frame_tools& tools = get_frame_tools();
  // An older host leaves the button as it is, while a missing bit or a status already past hides
  // it below.
  if (tools.kqversion() < 114) return;
  if (!has_bit(tools.get_module_mask2(), FRAME_MASK_MODULE2::MASK_MODULE2_NEWPALYSINGNIN) ||
      tools.get_status_time_by_id(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_NEW_ACCOUNT) < tools.get_epoch_seconds()) {
    btn_newplayer_->set_visible(false);
    return;
  }
  btn_newplayer_->set_visible(m_btn_newplayer_status);
}

void frame_mid_ui::check_oracle() {
  frame_tools& tools = get_frame_tools();
  // Without the feature or the version the visibility isn't touched, so the button keeps the
  // hidden state from `init` unless `set_btn_qiu_qian_visible` changes it.
  if (!has_bit(tools.get_module_mask2(), FRAME_MASK_MODULE2::MASK_MODULE2_ORACLE)) return;
  if (tools.get_version() < 622) return;
  btn_qiuqian_->set_visible(m_btn_qiuqian_status);
  const char* image = nullptr;
  // The order decides: without the main oracle status the first image wins whatever else runs, and
  // among A, B and C the first one running is taken. If the main status runs with none of the
  // three, `image` stays null and the button keeps its last picture.
  if (!running(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE)) {
    image = kOracleImages[0];
  } else if (running(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_A)) {
    image = kOracleImages[3];
  } else if (running(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_B)) {
    image = kOracleImages[2];
  } else if (running(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_C)) {
    image = kOracleImages[1];
  }
  if (image) frame_widgets::load_button(*btn_qiuqian_, image);
}

void frame_mid_ui::on_new_player_task() {
  engine::Json tasks = get_frame_logic().get_task_data(std::nullopt);
  // An empty or missing list leaves the red point as it was; a filled one sets it afresh, so a
  // list without a waiting task clears it.
  if (!tasks.is_array() || tasks.empty()) return;
  bool waiting = false;
  for (const auto& task : tasks) {
    int64_t type = engine::json::get_int(task, "_int_type", -1);
    bool new_player = type == FRAME_TASK_TYPE::NEWPLAYER || type == FRAME_TASK_TYPE::NEWPLAYER_2 ||
                      type == FRAME_TASK_TYPE::NEWPLAYER_3;
    if (new_player && engine::json::get_int(task, "_int_status") == 2) waiting = true;
  }
  red_point_->set_visible(waiting);
}

void frame_mid_ui::reset_btn_new_player(std::optional<std::string> path, std::optional<double> x,
                                        std::optional<double> y, std::optional<double> scale) {
  if (path) frame_widgets::load_button(*btn_newplayer_, *path);
  if (scale) btn_newplayer_->set_scale(*scale);
  // Unlike path and scale, a coordinate left out goes back to its default from `init`: with only x
  // = 100 the button moves to (100, 250).
  btn_newplayer_->set_position(x.value_or(visible_size_.width - 60), y.value_or(250));
}

void frame_mid_ui::set_btn_new_player_visible(bool is_show) {
  btn_newplayer_->set_visible(is_show);
  // The call above takes effect at once and without the host's conditions; this flag is what the
  // next periodic check applies if they hold.
  m_btn_newplayer_status = is_show;
}

void frame_mid_ui::set_btn_qiu_qian_pos(std::optional<double> x, std::optional<double> y, std::optional<double> scale) {
  if (scale) btn_qiuqian_->set_scale(*scale);
  if (x && y) btn_qiuqian_->set_position(*x, *y);
}

void frame_mid_ui::set_btn_qiu_qian_visible(bool is_show) {
  btn_qiuqian_->set_visible(is_show);
  m_btn_qiuqian_status = is_show;
}

void frame_mid_ui::play_gold_ani(std::optional<engine::Vec2> btn_pos, std::optional<engine::Vec2> head_pos) {
  if (!btn_pos || !head_pos || !btn_qiuqian_->is_visible()) return;
  // Ends a flight still under way, or its pending move and hide would act on coins that have just
  // been placed for the new one.
  for (auto& coin : gold_) coin->stop_all_actions();
  // Seeded with the current second at each flight, as the hall's tables do.
  frame_random::seed(static_cast<uint64_t>(get_frame_tools().get_epoch_seconds()));
  // The bounds lose their fractions before the draw, so coins land on whole coordinates.
  auto whole = [](double lo, double hi) {
    return static_cast<double>(frame_random::uniform(static_cast<int64_t>(lo), static_cast<int64_t>(hi)));
  };
  const engine::Vec2 start = *btn_pos;
  for (int i = 1; i <= gold_count; ++i) {
    engine::ImageView& coin = *gold_[static_cast<size_t>(i - 1)];
    coin.set_position(whole(start.x - 50, start.x + 50), whole(start.y - 20, start.y + 20));
    coin.set_visible(true);
    double height = whole(10, 60);
    int jumps = static_cast<int>(whole(5, 10));
    engine::Vec2 land(whole(start.x - 20, start.x + 20), whole(start.y - 20, start.y + 20));
    double seconds = frame_random::fraction();
    coin.run_action(engine::JumpTo::create(seconds, land, height, jumps));
    // Runs alongside the jump and staggers the departures: coin 1 leaves after 1.1 s and coin 10
    // after 2 s, each taking 0.5 s to the head, so the last is hidden at about 2.5 s.
    coin.run_action(engine::Sequence::create({engine::DelayTime::create(1 + 0.1 * i),
                                              engine::MoveTo::create(0.5, *head_pos), engine::Hide::create()}));
  }
}

}  // namespace client
