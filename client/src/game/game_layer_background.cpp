// Table backgrounds, festival skins, the card record and background chooser on demand, and the
// game's saved flags.
#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/json.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/CardRecordLayer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/background_layer.h"
#include "client/src/table_3d_layout.h"

namespace client {
namespace {

using engine::Vec2;
constexpr int ATLAS = UIHelper::SOURCE_ATLAS;

// A saved number written as plain decimal digits; none for any other text.
std::optional<int64_t> saved_number(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that is not a digit, so "12a" leaves rest short of the
  // end and is refused, and a number too large for int64_t sets the error. The minus sign needs
  // its own test because from_chars accepts it; callers can therefore count on a result of 0 or
  // more.
  if (error != std::errc() || rest != end || text.empty() || text.front() == '-') return std::nullopt;
  return value;
}

// Today's local date as the number YYYYMMDD; 0 when no clock answers.
int64_t local_date() {
  const engine::Json t = get_frame_tools().get_current_time();
  if (!t.is_object()) return 0;
  const int64_t year = engine::json::get_int(t, "year"), month = engine::json::get_int(t, "month"),
                day = engine::json::get_int(t, "day");
  if (year <= 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  // 7 March 2024 becomes 20240307. Later dates give larger numbers, which lets isFestivalOpen
  // compare them directly.
  return year * 10000 + month * 100 + day;
}

// The key of the festival offer's daily mark: user id, "_228_firstBackground", date, festival.
std::string first_background_key(int festival) {
  // User 42 and festival 5 on that day give "42_228_firstBackground202403075". As the date is part
  // of the key, a mark needs no clearing: the next day looks up a different key. With no clock the
  // date part is 0.
  return std::to_string(get_frame_tools().get_self_user_id()) + "_228_firstBackground" + std::to_string(local_date()) +
         std::to_string(festival);
}

bool is_festival(int n) { return n >= MID_AUTUMN && n <= SPRING_FESTIVAL; }

std::string numbered(const char* stem, int n) { return stem + std::to_string(n) + ".png"; }

}  // namespace

// ---- the selected background ----

void game_layer::getBackgroundIndex() {
  // The index named the per-background tables: any text but a number 0..7 counts as 0.
  const std::optional<int64_t> saved = saved_number(get_frame_tools().get_config_value("228_background", "0"));
  // saved_number gives no negative values, so the upper bound is the only range check needed
  // before the cast.
  state().m_nSelectBackground = saved && *saved < background_layer::kBackgrounds ? static_cast<int>(*saved) : 0;
}

void game_layer::saveBackgroundIndex() {
  // Writes plain digits, the form that saved_number accepts. The caller sets m_nSelectBackground
  // first.
  get_frame_tools().set_config_value("228_background", std::to_string(state().m_nSelectBackground));
}

void game_layer::updateBackground() {
  game_layer_state& s = state();
  // The index counts from 0 but the image names from 1, so index 2 loads logo_3.png.
  const int n = s.m_nSelectBackground;
  const double W = s.visibleSize.width, H = s.visibleSize.height;
  if (s.m_pImgLogo) {
    s.m_pImgLogo->load_texture(numbered("logo_", n + 1), engine::TextureResType::plist);
    // The two scenic tables carry the logo lower.
    s.m_pImgLogo->set_position(W / 2, n == 1 || n == 2 ? H / 2 + 20 : H / 2 + 110);
  }
  if (s.m_pImgDecorate) {
    // Hidden first, so going from a decorated background to a plain one removes the old
    // decoration.
    s.m_pImgDecorate->set_visible(false);
    // Festival numbers count from 1 like the image names, hence the - 1 to compare with an index.
    if (n >= CHRISTMAS_DAY - 1) {
      s.m_pImgDecorate->load_texture(numbered("decorate_", n + 1), engine::TextureResType::plist);
      s.m_pImgDecorate->set_visible(true);
    }
  }
  get_table_3d_layout().updateTable(n);
}

// ---- the festival offer's daily mark ----

int game_layer::getFirstBackground(int festival) {
  const std::optional<int64_t> shown = saved_number(get_frame_tools().get_config_value(first_background_key(festival), "0"));
  // A missing mark reads as "0" and unreadable text as none; both count as not shown yet.
  return shown && *shown != 0 ? 1 : 0;
}

void game_layer::setFirstBackground(int festival) {
  get_frame_tools().set_config_value(first_background_key(festival), "1");
}

bool game_layer::isFestivalOpen() {
  const int64_t today = local_date();
  // Without a clock today is 0, below a YYYYMMDD start date, so the festival counts as closed.
  return today >= START_FESTIVAL && today <= END_FESTIVAL;
}

// ---- the festival offer ----

void game_layer::initBuyBackgroundLayer(VisibleSize size) {
  game_layer_state& s = state();
  // init_data does not clear this handle, so while it is set a further init builds no second
  // offer.
  if (s.m_pBuyBackground) return;
  // The dark backdrop takes every touch, so the table under the offer takes none.
  s.m_pBuyBackground = UIHelper::create_backdrop(nullptr, engine::Size{size.width, size.height});
  s.m_pBuyBackground->set_visible(false);
  // One step above the background chooser and the card record, which are added at TOP.
  s.layer->add_child(s.m_pBuyBackground, LAYER_ZORDER::TOP + 1);

  // The picture is a child of the backdrop and both buttons are children of the picture, so
  // showing or hiding the backdrop switches the whole offer.
  s.festival_bg = UIHelper::create_img(s.m_pBuyBackground.get(), Vec2(0, 0), numbered("festival_bg_", MID_AUTUMN), ATLAS);
  s.festival_buy = UIHelper::create_btn(s.festival_bg.get(), Vec2(0, -176), "festival_buy.png", ATLAS);
  s.festival_buy_number = MID_AUTUMN;
  s.festival_buy->add_touch_event_listener([](engine::Widget*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ended) return;
    get_audio_engine().playEffect(-1);
    // While this holds, the click ends here: the offer stays open and nothing is requested.
    if (background_layer::purchase_waits_for_hand()) return;
    game_layer_state& st = state();
    st.m_pBuyBackground->set_visible(false);
    // The number is read at the click, so it is the festival shown last. Festival 5 asks for
    // background index 4.
    background_layer::request_purchase(st.festival_buy_number - 1);
  });
  s.festival_close = UIHelper::create_btn(s.festival_bg.get(), Vec2(320, 120), numbered("festival_close_", MID_AUTUMN), ATLAS);
  s.festival_close->add_touch_event_listener([](engine::Widget*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ended) return;
    get_audio_engine().playEffect(-1);
    state().m_pBuyBackground->set_visible(false);
  });
}

void game_layer::show_festival(int festival) {
  game_layer_state& s = state();
  // Does nothing before initBuyBackgroundLayer has run or for a number outside the festival range,
  // which keeps the image names below within known festivals.
  if (!s.m_pBuyBackground || !is_festival(festival)) return;
  s.festival_bg->load_texture(numbered("festival_bg_", festival), engine::TextureResType::plist);
  s.festival_buy->load_texture_normal("festival_buy.png", engine::TextureResType::plist);
  s.festival_close->load_texture_normal(numbered("festival_close_", festival), engine::TextureResType::plist);
  s.festival_close->set_position(320, festival >= CHRISTMAS_DAY ? 180 : 120);
  // Must change together with the pictures: the buy listener goes by this number, not by the image
  // on screen.
  s.festival_buy_number = festival;
  s.m_pBuyBackground->set_visible(true);
}

// ---- the chooser and the card record, made on first use ----

void game_layer::showSetBackgroundLayer(std::optional<bool> flag) {
  game_layer_state& s = state();
  // Needs the layer and visible size that init stores. The window is built once and later calls
  // only show or hide it.
  if (!s.m_pSetBackgroundLayer) {
    s.m_pSetBackgroundLayer = background_layer::create(s.visibleSize);
    s.layer->add_child(s.m_pSetBackgroundLayer, LAYER_ZORDER::TOP);
  }
  s.m_pSetBackgroundLayer->showUI(flag.value_or(true));
}

background_layer& game_layer::background_chooser() {
  game_layer_state& s = state();
  // Called to fill the handle, with false so that no window appears; without it the dereference
  // below would meet an empty pointer on first use.
  if (!s.m_pSetBackgroundLayer) showSetBackgroundLayer(false);
  return *s.m_pSetBackgroundLayer;
}

void game_layer::showCardRecordLayer(std::optional<bool> flag) {
  game_layer_state& s = state();
  if (!s.m_pCardRecordLayer) {
    s.m_pCardRecordLayer = CardRecordLayer::create(s.visibleSize);
    s.layer->add_child(s.m_pCardRecordLayer, LAYER_ZORDER::TOP);
  }
  // No flag means show. A first call with false still builds the window and leaves the request to
  // hide it to showUI.
  s.m_pCardRecordLayer->showUI(flag.value_or(true));
}

}  // namespace client
