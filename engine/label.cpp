#include "engine/label.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {

Label::Label() { set_anchor_point(0.5, 0.5); }

std::shared_ptr<Label> Label::create() { return std::make_shared<Label>(); }

std::shared_ptr<Label> Label::create_with_system_font(const std::string& text, const std::string& font_name,
                                                      double font_size, const Size& dimensions, HAlign h,
                                                      VAlign v) {
  auto l = create();
  l->font_name_ = font_name;
  l->font_size_ = std::isfinite(font_size) && font_size > 0 ? font_size : 12;
  l->dim_width_ = std::max(0.0, dimensions.width);
  l->dim_height_ = std::max(0.0, dimensions.height);
  l->h_align_ = h;
  l->v_align_ = v;
  l->set_string(text);
  return l;
}

void Label::set_string(const std::string& text) {
  // The same text laid out already (a clock set every frame): nothing to lay out again.
  if (laid_out_ && text == text_ && content_size().width == layout_.width && content_size().height == layout_.height) {
    return;
  }
  text_ = text;
  relayout();
}

void Label::set_system_font_size(double size) {
  if (!std::isfinite(size) || size <= 0) return;
  font_size_ = size;
  relayout();
}

void Label::enable_outline(const Color4B& color, int size) {
  outline_color_ = color;
  outline_size_ = std::max(0, size);
}

void Label::set_dimensions(double width, double height) {
  dim_width_ = std::isfinite(width) ? std::max(0.0, width) : 0;
  dim_height_ = std::isfinite(height) ? std::max(0.0, height) : 0;
  relayout();
}

void Label::set_alignment(HAlign h, VAlign v) {
  h_align_ = h;
  v_align_ = v;
  relayout();
}

void Label::relayout() {
  layout_ = text::layout_text(text_, font_size_, dim_width_, dim_height_, h_align_, v_align_);
  laid_out_ = true;
  set_content_size(Size(layout_.width, layout_.height));
}

LabelBMFont::LabelBMFont() { set_anchor_point(0.5, 0.5); }

std::shared_ptr<LabelBMFont> LabelBMFont::create(const std::string& text, const std::string& font_file) {
  auto l = std::make_shared<LabelBMFont>();
  l->text_ = text;
  l->set_font_file(font_file);
  return l;
}

void LabelBMFont::set_font_file(const std::string& font_file) {
  font_ = font_file.empty() ? nullptr : BitmapFontCache::instance().get(font_file);
  relayout();
}

void LabelBMFont::set_string(const std::string& text) {
  text_ = text;
  relayout();
}

void LabelBMFont::set_alignment(HAlign h) {
  h_align_ = h;
  relayout();
}

void LabelBMFont::relayout() {
  if (!font_) {
    layout_ = {};
  } else {
    const BitmapFont& f = *font_;
    layout_ = text::layout_text(
        text_, [&f](std::string_view ch) { return static_cast<double>(f.advance_of(ch)); }, f.line_height, 0, 0,
        h_align_, VAlign::top);
  }
  set_content_size(Size(layout_.width, layout_.height));
}

}  // namespace engine
