// The table scene's builders: what `game_layer::init` puts on the game layer, in its order, and the
// few operations that live with those widgets (top buttons, table clock, chat and gift anchors,
// information-window anchors, the waiting animation).
#include <array>
#include <cstdio>
#include <string>

#include "engine/actions.h"
#include "engine/armature_animation.h"
#include "engine/json.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/CardRecordLayer.h"
#include "client/src/overlays/MenuLayer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/card_layer.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/gift_play.h"
#include "client/src/overlays/help_layer.h"
#include "client/src/overlays/new_player_hint.h"
#include "client/src/overlays/out_hint_layer.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "client/src/overlays/winning_streak.h"
#include "client/src/table_3d_layout.h"
#include "client/src/table_scene_setup.h"

namespace client {
namespace {

using engine::Vec2;
using Json = engine::Json;
constexpr int ATLAS = UIHelper::SOURCE_ATLAS;
// The trailing underscore keeps this name apart from the FILE type that <cstdio> brings in.
constexpr int FILE_ = UIHelper::SOURCE_FILE;

// Every builder writes into this one shared state, and the later operations look there for the
// widgets, so a builder that leaves a pointer empty switches off the code that tests it.
game_layer_state& st() { return game_layer::state(); }
engine::Node* layer() { return st().layer.get(); }

// Hidden, as every built widget starts unless its row says shown.
template <class W>
std::shared_ptr<W> hidden(std::shared_ptr<W> w) {
  // Returns the same pointer it was given, so a widget can be created, hidden and stored in one
  // expression.
  w->set_visible(false);
  return w;
}

// A table button made by the factory, placed, scaled and added.
std::shared_ptr<button_event> table_button(engine::Node* parent, std::string_view name, ButtonEventType tag, Vec2 at,
                                           double scale = 1) {
  auto btn = button_event::create(name, static_cast<int>(tag));
  btn->set_position(at);
  btn->set_scale(scale);
  parent->add_child(btn);
  return btn;
}

// Pads to two places and keeps only the last two digits: 7 gives "07" and 123 gives "23". The
// modulo also bounds the text, so it fits the small buffer for any input.
std::string two_digits(int64_t n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n % 100));
  return text;
}

// The local clock as the host gives it (the local clock without the host).
struct local_time {
  int64_t year = 0, month = 0, day = 0, week = 0, hour = 0, minute = 0;
  std::optional<int64_t> millisecond;  // within the second, where the clock gives it
};
// Gives nothing when the host's answer is not an object or carries no positive year; the callers
// then skip their work instead of showing or saving a made-up time.
std::optional<local_time> now() {
  const Json t = get_frame_tools().get_current_time();
  if (!t.is_object()) return std::nullopt;
  local_time out;
  out.year = engine::json::get_int(t, "year");
  out.month = engine::json::get_int(t, "month");
  out.day = engine::json::get_int(t, "day");
  out.week = engine::json::get_int(t, "week");
  out.hour = engine::json::get_int(t, "hour");
  out.minute = engine::json::get_int(t, "minute");
  // Milliseconds are optional: when absent the field stays empty, which update_table_clock takes
  // as a sign to read the clock again at every frame.
  if (const engine::Json& ms = engine::json::get(t, "millisecond"); !ms.is_null()) out.millisecond = engine::json::as_int(ms);
  if (out.year <= 0) return std::nullopt;
  return out;
}

const std::array<std::string, 10>& chat_phrases() {
  static const std::array<std::string, 10> phrases = {
      "打一个来碰下呗！",     "时间就是金钱我的朋友~", "你的牌打的太好了",
      "快点出牌啊，脑子转快点嘛！", "今天这麻将有问题吧，打什么摸什么", "好歹让我吃一个吧！",
      "哎呦，好运来了挡也挡不住~", "呵，烂牌起手我也要胡它个十七八百！", "风水轮流转~",
      "小胡也是胡，苍蝇蚊子都是肉！"};
  return phrases;
}

}  // namespace

// ---- table and labels ----

void game_layer::init_back_ground(VisibleSize size) {
  game_layer_state& s = st();
  const double W = size.width, H = size.height;
  // The node's origin is moved to the middle of the screen, so whatever the table layout hangs on
  // it is measured from the centre and not from the lower left corner.
  s._3d_table_layer = engine::Node::create();
  s._3d_table_layer->set_position(W / 2, H / 2);
  layer()->add_child(s._3d_table_layer);
  table_3d_layout& table = get_table_3d_layout();
  table.init(*s._3d_table_layer, size, s.m_nSelectBackground);
  table.showDirectionClock(true);

  // The background index counts from 0 and the picture names from 1: index 0 loads "logo_1.png".
  s.m_pImgLogo = UIHelper::create_img(layer(), Vec2(W / 2, H / 2 + 110),
                                      "logo_" + std::to_string(s.m_nSelectBackground + 1) + ".png", ATLAS);
  s.m_pImgDecorate = hidden(UIHelper::create_img(layer(), Vec2(W / 2, H / 2), "decorate_6.png", ATLAS));
  updateBackground();

  s.table_id_bg = hidden(UIHelper::create_img(layer(), Vec2(W / 2, H - 17), "room_id_bg.png", ATLAS));
  s.table_id_bg->set_scale(UI_SCALE);
  // A child of the hidden background, so it appears, disappears and scales together with it; only
  // the background's visibility needs switching.
  s.table_id = UIHelper::create_label(s.table_id_bg.get(), Vec2(0, 6), 24);
  // This label and friends_base_label below share one spot, so showing both at once would print
  // one over the other.
  s.label_lian_zhuang = hidden(UIHelper::create_label(layer(), Vec2(W / 2, H / 2 - 33), 24));
  s.friends_base_label = hidden(UIHelper::create_label(layer(), Vec2(W / 2, H / 2 - 33), 24));
  s.game_hint_bg = hidden(UIHelper::create_img(layer(), Vec2(W / 2, 60), "dismiss_hint.png", ATLAS));

  // The strip reaches 20 points past both screen edges: it starts at x -20 and is W + 40 wide. It
  // fills the top 36 points.
  get_frame_tools().set_bugle_custom(
      Json{{"width", W + 40}, {"height", 36}, {"x", -20}, {"y", H - 36}, {"bool_touch", true}});
}

// ---- tile table and card layer ----

void game_layer::init_card_layer(VisibleSize size) {
  game_layer_state& s = st();
  // First, so that every later widget lies above it.
  s.touch_layer = UIHelper::create_img(layer(), Vec2(size.width / 2, size.height / 2));
  // This image has no picture to take its size from. Content adaptation is switched off first, so
  // that the full-screen size set next is the one that holds and taps anywhere on the table reach
  // the listener.
  s.touch_layer->ignore_content_adapt_with_size(false);
  s.touch_layer->set_content_size(engine::Size{size.width, size.height});
  s.touch_layer->set_touch_enabled(true);
  // It only listens: every table widget lies above it, and a table laid out beneath the game (the
  // simulated host's table pictures) still gets its taps.
  s.touch_layer->set_swallow_touches(false);
  s.touch_layer->add_touch_event_listener(
      [](engine::Widget* sender, engine::TouchEventType phase) { touch_event(sender, phase); });

  s._3d_card_layer = engine::Node::create();
  layer()->add_child(s._3d_card_layer);
  cards_3d_layout& cards = get_cards_3d_layout();
  // The card layout receives a pointer to the same table layout object that init_back_ground
  // initialises, so that builder belongs before this one.
  cards.init(*s._3d_card_layer, size, &get_table_3d_layout(), GAME_PLAYER, MAX_HANDCARD_COUNT);
  set_table_scene_switches(LayoutConfig());

  // The card layer registers its own callbacks on the layout object; the game's two follow.
  s.card_layer = card_layer::create(size);
  layer()->add_child(s.card_layer);
  cards.setHandleClickedFunc([](const HandleResult& choice) { onclick_handle_btn(choice); });
  cards.setClickCardFunc([](int tile) { onclick_card_once(tile); });
}

// ---- trust overlay, hints and table buttons ----

void game_layer::init_table_btn(VisibleSize size) {
  game_layer_state& s = st();
  const double W = size.width, G = s.screenGap, U = UI_SCALE;
  // Height of the strip at the bottom that holds the own hand: the scaled tile height plus 20. The
  // trust overlay fills this strip and the banker hint sits at its upper edge.
  const double T = CardInfo::CARD_RESOURCE_HEIGHT * s.HAND_CARD_SCALE + 20;

  // The background, the button and the hint below are children of this layer, so showing or hiding
  // the layer alone switches all of them.
  s.trust_layer = hidden(engine::Layout::create());
  s.trust_layer->set_content_size(engine::Size{size.width, size.height});
  layer()->add_child(s.trust_layer);
  s.trust_bg = UIHelper::create_img(s.trust_layer.get(), Vec2(W / 2, T / 2), "resources/trust_bg.png", FILE_);
  // Width and height are scaled separately, because the picture has to follow the screen's width
  // and the hand strip's height, whatever their proportion.
  s.trust_bg->set_scale(W / 186.0, T / 186.0);
  s.trust_bg->set_touch_enabled(true);
  s.btn_no_trust = table_button(s.trust_layer.get(), "btn_no_trust", ButtonEventType::btn_no_trust, Vec2(W / 2, T / 2));
  s.trust_hint = UIHelper::create_img(s.trust_layer.get(), Vec2(W / 2, T / 2 - 35), "trust_hint.png", ATLAS);

  s.img_fen_zhang_hint = hidden(UIHelper::create_img(layer(), Vec2(W / 2, 60), "228_hint_fen_zhang.png", ATLAS));
  s.img_banker_out_hint = hidden(UIHelper::create_img(layer(), Vec2(W / 2, T - 4), "228_hint_banker_out.png", ATLAS));

  // table_button does not touch visibility, so unlike the widgets wrapped in hidden() these
  // buttons start as the factory leaves them.
  s.ptr_btn_start = table_button(layer(), "ready", ButtonEventType::ready, Vec2(W / 2 + 150, 250), U);
  s.ptr_btn_changetable =
      table_button(layer(), "btn_changetable", ButtonEventType::btn_changetable, Vec2(W / 2 - 150, 250), U);
  // Shares its place with ptr_btn_changetable, W / 2 - 150 at height 250, so only one of the two
  // should be shown at a time.
  s.btn_invite = table_button(layer(), "btn_invite", ButtonEventType::btn_invite, Vec2(W / 2 - 150, 250), U);
  s.btn_grade = table_button(layer(), "btn_grade", ButtonEventType::btn_grade, Vec2(W / 2, 250), U);
  s.btn_chat = table_button(layer(), "btn_chat", ButtonEventType::btn_chat, Vec2(W - 40 - G, 135));
  s.btn_ting_layer = table_button(layer(), "btn_ting_layer", ButtonEventType::btn_ting_layer, Vec2(W - 160 - G, 135), 0.88);
  s.btn_finish_layer =
      table_button(layer(), "btn_finish_layer", ButtonEventType::btn_finish_layer, Vec2(W - 100 - G, 135), 0.88);

  // Lies exactly where btn_finish_layer lies and starts hidden; code that shows one should hide
  // the other. It is a plain image button with its own listener, not one of the tagged factory
  // buttons.
  s.m_pBtnJipaiqi = hidden(UIHelper::create_btn(layer(), Vec2(W - 100 - G, 135), "btn_open_jpq.png", ATLAS));
  s.m_pBtnJipaiqi->add_touch_event_listener([](engine::Widget*, engine::TouchEventType phase) {
    // The listener is called for every touch phase; acting on the end alone makes one tap open the
    // layer once.
    if (phase != engine::TouchEventType::ended) return;
    get_audio_engine().playEffect(-1);
    showCardRecordLayer(true);
  });
}

// ---- seat panels ----

void game_layer::init_game_user_layer(VisibleSize size) {
  game_layer_state& s = st();
  // init_loot_img, init_chat_layer and initOtherUserinfoPos take seat positions from this object
  // and skip that work while it is absent, so the seat panels have to be built before them.
  s.game_user = game_user::create(size);
  s.game_user->set_position(0, 0);
  layer()->add_child(s.game_user);
}

// ---- head-up display ----

void game_layer::init_game_time(VisibleSize size) {
  game_layer_state& s = st();
  const double W = size.width, H = size.height, G = s.screenGap, U = UI_SCALE, S = s.HAND_CARD_SCALE;

  s.hint_leave_count_bg = hidden(UIHelper::create_img(layer(), Vec2(W / 2, H * 3 / 4), "hint_for_count.png", ATLAS));
  s.hint_leave_count_bg->set_scale(S);
  s.hint_leave_count = UIHelper::create_labelBM(s.hint_leave_count_bg.get(),
                                                "resources/number_gold/number_velmarmajiang_tishi.fnt", Vec2(27, -6));
  // The height is multiplied by the hand's scale as well, so the hint keeps its distance to the
  // tiles when they are drawn larger or smaller: 128 at scale 1, 64 at scale 0.5.
  s.hint_wait_other_handle =
      hidden(UIHelper::create_img(layer(), Vec2(W / 2, (108 + 20) * S), "wait_for_other.png", ATLAS));
  s.hint_wait_other_handle->set_scale(S);
  s.hint_wait_other_handle->set_name("hint_wait_other_handle");

  // The friend room's hand counter stays hidden until the friend-room data shows it.
  s.left_count_bg = hidden(table_button(layer(), "grade", ButtonEventType::grade, Vec2(75 + G, H - 122), U));
  s.left_count = UIHelper::create_labelBM(s.left_count_bg.get(), "resources/number_gold/num_syjs.fnt", Vec2(5, -2));
  // The negative horizontal anchor puts the picture to the right of its point by 1.1 times its own
  // width: a picture 20 wide at x 5 begins at 5 + 22 = 27.
  s.count = UIHelper::create_img(s.left_count_bg.get(), Vec2(5, 0), "count.png", ATLAS, Vec2(-1.1, 0.5));

  s.tips_bg = hidden(UIHelper::create_img(layer(), Vec2(90 + G, H - 165), "tips_bg.png", ATLAS));
  s.tips_bg->set_scale(U);
  s.tips_bg->set_tag(0);
  s.tips = UIHelper::create_label(s.tips_bg.get(), Vec2(0, -5), 28);
  s.tips->set_string("点击查看战绩");

  s.left_card_bg = hidden(UIHelper::create_img(layer(), Vec2(W - 56 - G, H - 82), "left_card_bg.png", ATLAS));
  s.left_card_bg->set_scale(U);
  UIHelper::create_img(s.left_card_bg.get(), Vec2(0, 14), "left_card.png", ATLAS);
  s.left_card_count =
      UIHelper::create_labelBM(s.left_card_bg.get(), "resources/number_gold/kotr_syzs.fnt", Vec2(0, -12));

  s.time_bg = UIHelper::create_img(layer(), Vec2(W - 48 - G, H - 35), "time_bg.png", ATLAS);
  s.time_bg->set_scale(U);
  const std::optional<int64_t> network = get_frame_tools().get_wifi_status();
  // Only a reported 0 selects the signal picture. An empty optional is not equal to 0, so an
  // unknown network state starts with the wifi picture.
  s.img_wifi = UIHelper::create_img(s.time_bg.get(), Vec2(-20, 13), network == 0 ? "signal.png" : "wifi.png", ATLAS);
  s.img_battery = UIHelper::create_img(s.time_bg.get(), Vec2(18, 13), "battary.png", ATLAS);
  // Anchored at the middle of its left edge, so a change of its width or horizontal scale moves
  // only the right end and the bar stays inside the battery picture's left side.
  s.img_battery_bar =
      UIHelper::create_img(s.img_battery.get(), Vec2(-17, 0), "battary_1.png", ATLAS, Vec2(0, 0.5));
  // Stays without text until the first tick of update_table_clock fills it.
  s.label_time = UIHelper::create_label(s.time_bg.get(), Vec2(0, -10), 22);

  s.caishen_layer = engine::Node::create();
  layer()->add_child(s.caishen_layer);
  s.caishen_bg = hidden(UIHelper::create_img(s.caishen_layer.get(), Vec2(W - 48 - G, H - 158), "caishen_bg.png", ATLAS));
  // Needed before the fixed size of 70 by 91, which would otherwise give way to the picture's own
  // size.
  s.caishen_bg->ignore_content_adapt_with_size(false);
  s.caishen_bg->set_content_size(engine::Size{70, 91});
  s.caishen_img = get_cards_3d_layout().getNewHandCard(true);
  const tile_place gold = gold_tile_place(engine::Size{W, H}, G);
  s.caishen_img->set_position(gold.position);
  s.caishen_img->set_scale(gold.scale);
  s.caishen_img->showCard(11);
  // The tile and its background are siblings under caishen_layer, not parent and child, so each
  // has to be shown and hidden on its own.
  s.caishen_img->set_visible(false);
  s.caishen_layer->add_child(s.caishen_img);

  s.out_hint_layer = out_hint_layer::create(size);
  layer()->add_child(s.out_hint_layer);
  s.out_hint_layer->hide_hint();
  s.ting_hint_layer = ting_hint_layer::create(size);
  layer()->add_child(s.ting_hint_layer);
  s.ting_hint_layer->showUI(false);

  // Emptied first, so that building again does not append new dice behind old ones.
  s.tou_zi.clear();
  // One die per movement index, each started once and then hidden. The loop leaves at the first
  // armature that cannot be created, so tou_zi may hold fewer than two entries and users should
  // check its size.
  for (int movement : {4, 8}) {
    engine::ArmaturePtr die = engine::Armature::create("dh_shaizi");
    if (!die) break;  // without one die, no roll
    die->set_position(W / 2, H / 2 + 30);
    layer()->add_child(die);
    die->get_animation()->play_with_index(movement);
    die->set_visible(false);
    s.tou_zi.push_back(die);
  }

  // These starting values make both parts due on the first tick: the wait is already used up and
  // the timer passes 1 with any positive dt. Time, battery and network therefore show at once and
  // not a second later.
  s.clock_timer = 1;
  s.clock_wait = 0;
  // destroy() unschedules by this same key; change both together or the tick outlives the
  // tear-down.
  layer()->schedule([](double dt) { update_table_clock(dt); }, "game_layer.table_clock");
}

void game_layer::update_table_clock(double dt) {
  game_layer_state& s = st();
  // The shown hour and minute change only with the clock's second: a clock that gives its
  // milliseconds is read again at its next whole second (a reading just short of it is taken again
  // the frame after), not at every frame; one without them at every frame.
  s.clock_wait -= dt;
  if (s.clock_wait <= 0) {
    const std::optional<local_time> t = now();
    // clock_wait stays at or below zero here, so the reading is tried again on the next frame.
    if (!t) return;
    if (s.label_time) s.label_time->set_string(two_digits(t->hour) + ":" + two_digits(t->minute));
    const int64_t ms = t->millisecond.value_or(1000);
    // A reading at 250 ms waits 0.75 s. A missing value counts as 1000 and falls outside the
    // range, as a negative one does, which gives no wait and a new reading at the next frame.
    s.clock_wait = ms >= 0 && ms < 1000 ? (1000 - ms) / 1000.0 : 0;
  }
  s.clock_timer += dt;
  // The rest beyond one second is dropped, so the period is slightly longer than a second: with
  // steps of 0.3 the refresh comes at 1.2. This keeps the battery and network queries off the
  // other frames.
  if (s.clock_timer > 1) {
    s.clock_timer = 0;
    if (s.img_battery_bar) UIHelper::setBattary(*s.img_battery_bar);
    if (s.img_wifi) UIHelper::setWifi(*s.img_wifi);
  }
}

// ---- gifts and chat ----

void game_layer::init_gift_play_layer(VisibleSize size) {
  game_layer_state& s = st();
  s.gift_play = gift_play::create(size);
  layer()->add_child(s.gift_play);
}

void game_layer::init_chat_info() {
  game_layer_state& s = st();
  // assign replaces the old contents, so a repeated call does not double the phrases.
  s.string_chat.assign(chat_phrases().begin(), chat_phrases().end());
  get_frame_tools().init_game_chat(s.string_chat, 5);
}

// Called again when the table changes between waiting and play, it recomputes every anchor from
// the panels' present positions. Only mode 1 selects the in-play offsets; an empty mode or any
// other number counts as waiting.
void game_layer::init_chat_layer(std::optional<int> mode) {
  game_layer_state& s = st();
  if (!s.game_user) return;
  const bool playing = mode == 1;
  // Bubble offsets (waiting, in play) and corner, by view.
  struct anchor {
    Vec2 waiting, playing;
    int direction;
  };
  // Entry 0 belongs to view 1, hence the view - 1 below.
  static const std::array<anchor, 4> anchors = {{
      {Vec2(0, -55), Vec2(10, -55), ChatDirection::right_top},
      {Vec2(0, 80), Vec2(10, 70), ChatDirection::right_down},
      {Vec2(0, 80), Vec2(-5, 70), ChatDirection::left_down},
      {Vec2(0, 80), Vec2(-5, 70), ChatDirection::left_down},
  }};
  Json bubbles = Json::array();
  std::vector<Vec2> gifts;
  for (int view = 1; view <= 4; ++view) {
    const Vec2 at = s.game_user->panel_position(view);
    const anchor& a = anchors[static_cast<size_t>(view - 1)];
    // With view 1's panel at (100, 300) the bubble goes to (110, 245) in play and to (100, 245)
    // while waiting. Text and emoticon use the same point.
    const Vec2 text = at + (playing ? a.playing : a.waiting);
    bubbles.push_back(Json{{"text_x", text.x}, {"text_y", text.y}, {"em_x", text.x}, {"em_y", text.y},
                           {"direction", a.direction}});
    // The gift anchor lies 10 above the panel position and does not depend on the mode's offsets.
    gifts.push_back(at + Vec2(0, 10));
  }
  frame_tools& tools = get_frame_tools();
  // Neither list names its view. They run from view 1 to view 4, and this order is the only link
  // between an entry and its seat.
  tools.init_chat_play(bubbles);
  tools.init_gift_pos(gifts);
}

void game_layer::initOtherUserinfoPos(bool playing) {
  game_layer_state& s = st();
  // Chairs are turned into views relative to the own seat, so nothing can be placed before that
  // seat is known.
  if (!s.isGetSeat || !s.game_user) return;
  // Offsets by view, in units of 330 across and 150 (in play) or 230 (waiting) up.
  static const std::array<Vec2, 4> in_play = {Vec2(-1, -1), Vec2(-1, 0), Vec2(1, 1), Vec2(1, 0)};
  static const std::array<Vec2, 4> waiting = {Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1), Vec2(1, 0)};
  Json list = Json::array();
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    const int view = UIHelper::switch_to_view_id(chair);
    // A chair without a view is left out. Each entry names its chair, so the list may have gaps;
    // the check also keeps the array index within 0 to 3.
    if (view < 1 || view > 4) continue;
    const auto i = static_cast<size_t>(view - 1);
    const Vec2 base = playing ? s.game_user->player_pos()[i] : s.game_user->player_pos_1()[i];
    // In play, view 1 with its base at (1200, 500) has the offset (-1, -1) and opens its window at
    // (870, 350). While waiting, the same base with (0, -1) gives (1200, 270).
    const Vec2 off = playing ? in_play[i] : waiting[i];
    const double up = playing ? 150 : 230;
    list.push_back(Json{{"chair", chair}, {"x", base.x + 330 * off.x}, {"y", base.y + up * off.y}, {"scale", 1.0}});
  }
  get_frame_tools().init_other_user_info_win_data(list);
}

// ---- menu and settlement window ----

void game_layer::init_right_bar_layer(VisibleSize size) {
  game_layer_state& s = st();
  s.m_pMenuLayer = MenuLayer::create(size);
  layer()->add_child(s.m_pMenuLayer);
}

void game_layer::init_finish_layer(VisibleSize size) {
  game_layer_state& s = st();
  s.finish_layer = std::make_shared<client::finish_layer>(size);
  s.finish_layer->init(size);
  s.finish_layer->set_position(size.width / 2, size.height / 2);
  // The settlement window hangs on the host's middle layout, not on the game layer, so the order
  // in which the other builders add their widgets does not decide what covers it.
  get_frame_tools().addChild_to_mid_layout(s.finish_layer, -2);
  s.liuju_armature = engine::Armature::create("mj_velmarmajiang_jiesuan");
  // Without the animation the pointer stays empty, and the rest of the window still works; users
  // of liuju_armature must test it.
  if (!s.liuju_armature) return;
  s.liuju_armature->set_position(size.width / 2, size.height / 2 + 100);
  s.liuju_armature->set_visible(false);
  layer()->add_child(s.liuju_armature);
}

// ---- top buttons ----

void game_layer::init_loot_img(VisibleSize size) {
  game_layer_state& s = st();
  frame_tools& tools = get_frame_tools();
  // Kept in the state because show_loot_img and show_win_streak close up the row from this corner
  // later; neighbouring buttons stand 70 apart.
  s.top_btn_x = 115 + s.screenGap;
  s.top_btn_y = size.height - 45;
  // Builds one button of the row without a parent and hands it to the host's window layout. When
  // point is given, it also receives a hidden red mark, a child that vanishes with its button.
  auto top_button = [&](const char* image, Vec2 at, std::shared_ptr<engine::ImageView>* point) {
    auto btn = UIHelper::create_btn(nullptr, at, std::string(image), ATLAS);
    tools.addChild_to_window_layout(btn);
    btn->set_local_z_order(-3);
    if (point) *point = hidden(UIHelper::create_img(btn.get(), Vec2(25, 25), "228_red_point.png", ATLAS));
    return btn;
  };
  s.btn_game_task = top_button("228_task.png", Vec2(s.top_btn_x, s.top_btn_y), &s.img_task_point);
  s.btn_game_task->add_touch_event_listener(
      [](engine::Widget* sender, engine::TouchEventType phase) { on_btn_task(sender, phase); });
  const bool task_shown = !is_friend_room() && tools.kqversion() >= 112 &&
                          (tools.get_module_mask() & 0x00010000) != 0;
  s.btn_game_task->set_visible(task_shown);

  s.img_loot = hidden(top_button("228_loot.png", Vec2(s.top_btn_x + 70, s.top_btn_y), &s.img_loot_point));
  s.img_loot->add_touch_event_listener(
      [](engine::Widget* sender, engine::TouchEventType phase) { OnBtnLoot(sender, phase); });
  // Has to come after the task button's visibility is settled and the loot button and its mark
  // exist: it reads the first and changes the other two without testing them.
  show_loot_img();

  s.btn_win_streak = hidden(top_button("228_ls_btn.png", Vec2(s.top_btn_x + 140, s.top_btn_y + 5), nullptr));
  s.btn_win_streak->add_touch_event_listener(
      [](engine::Widget* sender, engine::TouchEventType phase) { on_btn_win_streak(sender, phase); });

  s.layer_winning_streak = winning_streak::create(size);
  tools.addChild_to_window_layout(s.layer_winning_streak);
  s.layer_winning_streak->set_local_z_order(-3);
  s.layer_winning_streak->set_visible(false);
  // Views count from 1 and the position list from 0.
  if (s.game_user) s.layer_winning_streak->set_self_head_position(s.game_user->player_pos()[VIEW_INDEX_SELF - 1]);
  // Indexed by weekday with Sunday at 0, while the bits begin with Monday: Sunday is 0x40, Monday
  // 0x01, Saturday 0x20. on_btn_win_streak relies on this order for both its test and its day
  // names.
  s.table_week_index = {0x0040, 0x0001, 0x0002, 0x0004, 0x0008, 0x0010, 0x0020};
}

void game_layer::show_loot_img() {
  game_layer_state& s = st();
  frame_tools& tools = get_frame_tools();
  // Leaving early keeps the button hidden, as init_loot_img built it, and saves no time stamp.
  if (is_friend_room() || tools.kqversion() < 113) return;
  const std::optional<local_time> t = now();
  if (!t) return;
  // Month, day and hour are padded to two digits, so comparing these stamps as text gives their
  // order in time. Without the padding, hour "9" would sort behind hour "10".
  const std::string today = std::to_string(t->year) + two_digits(t->month) + two_digits(t->day);
  const std::string current = today + two_digits(t->hour);
  const std::string morning = today + "08";
  const std::string saved = tools.get_config_value("kotr_lastTime", "-1");
  // True for the first look at or after eight o'clock on a day. Saved at 07 and now 09 on the same
  // day is due; saved at 08 and now 09 is not. The default "-1" sorts before any digit, so a first
  // run from eight on is due too.
  const bool due = current >= morning && saved < morning;
  if ((tools.get_module_mask() & MASK_MODULE_EXCHANGE) != 0) {
    s.img_loot_point->set_visible(due);
    s.img_loot->set_visible(true);
  } else {
    s.img_loot->set_visible(false);
  }
  // With no task button on show, the loot button moves up into the first place.
  if (!s.btn_game_task->is_visible()) s.img_loot->set_position(s.top_btn_x, s.top_btn_y);
  // Saved only after due was computed. Stored earlier, the current stamp would be compared with
  // itself and the mark could not come up.
  tools.set_config_value("kotr_lastTime", current);
}

// Places the streak button behind whichever of the two other buttons are visible now. It does not
// follow later changes, so call it again after showing or hiding one of them.
void game_layer::show_win_streak(bool flag) {
  game_layer_state& s = st();
  if (!s.btn_win_streak || !s.layer_winning_streak) return;
  if (!flag) {
    s.btn_win_streak->set_visible(false);
    s.layer_winning_streak->set_visible(false);
    return;
  }
  // With no screen gap the row begins at 115: the button ends up at 120 when it stands alone, at
  // 190 behind one button and at 260 behind both.
  double x = s.top_btn_x;
  if (s.btn_game_task && s.btn_game_task->is_visible()) x += 70;
  if (s.img_loot && s.img_loot->is_visible()) x += 70;
  const Vec2 at(x + 5, s.top_btn_y + 5);
  s.btn_win_streak->set_position(at);
  // The window gets the button's position as well, so the two stay together when the button moves.
  s.layer_winning_streak->set_btn_position(at);
  s.btn_win_streak->set_visible(true);
  s.layer_winning_streak->set_visible(true);
}

void game_layer::on_btn_task(engine::Widget* /*sender*/, engine::TouchEventType phase) {
  if (phase != engine::TouchEventType::ended) return;
  get_audio_engine().playEffect(-1);
  get_frame_tools().on_do_task("open:5");
}

void game_layer::OnBtnLoot(engine::Widget* /*sender*/, engine::TouchEventType phase) {
  if (phase != engine::TouchEventType::ended) return;
  get_audio_engine().playEffect(-1);
  // Hides the mark only; the saved stamp that decides whether it comes up again is written in
  // show_loot_img.
  if (auto& point = st().img_loot_point) point->set_visible(false);
  frame_tools& tools = get_frame_tools();
  tools.on_do_task((tools.get_module_mask2() & MASK_MODULE2_EXCHANGE_LOOT) != 0 ? "open:14" : "open:6");
}

// Answers a tap in steps: nothing without a day mask, a tip naming the opening days when closed, a
// tip when the award limit is reached, and otherwise the window.
void game_layer::on_btn_win_streak(engine::Widget* /*sender*/, engine::TouchEventType phase) {
  if (phase != engine::TouchEventType::ended) return;
  get_audio_engine().playEffect(-1);
  game_layer_state& s = st();
  if (!s.ws_day || *s.ws_day == 0 || !s.layer_winning_streak) return;
  const std::optional<local_time> t = now();
  if (!t) return;
  // The clamp keeps a weekday outside 0 to 6 from indexing past the seven-entry table.
  const int64_t weekday = std::clamp<int64_t>(t->week, 0, 6);  // Sunday 0
  const int64_t start = s.ws_start.value_or(0), end = s.ws_end.value_or(0);
  // The start hour is included and the end hour is not: 10 to 22 is open from 10:00 to 21:59. A
  // missing start or end counts as 0, so a missing end never opens.
  const bool open = (*s.ws_day & s.table_week_index[static_cast<size_t>(weekday)]) != 0 && start <= t->hour &&
                    t->hour < end;
  if (!open) {
    // Listed by bit, Monday first and Sunday last, unlike the clock's weekday. A mask of 0x41 with
    // start 10 gives "周一/日 10:00 开启挑战".
    static const std::array<const char*, 7> names = {"一", "二", "三", "四", "五", "六", "日"};
    std::string days;
    for (size_t bit = 0; bit < names.size(); ++bit) {
      if ((*s.ws_day & (int64_t{1} << bit)) == 0) continue;
      if (!days.empty()) days += "/";
      days += names[bit];
    }
    s.layer_winning_streak->show_tips_string("周" + days + " " + std::to_string(start) + ":00 开启挑战");
    return;
  }
  const int64_t most = s.ws_max_award_count.value_or(0);
  // An absent maximum means no limit. Its presence must be tested, because the substituted 0 would
  // otherwise count as reached at once.
  if (s.ws_award_count.value_or(0) >= most && s.ws_max_award_count) {
    s.layer_winning_streak->show_tips(3, most);
    return;
  }
  s.layer_winning_streak->show_windows(true);
}

// ---- first-run hint, help pages, waiting animation ----

void game_layer::init_new_player_hint(VisibleSize size) {
  game_layer_state& s = st();
  s.new_player_hint = new_player_hint::create(size);
  layer()->add_child(s.new_player_hint);
}

void game_layer::init_back_layer(VisibleSize size) {
  game_layer_state& s = st();
  s.help_layer = help_layer::create(size);
  // The help pages go to the host's window layout, while the back and dissolve layers stay on the
  // game layer, the dissolve layer added last of the two.
  get_frame_tools().addChild_to_window_layout(s.help_layer);
  s.back_layer = back_layer::create(size);
  layer()->add_child(s.back_layer);
  s.dissolve_layer = dissolve_layer::create(size);
  layer()->add_child(s.dissolve_layer);
}

void game_layer::init_wait_others(VisibleSize size) {
  game_layer_state& s = st();
  s.wait_armature = engine::Armature::create("dovrel_donghua_baozha");
  // Without the armature the pointer stays empty and play_wait_others does nothing.
  if (!s.wait_armature) return;
  s.wait_armature->set_position(size.width / 2, size.height / 2 - 60);
  s.wait_armature->set_visible(false);
  layer()->add_child(s.wait_armature);
}

void game_layer::play_wait_others(bool flag) {
  game_layer_state& s = st();
  if (!s.wait_armature) return;
  s.wait_armature->set_visible(flag);
  // The movement is started anew at each call with true; a call with false only hides the figure.
  if (flag) s.wait_armature->get_animation()->play("dovrel_zhengzaiweining");
}

}  // namespace client
