#pragma once
// The small widget makers that the frame windows share: an image or button named as the frame
// names them (a name without a folder is a frame of a loaded atlas, one with a folder a file of
// its own), a system-font label, and the frame's button handling (act on release, click first).
#include <functional>
#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"

namespace client::frame_widgets {

// The frame's click sound, played before every button of a frame window acts.
inline constexpr const char* kClickSound = "frame/sound/click.mp3";

engine::TextureResType res_type(const std::string& name);
std::shared_ptr<engine::ImageView> image(const std::string& name);
// A button from `get_a_btn` showing the picture in every state.
std::shared_ptr<engine::Button> button(const std::string& name);
void load_button(engine::Button& button, const std::string& name);
std::shared_ptr<engine::Label> label(const std::string& text, double size, engine::Color3B color = engine::Color3B::WHITE);
// A number as texts show it: the shortest decimal form with up to 14 significant digits.
std::string number_text(double value);
// The x of the centre of `gap` in the centred one-line label `before` + `gap` + `after`, from the
// label's centre: where a text of its own is set into the gap.
double gap_centre_x(const std::string& before, const std::string& gap, const std::string& after, double size);
// On the release of a touch on the widget: the click sound, then `act`.
void on_release(engine::Widget& widget, std::function<void()> act);

}  // namespace client::frame_widgets
