/*
 * Keeps the text and editing state of a one-line field and mirrors them in a child label. Setters
 * store a value and, except for the font name, which goes straight to the label, call refresh() to
 * rebuild what is shown. insert_text(), delete_backward() and submit() act only between
 * open_keyboard() and the end of editing, and report through fire(). set_text() raises no event.
 */
#include "engine/edit_box.h"

#include "engine/callback.h"
#include "engine/utf8.h"

namespace engine {

EditBox::EditBox() {
  set_anchor_point(0.5, 0.5);
  set_touch_enabled(true);
  label_ = Label::create_with_system_font("", "Arial", font_size_);
  label_->set_anchor_point(0, 0.5);
  add_child(label_);
}

void EditBox::on_click() { open_keyboard(); }

void EditBox::on_enter() {
  Widget::on_enter();
  refresh();  // the text's place depends on the anchor, which may have changed
}

std::shared_ptr<EditBox> EditBox::create(const Size& size, const std::string& background, TextureResType type) {
  auto e = std::make_shared<EditBox>();
  e->set_content_size(size);
  if (!background.empty()) e->background_.load(background, type);
  e->background_.set_scale9_enabled(true);
  e->refresh();
  return e;
}

// Counts whole UTF-8 characters, so a limit of 2 keeps both letters of "éa", which are three
// bytes.
std::string EditBox::clip(const std::string& text) const {
  if (max_length_ <= 0) return text;
  std::string out;
  int n = 0;
  for (const auto& ch : utf8::split(text)) {
    if (n++ >= max_length_) break;
    out += ch;
  }
  return out;
}

void EditBox::set_text(const std::string& text) {
  text_ = clip(text);
  refresh();
}

void EditBox::set_placeholder(const std::string& text) {
  placeholder_ = text;
  refresh();
}

void EditBox::set_font_name(const std::string& name) { label_->set_system_font_name(name); }
void EditBox::set_font_size(double size) {
  font_size_ = size;
  refresh();
}
void EditBox::set_font_color(const Color3B& c) {
  font_color_ = c;
  refresh();
}
void EditBox::set_placeholder_font_color(const Color3B& c) {
  placeholder_color_ = c;
  refresh();
}
void EditBox::set_placeholder_font_size(double size) {
  placeholder_size_ = size;
  refresh();
}

void EditBox::set_max_length(int length) {
  max_length_ = length;
  // Cuts the present text at once. Raising the limit later does not bring the cut characters back.
  set_text(text_);
}

void EditBox::set_input_flag(EditBoxInputFlag flag) {
  password_ = flag == EditBoxInputFlag::password;
  refresh();
}

void EditBox::refresh() {
  if (!label_) return;  // during construction
  bool show_placeholder = text_.empty();
  std::string shown = text_;
  // One star for each character, not each byte. The placeholder stays readable in a password box.
  if (password_ && !show_placeholder) shown = std::string(utf8::length(text_), '*');
  label_->set_string(show_placeholder ? placeholder_ : shown);
  label_->set_system_font_size(show_placeholder ? placeholder_size_ : font_size_);
  label_->set_color(show_placeholder ? placeholder_color_ : font_color_);
  // Left end of the text at the left edge of the box, in the middle of its height.
  const Size& s = content_size();
  // Child positions are measured from the anchor point: a 200 by 40 box anchored at its centre
  // puts the label at (-100, 0).
  label_->set_position(Vec2(0, s.height / 2) - anchor_point_in_points());
}

void EditBox::fire(EditBoxEvent e) {
  if (event_cb_) {
    // A copy, so a callback that installs another one does not destroy the function that is
    // running.
    auto cb = event_cb_;
    call_guarded([&] { cb(e, this); });
  }
}

void EditBox::open_keyboard() {
  if (editing_ || !is_enabled()) return;
  editing_ = true;
  fire(EditBoxEvent::began);
}

void EditBox::close_keyboard() {
  if (!editing_) return;
  // Cleared before the event, so a callback that closes the keyboard again raises no second
  // `ended`, and one that reopens it starts a new edit.
  editing_ = false;
  fire(EditBoxEvent::ended);
}

void EditBox::insert_text(const std::string& text) {
  if (!editing_ || text.empty()) return;
  std::string next = clip(text_ + text);
  // A full box gives back the same text and raises no `changed`. With a limit of 3, "ab" plus "cd"
  // becomes "abc" and does raise it.
  if (next == text_) return;
  text_ = std::move(next);
  refresh();
  fire(EditBoxEvent::changed);
}

void EditBox::delete_backward() {
  if (!editing_ || text_.empty()) return;
  auto chars = utf8::split(text_);
  // Drops all the bytes of the last character, so "aé" shrinks from three bytes to one and no
  // partial sequence is left.
  text_.resize(text_.size() - chars.back().size());
  refresh();
  fire(EditBoxEvent::changed);
}

void EditBox::submit() {
  if (!editing_) return;
  editing_ = false;
  fire(EditBoxEvent::ended);
  fire(EditBoxEvent::returned);
}

}  // namespace engine
