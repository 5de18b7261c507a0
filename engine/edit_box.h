#pragma once
// Edit box: a one-line text field with a placeholder, a maximum length in characters, and events
// for editing. There is no keyboard here: a tap on the box starts editing, and the host (or a
// test) types with insert_text / delete_backward and presses return with submit().
#include <functional>
#include <memory>
#include <string>

#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/widget.h"

namespace engine {

enum class EditBoxEvent { began, changed, ended, returned };
enum class EditBoxInputFlag { initial_caps_sentence, password, sensitive };

class EditBox : public Widget {
 public:
  using EventCallback = std::function<void(EditBoxEvent, EditBox*)>;

  EditBox();
  static std::shared_ptr<EditBox> create(const Size& size, const std::string& background = "",
                                         TextureResType type = TextureResType::local);

  // Sets the text, cut to the maximum length on a whole character.
  void set_text(const std::string& text);
  const std::string& text() const { return text_; }
  void set_placeholder(const std::string& text);
  const std::string& placeholder() const { return placeholder_; }
  void set_font_name(const std::string& name);
  void set_font_size(double size);
  void set_font_color(const Color3B& c);
  void set_placeholder_font_color(const Color3B& c);
  void set_placeholder_font_size(double size);
  // Characters (not bytes) at most; 0 or less means no limit.
  void set_max_length(int length);
  int max_length() const { return max_length_; }
  void set_input_flag(EditBoxInputFlag flag);
  void set_event_callback(EventCallback cb) { event_cb_ = std::move(cb); }

  bool is_editing() const { return editing_; }
  void open_keyboard();
  void close_keyboard();  // ends editing
  // Typing while editing; what goes past the maximum length is dropped.
  void insert_text(const std::string& text);
  void delete_backward();
  // The return key: ends editing and raises `returned`.
  void submit();

  // What the box shows: the text (dots for a password) or the placeholder.
  const Label* display_label() const { return label_.get(); }
  const PictureBox& background() const { return background_; }

  void on_enter() override;

 private:
  void on_click() override;
  void on_size_changed() override { refresh(); }
  std::string clip(const std::string& text) const;
  void refresh();
  void fire(EditBoxEvent e);

  PictureBox background_;
  std::shared_ptr<Label> label_;
  std::string text_;
  std::string placeholder_;
  Color3B font_color_ = Color3B::WHITE;
  Color3B placeholder_color_ = Color3B::GRAY;
  double font_size_ = 20;
  double placeholder_size_ = 20;
  int max_length_ = 0;
  bool password_ = false;
  bool editing_ = false;
  EventCallback event_cb_;
};
using EditBoxPtr = std::shared_ptr<EditBox>;

}  // namespace engine
