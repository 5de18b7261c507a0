/*
 * Shows the tiles a hand can win with, each with its remaining copies and its fan, on a panel
 * sized to fit them. set_hu_card takes the groups, reuses or adds cells, calls resize_back for the
 * new size and then places the cells by it. showUI shows the panel either to stay or with a timed
 * fade, and hide_now resets it at once. The auto-win switch sends requests on a tap, while
 * setAutoHu sets the state and tick shown.
 */
#include "client/src/overlays/ting_hint_layer.h"

#include <algorithm>
#include <string>

#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/UIHelper.h"
#include "engine/actions.h"

namespace client {

using engine::Vec2;

namespace {

constexpr engine::Color3B kNumberColour(218, 87, 8);
constexpr engine::Color3B kWordColour(81, 88, 115);
constexpr double kFontSize = 26;

// The panel fades as one: every node on the way down passes its opacity on.
void cascade(engine::Node& node) {
  // Reaches just the nodes present at the call; cells, row images and separators made later get
  // the flag when they are created.
  node.set_cascade_opacity(true);
  for (const auto& child : node.children()) cascade(*child);
}

std::shared_ptr<engine::ImageView> nine_slice(engine::Node* parent, const std::string& frame, const engine::Rect& caps,
                                              Vec2 position) {
  // The cap insets mark the part that stretches, so the borders keep their shape when the panel or
  // a separator is resized.
  auto img = UIHelper::create_img(parent, position, frame, UIHelper::SOURCE_ATLAS);
  img->set_scale9_enabled(true);
  img->set_cap_insets(caps);
  return img;
}

}  // namespace

// ---- one cell ----

std::shared_ptr<CTingCard> CTingCard::create() {
  auto cell = std::make_shared<CTingCard>();
  cell->init();
  return cell;
}

// The card stands on the left; to its right the upper line holds the count and the lower line the
// fan, each number followed by its word.
void CTingCard::init() {
  set_visible(false);
  set_touch_enabled(false);
  card_ = get_cards_3d_layout().getNewHandCard(true);
  card_->set_position(-40, 0);
  add_child(card_);
  label_count_ = UIHelper::create_label(this, Vec2(25, 20), kFontSize, kNumberColour);
  label_count_ex_ = UIHelper::create_label(this, Vec2(50, 20), kFontSize, kWordColour);
  label_count_ex_->set_string("张");
  label_fan_ = UIHelper::create_label(this, Vec2(25, -20), kFontSize, kNumberColour);
  label_fan_ex_ = UIHelper::create_label(this, Vec2(50, -20), kFontSize, kWordColour);
  label_fan_ex_->set_string("番");
}

void CTingCard::showCard(int value) { card_->showCard(value, 0); }

void CTingCard::showCorner(int id) {
  // An id that is no corner mark is ignored.
  if (is_corner_mark(id)) card_->showCorner(id);
}

void CTingCard::setCount(int64_t count) { label_count_->set_string(std::to_string(count)); }

void CTingCard::setFan(int64_t fan) {
  label_fan_->set_visible(true);
  label_fan_->set_string(std::to_string(fan));
}

// ---- the panel ----

std::shared_ptr<ting_hint_layer> ting_hint_layer::create(VisibleSize size) {
  auto panel = std::make_shared<ting_hint_layer>();
  panel->init(size);
  return panel;
}

void ting_hint_layer::init(VisibleSize size) {
  visibleSize_ = size;
  set_content_size(engine::Size{size.width, size.height});
  const Vec2 centre(size.width / 2, size.height / 2);

  ptr_background_ = nine_slice(this, "ting_bg.png", engine::Rect(45, 45, 40, 40), centre);
  ptr_background_->set_content_size(engine::Size{width_bg_, height_bg_});
  ptr_cardlayer_ = UIHelper::create_img(this, centre);
  img_title_ = UIHelper::create_img(ptr_background_.get(), Vec2(0, 0), std::string("ting_hu.png"), UIHelper::SOURCE_ATLAS);

  // The auto-win switch: a touch area whose pictures are placed from its lower left corner.
  btn_auto_hu_ = engine::Widget::create();
  btn_auto_hu_->set_content_size(engine::Size{116, 30});
  btn_auto_hu_->set_anchor_point(0.5, 0.5);
  btn_auto_hu_->set_touch_enabled(true);
  btn_auto_hu_->add_touch_event_listener(
      [this](engine::Widget*, engine::TouchEventType type) { onButtonEventAuto(type); });
  ptr_background_->add_child(btn_auto_hu_);
  // A touch area has its anchor in the middle: its lower left corner is half its size away.
  const Vec2 corner(-58, -15);
  // Box and tick share the centre (-43, 0), so the tick lies on the box; the caption is centred at
  // (14, 0).
  img_auto_box_ = UIHelper::create_img(btn_auto_hu_.get(), corner + Vec2(15, 15), std::string("auto_hu_1.png"),
                                       UIHelper::SOURCE_ATLAS);
  img_auto_tick_ = UIHelper::create_img(btn_auto_hu_.get(), corner + Vec2(15, 15), std::string("auto_hu_2.png"),
                                        UIHelper::SOURCE_ATLAS);
  img_auto_caption_ = UIHelper::create_img(btn_auto_hu_.get(), corner + Vec2(72, 15), std::string("auto_hu_3.png"),
                                           UIHelper::SOURCE_ATLAS);
  setAutoHu(false);

  add_touch_event_listener([this](engine::Widget*, engine::TouchEventType type) { touchEvent(type); });
  // Runs once all the fixed children exist, since it walks the tree as it is now.
  cascade(*this);
  hide_now();
}

double ting_hint_layer::title_width() const { return img_title_->content_size().width; }

int64_t ting_hint_layer::unseen_count(int tile) {
  int64_t count = 0;
  // These three values stand for the nine tiles after them: 10 adds up the remaining counts of 11
  // to 19.
  if (tile == 10 || tile == 20 || tile == 30) {
    for (int v = tile + 1; v <= tile + 9; ++v) count += game_layer::get_remain_card_count(v);
  } else {
    count = game_layer::get_remain_card_count(tile);
  }
  const int64_t wall = game_layer::state().int_residue_cards;
  // No more copies can be shown than the wall still holds: 7 unseen with 4 in the wall gives 4.
  // The lower bound turns a negative result into 0.
  count = std::min(count, wall);
  return std::max<int64_t>(count, 0);
}

// The new cell stays hidden until set_hu_card fills it. It is kept in table_cards_ for reuse, so
// the list grows to the largest number of tiles shown so far.
std::shared_ptr<CTingCard> ting_hint_layer::get_one_card() {
  auto cell = CTingCard::create();
  cascade(*cell);
  ptr_cardlayer_->add_child(cell);
  table_cards_.push_back(cell);
  return cell;
}

// fans[k] belongs to groups[k], and every tile of a group shows the same fan.
void ting_hint_layer::set_hu_card(const std::vector<int64_t>& fans, const std::vector<std::vector<int>>& groups,
                                  int /*count*/) {
  // The server's count should equal the tiles listed; the tiles listed are what can be shown.
  size_t tiles = 0;
  for (const auto& group : groups) tiles += group.size();
  const int n = static_cast<int>(tiles);
  while (static_cast<int>(table_cards_.size()) < n) get_one_card();
  // Must run before the positions below are worked out, as it sets width_bg_ and height_bg_.
  resize_back(n);

  const double t = title_width();
  const double step_x = cell_width * cell_scale;
  const double step_y = cell_height * cell_scale;
  // Centre of the first cell, measured from the panel's middle: left edge, margin, title, then
  // half a cell. y0 is the same height that resize_back gives the title, so the title lines up
  // with the first row.
  const double x0 = -width_bg_ / 2 + side_margin + t + step_x / 2;
  const double y0 = (height_bg_ - top_height - step_y) / 2;
  const int gold = game_layer::state().byte_caishen_card;
  size_t i = 0;
  for (size_t k = 0; k < groups.size(); ++k) {
    // A group without a fan of its own shows 0.
    const int64_t fan = k < fans.size() ? fans[k] : 0;
    for (int v : groups[k]) {
      CTingCard& cell = *table_cards_[i];
      cell.showCard(v);
      if (gold != 0 && v == gold) cell.showCorner(CornerMarkGold);
      cell.setFan(fan);
      cell.setCount(unseen_count(v));
      // Named by its tile, so that a story can read the count a tile shows.
      cell.count_label()->set_name("ting_count_" + std::to_string(v));
      // Fills row by row from the top: with 5 columns, tile 7 (i = 6) lands in the second column
      // of the second row.
      cell.set_position(x0 + step_x * static_cast<double>(i % columns), y0 - step_y * static_cast<double>(i / columns));
      cell.set_visible(true);
      ++i;
    }
  }
  // Cells left from a longer list are hidden, not removed.
  for (; i < table_cards_.size(); ++i) table_cards_[i]->set_visible(false);
}

void ting_hint_layer::resize_back(int card_count) {
  const int n = std::max(card_count, 0);
  // Rounds up: 7 tiles in 5 columns need (7 + 4) / 5 = 2 rows, and 0 tiles need none.
  const int rows = (n + columns - 1) / columns;
  // A single short row narrows the panel to its tiles; from a full row on the width stays the
  // same.
  const int c = std::min(n, columns);
  const double t = title_width();
  const double step_x = cell_width * cell_scale;
  const double step_y = cell_height * cell_scale;
  width_bg_ = side_margin + t + step_x * c + side_margin;
  height_bg_ = top_height + step_y * rows + bottom_height;

  img_title_->set_position(-width_bg_ / 2 + side_margin + t / 2, (height_bg_ - top_height - step_y) / 2);
  ptr_background_->set_content_size(engine::Size{width_bg_, height_bg_});
  // Half the height is added to a quarter of the screen, so the lower edge stays at that quarter
  // and more rows make the panel grow upwards.
  const Vec2 centre(visibleSize_.width / 2, visibleSize_.height / 4 + height_bg_ / 2);
  ptr_background_->set_position(centre);
  // The cells hang on this layer, not on the background; sharing the centre lets both use the same
  // coordinates.
  ptr_cardlayer_->set_position(centre);
  btn_auto_hu_->set_position(0, -height_bg_ / 2 + bottom_height / 2 + 25);

  // The row images are made once, on the first sizing, and left as they are.
  if (table_cardbg_.empty()) {
    for (int r = 0; r < rows; ++r) {
      auto img = UIHelper::create_img(ptr_background_.get(), Vec2(0, 0), std::string("ting_bg2.png"), UIHelper::SOURCE_ATLAS);
      img->set_cascade_opacity(true);
      table_cardbg_.push_back(img);
    }
  }

  // One separator between each pair of neighbouring columns, over all the rows.
  while (static_cast<int>(table_lines_.size()) < c) {
    auto line = nine_slice(ptr_background_.get(), "ting_line.png", engine::Rect(0, 2, 2, 2), Vec2(0, 0));
    line->set_cascade_opacity(true);
    table_lines_.push_back(line);
  }
  // Line j stands on the right edge of column j + 1, so the last column's line is hidden: 3
  // columns show 2 lines. Lines left from a wider panel are hidden by the same test.
  for (size_t j = 0; j < table_lines_.size(); ++j) {
    auto& line = *table_lines_[j];
    const int column = static_cast<int>(j) + 1;
    line.set_content_size(engine::Size{2, step_y * rows});
    line.set_position(-width_bg_ / 2 + side_margin + t + step_x * column, 15);
    line.set_visible(column < c);
  }
}

void ting_hint_layer::showUI(bool show, bool animate) {
  if (!show) {
    hide_now();
    return;
  }
  // Drops a fade still running, whose callback would hide the panel again; the opacity is then
  // restored in case it was partly faded.
  stop_all_actions();
  set_opacity(255);
  set_visible(true);
  if (!animate) {
    // Without the timer the panel stays until told to go, and a tap on it does not close it. The
    // auto-win switch has a touch flag of its own, unchanged here.
    set_touch_enabled(false);
    return;
  }
  set_touch_enabled(true);
  run_action(engine::Sequence::create({engine::DelayTime::create(shown_seconds),
                                       engine::FadeOut::create(fade_seconds), engine::CallFunc::create([this] {
                                         // Leaves the same state as hide_now, with full opacity
                                         // ready for the next showing.
                                         set_visible(false);
                                         set_opacity(255);
                                         set_touch_enabled(false);
                                       })}));
}

void ting_hint_layer::hide_now() {
  stop_all_actions();
  set_opacity(255);
  set_visible(false);
  set_touch_enabled(false);
}

// Records and draws the state without sending anything; the next tap on the switch reads _auto_hu
// to choose its request.
void ting_hint_layer::setAutoHu(bool on) {
  _auto_hu = on;
  img_auto_tick_->set_visible(on);
}

void ting_hint_layer::touchEvent(engine::TouchEventType type) {
  // A finished tap closes the panel at once and cancels the pending fade.
  if (type == engine::TouchEventType::ended) showUI(false);
}

void ting_hint_layer::onButtonEventAuto(engine::TouchEventType type) {
  if (type != engine::TouchEventType::ended) return;
  // The tick follows the server's trust report, not the tap.
  if (_auto_hu) {
    // The request is the opposite of the current state; _auto_hu itself stays until setAutoHu is
    // called.
    on_btn_no_trust();
  } else {
    on_btn_trust();
  }
}

}  // namespace client
