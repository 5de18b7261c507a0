#pragma once
// `game_layer`: the game's table scene. The frame makes exactly one through the game factory and
// keeps it until the tear-down; it builds the table on the frame's game layer and answers the host
// callbacks the frame forwards.
//
// The game's state is not the instance's: it is one record, `game_layer_state`, a slot of the
// module object reached through `game_layer::state()`, that every module of the game reads and
// writes directly (message handlers, seat panels, table buttons, overlays). The operations below
// that other modules call are static: they act on that record and need no instance.
//
// Seat numbering, everywhere in the game (each argument says which it takes):
//   chair      the host's 0-based seat of a player, 0..3;
//   seat       the server's seat order 0..3 (`table_user_seat` maps chairs to seats);
//   view       the screen position 1..4: 3 own, 4 next, 1 opposite, 2 previous; -1 before the seat
//              map (UIHelper::switch_to_view_id);
//   UserIndex  the tile table's position: left 1, down 2 (own), right 3, up 4; the position of
//              view v is 5 - v (UIHelper::Switch_view_to_view).
// Per-view lists of four are indexed view - 1; per-chair lists chair.
//
// Who writes what: this file and game_layer.cpp hold the record, start-up and the module set;
// the builders are game_layer_build.cpp; tile order, claim mapping and touches
// game_layer_cards.cpp; host callbacks and `destroy` game_layer_host.cpp; button power and
// clearing the table game_layer_power.cpp; backgrounds, festival skins and saved flags
// game_layer_background.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature.h"
#include "engine/button.h"
#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/game_layer_base.h"
#include "host/entry.h"
#include "client/src/Controls/3D/CHandleSelect3D.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "client/src/cards_3d_logic.h"
#include "client/src/game/game_define.h"
#include "client/src/game/game_protocol.h"

namespace client {

class game_user;
class button_event;
class card_layer;
class finish_layer;
class ting_hint_layer;
class out_hint_layer;
class MenuLayer;
class help_layer;
class new_player_hint;
class gift_play;
class winning_streak;
class ready_clock;
class CardRecordLayer;
class background_layer;
class back_layer;
class dissolve_layer;

// One row of the friend room's grades, the name already in UTF-8.
struct GradeEntry {
  std::string name;
  int64_t grade = 0;
};

// The game's state: every field of the table scene. Fields marked *reset* take the value shown
// here again in `game_layer::init_data`; the others start as they stand and are written by their
// owners (the comment names the writer where it is not the obvious one).
struct game_layer_state {
  // ---- screen and scene (set by `init`) ----
  host::Layer layer;               // the frame's game layer: parent of every table widget
  VisibleSize visibleSize;         // the visible size (design screen 1334 x 750)
  double scale_height = 1;         // visible height / 750
  double HAND_CARD_SCALE = 1.05;   // visible width / 1334 x 1.05
  double screenGap = 0;            // side margin: 60 above 17:9, else 0

  // ---- seats and players ----
  bool isGetSeat = false;               // *reset* the server's seat map has arrived
  std::vector<int> table_user_seat;     // *reset* empty; seat by chair (index chair)
  int selfSeat = -1;                    // *reset* the own seat, -1 before the map
  int64_t isCanChangeSeat = 0;          // *reset* not 0: empty seats show a change-seat button
  std::vector<int> table_wait_init;     // *reset* chairs of others who entered before the map
  int banker_viewid = -1;               // *reset* the banker's view
  std::optional<bool> set_play_effect;  // none counts as false; true 1 s after the own enter
  // Room globals, rewritten at every enter (`on_game_user_enter`).
  GameGlobals globals;

  // ---- the hand ----
  int byte_caishen_card = 0;                     // *reset* the gold tile, 0 none
  int client_out_card = 0;                       // *reset* own discard awaiting its echo
  int int_last_out_card_view = 0;                // *reset* view of the last discard; 0 and -1 none
  int byte_last_out_card = 0;                    // *reset* the last discard while claimable
  int int_residue_cards = 144;                   // *reset* tiles left in the wall
  std::array<int, VIEW_INDEX_COUNT> int_hand_card_count{};  // *reset* by view - 1: first dealt count
  int int_hu_view = -1;                          // *reset* the winner's view
  int int_game_status = GameStatus::free;        // *reset* the game's own status
  // Unseen copies by tile value - 10 (entries 1..58 are tile values 11..68). *reset* empty, filled
  // by `init`; read and written only through the two operations below.
  std::vector<int> table_remain_card_count;
  std::vector<int> ting_cards;                   // *reset* discards that leave a waiting hand
  std::vector<TingData> ting_data;               // aligned with ting_cards; empty when none
  std::optional<S_Operation> table_handle_type;  // the last claim offer
  std::optional<std::array<int, 2>> dice_tbl;    // the two dice of the hand

  // ---- room settings and counters (SUB_S_GAME_CONFIG unless said otherwise) ----
  int64_t base_gold = 0;                    // *reset*
  int64_t consume_gold = 0;                 // *reset*
  // *reset* none: until room settings arrive the settlement window falls back to 10 s.
  std::optional<int64_t> ready_time;
  std::optional<int64_t> lock_time;
  std::optional<int64_t> ting_da, ting_duo;
  std::optional<int64_t> max_win;
  std::optional<int64_t> ws_day, ws_start, ws_end, ws_max_award_count;
  std::optional<int64_t> ws_award_count;    // win-streak handlers
  int64_t win_count = 0;                    // *reset* the own win streak
  std::optional<int64_t> count_lian_zhuang;
  std::optional<S_FriendInfo> friend_info;  // *reset* none: the friend-room record
  std::optional<std::vector<GradeEntry>> grade_list;  // *reset* none
  int m_nSelectBackground = 0;              // *reset* 0, then the saved index

  // ---- flags and fixed tables ----
  std::optional<bool> bHaveCheckVersion;    // the client version went out; never reset
  // The leave on time-out ran: the own ring and the lock clock can both run out, it runs once.
  bool time_out_left = false;
  // A queue room sent the own player on (from a waiting table, or ready when someone left) and
  // the seating that brings has not come yet: it is not asked again.
  bool queue_change_asked = false;
  std::optional<int> battery_num;           // battery level 1..5 last shown
  std::optional<int64_t> wifi_status;       // network status last shown
  // *reset* server claim bit of each claim kind, index HandleType - 1 (1..12).
  std::array<int, 12> table_s_handle{};
  std::array<int64_t, 7> table_week_index{};  // ws_day bit by weekday, Sunday first
  std::vector<std::string> string_chat;       // the quick chat phrases
  double top_btn_x = 0, top_btn_y = 0;        // anchor of the top buttons

  // ---- owned objects (built by `init`; the scene graph owns them, these are the handles) ----
  std::shared_ptr<client::game_user> game_user;
  std::shared_ptr<client::card_layer> card_layer;
  std::shared_ptr<client::finish_layer> finish_layer;
  std::shared_ptr<client::ting_hint_layer> ting_hint_layer;
  std::shared_ptr<client::out_hint_layer> out_hint_layer;
  std::shared_ptr<client::MenuLayer> m_pMenuLayer;
  std::shared_ptr<client::help_layer> help_layer;
  std::shared_ptr<client::new_player_hint> new_player_hint;
  std::shared_ptr<client::gift_play> gift_play;
  std::shared_ptr<client::winning_streak> layer_winning_streak;
  std::shared_ptr<client::ready_clock> ready_lock;              // the table-lock countdown, off screen
  std::shared_ptr<client::CardRecordLayer> m_pCardRecordLayer;  // made on first use
  std::shared_ptr<client::background_layer> m_pSetBackgroundLayer;  // made on first use
  std::shared_ptr<client::back_layer> back_layer;               // made at start, never shown
  std::shared_ptr<client::dissolve_layer> dissolve_layer;       // made at start, never shown

  // Festival purchase offer.
  std::shared_ptr<engine::ImageView> m_pBuyBackground, festival_bg;
  std::shared_ptr<engine::Button> festival_buy, festival_close;
  int festival_buy_number = MID_AUTUMN;  // the festival number the buy button carries

  // Table, tile table and touch catcher.
  std::shared_ptr<engine::Node> _3d_table_layer, _3d_card_layer;
  std::shared_ptr<engine::ImageView> touch_layer;
  std::shared_ptr<engine::ImageView> m_pImgLogo, m_pImgDecorate;

  // Plates and labels of the table.
  std::shared_ptr<engine::ImageView> table_id_bg;
  std::shared_ptr<engine::Label> table_id, label_lian_zhuang, friends_base_label;
  std::shared_ptr<engine::ImageView> game_hint_bg;

  // Trust overlay.
  std::shared_ptr<engine::Layout> trust_layer;
  std::shared_ptr<engine::ImageView> trust_bg, trust_hint;
  std::shared_ptr<client::button_event> btn_no_trust;

  // Hint images.
  std::shared_ptr<engine::ImageView> img_fen_zhang_hint, img_banker_out_hint, hint_wait_other_handle;
  std::shared_ptr<engine::ImageView> hint_leave_count_bg;
  std::shared_ptr<engine::LabelBMFont> hint_leave_count;

  // Table buttons and the card-record opener.
  std::shared_ptr<client::button_event> ptr_btn_start, ptr_btn_changetable, btn_invite, btn_grade, btn_chat,
      btn_ting_layer, btn_finish_layer;
  std::shared_ptr<engine::Button> m_pBtnJipaiqi;

  // Friend-room hand counter, grades tip, tiles-left counter.
  std::shared_ptr<client::button_event> left_count_bg;
  std::shared_ptr<engine::LabelBMFont> left_count;
  std::shared_ptr<engine::ImageView> count;
  std::shared_ptr<engine::ImageView> tips_bg;  // its tag: 0 not shown yet in this table scene
  std::shared_ptr<engine::Label> tips;
  std::shared_ptr<engine::ImageView> left_card_bg;
  std::shared_ptr<engine::LabelBMFont> left_card_count;

  // Clock plate with its network icon, battery and clock label.
  std::shared_ptr<engine::ImageView> time_bg, img_wifi, img_battery, img_battery_bar;
  std::shared_ptr<engine::Label> label_time;
  double clock_timer = 1;  // time gathered towards the next battery and network refresh
  double clock_wait = 0;   // time until the table clock reads the host's clock again

  // Gold tile.
  std::shared_ptr<engine::Node> caishen_layer;
  std::shared_ptr<engine::ImageView> caishen_bg;
  CSelfHandCard3DPtr caishen_img;

  // Animations: the two dice, waiting for players, the drawn hand.
  std::vector<engine::ArmaturePtr> tou_zi;
  engine::ArmaturePtr wait_armature, liuju_armature;

  // Top buttons with their red points.
  std::shared_ptr<engine::Button> btn_game_task, img_loot, btn_win_streak;
  std::shared_ptr<engine::ImageView> img_task_point, img_loot_point;

  // ---- unseen-tile counts, only for tile values 11..68 ----
  // The count of a tile value; 0 for a value outside 11..68.
  int remain_card_count(int tile) const;
  // Adds `delta` to a tile value's count; a value outside 11..68 changes nothing.
  void add_remain_card_count(int tile, int delta);
  // Sets the counts of tile values first..last (clamped to 11..68) to `value`.
  void fill_remain_card_count(int first, int last, int value);
  // The last discard waits uncounted while it may be claimed; once it is passed (a draw, a discard,
  // a flower, a win, the end of the hand) it is seen for good: counted once, no longer waiting. A
  // meld that takes it counts it among its own tiles instead.
  void see_last_out_card();
};

// The game's module set, in loading order (the module loader's list).
const std::vector<std::string_view>& game_module_names();
// What loading did, for inspection: the module names in the order they were loaded.
struct game_module_set {
  std::vector<std::string> loaded;
};
// Loads the game into the loaded client: every module in order, the single objects they define
// (the tile table's view and layout object among them) made, and `game_layer` registered as the
// game the frame makes. The entry module calls it right after loading the client.
void module_loader_velmar();

class game_layer : public game_layer_base {
 public:
  game_layer() = default;
  ~game_layer() override;

  // The game's state (RuntimeError when the client is not loaded).
  static game_layer_state& state();

  // ---- start-up (game_layer.cpp) ----
  void init(host::Layer layer, VisibleSize visibleSize) override;
  // Every *reset* field of the state takes its initial value.
  static void init_data();
  // Room kinds: a friend room has room mode 4 (the room global once a player entered, else the
  // host's room record); a queue room has the bit 0x0080 in the room record's kind.
  static bool is_friend_room();
  static bool is_queue_room();
  // A player who waits at the table for the next hand: not ready, not playing, not watching, not
  // offline (which a player becomes in a hand), while no hand runs. Only he has a ready ring.
  static bool waits_for_hand(const Record& user);

  // ---- host callbacks (game_layer_host.cpp) ----
  void destroy() override;
  void on_game_message(int id, const std::string& data) override;
  // Chairs in, as the host gives them.
  void on_game_user_enter(int64_t userid, int chairid, bool look) override;
  void on_game_user_left(int64_t userid, int chairid, bool look) override;
  void on_game_user_status(int64_t userid, int chairid, bool look, bool offline) override;
  void on_game_user_data(int64_t userid, int chairid, bool look) override;
  void on_game_user_score(int64_t userid, int chairid, bool look) override;
  void on_game_user_chat(int64_t userid, int chairid, int64_t chat) override;
  void on_game_send_gift(int chair_from, int chair_to, int64_t gift_id, int64_t gift_count) override;
  // The table buttons' return handling; the frame adds none of its own.
  bool on_click_back() override;
  void on_push_data(int param_id, const std::string& param_data) override;
  void on_tip_data(int param_id, bool bool_show) override;
  static void on_task_finish();
  // The first-run hint, once per hint version (the index is not used).
  static void show_new_player_hint(int index);

  // ---- builders (game_layer_build.cpp) ----
  static void init_back_ground(VisibleSize size);
  static void init_card_layer(VisibleSize size);
  static void init_table_btn(VisibleSize size);
  static void init_game_user_layer(VisibleSize size);
  static void init_game_time(VisibleSize size);
  static void init_gift_play_layer(VisibleSize size);
  static void init_chat_info();
  static void init_right_bar_layer(VisibleSize size);  // the menu
  static void init_finish_layer(VisibleSize size);
  static void init_loot_img(VisibleSize size);         // the top buttons and the win-streak panel
  static void init_new_player_hint(VisibleSize size);
  static void init_back_layer(VisibleSize size);       // the help pages and the two unseen windows
  static void init_wait_others(VisibleSize size);
  // Chat bubbles and gift anchors from the seat panels' places: 1 in play, none waiting.
  static void init_chat_layer(std::optional<int> mode = std::nullopt);
  // Anchors of the players' information windows.
  static void initOtherUserinfoPos(bool playing = false);
  static void show_loot_img();
  static void show_win_streak(bool flag);
  static void on_btn_task(engine::Widget* sender, engine::TouchEventType phase);
  static void OnBtnLoot(engine::Widget* sender, engine::TouchEventType phase);
  static void on_btn_win_streak(engine::Widget* sender, engine::TouchEventType phase);
  static void play_wait_others(bool flag);
  // The table clock's per-frame step: the time, and once a second the battery and network icons.
  static void update_table_clock(double dt);

  // ---- tile order, claim mapping, card and table touch (game_layer_cards.cpp) ----
  // Sorts the first `count` entries in place (gold first, 47 at the gold's place) and returns
  // the list; a new empty list when `count` is 0.
  static CardList sort_cards_by_size(CardList& cards, int count, int gold);
  static void sort_cards_by_size_reverse(CardList& cards, int count, int gold);
  static int get_card_size(int value, int gold);
  static void sort_zi_gang_by_size(CardList& cards, int count, int first);
  // Server claim bits to one HandleType (0 none), and a HandleType to its server bit.
  static int switch_handle_type_to_client(int bits);
  static int switch_handle_type_to_server(int kind);
  static void onclick_handle_btn(const HandleResult& choice);
  static void onclick_card_once(int tile);
  static void touch_event(engine::Widget* sender, engine::TouchEventType phase);
  static void other_turn();
  // Hides the hint that others are deciding: their decision is over.
  static void hide_wait_other_handle();
  static int get_remain_card_count(int tile);
  // View in, wind out.
  static int switch_view_to_feng(int view);

  // ---- button power and clearing the table (game_layer_power.cpp) ----
  static void update_button_power(int64_t power, int64_t enable);
  static void clear_table();
  static void play_aniUpOut(const std::shared_ptr<engine::Node>& sprite, std::optional<engine::Vec2> position = std::nullopt,
                            std::optional<double> seconds = std::nullopt);
  static void play_aniUpInAndOunt(const std::shared_ptr<engine::Node>& sprite,
                                  std::optional<engine::Vec2> position = std::nullopt);
  static void play_aniUpDown(const std::shared_ptr<engine::Node>& sprite,
                             std::optional<engine::Vec2> position = std::nullopt);
  static void play_liuju(bool flag);

  // ---- backgrounds, festival skins and saved flags (game_layer_background.cpp) ----
  static void getBackgroundIndex();
  static void saveBackgroundIndex();
  static void updateBackground();
  static int getFirstBackground(int festival);
  static void setFirstBackground(int festival);
  static bool isFestivalOpen();
  static void show_festival(int festival);
  static void initBuyBackgroundLayer(VisibleSize size);
  static void showSetBackgroundLayer(std::optional<bool> flag = std::nullopt);
  // The background chooser, made hidden when it does not exist yet.
  static background_layer& background_chooser();
  static void showCardRecordLayer(std::optional<bool> flag = std::nullopt);
};

}  // namespace client
