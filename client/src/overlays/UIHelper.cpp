/*
 * Makes and attaches widgets for the rest of the client, converts between seat numberings, and
 * drives the table's wind lights, dice and status icons. It keeps no object of its own: the
 * methods read and write the shared game_layer state, the 3D table layout and the frame tools. The
 * light methods all end in show_direction_light, which clears the old light before setting a new
 * one. The dice roll is the one operation that outlasts its call: it runs as a tagged action and
 * holds the host's message delivery until it ends or is dropped.
 */
#include "client/src/overlays/UIHelper.h"

#include "engine/actions.h"
#include "engine/callback.h"
#include "engine/armature_animation.h"
#include "engine/sprite.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "host/host.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/table_3d_layout.h"

namespace client {
namespace {

// With no module loaded there is no host to ask, and the class counts as offered.
bool host_offers(std::string_view widget_class) {
  client_module* module = client_module::current();
  return module == nullptr || module->host().widgets.offers(widget_class);
}

engine::TextureResType texture_of(int source) {
  return source == UIHelper::SOURCE_ATLAS ? engine::TextureResType::plist : engine::TextureResType::local;
}

// A scroll view takes its content into its inner container (its add_child is its own, not an
// override of the node's).
void attach(engine::Node* parent, const engine::NodePtr& child) {
  if (parent == nullptr) return;
  if (auto* scroll = dynamic_cast<engine::ScrollView*>(parent)) {
    scroll->add_child(child);
  } else {
    parent->add_child(child);
  }
}

constexpr int kDiceRollTag = 0x5d1ce;

// The hold of the host's delivery during one roll: given back when the roll ends, and also when
// the roll is cut short (stopped by the next roll, dropped with the table, the client unloaded),
// so that the host's delivery is never left held.
struct dice_hold {
  // Set before the restore call, so the release at the end of a roll and the later one from the
  // destructor together restore delivery once.
  bool done = false;
  void release() {
    if (done) return;
    done = true;
    engine::call_guarded([] {
      // The destructor can run while the client is being unloaded, so both the module and its
      // frame tools are looked up at that moment and tested for null.
      client_module* module = client_module::current();
      if (frame_tools* tools = module ? module->find<frame_tools>() : nullptr) tools->restore_message();
    });
  }
  ~dice_hold() { release(); }
};

}  // namespace

// ---- widget factories ----

std::shared_ptr<engine::ImageView> UIHelper::create_img(engine::Node* parent, engine::Vec2 position,
                                                        const std::optional<std::string>& image, int source,
                                                        engine::Vec2 anchor) {
  auto img = engine::ImageView::create();
  if (image) img->load_texture(*image, texture_of(source));
  img->set_position(position);
  img->set_anchor_point(anchor);
  attach(parent, img);
  return img;
}

std::shared_ptr<engine::ImageView> UIHelper::create_backdrop(engine::Node* parent, engine::Size screen) {
  auto img = create_img(parent, engine::Vec2(screen.width / 2, screen.height / 2), std::string("bg_black.png"),
                        SOURCE_ATLAS);
  // Nine-slice drawing lets the small picture stretch to the screen size while its 5-unit borders
  // keep their shape.
  img->set_scale9_enabled(true);
  img->set_cap_insets(engine::Rect(5, 5, 10, 10));
  img->set_content_size(screen);
  img->set_touch_enabled(true);
  return img;
}

std::shared_ptr<engine::LabelBMFont> UIHelper::create_labelBM(engine::Node* parent, const std::string& font_file,
                                                              engine::Vec2 position, engine::Vec2 anchor) {
  auto label = engine::LabelBMFont::create("", font_file);
  label->set_position(position);
  label->set_anchor_point(anchor);
  attach(parent, label);
  return label;
}

std::shared_ptr<engine::Label> UIHelper::create_label(engine::Node* parent, engine::Vec2 position, double font_size,
                                                      engine::Color3B color) {
  auto label = engine::Label::create();
  label->set_system_font_size(font_size);
  label->set_color(color);
  label->set_anchor_point(0.5, 0.5);
  label->set_position(position);
  attach(parent, label);
  return label;
}

std::shared_ptr<engine::Label> UIHelper::create_labelEx(engine::Node* parent, engine::Vec2 position, double font_size,
                                                        engine::Color3B color) {
  // The explicit conversion gives both branches of the conditional the same pointer type; callers
  // see a plain Label either way.
  std::shared_ptr<engine::Label> label =
      host_offers("UILabelEx") ? std::shared_ptr<engine::Label>(engine::UILabelEx::create()) : engine::Label::create();
  label->set_system_font_size(font_size);
  label->set_color(color);
  label->set_anchor_point(0, 0.5);
  label->set_position(position);
  attach(parent, label);
  return label;
}

std::shared_ptr<engine::UIButtonExSmall> UIHelper::create_btn(engine::Node* parent, engine::Vec2 position,
                                                              const std::optional<std::string>& image, int source,
                                                              engine::Vec2 anchor) {
  auto btn = engine::UIButtonExSmall::create();
  // Without the host's class the button is a plain one: no touch beyond its picture.
  if (!host_offers("UIButtonExSmall")) btn->set_touch_margin(0);
  if (image) btn->load_texture_normal(*image, texture_of(source));
  btn->set_position(position);
  btn->set_anchor_point(anchor);
  attach(parent, btn);
  return btn;
}

std::shared_ptr<engine::ScrollView> UIHelper::create_scroll(engine::Node* parent, std::optional<engine::Vec2> position,
                                                            std::optional<engine::Size> size,
                                                            engine::ScrollDirection direction) {
  auto scroll = engine::ScrollView::create();
  scroll->set_direction(direction);
  if (position) scroll->set_position(*position);
  if (size) scroll->set_content_size(*size);
  attach(parent, scroll);
  return scroll;
}

std::shared_ptr<engine::ProgressTimer> UIHelper::create_progress(engine::Node* parent,
                                                                 std::optional<engine::Vec2> position,
                                                                 const std::string& image, int source,
                                                                 engine::ProgressTimerType kind, bool reversed) {
  auto sprite = source == SOURCE_ATLAS ? engine::Sprite::create_with_sprite_frame_name(image)
                                       : engine::Sprite::create(image);
  auto progress = engine::ProgressTimer::create(sprite);
  progress->set_type(kind);
  if (reversed) progress->set_reverse_direction(true);
  if (position) progress->set_position(*position);
  attach(parent, progress);
  return progress;
}

// ---- conversions ----

int UIHelper::switch_to_view_id(int chair) {
  const game_layer_state& s = game_layer::state();
  if (chair == -1 || !s.isGetSeat) return -1;
  if (chair < 0 || static_cast<size_t>(chair) >= s.table_user_seat.size() || s.selfSeat < 0) return -1;
  const int gap = s.table_user_seat[static_cast<size_t>(chair)] - s.selfSeat;
  return ((gap + 2) % 4 + 4) % 4 + 1;
}

// The inverse of switch_to_view_id once the chair is mapped to a seat: own seat 1 and view 2 give
// 4 mod 4 = seat 0, and view 3 gives the own seat back. Apart from -1, a view outside 1 to 4 is
// not rejected but wraps round.
int UIHelper::switch_to_seat_id(int view) {
  const game_layer_state& s = game_layer::state();
  if (view == -1 || !s.isGetSeat || s.selfSeat < 0) return -1;
  return ((s.selfSeat + view + 1) % 4 + 4) % 4;
}

// Swaps 1 with 4 and 2 with 3, so applying it twice returns the original view.
int UIHelper::Switch_view_to_view(int view) { return view == -1 ? -1 : 5 - view; }

// ---- wind clock, lights and dice ----

void UIHelper::show_clock(int view, int64_t seconds) {
  table_3d_layout& table = get_table_3d_layout();
  table.showTime(true);
  // Clamped while still 64 bits wide, so the narrowing to int cannot change the value: 5000000000
  // becomes 1000, and anything below -1 becomes -1.
  table.setTime(static_cast<int>(std::clamp<int64_t>(seconds, -1, 1000)), true);
  show_direction_light(0, view);
}

void UIHelper::show_next_dir(int view) { show_direction_light(0, view); }

// Everything is switched off before the range test, so a view outside 1 to 4, such as -1, leaves
// all winds dark. The layout numbers its lights by the mirrored index, so view 3 lights position
// 2.
void UIHelper::show_direction_light(int /*ignored*/, int view) {
  table_3d_layout& table = get_table_3d_layout();
  table.turnOffAllLight();
  table.turnOffAll();
  if (view < 1 || view > 4) return;
  const int position = Switch_view_to_view(view);
  table.lightLightDirection(position);
  table.lightDirection(position);
}

void UIHelper::convert_east_banker(int /*ignored*/) { show_direction_light(0, game_layer::state().banker_viewid); }

void UIHelper::play_start_action(int /*ignored*/) {
  convert_east_banker();
  show_dice_animate();
}

void UIHelper::show_dice_animate() {
  game_layer_state& s = game_layer::state();
  get_audio_engine().playEffect(KindSound::dice);
  convert_east_banker();
  // The sound and the banker's light do not depend on the dice models. Leaving here, before
  // delivery is paused, means that no hold is taken without a roll to give it back.
  if (s.tou_zi.size() < 2 || !s.tou_zi[0] || !s.tou_zi[1]) return;
  // Copied now and captured by value, so a change of dice_tbl during the roll does not alter the
  // faces. Without a result both dice show 1.
  const std::array<int, 2> dice = s.dice_tbl.value_or(std::array<int, 2>{1, 1});
  engine::Armature& first = *s.tou_zi[0];
  // A roll still running gives its hold back before this one takes it.
  first.stop_action_by_tag(kDiceRollTag);
  get_frame_tools().pause_message();
  // Shared with the last callback of the sequence, which keeps the hold alive after this method
  // returns; if the action is destroyed early, the last reference goes with it and the destructor
  // releases.
  auto hold = std::make_shared<dice_hold>();
  auto roll = engine::Sequence::create(
      {engine::CallFunc::create([dice] {
         game_layer_state& st = game_layer::state();
         for (size_t i = 0; i < 2; ++i) {
           // Animations 0 to 5 belong to the first die and 6 to 11 to the second: a 4 plays index
           // 3 or 9. The clamp keeps a value such as 0 or 7 from reaching a wrong index or the
           // other die's range.
           const int face = std::clamp(dice[i], 1, 6);
           st.tou_zi[i]->get_animation()->play_with_index(face - 1 + 6 * static_cast<int>(i));
           st.tou_zi[i]->set_visible(true);
         }
       }),
       engine::DelayTime::create(2.0), engine::CallFunc::create([hold] {
         game_layer_state& st = game_layer::state();
         for (size_t i = 0; i < 2; ++i) st.tou_zi[i]->set_visible(false);
         hold->release();
         // banker_viewid is read afresh here, so the light follows a banker changed during the two
         // seconds.
         convert_east_banker();
       })});
  roll->set_tag(kDiceRollTag);
  first.run_action(roll);
}

// ---- icons, seats and version ----

void UIHelper::setBattary(engine::Node& bar) {
  game_layer_state& s = game_layer::state();
  const int64_t percent = get_frame_tools().get_curr_battery();
  // Level 1 is the fullest and 5 the emptiest, and the bar's width is (6 - level) / 5: 60 percent
  // is level 2 and gives 0.8, while below 5 percent the bar still shows 0.2. The bar is touched
  // only when the level changes.
  const int level = percent >= 76 ? 1 : percent >= 51 ? 2 : percent >= 26 ? 3 : percent >= 5 ? 4 : 5;
  if (s.battery_num == level) return;
  s.battery_num = level;
  bar.set_scale_x((6 - level) / 5.0);
}

void UIHelper::setWifi(engine::ImageView& icon) {
  game_layer_state& s = game_layer::state();
  const std::optional<int64_t> status = get_frame_tools().get_wifi_status();
  // An unknown status keeps the last picture, and an unchanged one avoids reloading the texture.
  if (!status || s.wifi_status == status) return;
  s.wifi_status = status;
  icon.load_texture(*status == 0 ? "signal.png" : "wifi.png", engine::TextureResType::plist);
}

void UIHelper::clear_data() {
  if (auto& users = game_layer::state().game_user) users->clear_user_data();
}

void UIHelper::check_client_version() {
  get_frame_tools().send_data(to_id(MessageType::SUB_C_CHECK_VERSION), C_CheckVersion{}.encode());
}

}  // namespace client
