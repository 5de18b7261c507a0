#pragma once
// Button: normal, pressed and disabled pictures, a title, and the widget's touch phases. It keeps
// its centre as anchor and takes touches from the start.
//
// The picture shown: the disabled one while not bright, the pressed one while highlighted, else
// the normal one. A state without a picture of its own shows the normal picture (grey when
// disabled, enlarged by the zoom scale when pressed and the pressed action is on).
#include <memory>
#include <string>

#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/widget.h"

namespace engine {

class Button : public Widget {
 public:
  enum class State { normal, pressed, disabled };

  Button();
  static std::shared_ptr<Button> create();
  static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                        const std::string& disabled = "",
                                        TextureResType type = TextureResType::local);

  void load_textures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                     TextureResType type = TextureResType::local);
  void load_texture_normal(const std::string& name, TextureResType type = TextureResType::local);
  void load_texture_pressed(const std::string& name, TextureResType type = TextureResType::local);
  void load_texture_disabled(const std::string& name, TextureResType type = TextureResType::local);

  void set_scale9_enabled(bool on);
  bool is_scale9_enabled() const { return scale9_; }
  void set_cap_insets(const Rect& insets);

  void set_title_text(const std::string& text);
  std::string title_text() const { return title_ ? title_->string() : std::string(); }
  void set_title_color(const Color3B& c);
  Color3B title_color() const { return title_color_; }
  void set_title_font_size(double size);
  double title_font_size() const { return title_font_size_; }
  void set_title_font_name(const std::string& name);
  // The title label (made with the first title setting; null before).
  Label* title_renderer() const { return title_.get(); }

  void set_pressed_action_enabled(bool on) { pressed_action_ = on; }
  bool is_pressed_action_enabled() const { return pressed_action_; }
  void set_zoom_scale(double scale) { zoom_scale_ = scale; }
  double zoom_scale() const { return zoom_scale_; }

  State state() const;
  // The picture of the current state, as drawn.
  const PictureBox& shown_picture() const;
  // The normal picture drawn grey, for a disabled look without a picture of its own.
  bool is_shown_grey() const;
  // Scale the shown picture is drawn at (1, or 1 + zoom scale while pressed without a picture).
  double picture_scale() const;
  const PictureBox& picture(State s) const { return boxes_[static_cast<int>(s)]; }

  // The title is placed again here, after an anchor change made before the button was shown.
  void on_enter() override;

 private:
  Size content_own_size() const override;
  void on_size_changed() override;
  void ensure_title();
  PictureBox boxes_[3];
  bool scale9_ = false;
  std::shared_ptr<Label> title_;
  Color3B title_color_ = Color3B::WHITE;
  double title_font_size_ = 14;
  std::string title_font_name_ = "Arial";
  bool pressed_action_ = false;
  double zoom_scale_ = 0.1;
};
using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine
