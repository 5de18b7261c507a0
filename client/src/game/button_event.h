#pragma once
// The table's action buttons: one factory, `button_event::create`, makes a tagged button
// (ButtonEventType); one shared touch handler, `touchEvent`, turns a touch on any of them into the
// global action handler `on_btn_` + action. The handlers are public: the game's host callbacks, the
// button power, the version check's box and the winning-tiles panel call them too.
#include <memory>
#include <string>
#include <string_view>

#include "engine/host_widgets.h"
#include "engine/widget.h"

namespace client {

// The host's button with the enlarged touch area (without that class on the host, a touch margin
// of 0, as a plain button) plus its tag.
class button_event : public engine::UIButtonExSmall {
 public:
  // Makes the button hidden and untouchable, then `init` with the name, the tag and `touchEvent`
  // attached. The caller places, scales and adds it.
  static std::shared_ptr<button_event> create(std::string_view name, int tag);
  // Loads the name's images (`ready` also its disabled image) and shows the button and turns its
  // touch on as the tag's table says.
  void init(std::string_view name, int tag);
  int tag_id() const { return tag_; }

 private:
  int tag_ = 0;
};

// The shared touch handler of every table button.
void touchEvent(button_event& button, engine::TouchEventType phase);

// The action handlers.
void on_btn_ready(int tag);
void on_btn_changetable();
void on_btn_return();
void on_btn_return_ok();
void on_btn_menu();
void on_btn_config();
void on_btn_chat();
void on_btn_voice();
// Push to talk: the touch phase goes to the host's `game_talk`.
void on_btn_voice_1(engine::TouchEventType phase);
void on_btn_help();
void on_btn_copy();
void on_btn_invite();
void on_btn_grade();
void on_btn_trust();
void on_btn_no_trust();
void on_btn_game_rule();
void on_btn_ting(engine::TouchEventType phase);
void on_btn_finish_layer();

}  // namespace client
