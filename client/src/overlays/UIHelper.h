#pragma once
// `UIHelper`: the game's shared helpers: widget factories for the game core and every overlay, the
// conversions between the four seat numberings (game_layer.h), the wind clock's countdown and
// direction lights with the dice at the start of a hand, the battery and network icons, and the
// client's version sent once.
//
// Its chair-to-view conversion counts the table's views (own 3); the frame's
// `frame_tools::switch_to_view_id` counts the host's 0-based views (own 2). They are not the same.
#include <memory>
#include <optional>
#include <string>

#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/progress.h"
#include "engine/scroll_view.h"

namespace client {

class UIHelper {
 public:
  // Texture source of the factories: a file path, or a frame of a loaded atlas.
  static constexpr int SOURCE_FILE = 0;
  static constexpr int SOURCE_ATLAS = 1;

  // ---- widget factories: each makes the widget, applies the arguments, adds it to the parent
  // (when one is given) and returns it. None applies a scale or a z-order; labels get no text. ----

  // An image view; without an image it is an invisible container.
  static std::shared_ptr<engine::ImageView> create_img(engine::Node* parent, engine::Vec2 position,
                                                       const std::optional<std::string>& image = std::nullopt,
                                                       int source = SOURCE_FILE,
                                                       engine::Vec2 anchor = engine::Vec2(0.5, 0.5));
  // The dark backdrop of a dialog: it covers a screen of the given size from the screen's centre
  // and takes every touch, so the table under the dialog takes none.
  static std::shared_ptr<engine::ImageView> create_backdrop(engine::Node* parent, engine::Size screen);
  static std::shared_ptr<engine::LabelBMFont> create_labelBM(engine::Node* parent, const std::string& font_file,
                                                             engine::Vec2 position = engine::Vec2(0, 0),
                                                             engine::Vec2 anchor = engine::Vec2(0.5, 0.5));
  static std::shared_ptr<engine::Label> create_label(engine::Node* parent, engine::Vec2 position, double font_size,
                                                     engine::Color3B color = engine::Color3B(255, 255, 255));
  // The host's width-limited label anchored at its left middle; a plain label when the host lacks it.
  static std::shared_ptr<engine::Label> create_labelEx(engine::Node* parent, engine::Vec2 position, double font_size,
                                                       engine::Color3B color = engine::Color3B(255, 255, 255));
  // The host's button with the enlarged touch area (its touch margin 0 when the host lacks it).
  static std::shared_ptr<engine::UIButtonExSmall> create_btn(engine::Node* parent, engine::Vec2 position,
                                                             const std::optional<std::string>& image = std::nullopt,
                                                             int source = SOURCE_FILE,
                                                             engine::Vec2 anchor = engine::Vec2(0.5, 0.5));
  static std::shared_ptr<engine::ScrollView> create_scroll(
      engine::Node* parent, std::optional<engine::Vec2> position = std::nullopt,
      std::optional<engine::Size> size = std::nullopt,
      engine::ScrollDirection direction = engine::ScrollDirection::vertical);
  // A radial (or bar) progress timer over a sprite of the image; source 1 an atlas frame, any
  // other value a file.
  static std::shared_ptr<engine::ProgressTimer> create_progress(
      engine::Node* parent, std::optional<engine::Vec2> position, const std::string& image, int source = SOURCE_ATLAS,
      engine::ProgressTimerType kind = engine::ProgressTimerType::radial, bool reversed = false);

  // ---- conversions (-1 in, or before the seat map: -1 out) ----
  // chair -> view: ((seat of the chair - own seat + 2) mod 4) + 1.
  static int switch_to_view_id(int chair);
  // view -> seat: (own seat + view + 1) mod 4.
  static int switch_to_seat_id(int view);
  // view -> UserIndex: 5 - view.
  static int Switch_view_to_view(int view);

  // ---- wind clock, lights and dice (views in) ----
  // Shows the countdown from `seconds`, counting down, and lights the view's wind (-1 none).
  static void show_clock(int view, int64_t seconds);
  static void show_next_dir(int view);
  static void show_direction_light(int ignored, int view);
  // Lights the banker's wind (the argument is not used).
  static void convert_east_banker(int ignored = 0);
  // The banker's light and the dice roll (the argument is not used).
  static void play_start_action(int ignored = 0);
  // The dice roll: sound, banker light, and with both dice two seconds of roll with delivery held.
  static void show_dice_animate();

  // ---- icons, seats and version ----
  static void setBattary(engine::Node& bar);
  static void setWifi(engine::ImageView& icon);
  // Hides every seat's banker mark.
  static void clear_data();
  // Sends SUB_C_CHECK_VERSION with client_version 11.
  static void check_client_version();
};

}  // namespace client
