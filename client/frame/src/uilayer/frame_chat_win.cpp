/*
 * Builds a two-page chat window and turns a tap on an item into one chat message. init makes the
 * widgets, pairs the tabs with their pages and fills both emotion grids; set_text_list can run
 * again later and reuses the phrase rows already made. Phrases and emotions share one range of
 * wire ids, and their taps meet in send, which passes the message to the frame tools and hides the
 * window. init has to come before set_text_list and set_type, since both use widgets it creates.
 */
#include "client/frame/src/uilayer/frame_chat_win.h"

#include <algorithm>

#include "engine/json.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {
namespace {

using engine::TextureResType;

// Row height of both the phrase page and the normal emotion grid, so a change moves both.
constexpr double kRow = 82;
constexpr int kNormalEmotions = 31;
constexpr int kNobleEmotions = 9;
constexpr double kNobleRow = 150;
// Three rows of 150 plus 10 give 460 points, more than the 360-point view, so the noble grid
// scrolls.
constexpr double kNobleContent = kNobleRow * 3 + 10;

// The inner container's size is left to the callers, who set it once they know the height of their
// content.
std::shared_ptr<engine::ScrollView> scroll_area(engine::Node& parent, double w, double h, engine::Vec2 at) {
  auto area = engine::ScrollView::create();
  area->set_direction(engine::ScrollDirection::vertical);
  area->set_content_size(engine::Size(w, h));
  area->set_anchor_point(0.5, 0.5);
  area->set_position(at);
  parent.add_child(area);
  return area;
}

// The resource type is worked out from `normal` alone and used for all the images, so `disabled`
// has to be of the same type.
std::shared_ptr<engine::Button> tab(engine::Node& parent, const std::string& normal, const std::string& disabled,
                                    engine::Vec2 at) {
  auto button = get_frame_tools().get_a_btn();
  TextureResType type = frame_widgets::res_type(normal);
  button->load_textures(normal, normal, disabled, type);
  button->set_position(at);
  parent.add_child(button);
  return button;
}

std::shared_ptr<engine::ImageView> line(engine::ScrollView& page, double y) {
  auto separator = frame_widgets::image("frame_chat_line.png");
  separator->set_position(195, y);
  page.add_child(separator);
  return separator;
}

// An emotion image scaled to `width` points across, that sends its chat when tapped.
std::shared_ptr<engine::ImageView> emotion_image(engine::ScrollView& grid, const std::string& name, double width,
                                                 engine::Vec2 at) {
  auto image = frame_widgets::image(name);
  double w = image->content_size().width;
  // An image that reports no width keeps its scale, which avoids a division by zero. A 120-point
  // image with `width` 60 gets 0.5.
  if (w > 0) image->set_scale(width / w);
  image->set_position(at);
  grid.add_child(image);
  return image;
}

// Acts at the end of a touch, without the click: a chat item sends at once.
void on_tap(engine::Widget& widget, std::function<void()> act) {
  widget.set_touch_enabled(true);
  widget.add_touch_event_listener([act = std::move(act)](engine::Widget*, engine::TouchEventType type) {
    if (type == engine::TouchEventType::ended) act();
  });
}

}  // namespace

frame_chat_win::frame_chat_win(VisibleSize visible_size, int side) : frame_window(visible_size), side_(side) {}

void frame_chat_win::init() {
  back()->set_visible(false);
  set_visible(false);
  // A sign for the x positions: the tabs at 196 * s stand at -196 in the left window and at 196 in
  // the right one.
  const double s = side_;

  bg_ = frame_widgets::image("frame/image/frame_chat_win/frame_chat_bg.png");
  bg_->set_touch_enabled(true);
  add_child(bg_);

  btn_text_ = tab(*this, "frame_chat_left_1.png", "frame_chat_left_2.png", {196 * s, 106});
  btn_emotion_ = tab(*this, "frame_chat_left_emotion_1.png", "frame_chat_left_emotion_2.png", {196 * s, -107});
  scroll_text_ = scroll_area(*this, m_width_scroll, 400, {-25 * s, 0});

  // An image view without an image serves as a plain parent, so hiding it hides the kind bar and
  // both grids together.
  emotion_page_ = engine::ImageView::create();
  emotion_page_->set_position(-35 * s, 0);
  emotion_page_->set_visible(false);
  add_child(emotion_page_);
  auto kind_bar = frame_widgets::image("frame/image/frame_chat_win/emotion_type_bg.png");
  kind_bar->set_position(0, 180);
  emotion_page_->add_child(kind_bar);
  btn_normal_ = tab(*kind_bar, "frame/image/frame_chat_win/emotion_type_1_1.png",
                    "frame/image/frame_chat_win/emotion_type_1_2.png", {-95, 0});
  btn_noble_ = tab(*kind_bar, "frame/image/frame_chat_win/emotion_type_2_1.png",
                   "frame/image/frame_chat_win/emotion_type_2_2.png", {95, 0});
  scroll_emotion_ = scroll_area(*emotion_page_, m_width_scroll, m_emotion_scroll_height, {0, -30});
  scroll_noble_ = scroll_area(*emotion_page_, m_width_scroll, m_emotion_scroll_height, {0, -30});
  scroll_noble_->set_visible(false);

  // The phrases and the normal kind start selected, dim but still touchable.
  btn_text_->set_bright(false);
  btn_normal_->set_bright(false);
  // The outer pair hides emotion_page_ as a whole and leaves the inner pair alone, so coming back
  // to the emotions shows the kind chosen last.
  pair_tabs(*btn_text_, *scroll_text_, *btn_emotion_, *emotion_page_);
  pair_tabs(*btn_normal_, *scroll_emotion_, *btn_noble_, *scroll_noble_);
  build_grids();
}

// The handlers keep plain references, so the four widgets must exist before the call and must not
// be replaced afterwards.
void frame_chat_win::pair_tabs(engine::Button& a, engine::Node& page_a, engine::Button& b, engine::Node& page_b) {
  // The buttons and pages are the window's own and live as long as it.
  frame_widgets::on_release(a, [&a, &page_a, &b, &page_b] {
    select(a, b);
    page_a.set_visible(true);
    page_b.set_visible(false);
  });
  frame_widgets::on_release(b, [&a, &page_a, &b, &page_b] {
    select(b, a);
    page_b.set_visible(true);
    page_a.set_visible(false);
  });
}

void frame_chat_win::select(engine::Button& on, engine::Button& off) {
  on.set_bright(false);
  on.set_touch_enabled(false);
  off.set_bright(true);
  off.set_touch_enabled(true);
}

// Items run from 1, row by row from the top. Each image is appended in that order, so item i lies
// at index i - 1, which normal_emotion and noble_emotion rely on.
void frame_chat_win::fill_grid(engine::ScrollView& grid, const Grid& g, std::vector<std::shared_ptr<engine::ImageView>>& images) {
  // The row count in the positions is count / per row, fractional when the last row is short
  // (31 / 4 = 7.75), as the grids have always been laid out.
  const double rows = static_cast<double>(g.count) / g.per_row;
  // Half a column's width inside margins of 20 points. With 4 per row it is 350 / 8 = 43.75, which
  // centres the columns at 63.75, 151.25, 238.75 and 326.25.
  const double cell = (m_width_scroll - 2 * 20) / (2.0 * g.per_row);
  for (int i = 1; i <= g.count; ++i) {
    int r = (i - 1) / g.per_row + 1;
    int c = (i - 1) % g.per_row;
    // y grows upward, so the first row gets the highest value. Of the 31 normal emotions, item 1
    // lies at y 614.5 and item 31, in row 8, at 0.25 * 82 + 20 = 40.5.
    engine::Vec2 at(20 + (2 * c + 1) * cell, (rows - r + 0.5) * g.row + 20);
    auto image = emotion_image(grid, g.prefix + std::to_string(i) + ".png", g.width, at);
    // The id is computed now and stored in the listener, as i changes with the loop: noble emotion
    // 5 sends 2005.
    on_tap(*image, [this, wire = g.wire + i] { send(wire); });
    images.push_back(image);
    // A line goes under each full row unless the grid ends there: 9 noble emotions get lines after
    // 3 and 6, not after 9.
    if (i % g.per_row == 0 && i < g.count) _list_emotion_line.push_back(line(grid, (rows - r) * g.row + 20));
  }
  grid.set_inner_container_size(engine::Size(m_width_scroll, std::max(g.content, m_emotion_scroll_height)));
}

void frame_chat_win::build_grids() {
  // The content height uses the same fractional row count as fill_grid, 7.75 * 82 + 20 = 655.5;
  // the two have to change together.
  fill_grid(*scroll_emotion_, Grid{kNormalEmotions, 4, kRow, 60, kRow * kNormalEmotions / 4.0 + 20, "frame_emotion_", 1000},
            _list_emotion_label);
  // Set before the grid and the lock, which both read it; they would otherwise work with the
  // initial 360.
  m_emotion_noble_height = kNobleContent;
  fill_grid(*scroll_noble_, Grid{kNobleEmotions, 3, kNobleRow, 130, m_emotion_noble_height, "frame_emotion_noble_", 2000},
            _list_noble_label);

  // The lock has no action: it only takes the taps meant for the noble emotions under it.
  noble_lock_ = frame_widgets::button("frame/image/frame_emotion_noble_mask.png");
  noble_lock_->set_position(m_width_scroll / 2, m_emotion_noble_height / 2);
  noble_lock_->set_scale(m_emotion_noble_height / m_emotion_scroll_height);
  // Order 10 keeps the lock above the emotions, which were added without an order of their own.
  scroll_noble_->add_child(noble_lock_, 10);
}

void frame_chat_win::set_text_list(std::vector<std::string> list_text) {
  m_str_text = std::move(list_text);
  const size_t n = m_str_text.size();
  for (size_t k = 1; k <= n; ++k) {
    // With 3 phrases the rows are centred at 205, 123 and 41, the first on top.
    double y = (static_cast<double>(n - k) + 0.5) * kRow;
    if (_list_text_label.size() < k) {
      auto label = UILabelEx3::create();
      label->set_system_font_size(24);
      label->set_text_color(engine::Color4B(147, 106, 76, 255));
      label->set_anchor_point(0, 0.5);
      scroll_text_->add_child(label);
      _list_text_label.push_back(label);
      auto row = frame_widgets::image("frame/image/lucency.png");
      row->ignore_content_adapt_with_size(false);
      row->set_content_size(engine::Size(m_width_scroll, kRow));
      row->set_anchor_point(0, 0.5);
      // The listener holds the row number and not the text, so a reused row needs no new listener
      // when its phrase changes.
      on_tap(*row, [this, k] { send(static_cast<int64_t>(k)); });
      scroll_text_->add_child(row);
      _list_text_btn.push_back(row);
    }
    UILabelEx3& label = *_list_text_label[k - 1];
    label.setTextEx(m_str_text[k - 1], 350, UILabelEx3::MODE_WRAP);
    label.set_position(20, y);
    label.set_visible(true);
    _list_text_btn[k - 1]->set_position(20, y);
    _list_text_btn[k - 1]->set_visible(true);
    if (k < n) {
      if (_list_text_line.size() < k) _list_text_line.push_back(line(*scroll_text_, 0));
      _list_text_line[k - 1]->set_position(195, static_cast<double>(n - k) * kRow);
      _list_text_line[k - 1]->set_visible(true);
    }
  }
  // Rows of a longer list laid out before stay made but out of sight.
  for (size_t k = n; k < _list_text_label.size(); ++k) {
    _list_text_label[k]->set_visible(false);
    _list_text_btn[k]->set_visible(false);
  }
  for (size_t k = n == 0 ? 0 : n - 1; k < _list_text_line.size(); ++k) _list_text_line[k]->set_visible(false);
  // 400 is the height of the view made in init. Five phrases need 410 points and scroll; four need
  // 328, which is raised to 400.
  scroll_text_->set_inner_container_size(engine::Size(m_width_scroll, std::max(kRow * static_cast<double>(n), 400.0)));
}

// The noble emotions keep their listeners at any level, so the lock's visibility decides whether
// taps reach them.
void frame_chat_win::set_type(int64_t noble_level) { noble_lock_->set_visible(noble_level < 2); }

// Phrases use ids from 1, normal emotions 1001 to 1031 and noble ones 2001 to 2009, so a phrase
// list of up to 1000 entries stays clear of the emotions.
void frame_chat_win::send(int64_t wire_id) {
  frame_tools& tools = get_frame_tools();
  tools.send_user_chat_data(
      engine::Json{{"userid", tools.get_self_user_id()}, {"touserid", 0}, {"id", wire_id}, {"mask", 0}});
  show_window(false, false);
}

engine::ImageView* frame_chat_win::phrase_row(size_t k) const {
  // The bound is the current list's size, as the vector may still hold hidden rows of a longer
  // one.
  return k >= 1 && k <= m_str_text.size() ? _list_text_btn[k - 1].get() : nullptr;
}

engine::ImageView* frame_chat_win::normal_emotion(size_t i) const {
  return i >= 1 && i <= _list_emotion_label.size() ? _list_emotion_label[i - 1].get() : nullptr;
}

engine::ImageView* frame_chat_win::noble_emotion(size_t i) const {
  return i >= 1 && i <= _list_noble_label.size() ? _list_noble_label[i - 1].get() : nullptr;
}

}  // namespace client
