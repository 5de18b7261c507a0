#pragma once
// The game-hall host's four widget classes, as engine widgets: a button with an enlarged touch
// area, an avatar image, a width-limited label and a rich-text label.
#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/widget.h"

namespace engine {

// A button whose touch area reaches `touch_margin` points past its picture on every side, so
// that small buttons are easy to hit.
class UIButtonExSmall : public Button {
 public:
  static constexpr double kDefaultTouchMargin = 20.0;
  static std::shared_ptr<UIButtonExSmall> create();
  static std::shared_ptr<UIButtonExSmall> create(const std::string& normal, const std::string& pressed = "",
                                                 const std::string& disabled = "",
                                                 TextureResType type = TextureResType::local);
  void set_touch_margin(double margin) { margin_ = margin > 0 ? margin : 0; }
  double touch_margin() const { return margin_; }
  bool hit_test_world(const Vec2& world) const override;

 private:
  double margin_ = kDefaultTouchMargin;
};

// An avatar image. There are no portraits here: set_head shows the placeholder picture
// kPlaceholder stretched to the size asked for, and remembers whose head it shows.
class UICustomImage : public ImageView {
 public:
  static constexpr const char* kPlaceholder = "engine/portrait.png";
  static std::shared_ptr<UICustomImage> create();
  void set_head(double width, double height, long long user_id, int face_id, int sex);
  // Loads the same head again.
  void updata_head();
  long long user_id() const { return user_id_; }
  int face_id() const { return face_id_; }
  int sex() const { return sex_; }
  int load_count() const { return loads_; }

 private:
  void load_head();
  long long user_id_ = -1;
  int face_id_ = 0;
  int sex_ = 0;
  int loads_ = 0;
};

// A system-font label that keeps its text within a width: mode 1 wraps it, any other mode cuts
// it with "..." (see text::fit_text).
class UILabelEx : public Label {
 public:
  static std::shared_ptr<UILabelEx> create();
  void set_text_ex(const std::string& text, double width, int mode = 2);
};

// A rich-text label: runs of coloured text in their own font sizes, pictures and line breaks,
// laid out left to right by format_text(). With a size of its own (ignore_content_adapt_with_size
// false, then set_content_size) it wraps at that width and takes that height when it is above 0;
// otherwise it is as large as its content.
struct RichElement {
  enum class Kind { text, image, new_line };
  Kind kind = Kind::text;
  int tag = 0;
  Color3B color = Color3B::WHITE;
  uint8_t opacity = 255;
  std::string text;  // text runs
  std::string font_name = "Arial";
  double font_size = 20;
  std::string image;  // image runs: a sprite frame, else an image file

  static RichElement make_text(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                               const std::string& font_name, double font_size);
  static RichElement make_image(int tag, const Color3B& color, uint8_t opacity, const std::string& image);
  static RichElement make_new_line(int tag);
};

class UIRichText : public Widget {
 public:
  UIRichText();
  static std::shared_ptr<UIRichText> create();
  void push_back_element(const RichElement& e);
  void insert_element(const RichElement& e, int index);
  // Removes the element at the index; an index out of range removes nothing.
  void remove_element(int index);
  size_t element_count() const { return elements_.size(); }
  // Space between lines, in points.
  void set_vertical_space(double space);
  // Lays the elements out as child labels and sprites and sizes the label.
  void format_text();
  // The laid-out pieces move with an anchor that changed after format_text().
  void on_enter() override;

 private:
  Size content_own_size() const override { return formatted_size_; }
  std::vector<RichElement> elements_;
  double vertical_space_ = 0;
  Size formatted_size_;
  Vec2 laid_anchor_;  // anchor in points when the pieces were placed
};

}  // namespace engine
