#pragma once
// What the three player information windows share: the fields they copy from a user record, the
// texts they draw from them and the noble badge's rule.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/json.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {
class ImageView;
class LabelBMFont;
class UICustomImage;
}  // namespace engine

namespace client {

// The copied fields of a shown user record, each with its default.
struct user_info_fields {
  int64_t m_userid = 0;
  int64_t m_face_id = 0;
  int64_t m_face_frame = 0;  // the head frame's prop id: 3000 + `head_frame`
  int64_t m_vip = 0;         // noble level
  std::string m_str_name;
  int64_t m_gold = 0;
  int64_t m_score = 0;
  int64_t m_win_count = 0;
  int64_t m_lose_count = 0;
  int64_t m_draw_count = 0;
  int64_t m_like = 0;
  int64_t m_charm = 0;
  int64_t m_sex = 0;
  int64_t m_master_right = 0;
  int64_t m_chair_id = -1;

  static user_info_fields from_record(const engine::Json& record);
};

namespace user_info_text {
// Wins x 100 / games, cut to a whole number; 0 without games.
int64_t win_rate(int64_t wins, int64_t losses, int64_t draws);
// "胜率:70%".
std::string win_rate_label(const user_info_fields& f);
// "战绩:7胜/2负/1平".
std::string record_label(const user_info_fields& f);
// Charm and likes: "12.3K" from 10000, "1.23K" from 1000, else the plain number.
std::string count_k(int64_t value);
// The time left of a timed status in whole minutes: "3时59分".
std::string time_left(int64_t seconds);
// "../5000/prop_3000.png" for a head frame of 0.
std::string head_frame_file(int64_t face_frame);
// "积分:-20(新手)" or "积分:-20" without a level name.
std::string score_label(int64_t score, const std::string& level_name);
}  // namespace user_info_text

// The device clock plus 1,000,000 s when the noble rank is active by the record's right bits, else 0.
int64_t other_noble_time(int64_t master_right);

// The noble badge: hidden for level 0; else the active or the inactive picture of the level. The
// label and the overlay (either may be null) follow the active state.
void show_noble_badge(engine::ImageView& badge, engine::LabelBMFont* label, engine::ImageView* overlay,
                      int64_t level, int64_t end_time);

}  // namespace client

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace client {

// Registers `on_user` (given the event's user id, -1 for all) as a listener of "update_user_data"
// for as long as `owner` lives; the listener removes itself once the owner is gone.
int64_t listen_user_data(engine::Node& owner, std::function<void(int64_t user_id)> on_user);
// Removes a listener of `event` while the client is still loaded; clears the id.
void stop_listening(const char* event, std::optional<int64_t>& id);

// Calls `act` at the end of a touch on the widget, after the frame's click sound.
void on_click_end(engine::Widget& widget, std::function<void()> act);
// Plays the frame's click sound.
void play_click();

}  // namespace client

namespace engine {
class Label;
class Button;
}  // namespace engine

namespace client::frame_ui {

// The brown of the frame windows' texts.
inline constexpr engine::Color3B kBrown{123, 56, 38};

// A system-font label added to `parent` at `pos`.
std::shared_ptr<engine::Label> label(engine::Node& parent, engine::Vec2 pos, double font_size, engine::Color3B color,
                                     engine::Vec2 anchor = {0.5, 0.5}, const std::string& text = "");
// An image added to `parent` at `pos`: an atlas frame, or a file for a name with a folder.
std::shared_ptr<engine::ImageView> image(engine::Node& parent, const std::string& name, engine::Vec2 pos);
// A button of the frame's factory (the enlarged-touch button when the host has it), or a plain
// one, showing the image in all its states.
std::shared_ptr<engine::Button> button(engine::Node& parent, const std::string& name, engine::Vec2 pos,
                                       bool from_factory = true);
// Atlas frame for a bare name, file for a name with a folder.
engine::TextureResType source_of(const std::string& name);

}  // namespace client::frame_ui

namespace client::frame_ui {
// A number as texts write it: the shortest decimal form with up to 14 significant digits.
std::string number_text(double value);
}  // namespace client::frame_ui

namespace client {

class UILabelEx3;

// The full record as the own and the detail window draw it: background, close button, title,
// portrait with head frame, noble badge with label and overlay, sex, name, gold, score, win rate,
// record, charm and likes. The window adds its own buttons beside.
struct user_record_view {
  std::shared_ptr<engine::ImageView> bg, head_frame, vip, vip_unable, sex;
  std::shared_ptr<engine::LabelBMFont> vip_label;
  std::shared_ptr<engine::UICustomImage> head;
  std::shared_ptr<engine::Button> btn_close;
  std::shared_ptr<engine::Label> gold, score, win_rate, record, charm, like;
  std::shared_ptr<UILabelEx3> name;

  // Builds the widgets on `window`; the close button (named `close_name`) calls `on_close`.
  void build(engine::Node& window, const std::string& close_name, std::function<void()> on_close);
  // Draws everything but the window's own buttons.
  void draw(const user_info_fields& f, const std::string& level_name, int64_t vip_time);
  void set_vip(int64_t level, int64_t end_time);
};

// The level name of a score from the frame's score levels; `keep` when the level has none.
std::string score_level_name(int64_t score, const std::string& keep);

}  // namespace client
