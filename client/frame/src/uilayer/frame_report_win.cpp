/*
 * Builds two report windows and turns the player's ticks into SUB_GAME_REPORT messages. Rows own
 * their tick mark and pass each change to their window through a callback; the window copies it
 * into m_isSelect and switches the report button from that copy. Pressing the button reads
 * m_isSelect, not the rows, so the two must change together. The single window names a fixed
 * player and sends one message per ticked reason, while the collusion window rebuilds its rows
 * from user records and sends the ticked user ids in one message.
 */
#include "client/frame/src/uilayer/frame_report_win.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/host_widgets.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/uilayer/frame_user_info_common.h"

namespace client {

using frame_ui::kBrown;

namespace {

constexpr engine::Color3B kRed{228, 75, 39};
// Distance between the centres of neighbouring player rows; the row positions and the scroll
// height in set_user_item both depend on it.
constexpr double kRowStep = 75;

// `ids` must be a JSON array even for one player, since its size is sent as the count. The kinds
// used here are 1 for the nickname, 3 for collusion and 4 for the avatar.
void send_report(int64_t kind, const engine::Json& ids) {
  get_frame_tools().send_data(FRAME_MESSAGE::SUB_GAME_REPORT,
                              engine::Json{{"kind", kind}, {"count", ids.size()}, {"userid", ids}});
}

// The report button: dimmed and deaf while disabled.
std::shared_ptr<engine::Button> report_button(engine::Node& parent, engine::Vec2 pos) {
  auto btn = get_frame_tools().get_a_btn();
  btn->load_textures("frame_report_btn.png", "frame_report_btn.png", "frame_report_btn_unable.png",
                     engine::TextureResType::plist);
  btn->set_position(pos);
  parent.add_child(btn);
  return btn;
}

// Sets all three flags together, so that the look of the button and its reaction to touches cannot
// drift apart.
void enable_report(engine::Button& btn, bool on) {
  btn.set_enabled(on);
  btn.set_bright(on);
  btn.set_touch_enabled(on);
}

// The frame of a report window: touch-swallowing background, close button and title.
void build_frame(frame_window& win, const std::string& back, engine::Vec2 close_at, double title_y,
                 const std::string& close_name, std::function<void()> on_close) {
  auto bg = frame_ui::image(win, back, {0, 0});
  bg->set_touch_enabled(true);
  auto close = frame_ui::button(win, "frame_hint_btn_close.png", close_at, false);
  close->set_name(close_name);
  on_click_end(*close, std::move(on_close));
  auto title = frame_ui::image(win, "frame_hint_title_bg.png", {0, title_y});
  frame_ui::image(*title, "frame_report_title.png", {0, 0});
}

}  // namespace

// ---- reason row ----

void frame_report_single_item::init(const std::string& text, Callback cb) {
  callback = std::move(cb);
  load_texture("frame_report_item_bg1.png", engine::TextureResType::plist);
  auto box = frame_ui::button(*this, "frame_report_select_box.png", {-150, 0});
  // The box is just a picture here: the row itself listens for the touch, so the box must not take
  // it.
  box->set_touch_enabled(false);
  mark_ = frame_ui::image(*box, "frame_report_select.png", {0, 0});
  mark_->set_visible(false);
  frame_ui::label(*this, {-110, 0}, 30, kBrown, {0, 0.5}, text);
  set_touch_enabled(true);
  add_touch_event_listener([this](engine::Widget*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ended) return;
    play_click();
    // The new state is set before the callback runs, so the callback sees the row already changed.
    set_select(m_select == 1 ? 0 : 1);
    if (callback) callback(m_select);
  });
}

// Does not call the callback, so code that resets a row must also reset the window's own record of
// it, as clear() does.
void frame_report_single_item::set_select(int64_t select) {
  m_select = select;
  mark_->set_visible(select == 1);
}

// ---- single window ----

void frame_report_win_single::init() {
  set_visible(false);
  build_frame(*this, "frame/image/frame_report_win/frame_report_win_single.png", {290, 180}, 200,
              "report_single_close", [this] { on_btn_close(); });
  // The empty third piece is the place of the player's name. It is a UILabelEx3 because set_name
  // needs setTextEx to cut it.
  const char* pieces[] = {"您正在举报", "[", "", "]", ",请选择举报内容"};
  for (int i = 0; i < 5; ++i) {
    std::shared_ptr<engine::Label> piece;
    if (i == 2) {
      auto name = UILabelEx3::create();
      name->set_system_font_size(26);
      name->set_text_color(engine::Color4B(kRed, 255));
      name->set_anchor_point(0, 0.5);
      add_child(name);
      piece = name;
    } else {
      piece = frame_ui::label(*this, {0, 100}, 26, i == 0 || i == 4 ? kBrown : kRed, {0, 0.5}, pieces[i]);
    }
    // The order matters: lay_sentence places the pieces from left to right, and set_name casts
    // piece 2 to UILabelEx3 without a check.
    sentence_.push_back(piece);
  }
  const char* reasons[] = {"头像违规", "昵称违规"};
  for (int64_t index = 1; index <= 2; ++index) {
    auto row = frame_report_single_item::create();
    // The captured index counts from 1 like m_isSelect, whose element 0 stays unused.
    row->init(reasons[index - 1], [this, index](int64_t select) { on_select(index, select); });
    row->set_position(0, index == 1 ? 20 : -60);
    row->set_name("report_single_reason_" + std::to_string(index));
    add_child(row);
    reasons_.push_back(row);
  }
  btn_report_ = report_button(*this, {0, -150});
  btn_report_->set_name("report_single_send");
  on_click_end(*btn_report_, [this] { on_btn_report(); });
  // Comes after the rows and the button are built, because clear() uses both.
  clear();
  lay_sentence();
}

void frame_report_win_single::set_name(const std::string& name) {
  name_ = name;
  static_cast<UILabelEx3&>(*sentence_[2]).setTextEx(name, 150);
  // The width of the name has changed, so all pieces are placed again to keep the sentence
  // centred.
  lay_sentence();
}

// Centres the pieces as one line around x 0. With widths 130, 10, 100, 10 and 150 the total is
// 400, so they start at -200, -70, -60, 40 and 50. This relies on each piece being anchored at its
// left edge.
void frame_report_win_single::lay_sentence() {
  double total = 0;
  for (const auto& piece : sentence_) total += piece->content_size().width;
  double x = -total / 2;
  for (const auto& piece : sentence_) {
    piece->set_position(x, 100);
    x += piece->content_size().width;
  }
}

// Resets the recorded ticks, the marks and the button together. The player's id and name are kept.
void frame_report_win_single::clear() {
  for (auto& s : m_isSelect) s = 0;
  for (const auto& row : reasons_) row->set_select(0);
  enable_report(*btn_report_, false);
}

bool frame_report_win_single::report_enabled() const { return m_isSelect[1] == 1 || m_isSelect[2] == 1; }

void frame_report_win_single::on_select(int64_t index, int64_t select) {
  if (index < 1 || index > 2) return;
  m_isSelect[index] = select;
  enable_report(*btn_report_, report_enabled());
}

// With both reasons ticked, two messages go out, the avatar first. The ticks stay set after the
// window hides, until clear() is called.
void frame_report_win_single::on_btn_report() {
  const engine::Json ids = engine::Json::array({m_userid});
  if (m_isSelect[1] == 1) send_report(4, ids);
  if (m_isSelect[2] == 1) send_report(1, ids);
  show_window(false);
}

void frame_report_win_single::on_btn_close() { show_window(false); }

// ---- player row ----

void frame_report_item::init(Callback cb) {
  callback = std::move(cb);
  load_texture("frame_report_item_bg2.png", engine::TextureResType::plist);
  box_ = frame_ui::button(*this, "frame_report_select_box.png", {-250, 0});
  mark_ = frame_ui::image(*box_, "frame_report_select.png", {0, 0});
  mark_->set_visible(false);
  // Unlike the reason row, this row is toggled by its box alone.
  on_click_end(*box_, [this] {
    m_select = m_select == 1 ? 0 : 1;
    mark_->set_visible(m_select == 1);
    if (callback) callback(m_select);
  });
  auto backing = frame_ui::image(*this, "frame_userinfo_head_bg.png", {-180, 0});
  backing->set_scale(55.0 / 120.0);
  head_ = engine::UICustomImage::create();
  backing->add_child(head_);
  name_ = UILabelEx3::create();
  name_->set_system_font_size(26);
  name_->set_text_color(engine::Color4B(kBrown, 255));
  name_->set_anchor_point(0, 0.5);
  name_->set_position(-140, 0);
  add_child(name_);
  frame_ui::label(*this, {50, 0}, 26, kBrown, {0, 0.5}, "本局输赢:");
  gold_ = frame_ui::label(*this, {170, 0}, 26, m_color_win, {0, 0.5}, "+0");
}

void frame_report_item::set_head(int64_t user_id, int64_t face_id, int64_t sex) {
  head_->set_head(105, 105, user_id, static_cast<int>(face_id), static_cast<int>(sex));
}

void frame_report_item::set_name(const std::string& name) { name_->setTextEx(name, 160); }

// A negative number brings its own minus sign, so only the others get a plus: -50 shows "-50" in
// the losing colour, 0 shows "+0" in the winning one.
void frame_report_item::set_gold(int64_t amount) {
  gold_->set_text_color(engine::Color4B(amount < 0 ? m_color_lose : m_color_win, 255));
  gold_->set_string((amount < 0 ? "" : "+") + std::to_string(amount));
}

// ---- collusion window ----

void frame_report_win::init() {
  set_visible(false);
  build_frame(*this, "frame/image/frame_report_win/frame_report_win.png", {320, 230}, 250, "report_close",
              [this] { on_btn_close(); });
  frame_ui::label(*this, {0, 190}, 26, kBrown, {0.5, 0.5}, "您正在进行举报合伙作弊，请选择至少两名玩家");
  list_ = engine::ScrollView::create();
  list_->set_direction(engine::ScrollDirection::vertical);
  list_->set_content_size(engine::Size(_scroll_width, 305));
  list_->set_anchor_point(0.5, 0.5);
  list_->set_position(0, 10);
  list_->set_clipping_enabled(true);
  add_child(list_);
  btn_report_ = report_button(*this, {0, -200});
  btn_report_->set_name("report_send");
  on_click_end(*btn_report_, [this] { on_btn_report(); });
  enable_report(*btn_report_, false);
}

void frame_report_win::set_user_item(const engine::Json& records) {
  if (!records.is_array()) return;
  // The old rows leave the list before _user_item is emptied, as that vector tells which children
  // to remove. The other vectors run parallel to it by index and are refilled with it.
  for (const auto& row : _user_item) list_->remove_child(row);
  _user_item.clear();
  m_isSelect.clear();
  m_userid.clear();
  records_.clear();
  const auto n = static_cast<int64_t>(records.size());
  for (int64_t i = 1; i <= n; ++i) {
    const engine::Json& record = records[static_cast<size_t>(i - 1)];
    const size_t index = static_cast<size_t>(i - 1);
    auto row = frame_report_item::create();
    row->init([this, index](int64_t select) { on_select(index, select); });
    // Places row 1 at the top, counting up from the bottom. Fewer than four rows are placed as if
    // there were four: with 2 records they stand at 258 and 183, with 6 they run from 408 down to
    // 33.
    row->set_position(_scroll_width / 2, 33 + static_cast<double>(std::max<int64_t>(4, n) - i) * kRowStep);
    row->tick_box().set_name("report_row_tick_" + std::to_string(i));
    const int64_t user_id = engine::json::get_int(record, "user_id");
    row->set_head(user_id, engine::json::get_int(record, "face_id"), engine::json::get_int(record, "sex"));
    row->set_name(engine::json::get_string(record, "nickname"));
    row->set_gold(get_frame_logic().get_user_win_lose(user_id).value_or(0));
    list_->add_child(row);
    _user_item.push_back(row);
    m_isSelect.push_back(0);
    m_userid.push_back(user_id);
    records_.push_back(record);
  }
  // The scroll height is at least 300: 3 rows would need 215 and get 300, while 6 rows get 440.
  list_->set_inner_container_size(
      engine::Size(_scroll_width, std::max(static_cast<double>(n) * kRowStep - 10, 300.0)));
  list_->jump_to_top();
  enable_report(*btn_report_, false);
}

// Needs at least two ticks, as one player alone cannot be reported for collusion.
bool frame_report_win::report_enabled() const {
  return std::count(m_isSelect.begin(), m_isSelect.end(), 1) > 1;
}

void frame_report_win::on_select(size_t index, int64_t select) {
  if (index >= m_isSelect.size()) return;
  m_isSelect[index] = select;
  enable_report(*btn_report_, report_enabled());
}

// Collects the ids in row order. The minimum of two is not checked here; it rests on the button
// being disabled below that.
void frame_report_win::on_btn_report() {
  engine::Json ids = engine::Json::array();
  for (size_t i = 0; i < m_isSelect.size(); ++i) {
    if (m_isSelect[i] == 1) ids.push_back(m_userid[i]);
  }
  send_report(3, ids);
  show_window(false);
}

void frame_report_win::on_btn_close() { show_window(false); }

}  // namespace client
