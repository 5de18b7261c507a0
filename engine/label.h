#pragma once
// Labels: the system-font label (text, font size, colour, outline, alignment, dimensions with
// wrapping) and the bitmap-font label. Both keep their centre as anchor, and their content size
// comes from the text metrics (resp. the font's advances), so layouts are the same everywhere.
#include <memory>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/node.h"
#include "engine/text_metrics.h"

namespace engine {

using text::HAlign;
using text::VAlign;

class Label : public Node {
 public:
  Label();
  static std::shared_ptr<Label> create();
  static std::shared_ptr<Label> create_with_system_font(const std::string& text, const std::string& font_name,
                                                        double font_size, const Size& dimensions = Size(),
                                                        HAlign h = HAlign::left, VAlign v = VAlign::top);

  void set_string(const std::string& text);
  const std::string& string() const { return text_; }
  void set_system_font_size(double size);
  double system_font_size() const { return font_size_; }
  void set_system_font_name(const std::string& name) { font_name_ = name; }
  const std::string& system_font_name() const { return font_name_; }
  // The text's own colour (the node colour tints on top of it).
  void set_text_color(const Color4B& c) { text_color_ = c; }
  const Color4B& text_color() const { return text_color_; }
  void enable_outline(const Color4B& color, int size);
  void disable_outline() { outline_size_ = 0; }
  int outline_size() const { return outline_size_; }
  const Color4B& outline_color() const { return outline_color_; }

  // A dimension above 0 fixes that side; a fixed width wraps the text at it.
  void set_dimensions(double width, double height);
  void set_width(double width) { set_dimensions(width, dim_height_); }
  Size dimensions() const { return {dim_width_, dim_height_}; }
  void set_alignment(HAlign h) { set_alignment(h, v_align_); }
  void set_alignment(HAlign h, VAlign v);
  void set_horizontal_alignment(HAlign h) { set_alignment(h, v_align_); }
  void set_vertical_alignment(VAlign v) { set_alignment(h_align_, v); }
  HAlign horizontal_alignment() const { return h_align_; }
  VAlign vertical_alignment() const { return v_align_; }

  // The laid-out lines, as the renderer draws them.
  const text::TextLayout& layout() const { return layout_; }
  int line_count() const { return static_cast<int>(layout_.lines.size()); }

 protected:
  virtual void relayout();
  text::TextLayout layout_;
  bool laid_out_ = false;  // layout_ made from the current text and settings

 private:
  std::string text_;
  std::string font_name_ = "Arial";
  double font_size_ = 12;
  Color4B text_color_{255, 255, 255, 255};
  Color4B outline_color_{0, 0, 0, 255};
  int outline_size_ = 0;
  double dim_width_ = 0, dim_height_ = 0;
  HAlign h_align_ = HAlign::left;
  VAlign v_align_ = VAlign::top;
};
using LabelPtr = std::shared_ptr<Label>;

// A label drawn with a bitmap font. A missing font gives an empty label and one debug line.
class LabelBMFont : public Node {
 public:
  LabelBMFont();
  static std::shared_ptr<LabelBMFont> create(const std::string& text = "", const std::string& font_file = "");

  void set_font_file(const std::string& font_file);
  const BitmapFontPtr& font() const { return font_; }
  void set_string(const std::string& text);
  const std::string& string() const { return text_; }
  void set_alignment(HAlign h);
  const text::TextLayout& layout() const { return layout_; }

 private:
  void relayout();
  BitmapFontPtr font_;
  std::string text_;
  HAlign h_align_ = HAlign::left;
  text::TextLayout layout_;
};
using LabelBMFontPtr = std::shared_ptr<LabelBMFont>;

}  // namespace engine
