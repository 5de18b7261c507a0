#include "sim/table_picture.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/director.h"
#include "engine/error.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/sprite_frame_cache.h"
#include "sim/scenario.h"
#include "src/Controls/3D/CCardPoint3D.h"
#include "src/Controls/3D/CHandCard3D.h"
#include "src/Controls/3D/CHandledCards3D.h"
#include "src/Controls/3D/CSelfHandCard3D.h"
#include "src/Controls/3D/CTiledCard3D.h"
#include "src/Controls/3D/card_3d_frames.h"
#include "src/cards_3d_config.h"
#include "src/cards_3d_layout_files.h"
#include "src/table_3d_layout.h"
#include "src/table_3d_parts.h"

namespace sim {

using engine::Json;
using engine::RuntimeError;
namespace U = client::UserIndex;
namespace H = client::HandleType;

namespace {

constexpr int kLargestHand = 17;  // the game lays the table out for hands of up to 17 tiles
constexpr int kMaxOut = 36, kMaxHua = 15, kMaxMelds = 5;
constexpr const char* kStageName = "sim.table_stage";

const std::map<std::string, int, std::less<>>& seat_names() {
  static const std::map<std::string, int, std::less<>> m = {
      {"left", U::left}, {"down", U::down}, {"right", U::right}, {"up", U::up}};
  return m;
}

const std::map<std::string, int, std::less<>>& meld_kinds() {
  static const std::map<std::string, int, std::less<>> m = {
      {"b_chi_left", H::b_chi_left}, {"b_chi_mid", H::b_chi_mid}, {"b_chi_right", H::b_chi_right},
      {"b_peng", H::b_peng},         {"b_gang", H::b_gang},       {"d_gang", H::d_gang},
      {"a_gang", H::a_gang}};
  return m;
}

bool is_tile(int64_t v) {
  const int64_t suit = v / 10, rank = v % 10;
  if (suit >= 1 && suit <= 3) return rank >= 1;
  if (suit == 4) return rank >= 1 && rank <= 7;
  if (suit == 5) return rank >= 1 && rank <= 8;
  return false;
}

int seat_of(const Json& v, const std::string& what) {
  if (v.is_string()) {
    auto it = seat_names().find(v.get<std::string>());
    if (it != seat_names().end()) return it->second;
  }
  throw RuntimeError(what + " must be a seat: \"left\", \"down\", \"right\" or \"up\"");
}

int64_t int_in(const Json& obj, const char* key, int64_t lo, int64_t hi, int64_t def, const std::string& where) {
  if (!obj.contains(key)) return def;
  const auto v = engine::json::as_int(obj[key]);
  if (!v || *v < lo || *v > hi) {
    throw RuntimeError(where + "'" + key + "' must be a whole number from " + std::to_string(lo) + " to " +
                       std::to_string(hi));
  }
  return *v;
}

// A list of tile values; `hidden_ok` lets 0 stand for a tile seen from the back.
std::vector<int> tiles_in(const Json& v, const std::string& what, size_t most, bool hidden_ok) {
  if (!v.is_array()) throw RuntimeError(what + " must be a list of tile values");
  if (v.size() > most) throw RuntimeError(what + " holds more than " + std::to_string(most) + " tiles");
  std::vector<int> out;
  for (const auto& t : v) {
    const auto n = engine::json::as_int(t);
    if (!n || !(is_tile(*n) || (hidden_ok && *n == 0))) {
      throw RuntimeError(what + ": " + safe_dump(t) + " is no tile value");
    }
    out.push_back(static_cast<int>(*n));
  }
  return out;
}

struct Meld {
  int kind = 0, value = 0, from = -1;
};

struct Seat {
  std::vector<int> hand, out, hua;
  std::vector<Meld> melds;
};

struct State {
  int background = 0, feng = 0, gold = 0, countdown = -1;
  std::optional<int> turn, last_out;
  std::array<Seat, 5> seats{};  // by UserIndex, 0 unused
};

void check_fields(const Json& obj, std::initializer_list<const char*> known, const std::string& where) {
  for (const auto& [k, v] : obj.items()) {
    if (std::none_of(known.begin(), known.end(), [&](const char* n) { return k == n; })) {
      throw RuntimeError(where + "unknown field '" + k + "'");
    }
  }
}

Seat read_seat(const Json& s, const std::string& name) {
  const std::string where = "table: seat " + name + ": ";
  if (!s.is_object()) throw RuntimeError(where + "must be an object");
  check_fields(s, {"hand", "out", "hua", "melds"}, where);
  Seat seat;
  const bool own = name == "down";
  if (s.contains("hand")) {
    const Json& h = s["hand"];
    if (h.is_number() && !own) {
      seat.hand.assign(static_cast<size_t>(int_in(s, "hand", 0, kLargestHand, 0, where)), client::InvalidValue);
    } else {
      seat.hand = tiles_in(h, where + "'hand'", kLargestHand, !own);
    }
  }
  if (s.contains("out")) seat.out = tiles_in(s["out"], where + "'out'", kMaxOut, false);
  if (s.contains("hua")) seat.hua = tiles_in(s["hua"], where + "'hua'", 4 * kMaxHua, false);
  if (s.contains("melds")) {
    const Json& ms = s["melds"];
    if (!ms.is_array() || ms.size() > kMaxMelds) {
      throw RuntimeError(where + "'melds' must be a list of at most " + std::to_string(kMaxMelds) + " melds");
    }
    for (const auto& m : ms) {
      if (!m.is_object()) throw RuntimeError(where + "a meld must be an object");
      check_fields(m, {"type", "value", "from"}, where + "meld: ");
      Meld meld;
      auto kind = m.contains("type") && m["type"].is_string() ? meld_kinds().find(m["type"].get<std::string>())
                                                              : meld_kinds().end();
      if (kind == meld_kinds().end()) {
        throw RuntimeError(where + "a meld's 'type' must be one of b_chi_left, b_chi_mid, b_chi_right, b_peng, "
                                   "b_gang, d_gang, a_gang");
      }
      meld.kind = kind->second;
      meld.value = tiles_in(Json::array({m.value("value", Json())}), where + "a meld's 'value'", 1, false)[0];
      const bool chow = meld.kind >= H::b_chi_left && meld.kind <= H::b_chi_right;
      if (chow) {
        // The run has to stay inside a suit of ranks.
        const int lo = meld.value - (meld.kind == H::b_chi_left ? 0 : meld.kind == H::b_chi_mid ? 1 : 2);
        if (meld.value >= 40 || lo % 10 < 1 || lo % 10 > 7) {
          throw RuntimeError(where + "a chow of " + std::to_string(meld.value) + " leaves its suit");
        }
      }
      if (m.contains("from")) meld.from = seat_of(m["from"], where + "a meld's 'from'");
      seat.melds.push_back(meld);
    }
  }
  // The row along the seat's edge holds 17 places: a meld takes three.
  if (seat.hand.size() + 3 * seat.melds.size() > kLargestHand) {
    throw RuntimeError(where + "the hand and the melds hold more than 17 tiles (a meld counts 3)");
  }
  // Flowers lie stacked by value: at most one place per distinct value.
  std::vector<int> distinct;
  for (int v : seat.hua) {
    if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) distinct.push_back(v);
  }
  if (distinct.size() > kMaxHua) throw RuntimeError(where + "'hua' holds more than 15 different tiles");
  return seat;
}

State read_state(const Json& st) {
  if (!st.is_object()) throw RuntimeError("table: the state must be an object");
  check_fields(st, {"background", "feng", "turn", "countdown", "gold", "last_out", "seats"}, "table: ");
  State s;
  s.background = static_cast<int>(int_in(st, "background", 0, 7, 0, "table: "));
  s.feng = static_cast<int>(int_in(st, "feng", 0, 4, 0, "table: "));
  s.countdown = static_cast<int>(int_in(st, "countdown", 0, 99, -1, "table: "));
  if (st.contains("gold")) s.gold = tiles_in(Json::array({st["gold"]}), "table: 'gold'", 1, false)[0];
  if (st.contains("turn")) s.turn = seat_of(st["turn"], "table: 'turn'");
  if (st.contains("last_out")) s.last_out = seat_of(st["last_out"], "table: 'last_out'");
  if (st.contains("seats")) {
    const Json& seats = st["seats"];
    if (!seats.is_object()) throw RuntimeError("table: 'seats' must be an object by seat");
    for (const auto& [name, seat] : seats.items()) s.seats[seat_of(Json(name), "table: a key of 'seats'")] = read_seat(seat, name);
  }
  if (s.last_out && s.seats[*s.last_out].out.empty()) throw RuntimeError("table: 'last_out' names a seat without discards");
  return s;
}

// Flowers grouped by value in the order of first appearance, with their copies (held to 4).
std::vector<std::pair<int, int>> stacked(const std::vector<int>& hua) {
  std::vector<std::pair<int, int>> out;
  for (int v : hua) {
    auto it = std::find_if(out.begin(), out.end(), [v](const auto& p) { return p.first == v; });
    if (it == out.end()) {
      out.push_back({v, 1});
    } else {
      it->second = std::min(it->second + 1, 4);
    }
  }
  return out;
}

}  // namespace

// The table as the layout object would leave it: the table view at the screen's centre, and the
// four seats' piles in a root layer at the screen's lower-left corner, both its children, so that
// the stage and all it made go with the scene. The other seats' piles come from the layout files;
// the own hand and melds are placed by the own-hand geometry.
class TableStage : public engine::Node {
 public:
  void build(const State& state, const engine::Size& visible) {
    visible_ = visible;
    client::LayoutConfig.show_heap_arrow = true;
    client::LayoutConfig.tile_hua_card = true;
    client::LayoutConfig.show_card_value_on_dark_gang = false;
    for (auto atlas : client::card_3d_frames::atlases) {
      engine::SpriteFrameCache::instance().add_sprite_frames(std::string(client::Layout3DpListPath) +
                                                             std::string(atlas) + ".plist");
    }
    if (state.gold) corners_[state.gold] = client::CornerMarkGold;

    view_layer_ = engine::Node::create();
    view_layer_->set_position(visible.width / 2, visible.height / 2);
    add_child(view_layer_);
    view_.init(*view_layer_, visible, state.background);
    root_ = engine::Node::create();
    add_child(root_);
    files_.initLayout(client::layout_folder(client::Layout3DPath, 4, kLargestHand), visible.width,
                      view_.leftTableX(), view_.rightTableX());

    clock(state);
    for (int seat = U::left; seat <= U::up; ++seat) {
      const Seat& s = state.seats[seat];
      out_pile(seat, s.out);
      hua_pile(seat, s.hua);
      if (seat == U::down) {
        own_melds(s.melds);
        own_hand(s.hand);
      } else {
        melds(seat, s.melds);
        hand(seat, s.hand);
      }
    }
    if (state.last_out) pointer(*state.last_out, static_cast<int>(state.seats[*state.last_out].out.size()));
    if (state.gold) gold_tile(state.gold);
  }
  ~TableStage() override {
    if (view_layer_) view_.destroy();
  }

 private:
  int corner(int value) const {
    auto it = corners_.find(value);
    return it == corners_.end() ? 0 : it->second;
  }

  void clock(const State& st) {
    view_.showDirectionClock(true);
    view_.setSelfDirection(st.feng);
    if (st.turn) {
      // A still picture shows the blinking highlight at its brightest.
      view_.lightDirection(*st.turn);
      if (auto* h = view_.highlight(*st.turn)) {
        h->stop_all_actions();
        h->set_opacity(255);
      }
      view_.lightLightDirection(*st.turn);
    }
    view_.showTime(st.countdown >= 0);
    if (st.countdown >= 0) view_.setTime(st.countdown, false);
  }

  client::card_3d_place place_of(int seat, std::string_view kind, std::string_view list, int position) const {
    const auto info = files_.getLayoutInfo(seat, kind, list, position);
    if (!info.entry) throw RuntimeError("table: the layout files have no place for that many tiles");
    return {client::card_3d_entry::from_json(*info.entry), info.x, info.y, info.zorder};
  }

  void out_pile(int seat, const std::vector<int>& tiles) {
    for (size_t i = 0; i < tiles.size(); ++i) {
      auto t = client::CTiledCard3D::create(place_of(seat, "out", "items", static_cast<int>(i) + 1));
      root_->add_child(t, t->local_z_order());
      t->showCard(tiles[i], corner(tiles[i]));
      last_out_[seat] = t;
    }
  }

  void hua_pile(int seat, const std::vector<int>& tiles) {
    const auto groups = stacked(tiles);
    for (size_t i = 0; i < groups.size(); ++i) {
      auto t = client::CTiledCard3D::create(place_of(seat, "hua", "items", static_cast<int>(i) + 1));
      root_->add_child(t, t->local_z_order());
      const auto [value, copies] = groups[i];
      t->showCard(value, copies > 1 ? copies + 2 : 0);
    }
  }

  void melds(int seat, const std::vector<Meld>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const auto info = files_.getLayoutInfo(seat, "heap", "items", static_cast<int>(i) + 1);
      if (!info.entry) throw RuntimeError("table: the layout files have no place for that many melds");
      auto pile = client::CHandledCards3D::create(client::CHandledCards3D::meld_place{
          client::card_3d_meld_entry::from_json(*info.entry), info.x, info.y, info.zorder});
      pile->setDarkGangFunc(dark_gang_);
      pile->addTo(*root_);
      pile->setHandledData(list[i].from, list[i].kind, list[i].value);
      pile->showCards(corners_, std::nullopt);
      piles_.push_back(pile);
    }
  }

  void hand(int seat, const std::vector<int>& tiles) {
    const std::string list(client::hand_list_name(static_cast<int>(tiles.size())));
    for (size_t i = 0; i < tiles.size(); ++i) {
      auto t = client::CHandCard3D::create();
      root_->add_child(t);
      t->init(place_of(seat, tiles[i] == client::InvalidValue ? "wall" : "show", list, static_cast<int>(i) + 1));
      t->showCard(tiles[i], corner(tiles[i]));
    }
  }

  // The own-hand geometry for a largest hand of 17.
  struct Own {
    double s, w, e, base_x, base_y, catch_space, m, wm, em, meld_base_x, meld_base_y;
  };
  Own own() const {
    const double W = visible_.width, H = visible_.height;
    double vw = H * 1334 / 750;
    if (client::aspect_exceeds(W, H, 37, 18)) vw = H * 18 / 9;
    vw = std::min(vw, W);
    Own g{};
    g.s = vw / 1334 * 1.05 * client::LayoutConfig.custom_self_handcard_scale;
    g.w = 72 * g.s;
    g.e = 8 * g.s;
    g.base_x = 90 * g.s + g.w / 2 + (W - vw) / 2;
    g.base_y = 46 * g.s;
    g.catch_space = 20 * g.s;
    g.m = 0.8 * g.s;
    g.wm = 72 * g.m;
    g.em = 8 * g.m;
    g.meld_base_x = 100 * g.m + g.wm / 2 + (W - vw) / 2;
    g.meld_base_y = 108 * g.m / 2;
    return g;
  }

  void own_melds(const std::vector<Meld>& list) {
    const Own g = own();
    namespace F = client::card_3d_frames;
    const double pitch = g.wm - g.em;
    const std::array<std::pair<double, double>, 4> offsets = {
        std::pair{0.0, 0.0}, {pitch, 0.0}, {2 * pitch, 0.0}, {pitch, 22 * g.s}};
    own_start_x_ = g.base_x;
    for (size_t i = 0; i < list.size(); ++i) {
      client::CHandledCards3D::meld_place p;
      p.zorder = 1000;
      p.entry.id = static_cast<int>(i);
      p.entry.direct = {std::string(F::self_arrow), 0, 0, 1};
      p.entry.direct_zorder = 4;
      const double ox = g.meld_base_x + static_cast<double>(i) * (3 * pitch + 10 * g.s), oy = g.meld_base_y;
      for (int k = 0; k < 4; ++k) {
        client::card_3d_entry& t = p.entry.items[k];
        t.id = k;
        t.zorder = static_cast<int>(i) * 4 + k;
        t.ground = {std::string(F::self_laid_body), ox + offsets[k].first, oy + offsets[k].second, g.m};
        t.back = std::string(F::self_back);
        t.card = client::card_3d_image{std::string(F::self_face), -36, -37, 0.7};
        t.corner = client::card_3d_image{std::string(F::self_corner), -21, -16, 0.7};
      }
      auto pile = client::CHandledCards3D::create(p);
      pile->setDarkGangFunc(dark_gang_);
      pile->addTo(*root_);
      const Meld& m = list[i];
      pile->setHandledData(m.from, m.kind, m.value);
      pile->showCards(corners_, std::nullopt);
      // The own concealed kong shows its fourth tile.
      if (m.kind == H::d_gang && client::LayoutConfig.show_self_dark_gang_card_value) {
        pile->tiles()[3]->showCard(m.value, corner(m.value));
      }
      const bool kong = m.kind == H::b_gang || m.kind == H::d_gang || m.kind == H::a_gang;
      const auto& ref = pile->tiles()[kong ? 3 : 1];
      if (auto* arrow = pile->arrow()) {
        arrow->set_position(ref->position_x(), ref->position_y() + 60 * g.m);
        arrow->set_scale(0.7 * g.m);
        arrow->set_local_z_order(ref->local_z_order() + 1);
      }
      own_start_x_ = pile->tiles()[2]->position_x() + g.wm / 2 + 10 * g.s + g.w / 2;
      piles_.push_back(pile);
    }
  }

  void own_hand(const std::vector<int>& tiles) {
    const Own g = own();
    namespace F = client::card_3d_frames;
    const int n = static_cast<int>(tiles.size());
    for (int p = 1; p <= n; ++p) {
      client::card_3d_place place;
      place.zorder = 1000;
      place.entry.id = p - 1;
      place.entry.zorder = 16;
      double x = own_start_x_ + (p - 1) * (g.w - g.e);
      if (p == n && n % 3 == 2) x += g.catch_space;  // the drawn tile stands apart
      place.entry.ground = {std::string(F::self_stand_body), x, g.base_y, g.s};
      place.entry.card = client::card_3d_image{std::string(F::self_face), -36, -55, 0.7};
      place.entry.corner = client::card_3d_image{std::string(F::self_corner), -21, -28, 1};
      auto t = client::CSelfHandCard3D::create(place);
      root_->add_child(t, t->local_z_order());
      t->showCard(tiles[p - 1], corner(tiles[p - 1]));
    }
  }

  void pointer(int seat, int count) {
    auto it = last_out_.find(seat);
    if (it == last_out_.end() || count <= 0) return;
    const auto& tile = it->second;
    // It stands on the face of the last discard.
    auto p = client::CCardPoint3D::create();
    root_->add_child(p, client::LayoutZOrder::LastOutCardIndicator);
    const engine::Vec2 face = tile->faceOffset();
    p->set_position(tile->position_x() + face.x, tile->position_y() + face.y);
    p->showPoint();
  }

  void gold_tile(int value) {
    auto t = client::CSelfHandCard3D::create();
    t->set_position(visible_.width - 48, visible_.height - 160);
    t->set_scale(0.8);
    root_->add_child(t, client::LayoutZOrder::HandleSelect);
    t->showCard(value, client::CornerMarkGold);
  }

  engine::Size visible_;
  client::table_3d_layout view_;
  client::cards_3d_layout_files files_;
  engine::NodePtr view_layer_, root_;
  std::map<int, int> corners_;
  std::map<int, client::CTiledCard3DPtr> last_out_;
  std::vector<client::CHandledCards3DPtr> piles_;
  std::shared_ptr<const client::DarkGangFunc> dark_gang_ = std::make_shared<client::DarkGangFunc>();
  double own_start_x_ = 0;
};

void check_table_state(const Json& state) { (void)read_state(state); }

engine::NodePtr build_table(engine::Node& parent, const Json& state, const engine::Size& visible) {
  const State st = read_state(state);
  auto stage = std::make_shared<TableStage>();
  stage->build(st, visible);
  parent.add_child(stage);
  return stage;
}

namespace {
std::filesystem::path& folder_slot() {
  static std::filesystem::path folder = ".";
  return folder;
}
}  // namespace

void set_picture_folder(const std::filesystem::path& folder) { folder_slot() = folder; }
const std::filesystem::path& picture_folder() { return folder_slot(); }

std::filesystem::path picture_path(const std::string& name) {
  const std::filesystem::path p(name);
  const bool plain = !name.empty() && p.filename() == p && name != "." && name != ".." &&
                     name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
  if (!plain || p.extension() != ".png") {
    throw RuntimeError("picture: '" + name + "' must be a plain file name ending in .png");
  }
  return picture_folder() / p;
}

void use_table_pictures(StepRegistry& registry) {
  registry.add("table", {{"state"}, {},
                         [](const Json& s, const StepCheck&) { check_table_state(s["state"]); },
                         [](const Json& s, StepContext&) {
                           const engine::ScenePtr& scene = engine::director().running_scene();
                           if (!scene) throw RuntimeError("table: no scene is running");
                           scene->remove_child_by_name(kStageName);
                           auto stage = build_table(*scene, s["state"], engine::director().visible_size());
                           stage->set_name(kStageName);
                           stage->set_local_z_order(-1);
                         }});
  registry.add("picture", {{"file"}, {"scale"},
                           [](const Json& s, const StepCheck& c) {
                             (void)picture_path(c.need_text(s, "file"));
                             if (s.contains("scale")) {
                               const Json& k = s["scale"];
                               if (!k.is_number() || !(k.get<double>() >= 0.25 && k.get<double>() <= 4)) {
                                 throw RuntimeError("'scale' must be a number from 0.25 to 4");
                               }
                             }
                           },
                           [](const Json& s, StepContext&) {
                             engine::render::write_running_scene(picture_path(s["file"].get<std::string>()).string(),
                                                                 s.value("scale", 1.0));
                           }});
}

void draw_table_file(const std::filesystem::path& scenario, const std::filesystem::path& out, double width) {
  const Scenario sc = Scenario::load(scenario);
  const Json* table = nullptr;
  for (const auto& step : sc.steps()) {
    if (step.value("step", std::string()) == "table") table = &step["state"];
  }
  if (!table) throw RuntimeError(scenario.string() + ": no step \"table\" gives a table state");
  double w = 1334, h = 750;
  if (sc.doc.contains("screen")) {
    w = sc.doc["screen"].value("width", w);
    h = sc.doc["screen"].value("height", h);
  }
  if (width > 0) {
    w = width;
    h = 750;
  }
  if (!(w >= 1 && w <= 10 * h)) throw RuntimeError("table: the width must lie between 1 and ten heights");
  auto& director = engine::director();
  director.reset();
  director.set_visible_size(w, h);
  auto scene = engine::Scene::create();
  director.run_with_scene(scene);
  {
    auto stage = build_table(*scene, *table, {w, h});
    engine::render::write_running_scene(out.string());
  }
  director.reset();
}

}  // namespace sim
