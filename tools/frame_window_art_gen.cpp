// Writes the placeholder art of the frame's information, report, task, exit and settlement windows:
// their sprite frames (sizes only) merged into the frame's atlases, and solid pictures for the
// images they load as files. Frames an atlas holds already are kept, so run it after
// frame_resources_gen, which writes the atlases anew.
//
//   frame_window_art_gen [resources folder]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json.h"
#include "tools/png_solid.h"

namespace {

using engine::Json;
namespace fs = std::filesystem;

// Only the name and the size reach the atlas file; no pixels are drawn for a frame here.
struct Frame {
  std::string name;
  int w, h;
};

// The file is a path relative to the resources folder, and main joins it to the root both to read
// the atlas and to write it back.
struct Atlas {
  std::string file;
  std::vector<Frame> frames;
};

// Unlike a frame, a picture becomes a PNG file of its own. Only its body colour is stored, since
// main derives the edge colour from it.
struct Picture {
  std::string file;
  int w, h;
  png_solid::Rgb fill;
};

// Builds the whole list anew at each call: the fixed frames stand in the initializers, and the
// loops append the numbered ones. A name must match exactly what an atlas uses as its key, because
// main decides by name whether a frame is already there.
std::vector<Atlas> atlases() {
  Atlas info{"frame/image/frame_user_info_win/frame_user_info.plist",
             {{"frame_userinfo_close.png", 60, 60},         {"frame_userinfo_title_bg.png", 300, 60},
              {"frame_userinfo_title.png", 160, 40},        {"frame_userinfo_unable_vip.png", 60, 24},
              {"frame_userinfo_head_bg.png", 120, 120},     {"frame_userinfo_btn_get_double.png", 150, 56},
              {"frame_userinfo_double_card.png", 40, 40},   {"frame_userinfo_btn_amulet.png", 150, 56},
              {"frame_userinfo_amulet.png", 40, 40},        {"frame_userinfo_man.png", 30, 30},
              {"frame_userinfo_woman.png", 30, 30},         {"frame_userinfo_gold_bg.png", 220, 40},
              {"frame_userinfo_gift_gold.png", 36, 36},     {"frame_userinfo_clear_score.png", 90, 36},
              {"frame_userinfo_charm.png", 36, 36},         {"frame_userinfo_like.png", 36, 36},
              {"frame_userinfo_btn_ti.png", 150, 56},       {"frame_userinfo_btn_report.png", 110, 50},
              {"frame_userinfo_gift_bg.png", 110, 105},     {"frame_userinfo_prop_1011.png", 80, 80},
              {"frame_userinfo_charm_bg.png", 60, 24},      {"frame_userinfo_ticket_bg.png", 200, 40},
              {"frame_userinfo_ticket.png", 36, 36},        {"frame_userinfo_add_ticket.png", 32, 32},
              {"frame_userinfo_btn_selectbox.png", 28, 28}, {"frame_userinfo_btn_select.png", 24, 24}}};
  // Levels 0 to 10 give 11 normal badges but only 10 unable ones, as level 0 is skipped there. The
  // unnumbered frame_userinfo_unable_vip.png in the list above is a separate, smaller frame of 60
  // by 24.
  for (int level = 0; level <= 10; ++level) {
    info.frames.push_back({"frame_userinfo_vip" + std::to_string(level) + ".png", 90, 90});
    if (level > 0) info.frames.push_back({"frame_userinfo_unable_vip" + std::to_string(level) + ".png", 90, 90});
  }
  Atlas report{"frame/image/frame_report_win/frame_report.plist",
               {{"frame_report_title.png", 160, 40},
                {"frame_report_btn.png", 180, 64},
                {"frame_report_btn_unable.png", 180, 64},
                {"frame_report_item_bg1.png", 400, 64},
                {"frame_report_item_bg2.png", 580, 70},
                {"frame_report_select_box.png", 40, 40},
                {"frame_report_select.png", 32, 32}}};
  Atlas task{"frame/image/frame_task_win/frame_task.plist",
             {{"frame_task_progress_bg.png", 150, 22},
              {"frame_task_progress_fg.png", 146, 18},
              {"frame_task_finish.png", 60, 60},
              {"frame_task_item_bg1.png", 330, 108},
              {"frame_task_item_bg2.png", 330, 108}}};
  Atlas exit{"frame/image/frame_exit_win/frame_exit_win.plist",
             {{"frame_exit_title.png", 160, 40},  {"frame_exit_charm.png", 60, 60},  {"frame_exit_gold.png", 60, 60},
              {"frame_exit_score.png", 60, 60},  {"frame_exit_no.png", 24, 30},     {"frame_exit_up.png", 24, 30},
              {"frame_exit_down.png", 24, 30},   {"frame_exit_hint.png", 500, 120}, {"frame_exit_btn_out.png", 200, 70},
              {"frame_exit_go_on.png", 200, 70}}};
  Atlas guide{"frame/image/frame_exit_win/frame_exit_guide.plist", {}};
  // Both ends are included, so this makes nine frames, frame_exit_guide_201.png to
  // frame_exit_guide_209.png.
  for (int id = 201; id <= 209; ++id) guide.frames.push_back({"frame_exit_guide_" + std::to_string(id) + ".png", 100, 100});
  Atlas taifei{"frame/image/frame_finish_base/frame_taifei.plist", {{"frame_delete_line.png", 120, 4}}};
  for (int i = 1; i <= 3; ++i) taifei.frames.push_back({"frame_taifei_tip_" + std::to_string(i) + ".png", 30, 30});
  // The hint bubbles stand on a long tail, so that their body clears the base-score label above the
  // ticket label.
  for (int i = 1; i <= 4; ++i) taifei.frames.push_back({"frame_taifei_hint_" + std::to_string(i) + ".png", 220, 86});
  return {info, report, task, exit, guide, taifei};
}

std::vector<Picture> pictures() {
  const png_solid::Rgb paper{236, 214, 178}, button{214, 120, 40};
  std::vector<Picture> list = {
      {"frame/image/frame_user_info_win/frame_userinfo_self_bg.png", 760, 480, paper},
      {"frame/image/frame_user_info_win/frame_userinfo_other_bg_1.png", 520, 420, paper},
      {"frame/image/frame_user_info_win/frame_userinfo_btn_info.png", 110, 50, button},
      {"frame/image/frame_report_win/frame_report_win_single.png", 640, 420, paper},
      {"frame/image/frame_report_win/frame_report_win.png", 700, 520, paper},
      {"frame/image/frame_exit_win/frame_exit_bg.png", 680, 480, paper},
      {"frame/image/frame_exit_win/frame_exit_hot.png", 56, 56, button},
  };
  return list;
}

// The bitmap font of the noble label: "贵族" and the digits.
Json noble_font() {
  Json glyphs = Json::object();
  // Digits advance 14, while the two Chinese glyphs below advance 24, the full font size. A label
  // of 贵族 and one digit is thus 24 + 24 + 14 = 62 wide.
  for (char c = '0'; c <= '9'; ++c) glyphs[std::string(1, c)] = {{"advance", 14}};
  glyphs["贵"] = {{"advance", 24}};
  glyphs["族"] = {{"advance", 24}};
  return {{"size", 24}, {"line_height", 28}, {"glyphs", glyphs}};
}

// Creates the missing parent folders, then replaces the whole file. Binary mode matters because
// main also passes PNG bytes through here, which newline translation would corrupt. A folder that
// can't be created throws instead of returning false.
bool write_text(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// A file that is missing, doesn't parse or holds something other than an object gives an empty
// object, so the caller can index the result without checking it. Such an atlas is then written
// with just the frames listed here.
Json read_json(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return Json::object();
  std::stringstream buf;
  buf << in.rdbuf();
  auto doc = engine::json::try_parse(buf.str());
  return doc && doc->is_object() ? *doc : Json::object();
}

}  // namespace

// Takes the folder from the first argument, or else the one set at build time. A failed write
// doesn't stop the run: the remaining files are still tried, and the exit code is 1 if one failed.
int main(int argc, char** argv) {
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(TC_RESOURCE_DIR);
  bool ok = true;
  for (const auto& atlas : atlases()) {
    Json doc = read_json(root / atlas.file);
    // Ensures that the lookups and insertions below work on an object, even for an atlas that is
    // new or has no usable frame list.
    if (!doc["frames"].is_object()) doc["frames"] = Json::object();
    for (const auto& f : atlas.frames) {
      // The entry already in the atlas wins even when its size differs: if frame_exit_no.png
      // stands there as 30 by 30, the 24 by 30 listed above is ignored. A changed size in the list
      // therefore takes effect only once the old entry is gone.
      if (!doc["frames"].contains(f.name)) doc["frames"][f.name] = {{"w", f.w}, {"h", f.h}};
    }
    // The write stands left of the && so that it runs even when ok is already false; the other way
    // round, the first failure would skip every later file.
    ok = write_text(root / atlas.file, doc.dump(2) + "\n") && ok;
  }
  for (const auto& p : pictures()) {
    // The edge is the fill at half brightness, rounded down: 236, 214, 178 becomes 118, 107, 89.
    // The division yields int, so the casts are needed to narrow it back inside the braces.
    const png_solid::Rgb edge{static_cast<uint8_t>(p.fill.r / 2), static_cast<uint8_t>(p.fill.g / 2),
                              static_cast<uint8_t>(p.fill.b / 2)};
    // Pictures are overwritten at each run, with no check for an existing file as there is for
    // atlas frames. The font below is treated the same way.
    ok = write_text(root / p.file, png_solid::make(p.w, p.h, p.fill, edge)) && ok;
  }
  ok = write_text(root / "frame/image/frame_user_info_win/1.fnt", noble_font().dump(2) + "\n") && ok;
  if (!ok) {
    std::cerr << "frame_window_art_gen: could not write every file under " << root << "\n";
    return 1;
  }
  std::cout << "frame window art written under " << root << "\n";
  return 0;
}
