/*
 * Builds the panel that shows another player and sends him gifts, along with the grid cells that
 * carry a gift's picture, price and charm. init builds the widgets once and starts listening last.
 * After that load_prop_info copies tickets, gift props and the noble time into members, and the
 * refresh methods draw from those copies and from the record f_, so loading has to come before
 * refreshing. Gifts, their values and the held counts are matched by position and must keep one
 * order. Sending a gift or going on to the detail or report window hides the panel.
 */
#include "client/frame/src/uilayer/frame_user_info_other.h"

#include <algorithm>
#include <cmath>

#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/UILabelEx3.h"

namespace client {

using engine::Vec2;
using frame_ui::kBrown;

namespace {
constexpr const char* kBack = "frame/image/frame_user_info_win/frame_userinfo_other_bg_1.png";
constexpr int64_t kFirstGift = 1011;
constexpr int64_t kLastGift = 1015;
constexpr double kGridWidth = 480;  // m_width_scroll
constexpr double kGridHeight = 150;
constexpr double kItemHeight = 110;
// Column centres for four cells of 120 each (480 / 4): the first sits half a cell in, at 60.
constexpr double kColumnX[4] = {60, 180, 300, 420};  // m_gift_x

// The pictures are numbered from 0, so 1011 gives "0.png" and 1015 gives "4.png".
std::string gift_file(int64_t gift_id) {
  return "frame/hudongbiaoqing/move_img/" + std::to_string(gift_id - kFirstGift) + ".png";
}
}  // namespace

// ---- one gift ----

void frame_userinfo_gift_item::init(Callback callback) {
  callback_ = std::move(callback);
  load_textures("frame_userinfo_gift_bg.png", "frame_userinfo_gift_bg.png", "frame_userinfo_gift_bg.png",
                engine::TextureResType::plist);
  gift_img_ = frame_ui::image(*this, "frame_userinfo_prop_1011.png", {0, 10});
  gift_img_->set_scale(0.6);
  auto badge = frame_ui::image(*this, "frame_userinfo_charm_bg.png", {25, 38});
  auto charm_icon = frame_ui::image(*badge, "frame_userinfo_charm.png", {-18, 0});
  charm_icon->set_scale(0.4);
  charm_ = frame_ui::label(*badge, {-6, 0}, 18, engine::Color3B::WHITE, {0, 0.5});
  price_icon_ = frame_ui::image(*this, "frame_userinfo_gift_gold.png", {-25, -38});
  price_icon_->set_scale(0.6);
  price_ = frame_ui::label(*this, {-10, -38}, 20, kBrown, {0, 0.5});
  set_touch_enabled(true);
  add_touch_event_listener([this](engine::Widget* sender, engine::TouchEventType type) {
    // Other touch phases are dropped, so one tap runs the callback once. The callback may be
    // empty; the click sound plays either way.
    if (type != engine::TouchEventType::ended) return;
    if (callback_) callback_(sender, type, m_gift_id);
    play_click();
  });
}

// An id out of range leaves both the old id and the old picture in place, so the two never
// disagree. Call this before set_gold, which may draw the price icon from m_gift_id.
void frame_userinfo_gift_item::set_gift_id(int64_t id) {
  if (id < kFirstGift || id > kLastGift) return;
  m_gift_id = id;
  gift_img_->load_texture(gift_file(id), engine::TextureResType::local);
}

// Cells are redrawn again and again as the counts change, so each path sets the icon, anchor and
// position in full instead of relying on what the last call left.
void frame_userinfo_gift_item::set_gold(int64_t kind, double count) {
  // A free gift has no icon, so its text is centred under the picture. The kind plays no part
  // here.
  if (count == 0) {
    price_->set_string("免费");
    price_icon_->set_visible(false);
    price_->set_anchor_point(0.5, 0.5);
    price_->set_position(0, -38);
    return;
  }
  if (kind == 1) {
    price_icon_->load_texture("frame_userinfo_ticket.png", engine::TextureResType::plist);
    price_icon_->set_scale(0.6);
  } else if (kind == 2) {
    price_icon_->load_texture("frame_userinfo_gift_gold.png", engine::TextureResType::plist);
    price_icon_->set_scale(0.6);
  } else {
    // The kind only selects this branch; the picture comes from the cell's own m_gift_id. It is
    // drawn at half the scale of the ticket and gold icons.
    price_icon_->load_texture(gift_file(m_gift_id), engine::TextureResType::local);
    price_icon_->set_scale(0.3);
  }
  // Undoes the centred layout a free price may have left: the icon returns and the text starts to
  // its right again.
  price_icon_->set_visible(true);
  price_->set_anchor_point(0, 0.5);
  price_->set_position(-10, -38);
  price_->set_string(frame_ui::number_text(count));
}

void frame_userinfo_gift_item::set_charm(double charm) {
  // Only the plus sign needs adding, since a negative number brings its own minus: 5 becomes "+5"
  // and -3 stays "-3".
  charm_->set_string((charm >= 0 ? "+" : "") + frame_ui::number_text(charm));
}

// ---- the panel ----

frame_user_info_other::frame_user_info_other(VisibleSize size) : frame_user_info_win(size) {}

// Call it once: build_grid appends to _gifts and to the scroll view, so a second run would double
// the cells. The gift values must be stored before the grid is built from them.
void frame_user_info_other::init(std::vector<double> gift_info) {
  set_visible(false);
  back()->set_visible(false);
  with_level_name_ = false;
  m_gift_info = std::move(gift_info);

  bg_ = frame_ui::image(*this, kBack, {0, 0});
  bg_->set_touch_enabled(true);  // taps on the panel do not reach the table
  head_ = engine::UICustomImage::create();
  head_->set_position(-180, 130);
  bg_->add_child(head_);
  head_frame_ = frame_ui::image(*bg_, "frame_userinfo_head_bg.png", {-180, 130});
  head_frame_->set_scale(105.0 / 120.0);
  vip_ = frame_ui::image(*bg_, "frame_userinfo_vip1.png", {-180, 50});
  vip_->set_scale(0.6);

  btn_info_ = frame_ui::button(*bg_, "frame/image/frame_user_info_win/frame_userinfo_btn_info.png", {190, 160});
  btn_info_->set_name("user_info_other_detail");
  on_click_end(*btn_info_, [this] { on_btn_info(); });
  btn_report_ = frame_ui::button(*bg_, "frame_userinfo_btn_report.png", {190, 100});
  btn_report_->set_name("user_info_other_report");
  on_click_end(*btn_report_, [this] { on_btn_report(); });

  name_ = UILabelEx3::create();
  name_->set_system_font_size(26);
  name_->set_text_color(engine::Color4B(kBrown, 255));
  name_->set_anchor_point(0, 0.5);
  name_->set_position(-110, 160);
  bg_->add_child(name_);
  win_rate_ = frame_ui::label(*bg_, {-110, 120}, 22, kBrown, {0, 0.5}, "胜率:0%");
  record_label_ = frame_ui::label(*bg_, {-110, 85}, 22, kBrown, {0, 0.5}, "战绩:0胜/0负/0平");

  grid_ = engine::ScrollView::create();
  grid_->set_direction(engine::ScrollDirection::vertical);
  grid_->set_content_size(engine::Size(kGridWidth, kGridHeight));
  grid_->set_anchor_point(0.5, 0.5);
  grid_->set_position(0, -40);
  grid_->set_clipping_enabled(true);
  bg_->add_child(grid_);
  build_grid();

  ticket_box_ = frame_ui::image(*bg_, "frame_userinfo_ticket_bg.png", {-120, -170});
  ticket_box_->set_name("user_info_other_ticket");
  on_click_end(*ticket_box_, [this] { on_btn_add_ticket(); });
  frame_ui::image(*ticket_box_, "frame_userinfo_ticket.png", {-75, 0});
  ticket_count_ = frame_ui::label(*ticket_box_, {-50, 0}, 22, kBrown, {0, 0.5}, "0");
  btn_add_ticket_ = frame_ui::button(*ticket_box_, "frame_userinfo_add_ticket.png", {80, 0});
  // The add button is only a picture here. The click handler sits on the box around it, so the
  // whole box reacts.
  btn_add_ticket_->set_touch_enabled(false);

  select_area_ = engine::ImageView::create("frame/image/lucency.png");
  select_area_->ignore_content_adapt_with_size(false);
  select_area_->set_content_size(engine::Size(150, 30));
  select_area_->set_position(130, -170);
  select_area_->set_name("user_info_other_ten");
  bg_->add_child(select_area_);  // under the box and its label, which take no touches
  on_click_end(*select_area_, [this] { on_btn_select_box(); });
  btn_select_box_ = frame_ui::button(*bg_, "frame_userinfo_btn_selectbox.png", {70, -170});
  // Takes no touches itself; select_area_ handles the tap for the box and its label together.
  btn_select_box_->set_touch_enabled(false);
  select_tick_ = frame_ui::image(*btn_select_box_, "frame_userinfo_btn_select.png", {0, 0});
  select_tick_->set_visible(false);
  frame_ui::label(*bg_, {90, -170}, 20, kBrown, {0, 0.5}, "10连发(5折)");

  // Comes last because the refresh methods use the widgets built above without null checks.
  listen();
}

// Fills the grid row by row, four cells to a row, with gold prices as a start; refresh_user_prop
// later replaces them by what the player holds. With 5 gifts there are 2 lines and the inner
// height is 2 x 110 + 10 = 230.
void frame_user_info_other::build_grid() {
  const auto n = static_cast<int64_t>(m_gift_info.size());
  const int64_t lines = n / 4 + 1;
  // The inner area is never lower than the visible one: 3 gifts need only 120 but get 150.
  grid_->set_inner_container_size(
      engine::Size(kGridWidth, std::max(kItemHeight * static_cast<double>(lines) + 10, kGridHeight)));
  for (int64_t i = 1; i <= n; ++i) {
    const int64_t k = i - 1;
    const int64_t line = k / 4 + 1;
    auto item = frame_userinfo_gift_item::create();
    // The cell reports its position, counted from 1, and not the gift id it passes along;
    // on_btn_gift expects that position.
    item->init([this, i](engine::Widget*, engine::TouchEventType, int64_t) { on_btn_gift(i); });
    item->set_name("user_info_other_gift_" + std::to_string(i));
    // The first row gets the highest y. With 2 lines, gift 1 lands at (60, 170) and gift 5 at (60,
    // 60).
    item->set_position(kColumnX[k % 4], (static_cast<double>(lines - line) + 0.5) * kItemHeight + 5);
    item->set_gift_id(1010 + i);
    const double value = m_gift_info[static_cast<size_t>(k)];
    // A value's sign belongs to the charm alone; the price uses its size. A value of -5 costs 5000
    // gold and shows "-5" as charm.
    const double price = std::fabs(value) * 1000;
    item->set_gold(2, price);
    item->set_charm(price == 0 ? 0 : value);
    grid_->add_child(item);
    _gifts.push_back(item);
  }
  grid_->jump_to_top();
}

void frame_user_info_other::set_win_scale(std::optional<double> scale) {
  // Scaling the background scales the whole content, because the widgets are its children or sit
  // deeper below it.
  if (scale) bg_->set_scale(*scale);
}

// Needs f_ filled first, since the noble time is worked out from the shown player's rights.
// Tickets and gift props are the viewer's own, and one he lacks counts as 0.
void frame_user_info_other::load_prop_info() {
  frame_tools& tools = get_frame_tools();
  m_gift_card = tools.get_prop_count_by_id(FRAME_USER_PROP_ID::gift_card).value_or(0);
  m_vip_time = other_noble_time(f_.m_master_right);
  // Emptied before refilling, otherwise the counts would pile up and the positions would still
  // show the oldest ones.
  m_prop_count.clear();
  for (int64_t id = FRAME_USER_PROP_ID::egg; id <= FRAME_USER_PROP_ID::thumb; ++id) {
    m_prop_count.push_back(tools.get_prop_count_by_id(id).value_or(0));
  }
}

void frame_user_info_other::refresh_user_prop() {
  const bool shop = (get_frame_tools().get_module_mask() & FRAME_MASK_MODULE::MASK_MODULE_SHOP) != 0;
  if (!shop && m_gift_card <= 0) {
    btn_add_ticket_->set_visible(false);
    ticket_box_->set_touch_enabled(false);
  }
  ticket_count_->set_string(std::to_string(m_gift_card));
  // Picks the way to pay that each cell shows: a held gift prop first, then tickets if they cover
  // one gift, then gold. For a value of -5 and no prop, 5 tickets show a price of 5, while 4
  // tickets show 5000 gold.
  for (size_t i = 0; i < _gifts.size(); ++i) {
    const double value = std::fabs(m_gift_info[i]);
    // The room's gift list may be longer than the range of props counted; gifts past its end count
    // as not held.
    const int64_t held = i < m_prop_count.size() ? m_prop_count[i] : 0;
    frame_userinfo_gift_item& item = *_gifts[i];
    if (held > 0) {
      // One prop pays for one gift, whatever its value; a gift of value 0 stays marked free even
      // when held.
      item.set_gold(FRAME_USER_PROP_ID::egg + static_cast<int64_t>(i), value == 0 ? 0 : 1);
    } else if (static_cast<double>(m_gift_card) >= value) {
      item.set_gold(1, value);
    } else {
      item.set_gold(2, value * 1000);
    }
  }
}

// Reads m_vip_time, so load_prop_info must have run for the same record, or the badge would show
// the previous player's state.
void frame_user_info_other::refresh_user_data() {
  win_rate_->set_string(user_info_text::win_rate_label(f_));
  set_vip(f_.m_vip, m_vip_time);
  head_->set_head(76, 76, f_.m_userid, static_cast<int>(f_.m_face_id), static_cast<int>(f_.m_sex));
  if (get_frame_logic().is_show_head_frame() > 0) {
    head_frame_->load_texture(user_info_text::head_frame_file(f_.m_face_frame), engine::TextureResType::local);
  }
  name_->setTextEx(f_.m_str_name, 230);
  record_label_->set_string(user_info_text::record_label(f_));
}

void frame_user_info_other::set_vip(int64_t level, int64_t end_time) {
  show_noble_badge(*vip_, nullptr, nullptr, level, end_time);
}

void frame_user_info_other::on_btn_info() {
  get_frame_tools().open_other_user_info_detail(f_.m_userid);
  show_window(false, false);
}

void frame_user_info_other::on_btn_report() {
  get_frame_tools().open_single_report_win(f_.m_userid, f_.m_str_name);
  show_window(false, false);
}

void frame_user_info_other::on_btn_add_ticket() {
  frame_tools& tools = get_frame_tools();
  // An id of 0 means there is no ticket product to buy directly, so the general shop opens
  // instead.
  if (Frame_Prop_OEM_Id::gift_card == 0) {
    tools.open_shop(2);
  } else {
    tools.buy(Frame_Prop_OEM_Id::gift_card);
  }
}

void frame_user_info_other::on_btn_select_box() {
  // The choice survives sending and hiding, as nothing else changes m_shilian. The grid keeps
  // showing the price of a single gift.
  m_shilian = m_shilian == 1 ? 0 : 1;
  select_tick_->set_visible(m_shilian == 1);
}

// The index counts from 1, hence the -1: the first cell sends the egg's id. Only the request goes
// out here; no ticket or prop count is changed locally.
void frame_user_info_other::on_btn_gift(int64_t index) {
  frame_tools& tools = get_frame_tools();
  tools.send_data(FRAME_MESSAGE::SUB_GAME_GIFT, engine::Json{{"to_chair_id", f_.m_chair_id},
                                                            {"from_chair_id", tools.get_self_chair_id()},
                                                            {"to", f_.m_userid},
                                                            {"from", tools.get_self_user_id()},
                                                            {"gift_id", FRAME_USER_PROP_ID::egg + index - 1},
                                                            {"count", m_shilian == 1 ? 10 : 1}});
  show_window(false, false);
}

}  // namespace client
