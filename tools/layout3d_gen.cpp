// Writes the tile table's design data from the perspective model: the twenty layout files of
// "layout3d/layout_4_17/", the frame lists of the atlases "cards", "backs", "corners" and "table"
// of "layout3d/plist/", the table images of "layout3d/table/" and its eight background folders,
// the countdown font "layout3d/fnt/num_jsq.fnt" and the claim animation's word pictures of
// "layout3d/animation/" (the animation file beside them is written by hand).
//   layout3d_gen [resource folder]     (default: the project's resources/)
// Pictures that the placeholder-art generator has drawn are kept: an atlas keeps its sheet and
// its frames' places, an image file of the right size is left as it is.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/layout3d_model.h"
#include "tools/png_solid.h"

namespace fs = std::filesystem;
using engine::Json;

namespace {

bool write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Json existing_object(const fs::path& path) {
  auto parsed = engine::json::try_parse(read_file(path));
  return parsed && parsed->is_object() ? *parsed : Json::object();
}

bool write_atlas(const fs::path& path, const std::vector<layout3d::FrameSize>& frames) {
  Json atlas = existing_object(path);
  Json old = atlas.contains("frames") && atlas["frames"].is_object() ? atlas["frames"] : Json::object();
  Json out = Json::object();
  for (const auto& f : frames) {
    Json frame = old.contains(f.name) && old[f.name].is_object() ? old[f.name] : Json::object();
    frame["w"] = f.w;
    frame["h"] = f.h;
    out[f.name] = frame;
  }
  atlas["frames"] = out;
  return write_file(path, atlas.dump(1) + "\n");
}

bool write_image(const fs::path& path, const layout3d::TableImage& img) {
  if (png_solid::size_of(read_file(path)) == std::make_pair(img.w, img.h)) return true;
  const png_solid::Rgb fill{img.fill[0], img.fill[1], img.fill[2]};
  const png_solid::Rgb edge{static_cast<uint8_t>(img.fill[0] / 2), static_cast<uint8_t>(img.fill[1] / 2),
                            static_cast<uint8_t>(img.fill[2] / 2)};
  return write_file(path, png_solid::make(img.w, img.h, fill, edge));
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = (argc > 1 ? fs::path(argv[1]) : fs::path(TC_RESOURCE_DIR)) / "layout3d";
  bool ok = true;
  for (const auto& f : layout3d::make_all_files()) {
    ok &= write_file(root / "layout_4_17" / f.name, f.content.dump(1) + "\n");
  }
  for (const char* atlas : {"cards", "backs", "corners"}) {
    ok &= write_atlas(root / "plist" / (std::string(atlas) + ".plist"), layout3d::atlas_frames(atlas));
  }
  ok &= write_atlas(root / "plist" / "table.plist", layout3d::table_atlas_frames());
  for (int folder = 0; folder <= layout3d::kBackgroundFolders; ++folder) {
    for (const auto& img : layout3d::table_images(folder)) ok &= write_image(root / "table" / img.name, img);
  }
  for (const auto& img : layout3d::claim_animation_images()) ok &= write_image(root / "animation" / img.name, img);
  Json font = existing_object(root / "fnt" / "num_jsq.fnt");
  const Json made = layout3d::countdown_font();
  for (auto& [key, value] : made.items()) {
    if (key != "glyphs" || !font.contains("glyphs")) font[key] = value;
  }
  for (auto& [ch, glyph] : made["glyphs"].items()) {
    if (!font["glyphs"].contains(ch)) font["glyphs"][ch] = glyph;
  }
  ok &= write_file(root / "fnt" / "num_jsq.fnt", font.dump(1) + "\n");
  std::printf("%s %s\n", ok ? "wrote the tile table's design data to" : "FAILED writing to", root.c_str());
  return ok ? 0 : 1;
}
