// Every frame, file and font name that the tile table's code or its layout files can produce
// exists among the resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/json.h"
#include "client/src/Controls/3D/CHandleSelect3D.h"
#include "client/src/Controls/3D/card_3d_frames.h"
#include "client/src/cards_3d_config.h"
#include "client/src/table_3d_parts.h"
#include "tools/layout3d_model.h"

namespace {

using namespace client;
using engine::Json;
namespace fs = std::filesystem;

const fs::path kRes = TC_RESOURCE_DIR;

// Binary mode keeps the bytes as stored, which png_size needs for its signature and offsets. A
// file that can't be opened gives an empty string rather than an error.
std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Stays 0 by 0 when png_size finds no PNG, so a width above 0 doubles as proof that the picture is
// there.
struct Size {
  int w = 0, h = 0;
};

// Frames of an atlas of "layout3d/plist/", by name.
std::map<std::string, Size> atlas(std::string_view name) {
  // The atlas is parsed as JSON although its file name ends in .plist.
  const Json a = engine::json::parse(read(kRes / Layout3DpListPath / (std::string(name) + ".plist")), name);
  std::map<std::string, Size> out;
  for (auto& [frame, v] : engine::json::need_object(a, "frames").items()) {
    out[frame] = {static_cast<int>(engine::json::need_int(v, "w")), static_cast<int>(engine::json::need_int(v, "h"))};
  }
  return out;
}

// merge takes over only names not yet in the map, so a frame found in two atlases keeps the size
// from the one listed first.
std::map<std::string, Size> tile_frames() {
  std::map<std::string, Size> all;
  for (auto name : card_3d_frames::atlases) all.merge(atlas(name));
  return all;
}

// Tile values are not contiguous: 10 and 50 have faces, 48 has none. Asking has_card_face for each
// candidate avoids demanding pictures for the gaps.
std::vector<int> face_values() {
  std::vector<int> v;
  for (int i = 0; i <= 99; ++i) {
    if (has_card_face(i)) v.push_back(i);
  }
  return v;
}

// Reads the header only: 8 bytes of signature, 8 of chunk length and type, then width at byte 16
// and height at byte 20, hence the minimum of 24 bytes. Pixel data is not checked.
Size png_size(const fs::path& p) {
  const std::string b = read(p);
  if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {};
  auto be32 = [&](size_t at) {
    // PNG numbers are big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300. Without the uint8_t
    // casts, a byte of 128 or more would be sign-extended where char is signed and spoil the
    // higher bits.
    return (uint8_t(b[at]) << 24) | (uint8_t(b[at + 1]) << 16) | (uint8_t(b[at + 2]) << 8) | uint8_t(b[at + 3]);
  };
  return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

TEST(TileResources, EveryNameTheLayoutFilesCanProduceIsAFrame) {
  const auto frames = tile_frames();
  std::set<std::string> missing;
  // Missing names are gathered rather than reported one by one, since many tiles ask for the same
  // frame; the set keeps each once.
  auto need = [&](const std::string& name) {
    if (!frames.count(name)) missing.insert(name);
  };
  // Both ends are included. With number 7, "corner_{NUM}_left.png" becomes "corner_7_left.png".
  auto need_pattern = [&](const Json& part, int first, int last) {
    for (int n = first; n <= last; ++n) need(fill_num(part["file"].get<std::string>(), n));
  };
  // Only the ground is compulsory. Back, card and corner are looked up when the entry has them,
  // and a card pattern must have a frame for every value with a face.
  auto tile = [&](const Json& e) {
    need(e["ground"]["file"].get<std::string>());
    if (e["ground"].contains("back")) need(e["ground"]["back"].get<std::string>());
    if (e.contains("card")) {
      for (int v : face_values()) need(fill_num(e["card"]["file"].get<std::string>(), v));
    }
    if (e.contains("corner")) need_pattern(e["corner"], CornerMarkFirst, CornerMarkLast);
  };
  int files = 0;
  for (const auto& entry : fs::directory_iterator(kRes / Layout3DPath / "layout_4_17")) {
    ++files;
    const Json f = engine::json::parse(read(entry.path()), entry.path().string());
    for (auto& [key, list] : f.items()) {
      // A prefix test: keys such as "items_17" pass, and the file's other settings are skipped.
      if (key.rfind("items", 0) != 0) continue;
      for (const Json& e : list) {
        // An entry is either a group, with a direction picture numbered by seat and its own list
        // of tiles, or a single tile.
        if (e.contains("direct")) {
          need_pattern(e["direct"], UserIndex::left, UserIndex::up);
          for (const Json& t : e["items"]) tile(t);
        } else {
          tile(e);
        }
      }
    }
  }
  // Keeps the test from passing on an empty folder. Adding or removing a layout file means
  // changing this number.
  EXPECT_EQ(files, 20);
  // The message is evaluated only on failure, so begin() is never dereferenced on an empty set.
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << *missing.begin();
}

TEST(TileResources, EveryNameTheTileWidgetsAndTheOwnHandProduceIsAFrame) {
  namespace F = card_3d_frames;
  const auto frames = tile_frames();
  std::vector<std::string> names = {std::string(F::self_laid_body), std::string(F::self_stand_body),
                                    std::string(F::self_back)};
  for (auto t : F::ting) names.emplace_back(t);
  for (int v : face_values()) names.push_back(fill_num(F::self_face, v));
  for (int n = CornerMarkFirst; n <= CornerMarkLast; ++n) names.push_back(fill_num(F::self_corner, n));
  for (int n = UserIndex::left; n <= UserIndex::up; ++n) names.push_back(fill_num(F::self_arrow, n));
  for (int n = 1; n <= F::pointer_frames; ++n) names.push_back(fill_num(F::pointer, n));
  for (const auto& n : names) EXPECT_TRUE(frames.count(n)) << n;
  // Own tile bodies: 72 by 108, the size the own hand's geometry is built on.
  for (auto body : {F::self_laid_body, F::self_stand_body, F::self_back}) {
    // The default own tile's face offset depends on this size: 72 / 2 - 36 = 0 across and 108 / 2
    // - 38 = 16 up. at() throws if the frame is missing.
    EXPECT_EQ(frames.at(std::string(body)).w, 72);
    EXPECT_EQ(frames.at(std::string(body)).h, 108);
  }
}

TEST(TileResources, ClaimBarFramesExistAndTheButtonsShareOneSize) {
  const auto frames = tile_frames();
  // Asserted, not expected, because the at() calls below would throw on a missing frame.
  ASSERT_TRUE(frames.count(CHandleSelect3D::BackgroundFrame));
  ASSERT_TRUE(frames.count(CHandleSelect3D::HintFrame));
  // Nine-slice pictures must be larger than their cap insets.
  EXPECT_GT(frames.at(CHandleSelect3D::BackgroundFrame).w, 110 + 260);
  EXPECT_GE(frames.at(CHandleSelect3D::BackgroundFrame).h, 136);
  EXPECT_GT(frames.at(CHandleSelect3D::HintFrame).w, 48 + 400);
  EXPECT_GT(frames.at(CHandleSelect3D::HintFrame).h, 50 + 40);
  const std::string first = CHandleSelect3D::buttonFrame(1);
  ASSERT_TRUE(frames.count(first));
  // Walks the indices from Chi to Pass, both included, comparing each button with number 1.
  for (int i = HandleButtonIndex::Chi; i <= HandleButtonIndex::Pass; ++i) {
    const std::string name = CHandleSelect3D::buttonFrame(i);
    ASSERT_TRUE(frames.count(name)) << name;
    EXPECT_EQ(frames.at(name).w, frames.at(first).w) << name;
    EXPECT_EQ(frames.at(name).h, frames.at(first).h) << name;
  }
}

TEST(TileResources, EveryTableViewImageFrameAndFontExists) {
  namespace T = table_images;
  // Only this atlas is searched, so a name found just among the tile frames does not count.
  const auto frames = atlas("table");
  for (auto n : {T::clock, T::dial}) EXPECT_TRUE(frames.count(std::string(n))) << n;
  for (int feng = TableFeng::none; feng <= TableFeng::south; ++feng) {
    for (int pos = UserIndex::left; pos <= UserIndex::up; ++pos) {
      if (feng != TableFeng::none) {
        EXPECT_TRUE(frames.count(clock_glyph_frame(feng, pos))) << feng << pos;
      }
      // Unlike the glyph, the highlight is also required for TableFeng::none.
      EXPECT_TRUE(frames.count(clock_highlight_frame(feng, pos))) << feng << pos;
      EXPECT_TRUE(frames.count(clock_light_frame(pos))) << pos;
    }
  }
  // The folder itself (no index) and the eight backgrounds.
  std::vector<std::optional<int>> folders = {std::nullopt};
  for (int i = 0; i < 8; ++i) folders.push_back(i);
  for (const auto& index : folders) {
    const fs::path dir = kRes / table_folder(index);
    for (auto name : {T::background, T::one_piece, T::left_piece, T::middle_piece, T::right_piece}) {
      // A missing file and one that is no PNG both come back as 0 by 0, so the two checks below
      // catch either.
      const Size s = png_size(dir / name);
      EXPECT_GT(s.w, 0) << (dir / name);
      EXPECT_GT(s.h, 0) << (dir / name);
    }
    // The side pieces are as wide as the layout files' side anchors assume.
    EXPECT_EQ(png_size(dir / T::left_piece).w, layout3d::kTablePieceWidth);
    EXPECT_EQ(png_size(dir / T::right_piece).w, layout3d::kTablePieceWidth);
  }
  for (auto mask : {T::left_mask, T::right_mask}) EXPECT_GT(png_size(kRes / Layout3DTablePath / mask).w, 0);

  const Json font = engine::json::parse(read(kRes / Layout3DFontPath / T::font), "font");
  for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(font["glyphs"].contains(std::string(1, c))) << c;
}

TEST(TileResources, TheClaimAnimationHasItsBonesMovementsAndPictures) {
  const Json file = engine::json::parse(read(kRes / Layout3DAnimationPath / "dh_cpght.ExportJson"), "dh_cpght");
  const auto frames = tile_frames();
  // Points into file, so the loop must bind by reference; the address of a copy would dangle after
  // the loop.
  const Json* armature = nullptr;
  for (const Json& a : file["armatures"]) {
    if (a["name"] == "dh_cpght") armature = &a;
  }
  ASSERT_NE(armature, nullptr);
  std::set<std::string> bones;
  for (const Json& b : (*armature)["bones"]) {
    bones.insert(b["name"].get<std::string>());
    for (const Json& d : b["displays"]) {
      const std::string name = d.get<std::string>();
      // A display may be an atlas frame or a loose PNG under the resource root.
      EXPECT_TRUE(frames.count(name) || png_size(kRes / name).w > 0) << name;
    }
  }
  for (auto bone : {"Layer12", "Layer13", "Layer14", "Layer4"}) EXPECT_TRUE(bones.count(bone)) << bone;
  std::map<std::string, double> seconds;
  for (const Json& m : (*armature)["movements"]) {
    seconds[m["name"].get<std::string>()] = m["seconds"].get<double>();
    // Each movement may only drive bones gathered above, so the bones have to be read first.
    for (auto& [bone, index] : m["displays"].items()) EXPECT_TRUE(bones.count(bone)) << bone;
  }
  const std::map<std::string, double> expected = {{"dh_peng", 0.8}, {"dh_chi", 0.8}, {"dh_gang", 0.8},
                                                  {"dh_gang_an", 0.8}, {"dh_hu", 2.0}, {"dh_ting", 2.0}};
  // Compares whole maps: a missing, extra or renamed movement fails, as does any difference in
  // duration.
  EXPECT_EQ(seconds, expected);
}

}  // namespace
