/*
 * Builds the end-of-hand window once, hidden, and then refills the same widgets for later hands.
 * The init methods create the children and the setters write into them without null checks, so
 * init has to come first, for the rows as for the window. play_animation picks the win, loss or
 * draw art, while set_liuju decides whether the panel or the drawn-hand image is seen and starts
 * the countdown and the task timer, which hide_layer and shut_clock stop again. The tiles of a
 * shown hand move between two in-use lists and a free list, so that later hands reuse them.
 */
#include "client/src/overlays/finish_layer.h"

#include <algorithm>
#include <cmath>

#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_task_win.h"
#include "client/frame_config/frame_config.h"
#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/g_tools/game_tools.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/ready_clock.h"
#include "engine/actions.h"
#include "engine/json.h"

namespace client {

using engine::Vec2;
using engine::json::get_int;

namespace {

constexpr const char* kGainFont = "resources/number_gold/kotr_yjb.fnt";
constexpr const char* kLossFont = "resources/number_gold/kotr_sjb.fnt";
constexpr const char* kWinTitleFont = "resources/number_gold/kotr-jsls.fnt";
// The key under which the timer is scheduled, looked up and cancelled; the three uses have to
// agree.
constexpr const char* kTaskTimer = "finish_task_timer";
constexpr int kTopLevels = 20;  // the level whose score fills the bar
// Tiles count up from here in the order they are laid. The rows sit at 200 on the same panel, so
// up to 99 tiles stay below them.
constexpr int kFirstTileZ = 101;

std::shared_ptr<engine::ImageView> atlas_img(engine::Node* parent, Vec2 position, const std::string& frame) {
  return UIHelper::create_img(parent, position, frame, UIHelper::SOURCE_ATLAS);
}

// A label from the host's width-limited class keeps the text within the width; a plain label
// shows it whole.
void set_text_within(engine::Label& label, const std::string& text, double width) {
  if (auto* limited = dynamic_cast<engine::UILabelEx*>(&label)) {
    limited->set_text_ex(text, width, 2);
  } else {
    label.set_string(text);
  }
}

std::string whole(int64_t n) { return std::to_string(n); }

// The score of a level row of the frame's level table (1-based), if the table has that row.
std::optional<int64_t> level_score(const engine::Json& levels, int64_t id) {
  // The id is tested before the cast, so 0 or a negative id cannot turn into a huge index. With 20
  // rows, id 20 reads element 19 and id 21 gives nothing.
  if (!levels.is_array() || id < 1 || static_cast<size_t>(id) > levels.size()) return std::nullopt;
  return engine::json::as_int(engine::json::get(levels[static_cast<size_t>(id - 1)], "score"));
}

}  // namespace

// ---- one row ----

std::shared_ptr<CUserInfoItem> CUserInfoItem::create(VisibleSize size) {
  auto item = std::make_shared<CUserInfoItem>();
  item->set_visible(true);
  // The row itself takes no touches; its badge button is enabled separately in init.
  item->set_touch_enabled(false);
  item->init(size);
  return item;
}

void CUserInfoItem::init(VisibleSize /*size*/) {
  // Children are placed from the row's centre, so the left edge is at -267.5, the banker mark at
  // -245.5 and both text lines start from -219.5.
  const double left = -row_width / 2;
  img_userbg = atlas_img(this, Vec2(0, 0), "useritem_self.png");
  img_userbg->set_visible(false);
  img_zhuang = atlas_img(this, Vec2(left + 22, 0), "result_zhuang.png");
  label_name = UIHelper::create_labelEx(this, Vec2(left + 48, 12), 22);
  label_location = UIHelper::create_labelEx(this, Vec2(left + 48, -14), 22, engine::Color3B(200, 200, 200));
  img_status = atlas_img(this, Vec2(0, 0), "status1.png");
  label_gold = UIHelper::create_labelBM(this, kGainFont, Vec2(50, 0), Vec2(0, 0.5));
  btn_gold_status = UIHelper::create_btn(this, Vec2(row_width / 2 - 30, 0), std::string("228_broke.png"),
                                         UIHelper::SOURCE_ATLAS);
  btn_gold_status->set_touch_enabled(true);
  btn_gold_status->add_touch_event_listener(
      [this](engine::Widget*, engine::TouchEventType type) { on_btn_gold_status(type); });
  img_hint_bg = atlas_img(this, Vec2(row_width / 2 - 170, 50), "228_hing_bg_up.png");
  // Lets the hint text fade together with its bubble, since the fades run on the bubble alone.
  img_hint_bg->set_cascade_opacity(true);
  img_hint_bg->set_local_z_order(10);
  img_hint_bg->set_opacity(0);
  label_hint = UIHelper::create_label(img_hint_bg.get(), Vec2(0, 4), 18);
  label_hint->set_string("赢取每个输家金币不超过赢家携带的数量");
  // Goes last because clear runs the setters, which need every widget above to exist.
  clear();
}

void CUserInfoItem::initIndex(int index) {
  // A second call for the same row adds no second line. For index 4 and above img_line stays null,
  // and separator() then returns null.
  if (index >= 4 || img_line) return;
  img_line = atlas_img(this, Vec2(0, -row_height / 2), "line.png");
  img_line->set_scale9_enabled(true);
  img_line->set_content_size(engine::Size{row_width, 2});
}

void CUserInfoItem::set_name(const std::string& name) { set_text_within(*label_name, name, 170); }

void CUserInfoItem::set_zhuang(bool banker) { img_zhuang->set_visible(banker); }

// Status 0 hides the mark. Any other value is put into the frame name, 2 giving "status2.png", so
// the atlas must hold a frame for it.
void CUserInfoItem::set_status(int64_t status) {
  if (status == 0) {
    img_status->set_visible(false);
    return;
  }
  img_status->load_texture("status" + std::to_string(status) + ".png", engine::TextureResType::plist);
  img_status->set_visible(true);
}

std::string CUserInfoItem::gold_text(int64_t gold) {
  // Exactly 100000 is still written out in full, as "+100000"; 150000 is divided to 15 and takes
  // the suffix. The minus of a loss comes from the number itself, so only the plus has to be
  // added.
  const bool large = gold > 100000 || gold < -100000;
  const std::string amount =
      large ? game_tools::number_text(static_cast<double>(gold) / 10000.0) + "万" : std::to_string(gold);
  return gold >= 0 ? "+" + amount : amount;
}

void CUserInfoItem::set_gold(int64_t gold) {
  // Zero counts as a gain here as it does in gold_text, so "+0" is drawn with the gain font.
  label_gold->set_font_file(gold >= 0 ? kGainFont : kLossFont);
  label_gold->set_string(gold_text(gold));
}

void CUserInfoItem::set_self(bool self) {
  bool_self = self;
  img_userbg->set_visible(self);
}

std::string CUserInfoItem::location_word(int64_t viewid) {
  switch (viewid) {
    case 4: return "下家";
    case 3: return "自己";
    case 2: return "上家";
    case 1: return "对家";
    default: return "";
  }
}

void CUserInfoItem::set_location(int64_t viewid) {
  const std::string word = location_word(viewid);
  label_location->set_string(word.empty() ? "" : "(" + word + ")");
}

// Sets the badge and its explanation: 0 or less shows neither, 1 shows a badge without a bubble, 2
// and 3 bring their own hint text. Higher values get the same badge as 2 and 3 and leave the text
// as it was.
void CUserInfoItem::set_gold_status(int64_t gold_status) {
  // Stored first because the touch handler decides from this field whether the bubble may open.
  int_gold_status = gold_status;
  if (gold_status <= 0) {
    btn_gold_status->set_visible(false);
    // A bubble still fading from the last touch is stopped and hidden along with its badge.
    img_hint_bg->stop_all_actions();
    img_hint_bg->set_visible(false);
    return;
  }
  btn_gold_status->set_visible(true);
  if (gold_status == 1) {
    btn_gold_status->load_texture_normal("228_broke.png", engine::TextureResType::plist);
    return;
  }
  btn_gold_status->load_texture_normal("228_top_win.png", engine::TextureResType::plist);
  if (gold_status == 2) {
    label_hint->set_string("单人赢钱不超过自身携带数目");
  } else if (gold_status == 3) {
    // Without the room's maximum loss there is no number to show: the bubble keeps its text.
    if (const auto& max_win = game_layer::state().max_win) {
      label_hint->set_string("单局每人最多输" + game_tools::number_text(static_cast<double>(*max_win)) + "金币");
    }
  }
}

void CUserInfoItem::on_btn_gold_status(engine::TouchEventType touchType) {
  if (touchType != engine::TouchEventType::ended) return;
  get_audio_engine().playEffect(-1);
  // Statuses up to 1 have no explanation to show, so the touch gives the sound and nothing more.
  if (int_gold_status <= 1) return;
  // A touch while the bubble is up restarts it from transparent. Without the stop, two fade
  // sequences would work on the same opacity.
  img_hint_bg->stop_all_actions();
  img_hint_bg->set_opacity(0);
  img_hint_bg->set_visible(true);
  img_hint_bg->run_action(engine::Sequence::create(
      {engine::FadeIn::create(0.5), engine::DelayTime::create(4), engine::FadeOut::create(0.5)}));
}

// Returns the row to an empty state through its own setters: no name, mark, badge or highlight,
// and a gold text of "+0". The place word is left alone; init_user_item writes it again for each
// row.
void CUserInfoItem::clear() {
  set_name("");
  set_zhuang(false);
  set_status(0);
  set_gold(0);
  set_gold_status(0);
  set_self(false);
}

// ---- the window ----

finish_layer::finish_layer(VisibleSize size) : frame_finish_base(size), size_(size) {}

void finish_layer::init(VisibleSize size) {
  size_ = size;
  img_liuju = atlas_img(this, Vec2(0, 80), "result_liuju.png");
  img_liuju->set_visible(false);

  back_ground = UIHelper::create_img(this, Vec2(0, 50), std::string("resources/result_bg_draw.png"));
  back_ground->set_touch_enabled(true);
  back_ground->set_visible(false);

  img_result = atlas_img(back_ground.get(), Vec2(0, 250), "result_draw.png");
  img_result->set_visible(false);
  img_result_win = UIHelper::create_labelBM(back_ground.get(), kWinTitleFont, Vec2(0, 250));
  img_result_win->set_visible(false);

  build_top_group();
  build_fan_panel();

  for (int i = 0; i < GAME_PLAYER; ++i) {
    auto row = CUserInfoItem::create(size);
    // Row centres are 70 apart, at -12, -82, -152 and so on; with a row height of 62 that leaves 8
    // between neighbours.
    row->set_position(CUserInfoItem::row_x, -12 - 70 * i);
    back_ground->add_child(row, 200);
    // The row number passed on is 1-based, while table_user_item is indexed by chair from 0.
    row->initIndex(i + 1);
    table_user_item[static_cast<size_t>(i)] = row;
  }

  img_hu_type = atlas_img(back_ground.get(), Vec2(-400, 190), "hutype1.png");
  img_hu_type->set_local_z_order(10000);
  // Nothing is known about the hand yet, so the image starts hidden.
  set_hu_type(0);

  build_bottom_bar();

  const double gap = get_frame_tools().get_screen_gap();
  // The origin is the screen's centre, so half the size leads to the top left corner, then 45
  // inwards and the gap to the right. At 1280 by 720 with no gap this is (-595, 315).
  btn_back = UIHelper::create_btn(this, Vec2(-size.width / 2 + 45 + gap, size.height / 2 - 45),
                                  std::string("btn_back.png"), UIHelper::SOURCE_ATLAS);
  btn_back->set_touch_enabled(true);
  btn_back->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType type) {
    // Only out of sight: the countdown runs on and the table's own buttons are reachable.
    if (type == engine::TouchEventType::ended) set_visible(false);
  });

  if (frame_task_win* task = get_task_win()) {
    task->set_scale(task_scale);
    // Puts the panel's position 144.5 (170 at scale 0.85) plus the gap to the right of the
    // screen's left edge.
    task->set_position(gap + 170 * task_scale - size.width / 2, 0);
  }
  set_task_size(330, 225);
  set_visible(false);
}

void finish_layer::build_top_group() {
  engine::ImageView* panel = back_ground.get();
  // The frame stands out round the portrait.
  img_head_frame = atlas_img(panel, Vec2(210, 190), "head_frame.png");
  img_head = engine::UICustomImage::create();
  img_head->set_position(210, 190);
  panel->add_child(img_head);
  img_score_level = UIHelper::create_img(panel, Vec2(285, 212), std::string("score_level_1.png"), UIHelper::SOURCE_ATLAS);
  label_score = UIHelper::create_label(panel, Vec2(315, 212), 36);
  // Anchored at its left edge, so a longer number grows to the right and does not run into the
  // level image beside it.
  label_score->set_anchor_point(0, 0.5);
  img_bar_bg = atlas_img(panel, Vec2(365, 168), "progress_bg_draw.png");
  bar_level = UIHelper::create_progress(img_bar_bg.get(), Vec2(0, 0), "progress_bar.png", UIHelper::SOURCE_ATLAS,
                                        engine::ProgressTimerType::bar);
  bar_level->set_anchor_point(0.5, 0.5);
  // Midpoint at the left edge and change along x alone: the bar grows from left to right at full
  // height.
  bar_level->set_midpoint(Vec2(0, 0.5));
  bar_level->set_bar_change_rate(Vec2(1, 0));
  bar_level->set_percentage(0);
  label_level = UIHelper::create_label(img_bar_bg.get(), Vec2(0, 0), 20);
}

void finish_layer::build_fan_panel() {
  img_fan = atlas_img(back_ground.get(), Vec2(410, -135), "fan.png");
  const engine::Size fan = img_fan->content_size();
  constexpr double font = 28;
  const double x = -fan.width / 2 + 40;
  // Rows are laid from the top: 10 of margin and half the font size put the first one 24 below the
  // upper edge, and each further row 37 lower. The total mirrors this at 24 above the lower edge.
  const double first = fan.height / 2 - 10 - font / 2;
  for (size_t r = 0; r < label_fan_rows.size(); ++r) {
    label_fan_rows[r] = UIHelper::create_label(img_fan.get(), Vec2(x, first - 37 * static_cast<double>(r)), font);
    label_fan_rows[r]->set_visible(false);
  }
  label_fan_total = UIHelper::create_label(img_fan.get(), Vec2(x, -fan.height / 2 + 10 + font / 2), font);
  label_fan_total->set_string("0");
}

void finish_layer::build_bottom_bar() {
  ui_bottom = UIHelper::create_img(this, Vec2(0, -256));
  // Creates a button whose tag carries the event, places it on the bar and returns it for the
  // member to keep.
  auto table_button = [this](std::string_view name, ButtonEventType tag, Vec2 at, bool shown) {
    auto btn = button_event::create(name, static_cast<int>(tag));
    btn->set_position(at);
    btn->set_visible(shown);
    btn->set_touch_enabled(true);
    ui_bottom->add_child(btn);
    return btn;
  };
  btn_changetable = table_button("btn_changetable", ButtonEventType::btn_changetable, Vec2(-150, 0), true);
  btn_changetable->load_texture_normal("btn_changetable2.png", engine::TextureResType::plist);
  btn_continue = table_button("btn_continue", ButtonEventType::btn_continue, Vec2(150, 0), true);
  // Shares its name and tag with btn_continue, so both stand for the same event; this one is
  // centred for the layout where it is the single button.
  btn_again = table_button("btn_continue", ButtonEventType::btn_continue, Vec2(0, 0), false);
  btn_grade = table_button("btn_grade", ButtonEventType::btn_grade, Vec2(0, 0), false);
  end_clock_ = ready_clock::create(size_);
  ui_bottom->add_child(end_clock_);
}

engine::Label* finish_layer::fan_row(int row) const {
  // Callers count rows from 1, the array from 0; a number outside the range gives null.
  if (row < 1 || row > static_cast<int>(label_fan_rows.size())) return nullptr;
  return label_fan_rows[static_cast<size_t>(row - 1)].get();
}

// True only while the flag and the scheduler agree, so a timer that has fired or been cancelled is
// not reported.
bool finish_layer::task_timer_pending() const { return task_timer_ && is_scheduled(kTaskTimer); }

void finish_layer::cancel_task_timer() {
  unschedule(kTaskTimer);
  task_timer_ = false;
}

void finish_layer::on_task_timer() {
  // Cleared before the panel is called, so the timer no longer counts as pending while on_btn_task
  // runs.
  task_timer_ = false;
  if (frame_task_win* task = get_task_win()) task->on_btn_task();
}

// Shows the window for a finished hand. It sets the visibility of the panel, but not its title or
// art, which come from play_animation.
void finish_layer::set_liuju(bool drawn) {
  set_visible(true);
  const bool friend_room = game_layer::is_friend_room();
  if (friend_room) {
    end_clock_->set_ready_clock(-1);
  } else {
    // Without a ready time in the game state the countdown runs for 10 seconds.
    end_clock_->set_ready_clock(game_layer::state().ready_time.value_or(default_ready_seconds), false);
  }
  img_liuju->set_visible(drawn);
  back_ground->set_visible(!drawn);
  // With the panel hidden the bar moves up, from -256 to -100, to sit nearer the drawn-hand image
  // at 80.
  ui_bottom->set_position(0, drawn ? -100 : -256);
  if (friend_room) return;
  show_task_win();
  // A timer left from an earlier call would fire too early for this hand, so it is dropped and the
  // full 2 seconds start anew.
  cancel_task_timer();
  task_timer_ = true;
  schedule_once([this](double) { on_task_timer(); }, kTaskTimer, task_seconds);
}

void finish_layer::set_window_type(std::optional<int> type) {
  if (!type || *type < 0 || *type > 2) return;
  // Type 0 makes each condition below true; types 1 and 2 each leave a single button standing.
  const bool all = *type == 0;
  btn_changetable->set_visible(all);
  btn_continue->set_visible(all);
  btn_again->set_visible(all || *type == 1);
  btn_grade->set_visible(all || *type == 2);
}

// Fills the rows from arrays indexed by chair. Row i stays with chair i whoever is looking; only
// the highlight and the place word depend on the player's own seat.
void finish_layer::init_user_item(const std::array<int64_t, GAME_PLAYER>& gold,
                                  const std::array<std::string, GAME_PLAYER>& name,
                                  const std::array<int64_t, GAME_PLAYER>& status, int banker_chair,
                                  const std::array<int64_t, GAME_PLAYER>& gold_status) {
  frame_tools& tools = get_frame_tools();
  const int64_t self = tools.get_self_chair_id();
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    const auto i = static_cast<size_t>(chair);
    CUserInfoItem& row = *table_user_item[i];
    row.set_gold(gold[i]);
    // Names arrive in GBK and are converted before they reach the label.
    row.set_name(tools.gbk_to_utf8(name[i]));
    row.set_status(status[i]);
    // A banker_chair outside the chairs, such as -1, leaves every row unmarked.
    row.set_zhuang(chair == banker_chair);
    row.set_gold_status(gold_status[i]);
    row.set_self(chair == self);
    // The word names who sits there on this table's screen.
    row.set_location(UIHelper::switch_to_view_id(chair));
  }
  const Record own = tools.get_self_user_data();
  img_head->set_head(72, 72, get_int(own, "user_id"), static_cast<int>(get_int(own, "face_id")),
                     static_cast<int>(get_int(own, "sex")));
  img_head_frame->load_texture("head_frame.png", engine::TextureResType::plist);
}

void finish_layer::set_hu_type(int64_t hu_statu) {
  if (hu_statu == 0) {
    img_hu_type->set_visible(false);
    return;
  }
  img_hu_type->load_texture("hutype" + std::to_string(hu_statu) + ".png", engine::TextureResType::plist);
  img_hu_type->set_visible(true);
}

// Rows keep their item's place, so a zero leaves a gap and later counts do not move up. With {12,
// 5, 0, 7} the total is 12, row 1 shows 5, row 2 is hidden, row 3 shows 7 and rows 4 and 5 are
// hidden. Entries after the sixth are ignored.
void finish_layer::set_fan_count(const std::vector<int64_t>& fan) {
  label_fan_total->set_string(whole(fan.empty() ? 0 : fan[0]));
  for (size_t r = 0; r < label_fan_rows.size(); ++r) {
    const size_t at = r + 1;
    const int64_t value = at < fan.size() ? fan[at] : 0;
    label_fan_rows[r]->set_visible(value != 0);
    if (value != 0) label_fan_rows[r]->set_string(whole(value));
  }
}

// Two different scores meet here: the player's standing score from the user data drives the level
// image and bar, while the argument is the change shown with its sign. If no level is found, the
// change is still written and the level widgets keep their look.
void finish_layer::set_score(int64_t score) {
  frame_tools& tools = get_frame_tools();
  const int64_t s = get_int(tools.get_self_user_data(), "socre");
  const engine::Json& levels = Frame_Game_Score_Level();
  if (const std::optional<engine::Json> level = tools.get_score_level(s)) {
    const int64_t id = get_int(*level, "id", 1);
    img_score_level->load_texture("score_level_" + std::to_string(id) + ".png", engine::TextureResType::plist);
    const std::optional<int64_t> top = level_score(levels, kTopLevels);
    // Ids are 1-based table rows, so id + 1 is the level the player is climbing to.
    const std::optional<int64_t> next = level_score(levels, id + 1);
    // Tested before the next level, so from the top score on the bar stays full and the text may
    // read more than its target, such as "5200/5000".
    if (top && s >= *top) {
      bar_level->set_percentage(100);
      label_level->set_string(whole(s) + "/" + whole(*top));
    } else if (next && *next != 0) {
      // A table shorter than twenty rows has no next score above its last row: the bar is left.
      bar_level->set_percentage(std::floor(static_cast<double>(s) / static_cast<double>(*next) * 100));
      label_level->set_string(whole(s) + "/" + whole(*next));
    }
  }
  label_score->set_string(score < 0 ? whole(score) : "+" + whole(score));
}

// Hands out a tile, from the free list first. A reused tile is still a child of the panel, so only
// a new one is added. The caller still has to list it, give it a face and place it.
CSelfHandCard3DPtr finish_layer::take_tile() {
  CSelfHandCard3DPtr tile;
  if (!table_free_cards.empty()) {
    tile = table_free_cards.back();
    table_free_cards.pop_back();
  } else {
    tile = get_cards_3d_layout().getNewHandCard(true);
    back_ground->add_child(tile);
  }
  tile->init(CSelfHandCard3D::makeDummyHandCardLayoutInfo());
  tile->set_scale(card_scale);
  return tile;
}

// Lays the winner's tiles in one line from left to right, melds first and then the standing hand,
// with x running on through both.
void finish_layer::set_show_cards(const std::vector<Meld>& melds, const std::vector<int>& tiles,
                                  const std::vector<int>& king_places, bool set_apart) {
  // The last hand's tiles are hidden and moved to the free list before any is taken, so the new
  // hand draws on them before new tiles are made.
  for (auto* list : {&table_heap_cards, &table_hand_cards}) {
    for (auto& tile : *list) {
      tile->set_visible(false);
      table_free_cards.push_back(tile);
    }
    list->clear();
  }
  // 0 means that the hand has no gold tile, which is why each comparison below also tests for it.
  const int gold = game_layer::state().byte_caishen_card;
  double x = -320;
  const double y = 50;
  int z = kFirstTileZ;
  auto place = [&](const CSelfHandCard3DPtr& tile, Vec2 at) {
    // Each tile lies above the one before, which also puts a kong's fourth tile above the three
    // under it.
    tile->set_position(at);
    tile->set_local_z_order(z++);
  };

  for (const Meld& meld : melds) {
    const bool concealed = meld.type == HT_MJ_ANGANG;
    double step = 0;
    // Cards after the fourth are ignored.
    for (size_t j = 0; j < meld.cards.size() && j < 4; ++j) {
      CSelfHandCard3DPtr tile = take_tile();
      // Neighbours overlap by 5: a tile 100 wide at scale 0.6 takes a step of 55.
      step = tile->content_size().width * card_scale - 5;
      table_heap_cards.push_back(tile);
      if (j < 3) {
        if (concealed) {
          tile->showBack();
          // A tile from the free list was hidden when it was put there, so the face-down case
          // turns it visible itself.
          tile->set_visible(true);
        } else {
          tile->showCard(meld.cards[j], meld.cards[j] == gold && gold != 0 ? CornerMarkGold : 0);
        }
        place(tile, Vec2(x, y));
        x += step;
      } else {
        // The kong's fourth tile, face up, on the meld's second tile.
        tile->showCard(meld.cards[j], meld.cards[j] == gold && gold != 0 ? CornerMarkGold : 0);
        // By now x has moved three steps, so two steps back is the second tile. From -320 with a
        // step of 55, the three lie at -320, -265 and -210, x is -155, and the fourth lands at
        // -265, raised by 15.
        place(tile, Vec2(x - 2 * step, y + 15));
      }
    }
    x += 10;
  }

  // Walks king_places in step with p and moves on only at a match, so the places must be ascending
  // and not negative. {0, 3} marks both tiles; with {3, 0} the second entry would not be reached.
  size_t king = 0;
  for (size_t p = 0; p < tiles.size(); ++p) {
    CSelfHandCard3DPtr tile = take_tile();
    const double step = tile->content_size().width * card_scale - 5;
    table_hand_cards.push_back(tile);
    const bool at_king = king < king_places.size() && king_places[king] >= 0 &&
                         static_cast<size_t>(king_places[king]) == p;
    if (at_king) ++king;
    if (at_king && gold != 0) {
      // At such a place the gold tile's own face is drawn, whatever value tiles holds there.
      tile->showCard(gold, CornerMarkGold);
    } else {
      tile->showCard(tiles[p], gold != 0 && tiles[p] == gold ? CornerMarkGold : 0);
    }
    // The last tile stands 10 further to the right, apart from the rest of the hand.
    if (set_apart && p + 1 == tiles.size()) x += 10;
    place(tile, Vec2(x, y));
    x += step;
  }
}

void finish_layer::play_animation(int kind) {
  set_visible(true);
  // Wins use a text label and the other results an image, so both are hidden first; otherwise the
  // title of an earlier hand could stay beside the new one.
  img_result->set_visible(false);
  img_result_win->set_visible(false);
  switch (kind) {
    case RESULT_KIND_WIN: {
      back_ground->load_texture("resources/result_bg_win.png");
      const int64_t streak = game_layer::state().win_count;
      // A streak of 3 reads "3连胜"; a count of 1 or less gives the plain win title.
      img_result_win->set_string(streak > 1 ? whole(streak) + "连胜" : "胜利");
      img_result_win->set_visible(true);
      img_bar_bg->load_texture("progress_bg_win.png", engine::TextureResType::plist);
      break;
    }
    case RESULT_KIND_LOST:
      back_ground->load_texture("resources/result_bg_fail.png");
      img_result->load_texture("result_fail.png", engine::TextureResType::plist);
      img_result->set_visible(true);
      img_bar_bg->load_texture("progress_bg_fail.png", engine::TextureResType::plist);
      break;
    case RESULT_KIND_DRAW:
      back_ground->load_texture("resources/result_bg_draw.png");
      img_result->load_texture("result_draw.png", engine::TextureResType::plist);
      img_result->set_visible(true);
      img_bar_bg->load_texture("progress_bg_draw.png", engine::TextureResType::plist);
      break;
    default: break;  // fled, or no result: the titles only
  }
}

// Leaves the contents in place; the next hand overwrites them through the setters.
void finish_layer::hide_layer() {
  set_visible(false);
  close_task_win();
  shut_clock();
}

void finish_layer::shut_clock() {
  // -1 stops the countdown, the same value set_liuju passes in friend rooms.
  end_clock_->set_ready_clock(-1);
  // A timer left pending would reach a task panel that is closed, or a window being torn down.
  cancel_task_timer();
}

}  // namespace client
