#include "sim/table_picture.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/error.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "client/frame/src/module.h"
#include "engine/screen_ratio.h"
#include "sim/scenario.h"
#include "client/src/Controls/3D/CHandleSelect3D.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/table_3d_layout.h"
#include "client/src/table_scene_setup.h"
#include "host/host.h"

namespace sim {

using engine::Json;
using engine::RuntimeError;
namespace U = client::UserIndex;
namespace H = client::HandleType;

namespace {

constexpr int kLargestHand = 17;  // the game lays the table out for hands of up to 17 tiles
constexpr int kMaxOut = 36, kMaxHua = 15, kMaxMelds = 5, kMaxClaims = 12;
constexpr const char* kStageName = "sim.table_stage";

const std::map<std::string, int, std::less<>>& seat_names() {
  static const std::map<std::string, int, std::less<>> m = {
      {"left", U::left}, {"down", U::down}, {"right", U::right}, {"up", U::up}};
  return m;
}

using Kinds = std::map<std::string, int, std::less<>>;

const Kinds& meld_kinds() {
  static const Kinds m = {{"b_chi_left", H::b_chi_left}, {"b_chi_mid", H::b_chi_mid}, {"b_chi_right", H::b_chi_right},
                          {"b_peng", H::b_peng},         {"b_gang", H::b_gang},       {"d_gang", H::d_gang},
                          {"a_gang", H::a_gang}};
  return m;
}

// What the claim bar can offer: the melds, a win, ready and pass.
const Kinds& claim_kinds() {
  static const Kinds m = [] {
    Kinds k = meld_kinds();
    k.insert({{"hu", H::hu}, {"ting", H::ting}, {"pass", H::pass}});
    return k;
  }();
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
  std::vector<client::HandleChoice> claims;
};

void check_fields(const Json& obj, std::initializer_list<const char*> known, const std::string& where) {
  for (const auto& item : obj.items()) {
    const std::string& k = item.key();
    if (std::none_of(known.begin(), known.end(), [&](const char* n) { return k == n; })) {
      throw RuntimeError(where + "unknown field '" + k + "'");
    }
  }
}

// The kind of a meld or a claim (a name of `kinds`) and its tile; a chow's tile has to leave room
// for its run inside a suit. A win, ready or pass names no tile.
std::pair<int, int> kind_and_tile(const Json& m, const Kinds& kinds, const std::string& where) {
  auto kind = m.contains("type") && m["type"].is_string() ? kinds.find(m["type"].get<std::string>()) : kinds.end();
  if (kind == kinds.end()) {
    std::string names;
    for (const auto& [name, k] : kinds) names += (names.empty() ? "" : ", ") + name;
    throw RuntimeError(where + "'type' must be one of " + names);
  }
  const int type = kind->second;
  if (type == H::hu || type == H::ting || type == H::pass) {
    if (m.contains("value")) throw RuntimeError(where + "'value' is not given for " + kind->first);
    return {type, client::InvalidValue};
  }
  const int value = tiles_in(Json::array({m.value("value", Json())}), where + "'value'", 1, false)[0];
  if (type >= H::b_chi_left && type <= H::b_chi_right) {
    const int lo = value - (type == H::b_chi_left ? 0 : type == H::b_chi_mid ? 1 : 2);
    if (value >= 40 || lo % 10 < 1 || lo % 10 > 7) {
      throw RuntimeError(where + "chow of " + std::to_string(value) + " leaves its suit");
    }
  }
  return {type, value};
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
      std::tie(meld.kind, meld.value) = kind_and_tile(m, meld_kinds(), where + "a meld's ");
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
  check_fields(st, {"background", "feng", "turn", "countdown", "gold", "last_out", "seats", "claims"}, "table: ");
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
  if (st.contains("claims")) {
    const Json& cs = st["claims"];
    if (!cs.is_array() || cs.size() > kMaxClaims) {
      throw RuntimeError("table: 'claims' must be a list of at most " + std::to_string(kMaxClaims) + " claims");
    }
    for (const auto& c : cs) {
      if (!c.is_object()) throw RuntimeError("table: a claim must be an object");
      check_fields(c, {"type", "value"}, "table: claim: ");
      const auto [type, value] = kind_and_tile(c, claim_kinds(), "table: a claim's ");
      s.claims.push_back({type, value});
    }
  }
  return s;
}

// A client loaded for tables drawn while none is: a host that offers nothing and the client's
// module object on it. Stages laid out one after the other share it while any of them lives.
struct StageClient {
  host::Host host;
  client::client_module module{host};
};

std::shared_ptr<StageClient> stage_client() {
  static std::weak_ptr<StageClient> made;
  auto shared = made.lock();
  if (shared && &shared->module == client::client_module::current()) return shared;
  if (client::client_module::current()) return nullptr;
  shared = std::make_shared<StageClient>();
  made = shared;
  return shared;
}

}  // namespace

// The table as the game sets it up: the table view on a layer at the screen's centre, and the
// layout object on a root layer at the lower-left corner, both children of the stage, so that
// everything the layout object made goes with the stage. The stage uses the loaded client's layout
// object and switches, the ones the game and the hand hooks reach; without a loaded client (the
// demo's picture command, the picture tests) it loads one of its own, kept while the stage lives.
class TableStage : public engine::Node {
 public:
  void build(const State& state, const engine::Size& visible) {
    own_ = stage_client();
    module_ = client::client_module::current();
    layout_ = &client::get_cards_3d_layout();
    client::cards_3d_layout& cards = *layout_;

    view_layer_ = engine::Node::create();
    view_layer_->set_position(visible.width / 2, visible.height / 2);
    add_child(view_layer_);
    view_.init(*view_layer_, visible, state.background);
    root_ = engine::Node::create();
    add_child(root_);
    cards.init(*root_, visible, &view_, 4, kLargestHand);
    client::set_table_scene_switches(client::LayoutConfig());

    clock(state);
    if (state.gold) cards.setCornerCardValue({{state.gold, client::CornerMarkGold}});
    for (int seat = U::left; seat <= U::up; ++seat) {
      const Seat& s = state.seats[seat];
      cards.setOutCards(seat, s.out);
      cards.setHuaCards(seat, s.hua);
      std::vector<client::HeapDescription> heaps;
      for (const Meld& m : s.melds) heaps.push_back({m.kind, m.value, m.from});
      cards.setHeapCards(seat, heaps);
      cards.setHandCards(seat, s.hand);
    }
    // The own hand answers touches, as after the table is cleared; a discard is the own turn's.
    cards.setHandCardsCanTouch(true);
    cards.setHandCardsCanOut(state.turn == U::down);
    if (state.last_out) cards.showLastOutCardIndicator(*state.last_out);
    if (state.gold) gold_tile(cards, state.gold, visible);
    if (!state.claims.empty()) cards.showHandleSelect(state.claims);
  }
  ~TableStage() override {
    if (view_layer_) view_.destroy();
  }

  // The layout object in use, or null once the client that owned it has been unloaded.
  const client::cards_3d_layout* layout() const {
    const client::client_module* module = client::client_module::current();
    return module == module_ && module && module->find<client::cards_3d_layout>() == layout_ ? layout_ : nullptr;
  }

 private:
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

  // The gold tile where the table scene shows it: a free laid tile of the layout object, with the
  // frame's screen gap of a screen of that size.
  void gold_tile(client::cards_3d_layout& cards, int value, const engine::Size& visible) {
    const double gap = engine::is_wider_than(visible.width, visible.height, 17, 9) ? 60 : 0;
    const client::tile_place place = client::gold_tile_place(visible, gap);
    gold_ = cards.getNewHandCard(true);
    gold_->set_position(place.position);
    gold_->set_scale(place.scale);
    add_child(gold_);
    gold_->showCard(value, client::CornerMarkGold);
  }

  client::table_3d_layout view_;
  std::shared_ptr<StageClient> own_;
  const client::client_module* module_ = nullptr;
  client::cards_3d_layout* layout_ = nullptr;
  engine::NodePtr view_layer_, root_;
  client::CSelfHandCard3DPtr gold_;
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

namespace {

// The layout object whose own hand the tile touches find: that of the table a step laid out, else
// the loaded client's own, once the game has made it.
const client::cards_3d_layout* layout_in_use(const engine::Scene& scene) {
  if (auto stage = std::dynamic_pointer_cast<TableStage>(scene.child_by_name(kStageName))) return stage->layout();
  if (auto* module = client::client_module::current()) return module->find<client::cards_3d_layout>();
  return nullptr;
}

// Shown when it and every parent up to the running scene are visible.
bool shown_on(const engine::Node& node, const engine::Scene& scene) {
  const engine::Node* n = &node;
  for (; n && n != &scene; n = n->parent()) {
    if (!n->is_visible()) return false;
  }
  return n == &scene;
}

std::optional<engine::Vec2> own_tile_centre(int slot) {
  const engine::ScenePtr& scene = engine::director().running_scene();
  if (!scene) return std::nullopt;
  const client::cards_3d_layout* layout = layout_in_use(*scene);
  if (!layout || !layout->selfController()) return std::nullopt;
  const auto& tiles = layout->selfHandWidgets();
  if (slot < 1 || static_cast<size_t>(slot) > tiles.size()) return std::nullopt;
  const auto& tile = tiles[static_cast<size_t>(slot) - 1];
  if (!tile || !shown_on(*tile, *scene)) return std::nullopt;
  const engine::Rect box = tile->world_bounding_box();
  return engine::Vec2{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

}  // namespace

void use_table_pictures(StepRegistry& registry) {
  registry.set_hand_hooks({own_tile_centre});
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
