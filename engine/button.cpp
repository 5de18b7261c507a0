/*
 * Keeps three pictures and an optional title, and works out from the widget's bright and
 * highlighted flags which picture to draw and how. boxes_ is indexed by the State values, so their
 * order must match: 0 normal, 1 pressed, 2 disabled. The normal picture sets the button's own
 * size, with the title as fallback, and changes to either go through adapt_size(). The title label
 * is made on demand from the stored font settings and colour.
 */
#include "engine/button.h"

namespace engine {

Button::Button() {
  set_anchor_point(0.5, 0.5);
  ignore_size_ = true;
  set_touch_enabled(true);
}

std::shared_ptr<Button> Button::create() { return std::make_shared<Button>(); }

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, TextureResType type) {
  auto b = create();
  b->load_textures(normal, pressed, disabled, type);
  return b;
}

void Button::load_textures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                           TextureResType type) {
  load_texture_normal(normal, type);
  load_texture_pressed(pressed, type);
  load_texture_disabled(disabled, type);
}

// Unlike the other two, this one adapts the size, because content_own_size() measures the normal
// picture alone.
void Button::load_texture_normal(const std::string& name, TextureResType type) {
  boxes_[0].load(name, type);
  adapt_size();
}
void Button::load_texture_pressed(const std::string& name, TextureResType type) { boxes_[1].load(name, type); }
void Button::load_texture_disabled(const std::string& name, TextureResType type) { boxes_[2].load(name, type); }

void Button::set_scale9_enabled(bool on) {
  scale9_ = on;
  for (auto& b : boxes_) b.set_scale9_enabled(on);
  // A stretched picture needs a size set from outside, so the button stops following its picture's
  // size.
  if (on) ignore_size_ = false;
  adapt_size();
}

void Button::set_cap_insets(const Rect& insets) {
  for (auto& b : boxes_) b.set_cap_insets(insets);
}

Size Button::content_own_size() const {
  Size s = boxes_[0].picture_size();
  // Without a picture a button with a title is as large as the title.
  if (s.width <= 0 && s.height <= 0 && title_) s = title_->content_size();
  return s;
}

void Button::on_size_changed() {
  // The title sits at the button's centre, whatever its anchor.
  const Size& s = content_size();
  // The position is counted from the anchor point: a 100 by 40 button anchored at its middle puts
  // the title at (50, 20) - (50, 20) = (0, 0), and one anchored at its corner puts it at (50, 20).
  if (title_) title_->set_position(Vec2(s.width / 2, s.height / 2) - anchor_point_in_points());
}

void Button::on_enter() {
  Widget::on_enter();
  on_size_changed();
}

// Does nothing once the title exists. A colour set earlier is kept in title_color_ and applied
// here, since set_title_color() does not create the label itself.
void Button::ensure_title() {
  if (title_) return;
  title_ = Label::create_with_system_font("", title_font_name_, title_font_size_);
  title_->set_color(title_color_);
  title_->set_alignment(HAlign::center, VAlign::center);
  add_child(title_, 1);
  adapt_size();
}

void Button::set_title_text(const std::string& text) {
  ensure_title();
  title_->set_string(text);
  adapt_size();
}

void Button::set_title_color(const Color3B& c) {
  title_color_ = c;
  if (title_) title_->set_color(c);
}

void Button::set_title_font_size(double size) {
  title_font_size_ = size;
  ensure_title();
  title_->set_system_font_size(size);
  adapt_size();
}

void Button::set_title_font_name(const std::string& name) {
  title_font_name_ = name;
  ensure_title();
  title_->set_system_font_name(name);
}

// Disabled goes before pressed, so a button that is not bright never shows as pressed, even while
// highlighted.
Button::State Button::state() const {
  if (!is_bright()) return State::disabled;
  if (is_highlighted()) return State::pressed;
  return State::normal;
}

// The result may have no frame either, when the normal picture was not loaded.
const PictureBox& Button::shown_picture() const {
  const PictureBox& own = boxes_[static_cast<int>(state())];
  return own.frame() ? own : boxes_[0];
}

bool Button::is_shown_grey() const { return state() == State::disabled && !boxes_[2].frame(); }

// Enlarging stands in for a missing pressed picture: with the default zoom of 0.1 the normal
// picture is drawn at 1.1. A pressed picture of its own is drawn at 1.
double Button::picture_scale() const {
  return state() == State::pressed && !boxes_[1].frame() && pressed_action_ ? 1 + zoom_scale_ : 1;
}

}  // namespace engine
