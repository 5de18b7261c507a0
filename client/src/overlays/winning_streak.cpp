/*
 * Builds the win-streak panel and plays its tips, window and reward animations. Setters store the
 * counts, hours and anchor points and rewrite the widgets concerned; the reward animations read
 * the stored points only when they start, so both positions must be set before them. The tip and
 * the window share one fade-in, hold and fade-out routine, and show_type_ tells each whether the
 * other has to be cut short first. Independently of these, a per-frame step gathers time and
 * rewrites the time label from the client's clock.
 */
#include "client/src/overlays/winning_streak.h"

#include <algorithm>
#include <random>
#include <vector>

#include "engine/actions.h"
#include "engine/json.h"
#include "client/frame/src/module.h"
#include "client/src/overlays/UIHelper.h"

namespace client {
namespace {

using engine::Vec2;
constexpr int ATLAS = UIHelper::SOURCE_ATLAS;

constexpr double kTipHeight = 48;
constexpr double kTipMinTextWidth = 222;
constexpr double kShowSeconds = 5;

std::string number(int64_t n) { return std::to_string(n); }

// Runs `fn` on the panel when it still exists (an action outliving the panel does nothing).
engine::ActionPtr call_on(winning_streak* panel, void (*fn)(winning_streak&)) {
  // The action holds only a weak reference, since a strong one would let a running sequence keep
  // the panel alive. The lock also holds the panel while `fn` runs.
  std::weak_ptr<engine::Node> weak = panel->self();
  return engine::CallFunc::create([weak, fn] {
    if (auto node = weak.lock()) fn(static_cast<winning_streak&>(*node));
  });
}

}  // namespace

std::shared_ptr<winning_streak> winning_streak::create(VisibleSize size) {
  auto panel = std::make_shared<winning_streak>();
  panel->init(size);
  return panel;
}

void winning_streak::init(VisibleSize size) {
  set_content_size(engine::Size{size.width, size.height});
  bg_ = UIHelper::create_img(this, Vec2(0, 0));
  label_lian_sheng_ = UIHelper::create_labelBM(bg_.get(), kFont, Vec2(0, -31));

  tip_lian_sheng_bg_ = UIHelper::create_img(bg_.get(), Vec2(-50, -65), "228_ls_tips.png", ATLAS, Vec2(0, 0.5));
  tip_lian_sheng_bg_->set_scale9_enabled(true);
  tip_lian_sheng_bg_->set_cap_insets(engine::Rect(150, 15, 15, 15));
  tip_lian_sheng_bg_->set_content_size(engine::Size{kTipMinTextWidth + 20, kTipHeight});
  // show_for fades one node only; with cascading the text fades along with the bubble. The window
  // and its reward items need the setting on both levels for the same reason.
  tip_lian_sheng_bg_->set_cascade_opacity(true);
  tip_lian_sheng_bg_->set_visible(false);
  label_tip_lian_sheng_ = UIHelper::create_label(tip_lian_sheng_bg_.get(), Vec2((kTipMinTextWidth + 20) / 2, -5), 18);

  window_lian_sheng_ = UIHelper::create_img(bg_.get(), Vec2(70, -115), "228_ls_windows.png", ATLAS);
  window_lian_sheng_->set_cascade_opacity(true);
  window_lian_sheng_->set_visible(false);
  // The picture's own size places the two header labels: in a window 300 wide the streak text
  // starts at -136 and the time text, anchored at its right edge, ends at 136.
  const engine::Size w = window_lian_sheng_->content_size();
  engine::Node* window = window_lian_sheng_.get();
  label_lian_sheng_count_ = UIHelper::create_labelBM(window, kFont, Vec2(-w.width / 2 + 14, w.height / 2 - 22), Vec2(0, 0.5));
  label_lian_sheng_count_->set_scale(1.1);
  label_lian_sheng_time_ = UIHelper::create_label(window, Vec2(w.width / 2 - 14, w.height / 2 - 22), 18);
  label_lian_sheng_time_->set_anchor_point(1, 0.5);
  static const std::array<const char*, 2> pictures = {"228_ls_gift_gold.png", "228_ls_gift_quan.png"};
  for (size_t i = 0; i < 2; ++i) {
    auto item = UIHelper::create_img(window, Vec2(0, -10), "228_ls_gift_bg.png", ATLAS);
    item->set_cascade_opacity(true);
    const engine::Size s = item->content_size();
    // The prize tag sits on the item's upper-left corner, the picture a little right and down of
    // the middle, clear of the tag.
    UIHelper::create_img(item.get(), Vec2(-s.width / 2 + 10, s.height / 2 - 10), "228_ls_jiang.png", ATLAS);
    UIHelper::create_img(item.get(), Vec2(4, -2), pictures[i], ATLAS);
    award_labels_[i] = UIHelper::create_label(item.get(), Vec2(0, -45), 18);
    award_items_[i] = item;
  }
  add_sign_ = UIHelper::create_img(window, Vec2(0, -10), "228_ls_add.png", ATLAS);

  for (auto& label : label_head_gift_) {
    label = UIHelper::create_labelBM(this, kFont, Vec2(0, 0), Vec2(0, 0.5));
    label->set_visible(false);
  }
  frame_tools& tools = get_frame_tools();
  for (auto& coin : gold_) {
    // Created without a parent because the coins go into the top layout, outside the panel's own
    // tree. gold_ keeps them, and each flight reuses the same ten.
    coin = UIHelper::create_img(nullptr, Vec2(0, 0), "228_ls_gold_2.png", ATLAS);
    coin->set_scale(0.2);
    coin->set_visible(false);
    tools.addChild_to_top_layout(coin);
  }
  // The target is still 0 here, so both labels get their plain text before any setter runs.
  refresh_progress();
  schedule_update();
}

void winning_streak::set_time(int64_t start_hour, int64_t end_hour) {
  start_time_ = start_hour;
  end_time_ = end_hour;
}

void winning_streak::set_btn_position(engine::Vec2 point) {
  btn_pos_ = point;
  bg_->set_position(point);
}

void winning_streak::set_self_head_position(engine::Vec2 point) { head_pos_ = point; }

// ---- progress ----

void winning_streak::set_win_count(int64_t count) {
  number_win_count_ = count;
  refresh_progress();
}

void winning_streak::set_aim_count(int64_t aim) {
  number_aim_count_ = aim;
  refresh_progress();
}

void winning_streak::refresh_progress() {
  // Without a positive target there is no fraction to show. A count of 3 with a target of 5 gives
  // "连胜3/5" under the button and "挑战5连胜(3/5)" in the window.
  if (number_aim_count_ > 0) {
    const std::string aim = number(number_aim_count_), count = number(number_win_count_);
    label_lian_sheng_->set_string("连胜" + count + "/" + aim);
    label_lian_sheng_count_->set_string("挑战" + aim + "连胜(" + count + "/" + aim + ")");
  } else {
    label_lian_sheng_->set_string("连胜");
    label_lian_sheng_count_->set_string("连胜");
  }
}

void winning_streak::set_award_count(std::optional<int64_t> gold, std::optional<int64_t> ticket) {
  const std::array<std::optional<int64_t>, 2> amounts = {gold, ticket};
  static const std::array<const char*, 2> words = {"金币x", "奖券x"};
  std::vector<engine::ImageView*> shown;
  for (size_t i = 0; i < 2; ++i) {
    const bool has = amounts[i] && *amounts[i] != 0;
    award_items_[i]->set_visible(has);
    if (!has) continue;
    award_labels_[i]->set_string(words[i] + number(*amounts[i]));
    shown.push_back(award_items_[i].get());
  }
  if (shown.empty()) return;
  if (shown.size() == 1) {
    shown[0]->set_position(0, -10);
    add_sign_->set_visible(false);
    return;
  }
  // Gold was pushed first, so it stands left of the plus sign and the ticket right of it.
  shown[0]->set_position(-55, -10);
  shown[1]->set_position(55, -10);
  add_sign_->set_visible(true);
}

// ---- tip bubble and window ----

void winning_streak::show_tips_string(const std::string& tips) {
  label_tip_lian_sheng_->set_string(tips);
  show_tip_text();
}

void winning_streak::show_tips(int64_t type, std::optional<int64_t> count) {
  const std::string n = count ? number(*count) : std::string();
  switch (type) {
    case 1: label_tip_lian_sheng_->set_string("连胜挑战已开启"); break;
    case 2: label_tip_lian_sheng_->set_string("再胜一局 豪礼加码"); break;
    case 3: label_tip_lian_sheng_->set_string("今日" + n + "次挑战奖励已领完"); break;
    case 4: label_tip_lian_sheng_->set_string(n + "连胜达成"); break;
    case 5: label_tip_lian_sheng_->set_string("连胜中断 再接再厉"); break;
    default: break;
  }
  show_tip_text();
}

void winning_streak::show_tip_text() {
  // Only the other display is cut here; a tip that is already showing is simply restarted by
  // show_for.
  if (show_type_ == SHOW_WINDOW) cut_short(*window_lian_sheng_);
  // The text must be set before this point, because its measured width sizes the bubble: 300 gives
  // 320 with the label at 160, and anything up to 222 gives 242 with the label at 121. The bubble
  // is anchored at its left edge, so it grows to the right.
  const double width = std::max(label_tip_lian_sheng_->content_size().width, kTipMinTextWidth) + 20;
  tip_lian_sheng_bg_->set_content_size(engine::Size{width, kTipHeight});
  label_tip_lian_sheng_->set_position(width / 2, -5);
  show_for(*tip_lian_sheng_bg_, 0.5, SHOW_TIP);
}

void winning_streak::show_windows(bool show) {
  if (!show) {
    window_lian_sheng_->stop_all_actions();
    window_lian_sheng_->set_visible(false);
    return;
  }
  if (show_type_ == SHOW_TIP) cut_short(*tip_lian_sheng_bg_);
  show_for(*window_lian_sheng_, 0.1, SHOW_WINDOW);
}

void winning_streak::show_for(engine::Node& node, double fade, int type) {
  node.stop_all_actions();
  node.set_opacity(0);
  node.set_visible(true);
  show_type_ = type;
  // With a fade of 0.5 the type returns to none at 5.5 s and the node is hidden at 6 s. As the
  // type is given back before the fade-out, a display opened during that fade lets it finish
  // instead of cutting it short.
  node.run_action(engine::Sequence::create({
      engine::FadeIn::create(fade),
      engine::DelayTime::create(kShowSeconds),
      call_on(this, [](winning_streak& p) { p.show_type_ = SHOW_NONE; }),
      engine::FadeOut::create(fade),
      engine::Hide::create(),
  }));
}

void winning_streak::cut_short(engine::Node& node) {
  // The stop also removes the pending reset of show_type_. Otherwise a window opened at 0 s and
  // cut by a tip at 3 s would still report none at 5.1 s, in the middle of the tip.
  node.stop_all_actions();
  node.run_action(engine::Sequence::create({engine::FadeOut::create(0.5), engine::Hide::create()}));
}

// ---- reward animations ----

void winning_streak::play_gold_ani() {
  // Seeded with the current second at each flight.
  std::mt19937 random(static_cast<std::mt19937::result_type>(get_frame_tools().get_epoch_seconds()));
  // Draws a whole number with both ends included, after cutting the bounds to integers: a button
  // at x 100 scatters the coins over 50 to 150. Callers must pass `lo` no greater than `hi`.
  auto whole = [&random](double lo, double hi) {
    return static_cast<double>(
        std::uniform_int_distribution<int64_t>(static_cast<int64_t>(lo), static_cast<int64_t>(hi))(random));
  };
  const Vec2 start = btn_pos_;
  for (int i = 1; i <= kCoins; ++i) {
    engine::ImageView& coin = *gold_[static_cast<size_t>(i - 1)];
    // A coin may still be flying from an earlier call; without the stop its old move and hide
    // would interfere with the new flight.
    coin.stop_all_actions();
    coin.set_position(whole(start.x - 50, start.x + 50), whole(start.y - 20, start.y + 20));
    coin.set_visible(true);
    const Vec2 land(whole(start.x - 20, start.x + 20), whole(start.y - 20, start.y + 20));
    const double height = whole(10, 60);
    const int hops = static_cast<int>(whole(5, 10));
    const double seconds = std::uniform_real_distribution<double>(0, 1)(random);
    // Both actions start together but do not overlap in movement: the bouncing lasts at most 1 s,
    // and the first coin leaves at 1.1 s. The tenth leaves at 2.0 s and arrives at 2.5 s.
    coin.run_action(engine::JumpTo::create(seconds, land, height, hops));
    coin.run_action(engine::Sequence::create(
        {engine::DelayTime::create(1 + 0.1 * i), engine::MoveTo::create(0.5, head_pos_), engine::Hide::create()}));
  }
}

void winning_streak::play_text(int64_t gold, int64_t ticket) {
  if (gold <= 0 && ticket <= 0) return;
  const double x = head_pos_.x - 36;
  label_head_gift_[0]->set_position(x, head_pos_.y);
  label_head_gift_[1]->set_position(x, head_pos_.y - 20);
  std::vector<engine::LabelBMFont*> listed;
  if (gold > 0) {
    label_head_gift_[0]->set_string("金币+" + number(gold));
    listed.push_back(label_head_gift_[0].get());
  }
  if (ticket > 0) {
    label_head_gift_[1]->set_string("奖券+" + number(ticket));
    listed.push_back(label_head_gift_[1].get());
  }
  // One text rises 55 above the head; two rise to 75 and 55, gold first.
  const std::array<double, 2> heights = listed.size() == 1 ? std::array<double, 2>{55, 0} : std::array<double, 2>{75, 55};
  // The heights follow the position in the list, not the kind of reward, so a ticket alone rises
  // to 55 like gold alone. The closing move goes on to one and a half times the height, 75 to
  // 112.5 for example, and the whole run takes 7 s.
  for (size_t i = 0; i < listed.size(); ++i) {
    engine::LabelBMFont& label = *listed[i];
    const double h = heights[i];
    label.stop_all_actions();
    label.set_opacity(0);
    label.set_visible(true);
    label.run_action(engine::Sequence::create({
        engine::DelayTime::create(2),
        engine::Spawn::create({engine::MoveTo::create(0.5, Vec2(x, head_pos_.y + h)), engine::FadeIn::create(0.5)}),
        engine::DelayTime::create(4),
        engine::Spawn::create(
            {engine::MoveTo::create(0.5, Vec2(x, head_pos_.y + 1.5 * h)), engine::FadeOut::create(0.5)}),
        engine::Hide::create(),
    }));
  }
}

// ---- time label ----

void winning_streak::update(double dt) {
  time_gathered_ += dt;
  if (time_gathered_ < 1) return;
  // Subtracting keeps the remainder: three frames of 0.4 s refresh once and carry 0.2 s over.
  // After a long frame the surplus is worked off at one refresh per frame.
  time_gathered_ -= 1;
  refresh_time();
}

void winning_streak::refresh_time() {
  const engine::Json t = get_frame_tools().get_current_time();
  // Without a usable clock the label keeps its last text.
  if (!t.is_object() || engine::json::get_int(t, "year") <= 0) return;
  const int64_t now = engine::json::get_int(t, "hour") * 3600 + engine::json::get_int(t, "minute") * 60 +
                      engine::json::get_int(t, "second");
  // Hours beyond two days are no challenge of ours; the bound keeps the sums exact.
  const int64_t opening = std::clamp<int64_t>(start_time_, 0, 48) * 3600;
  const int64_t closing = std::clamp<int64_t>(end_time_, 0, 48) * 3600;
  // Outside the hours the text also stays as it was. The closing second itself still counts and
  // gives "0时0分".
  if (now < opening || now > closing) return;
  // Leftover seconds are dropped: with closing at 22 and the clock at 19:30:30, 79200 - 70230
  // leaves 8970 s, shown as "2时29分".
  const int64_t left = closing - now;
  const int64_t hours = left / 3600;
  const int64_t minutes = (left - 3600 * hours) / 60;
  label_lian_sheng_time_->set_string(number(hours) + "时" + number(minutes) + "分");
}

}  // namespace client
