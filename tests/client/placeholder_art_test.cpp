// The placeholder art of every generator as a player would take it: no picture that the code puts
// a label on carries a word of its own (each generator records in the picture the words it drew on
// it), pictures that stand for different things look different, and every movement of every
// animation shows something.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/armature.h"
#include "engine/armature_data.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/image_view.h"
#include "engine/json.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/progress.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "client/frame/src/frame_resources.h"
#include "client/src/game/game_resources.h"
#include "sim/scenario.h"
#include "sim/table_picture.h"
#include "tests/client/frame/frame_window_walk.h"
#include "tests/client/picture_folder.h"

namespace client::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kResources = TC_RESOURCE_DIR;

// The folders the generators write to: the client's resources and the hall's shared images.
std::vector<fs::path> art_roots() { return {kResources, kResources.parent_path() / "5000", kResources.parent_path() / "7000"}; }

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool is_png(const std::string& bytes) { return bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }

// The words a generator recorded in a PNG (its "words" text chunk), or null when it recorded none.
std::optional<Json> recorded_words(const std::string& png) {
  size_t at = 8;
  while (at + 12 <= png.size()) {
    uint32_t n = 0;
    for (size_t i = 0; i < 4; ++i) n = (n << 8) | static_cast<uint8_t>(png[at + i]);
    if (at + 12 + n > png.size()) break;
    const std::string type = png.substr(at + 4, 4), data = png.substr(at + 8, n);
    if (type == "iTXt" && data.compare(0, 6, std::string("words\0", 6)) == 0) {
      // keyword, compression flag and method, language and translated keyword, then the text
      size_t text = 8;
      text = data.find('\0', text);
      if (text != std::string::npos) text = data.find('\0', text + 1);
      if (text == std::string::npos) return std::nullopt;
      return engine::json::try_parse(data.substr(text + 1));
    }
    at += 12 + n;
  }
  return std::nullopt;
}

// A word drawn on a picture and its box in the picture's points (top-left origin).
struct Word {
  std::string text;
  double x = 0, y = 0, w = 0, h = 0;
};

// One picture: where it comes from, its pixels as drawn (premultiplied ARGB, row by row) and the
// words its generator drew on it (none: no record).
struct Picture {
  std::string name;  // "atlas: frame" or the file from the repository's root
  int w = 0, h = 0;
  std::string pixels;
  std::optional<std::vector<Word>> words;
};

class Surface {
 public:
  explicit Surface(const fs::path& p) : s_(cairo_image_surface_create_from_png(p.c_str())) {}
  ~Surface() { cairo_surface_destroy(s_); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
  int w() const { return cairo_image_surface_get_width(s_); }
  int h() const { return cairo_image_surface_get_height(s_); }
  // The pixels of a rectangle inside the picture ("" when it does not lie inside).
  std::string region(int x, int y, int w, int h) const {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > this->w() || y + h > this->h()) return {};
    cairo_surface_flush(s_);
    const unsigned char* data = cairo_image_surface_get_data(s_);
    const int stride = cairo_image_surface_get_stride(s_);
    std::string out;
    out.reserve(static_cast<size_t>(w) * h * 4);
    for (int row = y; row < y + h; ++row) out.append(reinterpret_cast<const char*>(data + row * stride + x * 4), w * 4u);
    return out;
  }

 private:
  cairo_surface_t* s_;
};

std::optional<std::vector<Word>> words_of(const std::optional<Json>& record) {
  if (!record || !record->is_array()) return std::nullopt;
  std::vector<Word> out;
  for (const Json& w : *record) {
    const Json& box = w.at("box");
    out.push_back({w.at("text").get<std::string>(), box.at(0).get<double>(), box.at(1).get<double>(),
                   box.at(2).get<double>(), box.at(3).get<double>()});
  }
  return out;
}

// Every picture the generators wrote, read once: each atlas frame cut from its sheet, every image
// file; by atlas frame name and by file, the way the code names them.
struct Art {
  std::vector<Picture> pictures;
  std::map<std::string, size_t> frames;   // frame name to picture
  std::map<fs::path, size_t> files;       // normalised path to picture

  static const Art& get() {
    static const Art art = load();
    return art;
  }

 private:
  static Art load() {
    Art art;
    std::set<fs::path> sheets;
    std::vector<fs::path> files;
    for (const auto& root : art_roots()) {
      for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string bytes = read(e.path());
        if (is_png(bytes)) {
          files.push_back(e.path().lexically_normal());
          continue;
        }
        auto doc = engine::json::try_parse(bytes);
        if (!doc || !doc->is_object() || !doc->contains("texture") || !doc->contains("frames")) continue;
        const fs::path sheet = (e.path().parent_path() / (*doc)["texture"].get<std::string>()).lexically_normal();
        sheets.insert(sheet);
        const Surface s(sheet);
        const std::optional<Json> record = recorded_words(read(sheet));
        const std::string atlas = fs::relative(e.path(), kResources.parent_path()).string();
        for (const auto& [name, f] : (*doc)["frames"].items()) {
          if (!f.contains("x") || !s.ok()) continue;
          const int w = static_cast<int>(std::ceil(f["w"].get<double>())), h = static_cast<int>(std::ceil(f["h"].get<double>()));
          const bool rotated = f.value("rotated", false);
          const int sw = rotated ? h : w, sh = rotated ? w : h;
          Picture p{atlas + ": " + name, sw, sh, s.region(f["x"].get<int>(), f["y"].get<int>(), sw, sh), std::nullopt};
          if (record && record->is_object() && record->contains(name)) p.words = words_of((*record)[name]);
          art.frames[name] = art.pictures.size();
          art.pictures.push_back(std::move(p));
        }
      }
    }
    for (const auto& file : files) {
      if (sheets.count(file)) continue;
      const Surface s(file);
      if (!s.ok()) continue;
      art.files[file] = art.pictures.size();
      art.pictures.push_back({fs::relative(file, kResources.parent_path()).string(), s.w(), s.h(),
                              s.region(0, 0, s.w(), s.h()), words_of(recorded_words(read(file)))});
    }
    return art;
  }
};

// ---- labels on pictures ----

// What a node shows: a frame of an atlas, or a file named from the resource folder.
const Picture* shown_picture(const engine::Node& n) {
  const engine::PictureBox* box = nullptr;
  engine::SpriteFramePtr frame;
  if (const auto* b = dynamic_cast<const engine::Button*>(&n)) {
    box = &b->picture(b->is_enabled() ? engine::Button::State::normal : engine::Button::State::disabled);
  } else if (const auto* bar = dynamic_cast<const engine::LoadingBar*>(&n)) {
    box = &bar->picture();
  } else if (const auto* image = dynamic_cast<const engine::ImageView*>(&n)) {
    box = &image->picture();
  } else if (const auto* layout = dynamic_cast<const engine::Layout*>(&n)) {
    box = &layout->background_image();
  } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&n)) {
    frame = sprite->sprite_frame();
  }
  if (box) frame = box->frame();
  if (!frame || !frame->has_picture()) return nullptr;
  const Art& art = Art::get();
  if (!frame->atlas.empty()) {
    auto it = art.frames.find(frame->name);
    return it == art.frames.end() ? nullptr : &art.pictures[it->second];
  }
  auto it = art.files.find((kResources / frame->name).lexically_normal());
  return it == art.files.end() ? nullptr : &art.pictures[it->second];
}

std::string text_of(const engine::Node& n) {
  if (const auto* l = dynamic_cast<const engine::Label*>(&n)) return l->string();
  if (const auto* l = dynamic_cast<const engine::LabelBMFont*>(&n)) return l->string();
  return {};
}

// Where labels lie on words drawn into art: a label stands on the topmost picture drawn before it
// whose box holds the label's centre, and lies on a word of that picture when their boxes meet (the
// picture stretched over its node's box). Notes one line for each picture, and one for each
// labelled picture without a record of its words.
void note_words_under_labels(const engine::Node& root, std::map<std::string, std::string>& found, size_t& labels) {
  struct Shown {
    const Picture* picture;
    engine::Rect box;
  };
  std::vector<Shown> drawn;
  root.visit([&](const engine::VisitState& st) {
    if (st.opacity == 0) return;
    const engine::Rect box = st.node.world_bounding_box();
    const std::string text = text_of(st.node);
    if (!text.empty() && text.find_first_not_of(' ') != std::string::npos) {
      const engine::Vec2 centre(box.mid_x(), box.mid_y());
      auto under = std::find_if(drawn.rbegin(), drawn.rend(), [&](const Shown& s) { return s.box.contains(centre); });
      if (under != drawn.rend()) {
        ++labels;
        const Picture& p = *under->picture;
        if (!p.words) found.emplace(p.name, "under \"" + text + "\": no record of its words");
        for (const Word& w : p.words ? *p.words : std::vector<Word>{}) {
          const double kx = under->box.size.width / p.w, ky = under->box.size.height / p.h;
          const engine::Rect word(under->box.origin.x + w.x * kx, under->box.max_y() - (w.y + w.h) * ky, w.w * kx, w.h * ky);
          const bool meet = word.origin.x < box.max_x() && box.origin.x < word.max_x() && word.origin.y < box.max_y() &&
                            box.origin.y < word.max_y();
          if (meet) found.emplace(p.name, "under \"" + text + "\" carries \"" + w.text + "\"");
        }
      }
    }
    if (const Picture* p = shown_picture(st.node)) drawn.push_back({p, box});
  });
}

std::string lines(const std::map<std::string, std::string>& found) {
  std::string out;
  for (const auto& [name, what] : found) out += "\n  " + name + " " + what;
  return out;
}

TEST(PlaceholderArt, EveryPictureRecordsTheWordsDrawnOnIt) {
  // Pictures made by hand, not by a generator.
  const std::set<std::string> by_hand = {"resources/engine/portrait.png", "resources/activity/res/common/btn_bg_select_1.png"};
  std::string missing;
  size_t worded_pictures = 0;
  for (const auto& p : Art::get().pictures) {
    if (!p.words && !by_hand.count(p.name)) missing += "\n  " + p.name;
    worded_pictures += p.words && !p.words->empty();
  }
  EXPECT_TRUE(missing.empty()) << "pictures without a record of their words:" << missing;
  // The record is kept: tiles, buttons and titles carry their words.
  EXPECT_GT(worded_pictures, 100u);
}

using FrameLabels = FrameWalkTest;

TEST_F(FrameLabels, NoPictureOfTheFrameCarriesAWordUnderALabel) {
  std::map<std::string, std::string> found;
  size_t labels = 0;
  open_every_window([&] {
    h.advance(0.3);
    note_words_under_labels(*engine::director().running_scene(), found, labels);
  });
  EXPECT_GT(labels, 100u);
  EXPECT_TRUE(found.empty()) << "labels on words drawn into the art:" << lines(found);
}

TEST(GameLabels, NoPictureOfTheTableCarriesAWordUnderALabel) {
  std::map<std::string, std::string> found;
  size_t labels = 0;
  sim::set_picture_folder(picture_folder());  // the stories' own pictures
  for (const char* story : {"demo.json", "reconnect.json", "table_claims.json", "table_midhand.json"}) {
    engine::log::Capture quiet;
    const sim::Scenario scenario = sim::Scenario::load(kResources / "scenarios" / story);
    sim::RunOptions options;
    int frames = 0;
    options.engine_step = [&](double dt) {
      engine::director().step(dt);
      if (++frames % 10 == 0 && engine::director().running_scene()) {
        note_words_under_labels(*engine::director().running_scene(), found, labels);
      }
    };
    sim::Runner runner(scenario, options);
    runner.run();
  }
  sim::set_picture_folder(".");
  EXPECT_GT(labels, 100u);
  EXPECT_TRUE(found.empty()) << "labels on words drawn into the art:" << lines(found);
}

// ---- pictures of different things ----

// Names that stand for the same thing in several places: a close cross in every window, a corner
// mark or a meld arrow on every side. A group of equal pictures is fine when one rule gives all
// its names the same key.
std::string same_thing(const std::string& name) {
  static const std::vector<std::pair<std::regex, std::string>> rules = {
      {std::regex(R"(.*: frame_\w*close\.png)"), "close cross"},
      {std::regex(R"(.*: frame_\w*title_bg\.png)"), "title band"},
      {std::regex(R"(.*: (frame_report_select_box|frame_config_seect_1)\.png)"), "empty check box"},
      {std::regex(R"(.*: frame_hint_btn_(left|right)\.png)"), "plain button"},
      {std::regex(R"(.*: corner_(\d)_(bottom|top|left|right)\.png)"), "corner mark $1"},
      {std::regex(R"(.*: direct_(bottom|left|right|top)_(\d)\.png)"), "meld arrow $2"},
      {std::regex(R"(.*: clock_\d_(\d)2\.png)"), "seat highlight $1"},
      {std::regex(R"(.*: card_point_\d\.png)"), "pointer's bounce"},
  };
  for (const auto& [re, key] : rules) {
    if (std::regex_match(name, re)) return std::regex_replace(name, re, key);
  }
  return {};
}

TEST(PlaceholderArt, PicturesOfDifferentThingsDiffer) {
  std::map<std::string, std::vector<std::string>> by_look;
  for (const auto& p : Art::get().pictures) {
    by_look[std::to_string(p.w) + "x" + std::to_string(p.h) + ":" + p.pixels].push_back(p.name);
  }
  std::string report;
  for (const auto& [look, names] : by_look) {
    if (names.size() < 2) continue;
    std::set<std::string> keys;
    for (const auto& n : names) keys.insert(same_thing(n));
    if (keys.size() == 1 && !keys.begin()->empty()) continue;
    report += "\n  the same picture:";
    for (const auto& n : names) report += "\n    " + n;
  }
  EXPECT_TRUE(report.empty()) << report;
}

// ---- animations ----

// Every armature file the generators wrote or the code loads.
std::set<std::string> armature_files() {
  std::set<std::string> files(frame_animations().begin(), frame_animations().end());
  files.insert(game_animations().begin(), game_animations().end());
  for (const auto& e : fs::recursive_directory_iterator(kResources)) {
    if (e.path().extension() == ".ExportJson") files.insert(fs::relative(e.path(), kResources).string());
  }
  return files;
}

// The armature names a file defines: those of its list, or its own.
std::vector<std::string> armature_names(const std::string& file) {
  const Json doc = engine::json::parse(read(kResources / file), file);
  std::vector<std::string> names;
  auto name_of = [&](const Json& a) {
    return a.value("name", fs::path(file).filename().string().substr(0, fs::path(file).filename().string().find('.')));
  };
  if (doc.contains("armatures")) {
    for (const auto& a : doc["armatures"]) names.push_back(name_of(a));
  } else {
    names.push_back(name_of(doc));
  }
  return names;
}

// Whether anything of the node is drawn: a small picture of a large area around it.
bool shows_anything(const engine::Node& node) {
  engine::render::Canvas canvas({2400, 2400}, 0.05);
  canvas.draw(node);
  for (int y = 0; y < canvas.pixel_height(); ++y) {
    for (int x = 0; x < canvas.pixel_width(); ++x) {
      if (canvas.pixel(x, y).a > 0) return true;
    }
  }
  return false;
}

TEST(PlaceholderArt, EveryMovementOfEveryAnimationShowsSomething) {
  engine::log::Capture quiet;
  auto& frames = engine::SpriteFrameCache::instance();
  auto& armatures = engine::ArmatureDataManager::instance();
  std::vector<std::string> atlases = frame_atlases();
  atlases.push_back(kRedpackAtlas);
  atlases.insert(atlases.end(), game_atlases().begin(), game_atlases().end());
  for (const auto& e : fs::recursive_directory_iterator(kResources / "layout3d" / "plist")) {
    atlases.push_back(fs::relative(e.path(), kResources).string());
  }
  atlases.push_back("engine/sample.plist");
  for (const auto& a : atlases) frames.add_sprite_frames(a);
  std::string empty;
  size_t movements = 0;
  for (const auto& file : armature_files()) {
    ASSERT_TRUE(armatures.add_armature_file_info(file)) << file;
    for (const auto& name : armature_names(file)) {
      auto armature = engine::Armature::create(name);
      ASSERT_TRUE(armature) << file << ": " << name;
      armature->set_position(1200, 1200);
      for (int i = 0; i < armature->animation()->movement_count(); ++i) {
        ++movements;
        const engine::MovementData& m = armature->animation()->data()->movements[static_cast<size_t>(i)];
        armature->animation()->play_with_index(i, 0);
        armature->update(0);
        bool seen = shows_anything(*armature);
        for (int k = 1; k <= 8 && !seen; ++k) {
          armature->update(m.duration / 8);
          seen = shows_anything(*armature);
        }
        if (!seen) empty += "\n  " + file + ": " + name + " movement " + std::to_string(i) + " \"" + m.name + "\"";
      }
    }
    armatures.remove_armature_file_info(file);
  }
  for (const auto& a : atlases) frames.remove_sprite_frames_from_file(a);
  EXPECT_GT(movements, 60u);
  EXPECT_TRUE(empty.empty()) << "movements that show nothing:" << empty;
}

}  // namespace
}  // namespace client::testing
