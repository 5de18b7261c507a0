/*
 * Draws one line of text in several colours by setting a row of labels side by side. A hidden
 * label holds the joined text and gives the size of the whole, so it must share the parts' font
 * size.
 */
#include "client/frame/src/uilayer/frame_label_ex.h"

#include <algorithm>

#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {

std::shared_ptr<frame_label_ex> frame_label_ex::create() {
  auto made = std::make_shared<frame_label_ex>();
  made->ignore_content_adapt_with_size(false);
  made->m_label_baisc = frame_widgets::label("", 20);
  made->m_label_baisc->set_visible(false);
  made->add_child(made->m_label_baisc);
  return made;
}

// Only adds parts and never removes them; new ones take the current font size, or 20 if none is
// set.
void frame_label_ex::setColorCount(size_t count) {
  while (m_label_list.size() < count) {
    auto part = frame_widgets::label("", m_font_size > 0 ? m_font_size : 20);
    part->set_anchor_point(0, 0.5);
    add_child(part);
    m_label_list.push_back(std::move(part));
  }
}

void frame_label_ex::setFontSize(double size) {
  for (auto& part : m_label_list) part->set_system_font_size(size);
  m_label_baisc->set_system_font_size(size);
  m_font_size = size;
}

void frame_label_ex::setColor(const std::vector<engine::Color3B>& colorList) {
  size_t n = std::min(colorList.size(), m_label_list.size());
  for (size_t i = 0; i < n; ++i) m_label_list[i]->set_text_color(engine::Color4B(colorList[i], 255));
}

void frame_label_ex::setText(const std::vector<std::string>& textList) {
  if (textList.empty()) return;
  size_t n = std::min(textList.size(), m_label_list.size());
  std::string whole;
  for (size_t i = 0; i < n; ++i) {
    m_label_list[i]->set_string(textList[i]);
    whole += textList[i];
  }
  m_label_baisc->set_string(whole);
  engine::Size size = m_label_baisc->content_size();
  set_content_size(size);
  // Children are placed from the anchor: the line starts left of it by the anchor's share.
  double x = -anchor_point().x * size.width;
  double y = (0.5 - anchor_point().y) * size.height;
  // Each part starts where the last one ended. With anchor 0.5, a whole width of 200 and parts 60,
  // 40 and 100 wide, they start at -100, -40 and 0.
  for (auto& part : m_label_list) {
    part->set_position(x, y);
    x += part->content_size().width;
  }
}

}  // namespace client
