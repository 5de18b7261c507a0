// Writes the table scene's placeholder art under the resource folder, from the owners' lists in
// tools/game_art/ merged together: the eight atlases the table scene loads, each with its sheet
// drawn (every frame a box of its own colour with its caption, buttons raised, a few marks drawn
// by their meaning), the image files, the bitmap fonts, the armature files and the design-data
// files the owners list. Nothing is copied from anywhere; the output is the same on every run.
//
//   game_art_gen [resource folder]     (default: the project's resources/)
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/src/game/game_resources.h"
#include "engine/json.h"
#include "engine/utf8.h"
#include "tools/art_paint.h"
#include "tools/atlas_sheet.h"
#include "tools/game_art/claims_art.h"
#include "tools/game_art/extras_art.h"
#include "tools/game_art/flow_art.h"
#include "tools/game_art/scene_art.h"

namespace fs = std::filesystem;
using engine::Json;
using namespace art;

namespace {

// Every owner's art, in one list.
game_art::Art merged() {
  game_art::Art all;
  for (const game_art::Art& part :
       {game_art::scene_art(), game_art::flow_art(), game_art::claims_art(), game_art::extras_art()}) {
    all.atlases.insert(all.atlases.end(), part.atlases.begin(), part.atlases.end());
    all.images.insert(all.images.end(), part.images.begin(), part.images.end());
    all.fonts.insert(all.fonts.end(), part.fonts.begin(), part.fonts.end());
    all.armatures.insert(all.armatures.end(), part.armatures.begin(), part.armatures.end());
    all.data.insert(all.data.end(), part.data.begin(), part.data.end());
  }
  return all;
}

// A colour of the name's own: the same name always gets the same one.
Rgb tone(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  const double hue = (h % 360) / 60.0;
  const double x = 1 - std::abs(std::fmod(hue, 2.0) - 1);
  Rgb c = hue < 1 ? Rgb{1, x, 0} : hue < 2 ? Rgb{x, 1, 0} : hue < 3 ? Rgb{0, 1, x} : hue < 4 ? Rgb{0, x, 1} : hue < 5 ? Rgb{x, 0, 1} : Rgb{1, 0, x};
  return {0.25 + 0.5 * c.r, 0.25 + 0.5 * c.g, 0.25 + 0.5 * c.b};
}

std::string shown_text(const std::string& name, const std::string& caption) {
  if (!caption.empty()) return caption;
  const auto dot = name.rfind('.');
  const auto slash = name.rfind('/');
  const size_t from = slash == std::string::npos ? 0 : slash + 1;
  return name.substr(from, dot == std::string::npos || dot < from ? std::string::npos : dot - from);
}

bool is_button(const std::string& name) {
  return name.rfind("btn_", 0) == 0 || name.rfind("img_open", 0) == 0 || name.rfind("img_close", 0) == 0 ||
         name == "changeSeat.png" || name.rfind("228_", 0) == 0;
}

// The settlement's result panel: a body with a tab in the middle of its top edge for the title,
// and shoulders lower at both sides, where the report and back buttons stand over the window's
// top corners on narrow screens.
void result_panel(cairo_t* cr, const Rgb& c, double w, double h) {
  constexpr double kShoulder = 40, kTab = 600, r = 60, t = 16;
  const double x0 = 1, x1 = w - 1, top = 1, body = kShoulder, bottom = h - 1;
  const double tx0 = (w - kTab) / 2, tx1 = (w + kTab) / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + r, body);
  cairo_arc_negative(cr, tx0 - t, body - t, t, M_PI / 2, 0);
  cairo_arc(cr, tx0 + t, top + t, t, M_PI, 3 * M_PI / 2);
  cairo_arc(cr, tx1 - t, top + t, t, -M_PI / 2, 0);
  cairo_arc_negative(cr, tx1 + t, body - t, t, M_PI, M_PI / 2);
  cairo_arc(cr, x1 - r, body + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x1 - r, bottom - r, r, 0, M_PI / 2);
  cairo_arc(cr, x0 + r, bottom - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x0 + r, body + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  set(cr, c, 0.8);
  cairo_fill_preserve(cr);
  set(cr, {c.r * 0.45, c.g * 0.45, c.b * 0.45});
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

// A frame or an image: a box of its colour, raised for buttons, with its caption.
void paint_box(cairo_t* cr, const std::string& name, const std::string& caption, double w, double h) {
  const Rgb c = tone(name);
  const double r = std::min(w, h) * 0.18;
  // Dark veils: the dialogs' backdrop and the card record's mask over a tile.
  if (name == "bg_black.png" || name == "card_mask.png") {
    set(cr, {0, 0, 0}, 0.6);
    cairo_paint(cr);
    return;
  }
  if (name == "finish.png") {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, 0, 2 * M_PI);
    set(cr, {0.1, 0.8, 0.3}, 0.55);
    cairo_fill(cr);
    return;
  }
  if (name == "228_red_point.png") {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, 0, 2 * M_PI);
    set(cr, kRed);
    cairo_fill(cr);
    return;
  }
  if (name == "resources/trust_bg.png") {
    set(cr, {0.05, 0.1, 0.2}, 0.65);
    cairo_paint(cr);
    return;
  }
  if (name.rfind("logo_", 0) == 0) {
    // Printed on the cloth: faint letters, no box.
    text(cr, caption, w / 2, h / 2, h * 0.8, kWhite, true, w * 0.95, h * 0.9, true);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    set(cr, kWhite, 0.35);
    cairo_paint(cr);
    return;
  }
  if (name.rfind("resources/result_bg_", 0) == 0) {
    result_panel(cr, c, w, h);
    return;
  }
  rounded(cr, 1, 1, w - 2, h - 2, r);
  // Plates are a little see-through; the festival offer's picture is a picture, and the winning-
  // tiles panel a panel whose cells must read over the discards, both drawn opaque.
  const bool plate =
      name.find("bg") != std::string::npos && name.rfind("festival_bg_", 0) != 0 && name != "ting_bg.png";
  set(cr, c, plate ? 0.8 : 1);
  cairo_fill_preserve(cr);
  set(cr, {c.r * 0.45, c.g * 0.45, c.b * 0.45});
  cairo_set_line_width(cr, std::max(1.5, std::min(w, h) * 0.05));
  cairo_stroke(cr);
  if (is_button(name)) {
    // A light band over the upper half: the raised look of a button.
    rounded(cr, 4, 4, w - 8, h / 2 - 4, r * 0.7);
    set(cr, kWhite, 0.25);
    cairo_fill(cr);
  }
  if (name == "hint_for_count.png") {
    // The tiles-left count stands right of the plate's middle: the word keeps to the left of it.
    text(cr, caption, w * 0.25, h / 2, h * 0.5, kWhite, true, w * 0.4, h * 0.7, false, 1.2, kInk);
    return;
  }
  const bool worded = !caption.empty();
  // A plate under a label shows nothing of its own.
  if (!worded && name.find("bg") != std::string::npos) return;
  const std::string text_shown = shown_text(name, caption);
  text(cr, text_shown, w / 2, h / 2, worded ? h * 0.5 : std::min(14.0, h / 3), kWhite, worded, w * 0.86, h * 0.7,
       false, worded ? 1.2 : 0, kInk);
}

bool write_png(const fs::path& file, int w, int h, const std::string& name, const std::string& caption) {
  fs::create_directories(file.parent_path());
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  paint_box(cr, name, caption, w, h);
  cairo_destroy(cr);
  const bool ok = art::write_png(s, file);
  cairo_surface_destroy(s);
  return ok;
}

bool write_json(const fs::path& file, const Json& doc) {
  fs::create_directories(file.parent_path());
  return atlas_sheet::write_text(file, doc.dump(1) + "\n");
}

Json font_doc(const std::string& characters, int size) {
  Json glyphs = Json::object();
  for (const auto& ch : engine::utf8::split(characters)) {
    glyphs[ch] = {{"advance", ch.size() == 1 ? size * 3 / 5 : size}};
  }
  return {{"size", size}, {"line_height", size * 6 / 5}, {"glyphs", glyphs}};
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(TC_RESOURCE_DIR);
  const game_art::Art art = merged();
  bool ok = true;

  // The frames of each atlas, every owner's together; the captions by frame name.
  std::map<std::string, Json> atlases;
  std::map<std::string, std::string> captions;
  for (const auto& atlas : client::game_atlases()) atlases[atlas] = Json{{"frames", Json::object()}};
  std::vector<game_art::AtlasFrames> lists = art.atlases;
  for (const auto& a : art.armatures) {
    if (!a.displays.empty()) lists.push_back({a.atlas, a.displays});
  }
  for (const auto& list : lists) {
    Json& doc = atlases[list.atlas];
    if (doc.is_null()) doc = Json{{"frames", Json::object()}};
    for (const auto& f : list.frames) {
      doc["frames"][f.name] = {{"w", f.w}, {"h", f.h}};
      captions[f.name] = f.caption;
    }
  }
  for (const auto& [atlas, doc] : atlases) {
    const fs::path file = root / atlas;
    ok = write_json(file, doc) && ok;
    ok = atlas_sheet::draw(
             file,
             [&captions](cairo_t* cr, const std::string& name, double w, double h) {
               paint_box(cr, name, captions[name], w, h);
               return true;
             },
             [](cairo_t*, const std::string&, double, double) { return true; }) &&
         ok;
  }

  for (const auto& image : art.images) ok = write_png(root / image.file, image.w, image.h, image.file, image.caption) && ok;

  // Owners that list the same font gather its characters; the first listing gives its size.
  std::map<std::string, std::pair<std::string, int>> fonts;
  for (const auto& font : art.fonts) {
    auto [it, first] = fonts.try_emplace(font.file, std::string(), font.size);
    std::string& chars = it->second.first;
    for (const auto& ch : engine::utf8::split(font.characters)) {
      if (chars.find(ch) == std::string::npos) chars += ch;
    }
  }
  for (const auto& [file, font] : fonts) ok = write_json(root / file, font_doc(font.first, font.second)) && ok;

  // Armatures of the same file gather their movements; a movement named twice is listed once.
  std::map<std::string, Json> armatures;
  std::map<std::string, std::set<std::string>> named;
  for (const auto& a : art.armatures) {
    Json& doc = armatures[a.file];
    if (doc.is_null()) {
      doc = {{"frame_rate", 24},
             {"name", a.name},
             {"bones", Json::array({{{"name", "body"}, {"x", 0}, {"y", 0}, {"displays", Json::array()},
                                     {"display_index", -1}}})},
             {"movements", Json::array()}};
    }
    for (const auto& d : a.displays) doc["bones"][0]["displays"].push_back(d.name);
    for (const auto& m : a.movements) {
      if (!named[a.file].insert(m.name).second) continue;
      Json movement = {{"name", m.name}, {"seconds", m.seconds}, {"loop", m.loop}};
      if (m.display >= 0) movement["displays"] = {{"body", m.display}};
      if (m.fade_out > 0) {
        const double from = std::max(0.0, m.seconds - m.fade_out);
        movement["keys"] = Json::array({{{"seconds", from}, {"opacity", {{"body", 255}}}},
                                        {{"seconds", m.seconds}, {"opacity", {{"body", 0}}}, {"displays", {{"body", -1}}}}});
      }
      doc["movements"].push_back(movement);
    }
  }
  for (const auto& [file, doc] : armatures) ok = write_json(root / file, doc) && ok;

  for (const auto& d : art.data) {
    fs::create_directories((root / d.file).parent_path());
    ok = atlas_sheet::write_text(root / d.file, d.text) && ok;
  }

  std::printf("%s\n", ok ? "table scene art written" : "FAILED writing some table scene art");
  return ok ? 0 : 1;
}
