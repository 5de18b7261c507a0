#pragma once
// One line of text in several parts, each in its own colour, laid out side by side from the
// widget's anchor; a hidden label of the whole line gives the widget its size.
#include <memory>
#include <string>
#include <vector>

#include "engine/image_view.h"
#include "engine/label.h"

namespace client {

class frame_label_ex : public engine::ImageView {
 public:
  static std::shared_ptr<frame_label_ex> create();
  // Adds parts until there are `count`; never removes any.
  void setColorCount(size_t count);
  // Applies the size to every part and to the whole line, and remembers it for new parts.
  void setFontSize(double size);
  // Colours the parts in order, as many as both lists have.
  void setColor(const std::vector<engine::Color3B>& colorList);
  // Sets the parts' texts in order, as many as both lists have, then lays the line out; an empty
  // list changes nothing.
  void setText(const std::vector<std::string>& textList);

  const std::vector<std::shared_ptr<engine::Label>>& parts() const { return m_label_list; }
  const engine::Label& whole_line() const { return *m_label_baisc; }

 private:
  std::vector<std::shared_ptr<engine::Label>> m_label_list;
  std::shared_ptr<engine::Label> m_label_baisc;
  double m_font_size = -1;
};

}  // namespace client
