/*
 * Adds small behaviours to the engine's button, image and label, and lays out rich text. The rich
 * label only collects elements until format_text() is called; that call breaks them into lines of
 * child nodes, measures the lines, sets the size and then places the pieces. Editing the elements
 * afterwards changes nothing on screen until the next format_text(). on_enter() only shifts the
 * pieces already placed.
 */
#include "engine/host_widgets.h"

#include <algorithm>

#include "engine/sprite.h"
#include "engine/utf8.h"

namespace engine {

std::shared_ptr<UIButtonExSmall> UIButtonExSmall::create() { return std::make_shared<UIButtonExSmall>(); }

std::shared_ptr<UIButtonExSmall> UIButtonExSmall::create(const std::string& normal, const std::string& pressed,
                                                         const std::string& disabled, TextureResType type) {
  auto b = create();
  b->load_textures(normal, pressed, disabled, type);
  return b;
}

bool UIButtonExSmall::hit_test_world(const Vec2& world) const {
  Vec2 p = convert_to_node_space(world);
  const Size& s = content_size();
  // The margin is applied in the button's own space, after the conversion. A 40 by 30 button with
  // a margin of 20 accepts points from (-20, -20) to (60, 50).
  return Rect(-margin_, -margin_, s.width + 2 * margin_, s.height + 2 * margin_).contains(p);
}

std::shared_ptr<UICustomImage> UICustomImage::create() { return std::make_shared<UICustomImage>(); }

void UICustomImage::set_head(double width, double height, long long user_id, int face_id, int sex) {
  user_id_ = user_id;
  face_id_ = face_id;
  sex_ = sex;
  // Must come before the size is set: it makes the widget keep a size of its own and not take the
  // picture's.
  ignore_content_adapt_with_size(false);
  set_content_size(Size(std::max(0.0, width), std::max(0.0, height)));
  load_head();
}

void UICustomImage::updata_head() {
  // The id starts at -1, so nothing is loaded until set_head has given an id of 0 or more.
  if (user_id_ >= 0) load_head();
}

void UICustomImage::load_head() {
  ++loads_;
  load_texture(kPlaceholder);
}

std::shared_ptr<UILabelEx> UILabelEx::create() { return std::make_shared<UILabelEx>(); }

void UILabelEx::set_text_ex(const std::string& text, double width, int mode) {
  // Fitted once, with the font size of this moment. Set the font size first, and call this again
  // after changing it, since the width is not remembered.
  set_string(text::fit_text(text, system_font_size(), width, mode == 1));
}

namespace {
RichElement element(RichElement::Kind kind, int tag, const Color3B& color, uint8_t opacity) {
  RichElement e;
  e.kind = kind;
  e.tag = tag;
  e.color = color;
  e.opacity = opacity;
  return e;
}
}  // namespace

RichElement RichElement::make_text(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                   const std::string& font_name, double font_size) {
  RichElement e = element(Kind::text, tag, color, opacity);
  e.text = text;
  e.font_name = font_name;
  e.font_size = font_size > 0 ? font_size : 20;
  return e;
}

RichElement RichElement::make_image(int tag, const Color3B& color, uint8_t opacity, const std::string& image) {
  RichElement e = element(Kind::image, tag, color, opacity);
  e.image = image;
  return e;
}

RichElement RichElement::make_new_line(int tag) {
  return element(Kind::new_line, tag, Color3B::WHITE, 255);
}

UIRichText::UIRichText() { set_anchor_point(0.5, 0.5); ignore_size_ = true; }

std::shared_ptr<UIRichText> UIRichText::create() { return std::make_shared<UIRichText>(); }

void UIRichText::push_back_element(const RichElement& e) { elements_.push_back(e); }

void UIRichText::insert_element(const RichElement& e, int index) {
  // An index out of range goes to the nearest end: with three elements, -1 inserts at the front
  // and 9 appends.
  index = std::clamp(index, 0, static_cast<int>(elements_.size()));
  elements_.insert(elements_.begin() + index, e);
}

void UIRichText::remove_element(int index) {
  if (index < 0 || index >= static_cast<int>(elements_.size())) return;
  elements_.erase(elements_.begin() + index);
}

void UIRichText::on_enter() {
  Widget::on_enter();
  // Pieces were placed relative to the old anchor. If a 200 wide label goes from a centre anchor
  // to a left one, the shift is 100 and a piece at x = -100 moves to 0, staying at the left edge.
  Vec2 shift = laid_anchor_ - anchor_point_in_points();
  if (shift == Vec2()) return;
  for (const auto& c : children()) c->set_position(c->position() + shift);
  // Remembered so that entering again does not shift the pieces twice.
  laid_anchor_ = anchor_point_in_points();
}

void UIRichText::set_vertical_space(double space) { vertical_space_ = std::max(0.0, space); }

void UIRichText::format_text() {
  remove_all_children();
  // Pieces of one line: a node with its width and height, placed when the line is done.
  struct Piece {
    NodePtr node;
    double width, height;
  };
  // Starts with one empty line, so lines.back() is valid before anything is placed.
  std::vector<std::vector<Piece>> lines(1);
  // 0 means no wrapping; only explicit breaks then start a new line.
  double max_width = ignore_size_ ? 0 : custom_size().width;
  double x = 0;
  auto new_line = [&] {
    lines.emplace_back();
    x = 0;
  };
  auto place = [&](NodePtr node, double w, double h) {
    // The x > 0 test leaves a piece wider than the whole line on a line of its own, without an
    // empty line before it.
    if (max_width > 0 && x > 0 && x + w > max_width) new_line();
    lines.back().push_back({std::move(node), w, h});
    x += w;
  };
  for (const RichElement& e : elements_) {
    if (e.kind == RichElement::Kind::new_line) {
      new_line();
      continue;
    }
    if (e.kind == RichElement::Kind::image) {
      auto frame = SpriteFrameCache::instance().get_sprite_frame(e.image);
      SpritePtr s = frame ? Sprite::create_with_sprite_frame(frame) : Sprite::create(e.image);
      s->set_color(e.color);
      s->set_opacity(e.opacity);
      Size sz = s->content_size();
      place(s, sz.width, sz.height);
      continue;
    }
    // Text runs break between characters where the line is full.
    std::string run;
    double run_width = 0;
    // Turns the characters gathered so far into one label. An empty run makes no label, so a break
    // at the start of a text is harmless.
    auto flush = [&] {
      if (run.empty()) return;
      auto l = Label::create_with_system_font(run, e.font_name, e.font_size);
      l->set_color(e.color);
      l->set_opacity(e.opacity);
      place(l, run_width, text::line_height(e.font_size));
      run.clear();
      run_width = 0;
    };
    for (const auto& ch : utf8::split(e.text)) {
      if (ch == "\n") {
        flush();
        new_line();
        continue;
      }
      double w = text::line_width(ch, e.font_size);
      // With a width of 100, x at 30, a run of 60 and a character of 15, the sum is 105: the run
      // is placed and the character opens the next line. The last condition keeps a character that
      // is too wide by itself from leaving an empty line.
      if (max_width > 0 && x + run_width + w > max_width && (x > 0 || !run.empty())) {
        flush();
        new_line();
      }
      run += ch;
      run_width += w;
    }
    flush();
  }
  // Lines from the top; every piece sits on its line's bottom edge.
  double total_h = 0, widest = 0;
  std::vector<double> heights;
  for (const auto& line : lines) {
    double h = 0, w = 0;
    for (const auto& p : line) {
      h = std::max(h, p.height);
      w += p.width;
    }
    // A line without pieces has height 0, so a second break in a row adds only the vertical space.
    heights.push_back(h);
    widest = std::max(widest, w);
    total_h += h;
  }
  // Space goes between lines only: three lines of 20 with a space of 5 make 70.
  total_h += vertical_space_ * static_cast<double>(lines.size() > 0 ? lines.size() - 1 : 0);
  // A size of its own fixes the width, and the height too when it is given.
  double own_h = ignore_size_ ? 0 : custom_size().height;
  formatted_size_ = Size(max_width > 0 ? max_width : widest, own_h > 0 ? own_h : total_h);
  // Calls the Node version by name, because set_content_size on the widget is how a caller gives
  // the label its own size, which the next layout reads again as the wrapping width.
  Node::set_content_size(formatted_size_);
  // Read after the size is set, since the anchor in points depends on it.
  Vec2 anchor = anchor_point_in_points();
  laid_anchor_ = anchor;
  double top = total_h;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Heights of 20 and 30 with a space of 5 total 55, so the first line's bottom is at 35 and the
    // second's at 0.
    double bottom = top - heights[i];
    double px = 0;
    for (auto& p : lines[i]) {
      p.node->set_anchor_point(0, 0);
      p.node->set_position(Vec2(px, bottom) - anchor);
      add_child(p.node);
      px += p.width;
    }
    top = bottom - vertical_space_;
  }
}

}  // namespace engine
