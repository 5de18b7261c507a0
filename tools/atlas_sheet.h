#pragma once
// Packs the frames of an atlas (our atlas JSON) into one sheet beside it, "<atlas>.png", draws
// each frame with the painter it is given, and writes the frames' places and the sheet's name back
// into the atlas; the sheet records the words drawn on each frame. Shared by the placeholder-art
// generators.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json.h"
#include "tools/art_paint.h"

namespace atlas_sheet {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline bool write_text(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// Paints the frame of that name into (0, 0, w, h); false when it does not know the name.
using Painter = std::function<bool(cairo_t* cr, const std::string& name, double w, double h)>;

// `fallback` paints a frame the painter does not know.
inline bool draw(const fs::path& atlas_path, const Painter& paint, const Painter& fallback) {
  auto parsed = engine::json::try_parse(read_file(atlas_path));
  if (!parsed || !parsed->is_object() || !parsed->contains("frames") || !(*parsed)["frames"].is_object()) {
    std::fprintf(stderr, "skipped %s: not an atlas\n", atlas_path.c_str());
    return false;
  }
  engine::Json atlas = *parsed;
  engine::Json& frames = atlas["frames"];
  struct Item {
    std::string name;
    int w, h, x = 0, y = 0;
  };
  std::vector<Item> items;
  for (auto& [name, f] : frames.items()) {
    const int w = static_cast<int>(std::ceil(engine::json::get_number(f, "w"))),
              h = static_cast<int>(std::ceil(engine::json::get_number(f, "h")));
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) continue;
    items.push_back({name, w, h});
  }
  // Shelves, tallest first; a sheet width that keeps the sheet about square.
  std::vector<Item*> order;
  double area = 0;
  int widest = 0;
  for (auto& it : items) {
    order.push_back(&it);
    area += double(it.w + 2) * (it.h + 2);
    widest = std::max(widest, it.w + 2);
  }
  std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) { return a->h > b->h; });
  const int sheet_w = std::max({1, widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.1))});
  int x = 0, y = 0, shelf = 0;
  for (Item* it : order) {
    if (x + it->w + 2 > sheet_w) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    it->x = x + 1;
    it->y = y + 1;
    x += it->w + 2;
    shelf = std::max(shelf, it->h + 2);
  }
  const int sheet_h = std::max(1, y + shelf);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet_w, sheet_h);
  cairo_t* cr = cairo_create(sheet);
  int known = 0;
  engine::Json words = engine::Json::object();
  for (const auto& it : items) {
    art::take_words(sheet);
    cairo_save(cr);
    cairo_translate(cr, it.x, it.y);
    cairo_rectangle(cr, 0, 0, it.w, it.h);
    cairo_clip(cr);
    if (paint(cr, it.name, it.w, it.h)) {
      ++known;
    } else {
      fallback(cr, it.name, it.w, it.h);
    }
    cairo_restore(cr);
    words[it.name] = art::words_record(art::take_words(sheet), it.x, it.y);
    engine::Json& f = frames[it.name];
    f["x"] = it.x;
    f["y"] = it.y;
  }
  cairo_destroy(cr);
  const fs::path sheet_path = fs::path(atlas_path).replace_extension(".png");
  const bool ok = art::write_png_recorded(sheet, sheet_path, words.dump());
  cairo_surface_destroy(sheet);
  atlas["texture"] = sheet_path.filename().string();
  const bool wrote = ok && write_text(atlas_path, atlas.dump(1) + "\n");
  std::printf("%s: %zu frames (%d drawn by name) on a %d by %d sheet\n", atlas_path.c_str(), items.size(), known,
              sheet_w, sheet_h);
  return wrote;
}

}  // namespace atlas_sheet
