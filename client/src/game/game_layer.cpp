/*
 * Sets up the game's table scene and the shared state record that it works on. The module loader
 * creates the single objects and registers a factory; the game_layer made by that factory gets its
 * scene through init. There the record is reset first, then atlases, animations, layer and screen
 * measures are put in place, and only then do the builders run, because they rely on these. The
 * unseen-tile counts are kept as range-checked operations over a vector that stays empty until it
 * is filled.
 */
#include "client/src/game/game_layer.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/armature_data.h"
#include "engine/sprite_frame_cache.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "engine/screen_ratio.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_event.h"
#include "client/src/game/game_resources.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/ready_clock.h"
#include "client/src/table_3d_layout.h"

namespace client {

// ---- unseen-tile counts ----

namespace {
constexpr int kFirstCountedTile = 11;
constexpr int kLastCountedTile = 68;
bool counted(int tile) { return tile >= kFirstCountedTile && tile <= kLastCountedTile; }
}  // namespace

int game_layer_state::remain_card_count(int tile) const {
  if (!counted(tile)) return 0;
  const auto at = static_cast<size_t>(tile - 10);
  // After init_data the vector is empty, so a lookup before the first write gives 0 instead of
  // reading past the end.
  return at < table_remain_card_count.size() ? table_remain_card_count[at] : 0;
}

void game_layer_state::add_remain_card_count(int tile, int delta) {
  if (!counted(tile)) return;
  const auto at = static_cast<size_t>(tile - 10);
  // Grows at once to the full 59 entries (68 - 10 + 1), so later writes need no resize. New
  // entries start at 0 and deltas are summed as given.
  if (table_remain_card_count.size() <= at) table_remain_card_count.resize(kLastCountedTile - 10 + 1, 0);
  table_remain_card_count[at] += delta;
}

void game_layer_state::see_last_out_card() {
  if (byte_last_out_card != 0) add_remain_card_count(byte_last_out_card, -1);
  // Clearing the value makes a repeated call harmless: 0 means that no discard is waiting, so one
  // tile is not subtracted twice.
  byte_last_out_card = 0;
}

void game_layer_state::fill_remain_card_count(int first, int last, int value) {
  first = std::max(first, kFirstCountedTile);
  last = std::min(last, kLastCountedTile);
  // A range wholly outside the limits turns inside out when clamped: 70..80 becomes 70..68 and
  // changes nothing.
  if (first > last) return;
  if (table_remain_card_count.size() < static_cast<size_t>(kLastCountedTile - 10 + 1)) {
    table_remain_card_count.resize(kLastCountedTile - 10 + 1, 0);
  }
  for (int tile = first; tile <= last; ++tile) table_remain_card_count[static_cast<size_t>(tile - 10)] = value;
}

// ---- the module set ----

const std::vector<std::string_view>& game_module_names() {
  static const std::vector<std::string_view> names = {
      "GameLogic",       "game_define",     "game_user",        "game_event",      "button_event",
      "card_layer",      "MenuLayer",       "audio_engine",     "finish_layer",    "ting_hint",
      "gift_play",       "help_layer",      "UIHelper_majiang", "new_player_hint", "winning_streak",
      "out_hint_layer",  "CardRecordLayer", "background_layer", "cards_3d_config", "CHandCard3D",
      "CHandledCards3D", "CTiledCard3D",    "table_3d_layout",  "cards_3d_layout",
  };
  return names;
}

void module_loader_velmar() {
  client_module& module = client_module::get();
  game_module_set& set = module.slot<game_module_set>();
  // The list of loaded names doubles as the flag, so a repeated call also leaves the registered
  // factory alone.
  if (!set.loaded.empty()) return;  // loaded once per client
  for (std::string_view name : game_module_names()) {
    // The modules with a single object of their own make it as they load.
    if (name == "game_event") get_game_event();
    // These getters are called for their side effect alone; the order of the name list decides
    // which object is made first.
    if (name == "audio_engine") get_audio_engine();
    if (name == "table_3d_layout") get_table_3d_layout();
    if (name == "cards_3d_layout") get_cards_3d_layout();
    set.loaded.emplace_back(name);
  }
  set_game_factory([] { return std::make_unique<game_layer>(); });
}

// ---- the state ----

game_layer_state& game_layer::state() { return client_module::get().slot<game_layer_state>(); }

game_layer::~game_layer() = default;

// Widget handles are left alone, and so are time_out_left, queue_change_asked and ting_data. The
// unseen counts end up empty, not full, so a caller that needs them must fill them afterwards.
void game_layer::init_data() {
  game_layer_state& s = state();
  s.isGetSeat = false;
  s.table_user_seat.clear();
  s.selfSeat = -1;
  s.isCanChangeSeat = 0;
  s.table_wait_init.clear();
  s.banker_viewid = -1;
  s.byte_caishen_card = 0;
  s.client_out_card = 0;
  s.int_last_out_card_view = 0;
  s.byte_last_out_card = 0;
  s.int_residue_cards = 144;
  s.int_hand_card_count = {0, 0, 0, 0};
  s.int_hu_view = -1;
  s.int_game_status = GameStatus::free;
  s.table_remain_card_count.clear();
  s.ting_cards.clear();
  s.base_gold = 0;
  s.consume_gold = 0;
  s.ready_time.reset();
  s.win_count = 0;
  s.friend_info.reset();
  s.grade_list.reset();
  s.m_nSelectBackground = 0;
  // Server claim bit of each claim kind, HandleType 1..12.
  s.table_s_handle = {HT_MJ_NULL,    HT_MJ_NULL,      HT_MJ_LEFTCHI, HT_MJ_ZHONGCHI, HT_MJ_RIGHTCHI, HT_MJ_PENG,
                      HT_MJ_MINGGANG1, HT_MJ_NULL,    HT_MJ_NULL,    HT_MJ_ANGANG,   HT_MJ_MINGGANG2, HT_MJ_HU};
}

bool game_layer::is_friend_room() {
  const game_layer_state& s = state();
  // The test is for presence, not value: a room global that holds 0 still wins over the host's
  // room record.
  const int64_t mode = s.globals.ROOM_MODE
                           ? *s.globals.ROOM_MODE
                           : engine::json::get_int(get_frame_tools().get_room_data(), "room_mode", 0);
  return mode == ROOM_MODE_FRIEND;
}

bool game_layer::is_queue_room() {
  return (engine::json::get_int(get_frame_tools().get_room_data(), "room_kind", 0) & ROOM_KIND_LINEUP) != 0;
}

bool game_layer::waits_for_hand(const Record& user) {
  switch (engine::json::get_int(user, "user_status")) {
    case PlayerStatus::us_ready:
    case PlayerStatus::us_lookon:
    case PlayerStatus::us_play:
    case PlayerStatus::us_offline: return false;
    // Reads the frame's game status, not int_game_status in the record; the two are stored
    // separately.
    default: return get_frame_tools().get_game_status() == GameStatus::free;
  }
}

void game_layer::init(host::Layer layer, VisibleSize visibleSize) {
  // Thrown before init_data, so a call without a layer leaves the record as it was.
  if (!layer) throw engine::RuntimeError("game_layer.init: no game layer");
  // Has to come before getBackgroundIndex and fill_remain_card_count: it zeroes the selected
  // background and empties the counts, so run later it would wipe both results.
  init_data();
  // The saved background before any widget is built, so the first frame already wears it.
  getBackgroundIndex();

  auto& frames = engine::SpriteFrameCache::instance();
  // Builders such as initBuyBackgroundLayer name their images by atlas frame, so the frames must
  // be registered before those run.
  for (const auto& atlas : game_atlases()) frames.add_sprite_frames(atlas);
  auto& armatures = engine::ArmatureDataManager::instance();
  for (const auto& file : game_animations()) armatures.add_armature_file_info(file);

  game_layer_state& s = state();
  // Stored ahead of the builders, which take no layer argument; initBuyBackgroundLayer adds its
  // backdrop to this handle.
  s.layer = layer;
  s.visibleSize = visibleSize;
  layer->set_content_size(engine::Size{visibleSize.width, visibleSize.height});
  frame_tools& tools = get_frame_tools();
  tools.set_game_status(GameStatus::free);

  // A height of 1080 gives 1.44. The hand scale below follows the width instead, so the two differ
  // on screens that are not 1334 x 750 in shape.
  s.scale_height = visibleSize.height / 750.0;
  s.HAND_CARD_SCALE = visibleSize.width / 1334.0 * 1.05;
  s.fill_remain_card_count(11, 68, 4);
  // 1334 x 750 is about 1.78 and gets no margin; 2340 x 1080 is about 2.17, above 17:9 (about
  // 1.89), and gets 60.
  s.screenGap = engine::is_wider_than(visibleSize.width, visibleSize.height, 17, 9) ? 60 : 0;

  init_back_ground(visibleSize);
  init_card_layer(visibleSize);
  init_table_btn(visibleSize);
  init_game_user_layer(visibleSize);
  init_game_time(visibleSize);
  init_gift_play_layer(visibleSize);
  init_chat_info();
  init_chat_layer();
  init_right_bar_layer(visibleSize);
  init_finish_layer(visibleSize);
  init_loot_img(visibleSize);
  init_new_player_hint(visibleSize);
  init_back_layer(visibleSize);
  init_wait_others(visibleSize);
  initBuyBackgroundLayer(visibleSize);

  layer->run_action(engine::Sequence::create(
      {engine::DelayTime::create(0.1), engine::CallFunc::create([] { get_audio_engine().playBackground(kGameMusic); })}));

  s.ready_lock = ready_clock::create(visibleSize);
  // Placed far outside the visible area but still added to the layer, so the clock is part of the
  // scene without being seen.
  s.ready_lock->set_position(-1000, -1000);
  layer->add_child(s.ready_lock);

  // On a 2340 wide screen with the margin of 60, x becomes 2340 - 40 - 60 = 2240.
  tools.reset_btn_new_player(std::nullopt, visibleSize.width - 40 - s.screenGap, 200, std::nullopt);
  tools.set_qiu_qian_btn_pos(37, 215, 0.8);
}

}  // namespace client
