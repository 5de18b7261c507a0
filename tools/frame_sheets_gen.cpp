// Draws the frame's placeholder pictures: a sheet beside every atlas of the frame, each frame on it
// painted as what its name says it is (a panel, a button, a close cross, a speech bubble, a tab, a
// noble badge, an emotion, an icon, a bar, a mark), and the images the frame's windows load from
// outside the client's folder: the hall's shared ones ("../5000/", "../7000/products/") and the
// settings window's backgrounds with their previews. Run it after frame_resources_gen and frame_window_art_gen,
// which write the atlases' frame lists; the output is the same on every run.
//
//   frame_sheets_gen [resources folder]
#include <cairo.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "client/frame/src/frame_resources.h"
#include "tools/art_paint.h"
#include "engine/utf8.h"
#include "tools/atlas_sheet.h"

namespace {

namespace fs = std::filesystem;
using namespace art;

constexpr Rgb kPaper{0.93, 0.84, 0.70};
constexpr Rgb kBrown{0.47, 0.27, 0.12};
constexpr Rgb kOrange{0.90, 0.52, 0.16};
constexpr Rgb kGrey{0.55, 0.55, 0.55};

bool has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// The number at the end of a name before ".png" ("frame_emotion_12.png" gives "12"), or "".
std::string number_of(const std::string& name) {
  const size_t dot = name.rfind('.');
  size_t from = dot;
  while (from > 0 && std::isdigit(static_cast<unsigned char>(name[from - 1]))) --from;
  return name.substr(from, dot - from);
}

// Words the real pictures carry where no label of the code stands on them.
const std::map<std::string, std::string>& captions() {
  static const std::map<std::string, std::string> words = {
      {"frame_hint_title.png", "提示"},        {"frame_config_title.png", "设置"},
      {"frame_userinfo_title.png", "个人信息"}, {"frame_report_title.png", "举报"},
      {"frame_exit_title.png", "退出游戏"},     {"frame_exit_btn_out.png", "离开"},
      {"frame_exit_go_on.png", "继续游戏"},     {"frame_exit_hint.png", "再玩一局吧"},
      {"frame_userinfo_btn_ti.png", "踢人"},    {"frame_userinfo_btn_report.png", "举报"},
      {"frame_report_btn.png", "举报"},         {"frame_report_btn_unable.png", "举报"},
      {"frame_userinfo_clear_score.png", "清零"}, {"frame_lose_compensate_btn.png", "领取"},
      {"frame_relief_hint_btn.png", "领取"},    {"frame_ingot_but.png", "购买"},
      {"frame_config_btn_open.png", "开"},      {"frame_config_btn_close.png", "关"},
      {"frame_chat_left_1.png", "常用语"},      {"frame_chat_left_2.png", "常用语"},
      {"frame_chat_left_emotion_1.png", "表情"}, {"frame_chat_left_emotion_2.png", "表情"},
      {"frame_task_finish.png", "完成"},        {"frame_relief_hint_1.png", "救济金"},
      {"frame_relief_hint_2.png", "破产补助"},  {"frame_relief_hint_3.png", "今日已领完"},
      {"frame_relief_hint_tips.png", "每日可领取三次"}, {"frame_lose_compensate_tips.png", "失败补偿"},
      {"frame_userinfo_btn_get_double.png", "双倍积分卡"}, {"frame_userinfo_btn_amulet.png", "积分护身符"},
      {"frame_userinfo_unable_vip.png", "未激活"}, {"frame_userinfo_add_ticket.png", "+"},
      {"hall_hongbao_packet.png", "福"},        {"guide_btn.png", "去看看"},
      {"img_broke.png", "破产了"},
  };
  return words;
}

// The one character of an icon, by what its name shows.
std::string icon_char(const std::string& name) {
  static const std::vector<std::pair<const char*, const char*>> icons = {
      {"woman", "♀"}, {"man", "♂"}, {"gold", "金"},    {"charm", "魅"}, {"like", "赞"},     {"score", "分"},
      {"ticket", "券"}, {"amulet", "符"}, {"double", "双"}, {"prop_1011", "蛋"}, {"bugle", "喇"},
  };
  for (const auto& [part, ch] : icons) {
    if (has(name, part)) return ch;
  }
  return "";
}

void outline(cairo_t* cr, Rgb c, double width) {
  set(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void panel(cairo_t* cr, double w, double h, Rgb fill, double alpha = 1) {
  rounded(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.12);
  set(cr, fill, alpha);
  cairo_fill_preserve(cr);
  outline(cr, kBrown, std::max(1.5, std::min(w, h) * 0.03));
}

void button(cairo_t* cr, double w, double h, Rgb fill, const std::string& caption) {
  panel(cr, w, h, fill);
  rounded(cr, 4, 4, w - 8, h / 2 - 4, std::min(w, h) * 0.1);
  set(cr, kWhite, 0.28);
  cairo_fill(cr);
  if (!caption.empty()) text(cr, caption, w / 2, h / 2, h * 0.45, kWhite, true, w * 0.85, h * 0.6, false, 1.2, kBrown);
}

void disc(cairo_t* cr, double w, double h, Rgb fill, const std::string& caption) {
  const double r = std::min(w, h) / 2 - 1.5;
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
  set(cr, fill);
  cairo_fill_preserve(cr);
  outline(cr, kBrown, std::max(1.0, r * 0.08));
  if (!caption.empty()) text(cr, caption, w / 2, h / 2, r * 1.1, kWhite, true, r * 1.5, r * 1.3);
}

// A speech bubble with its tail at the corner the name gives ("tips_left_bottom").
void bubble(cairo_t* cr, const std::string& name, double w, double h) {
  const bool left = has(name, "left"), bottom = has(name, "bottom");
  const double tail = std::min(w, h) * 0.22;
  const double top = bottom ? 1 : tail + 1, body = h - 2 - tail;
  rounded(cr, 1, top, w - 2, body, std::min(w, h) * 0.2);
  set(cr, kWhite, 0.95);
  cairo_fill_preserve(cr);
  outline(cr, kBrown, 1.5);
  const double x = left ? w * 0.2 : w * 0.8;
  if (bottom) {
    polygon(cr, {{x - tail * 0.6, top + body - 1}, {x + tail * 0.6, top + body - 1}, {x, h - 1}}, kWhite, kBrown, 1.5);
  } else {
    polygon(cr, {{x - tail * 0.6, top + 1}, {x + tail * 0.6, top + 1}, {x, 1}}, kWhite, kBrown, 1.5);
  }
}

void badge(cairo_t* cr, const std::string& name, double w, double h) {
  const bool unable = has(name, "unable");
  const std::string level = number_of(name);
  const Rgb fill = unable ? kGrey : kGold;
  polygon(cr, {{w / 2, 1.5}, {w - 1.5, h * 0.3}, {w - 1.5, h * 0.7}, {w / 2, h - 1.5}, {1.5, h * 0.7}, {1.5, h * 0.3}},
          fill, kBrown, std::max(1.0, w * 0.04));
  text(cr, level.empty() ? "V" : "V" + level, w / 2, h / 2, h * 0.45, kWhite, true, w * 0.75, h * 0.5, false, 1, kBrown);
}

void emotion(cairo_t* cr, const std::string& name, double w, double h) {
  const bool noble = has(name, "noble");
  const double r = std::min(w, h) / 2 - 2;
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
  set(cr, noble ? Rgb{0.62, 0.40, 0.86} : Rgb{1.0, 0.82, 0.20});
  cairo_fill_preserve(cr);
  outline(cr, kBrown, std::max(1.0, r * 0.06));
  // Eyes and a smile.
  set(cr, kInk);
  for (double dx : {-0.35, 0.35}) {
    cairo_arc(cr, w / 2 + dx * r, h / 2 - 0.25 * r, r * 0.1, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_arc(cr, w / 2, h / 2, r * 0.5, 0.2 * M_PI, 0.8 * M_PI);
  outline(cr, kInk, std::max(1.0, r * 0.07));
  text(cr, number_of(name), w * 0.82, h * 0.82, r * 0.45, kInk, true, r * 0.6, r * 0.5);
}

// Paints a frame of the frame's atlases by its name; every name gets a picture.
bool paint(cairo_t* cr, const std::string& name, double w, double h) {
  const auto word = captions().find(name);
  const std::string caption = word == captions().end() ? "" : word->second;
  if (has(name, "close")) {
    disc(cr, w, h, kRed, "");
    const double d = std::min(w, h) * 0.22;
    cairo_move_to(cr, w / 2 - d, h / 2 - d);
    cairo_line_to(cr, w / 2 + d, h / 2 + d);
    cairo_move_to(cr, w / 2 + d, h / 2 - d);
    cairo_line_to(cr, w / 2 - d, h / 2 + d);
    outline(cr, kWhite, std::max(2.0, std::min(w, h) * 0.09));
  } else if (name.rfind("tips_", 0) == 0) {
    bubble(cr, name, w, h);
  } else if (has(name, "vip")) {
    if (name == "frame_userinfo_unable_vip.png") {
      rounded(cr, 1, 1, w - 2, h - 2, h / 2);
      set(cr, kGrey, 0.8);
      cairo_fill(cr);
      text(cr, caption, w / 2, h / 2, h * 0.6, kWhite, true, w * 0.85, h * 0.7);
    } else {
      badge(cr, name, w, h);
    }
  } else if (has(name, "emotion") && !has(name, "chat_left")) {
    emotion(cr, name, w, h);
  } else if (has(name, "chat_left")) {
    // The chat window's side tabs: 1 as it rests, 2 chosen.
    const bool chosen = number_of(name) == "2";
    rounded(cr, 1, 1, w - 2, h - 2, w * 0.3);
    set(cr, chosen ? kOrange : kPaper);
    cairo_fill_preserve(cr);
    outline(cr, kBrown, 2);
    const std::vector<std::string> chars = engine::utf8::split(caption);
    for (size_t k = 0; k < chars.size(); ++k) {
      const double y = h * (k + 1) / (chars.size() + 1);
      text(cr, chars[k], w / 2, y, w * 0.45, chosen ? kWhite : kBrown, true, w * 0.7, h / (chars.size() + 1));
    }
  } else if (has(name, "line")) {
    set(cr, kBrown, 0.7);
    cairo_paint(cr);
  } else if (has(name, "progress")) {
    rounded(cr, 0.5, 0.5, w - 1, h - 1, h / 2);
    set(cr, has(name, "fg") ? Rgb{0.30, 0.75, 0.25} : Rgb{0.35, 0.25, 0.15});
    cairo_fill(cr);
  } else if (has(name, "select_box") || has(name, "selectbox")) {
    rounded(cr, 2, 2, w - 4, h - 4, 4);
    set(cr, kWhite);
    cairo_fill_preserve(cr);
    outline(cr, kBrown, 2);
  } else if (has(name, "seect") && number_of(name) == "1") {
    rounded(cr, 2, 2, w - 4, h - 4, 4);
    set(cr, kWhite);
    cairo_fill_preserve(cr);
    outline(cr, kBrown, 2);
  } else if (has(name, "select") || has(name, "seect")) {
    cairo_move_to(cr, w * 0.2, h * 0.5);
    cairo_line_to(cr, w * 0.42, h * 0.75);
    cairo_line_to(cr, w * 0.82, h * 0.22);
    outline(cr, kGreen, std::max(2.0, w * 0.14));
  } else if (has(name, "_up.") || has(name, "_down.") || has(name, "_no.")) {
    if (has(name, "_no.")) {
      set(cr, kGrey);
      cairo_rectangle(cr, w * 0.15, h * 0.42, w * 0.7, h * 0.16);
      cairo_fill(cr);
    } else if (has(name, "_up.")) {
      polygon(cr, {{w / 2, 2}, {w - 2, h - 2}, {2, h - 2}}, kRed, kBrown, 1);
    } else {
      polygon(cr, {{2, 2}, {w - 2, 2}, {w / 2, h - 2}}, kGreen, kBrown, 1);
    }
  } else if (has(name, "finish")) {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, 0, 2 * M_PI);
    outline(cr, kRed, std::max(2.0, w * 0.06));
    text(cr, caption, w / 2, h / 2, h * 0.3, kRed, true, w * 0.8, h * 0.4);
  } else if (has(name, "taifei_tip")) {
    disc(cr, w, h, kOrange, number_of(name));
  } else if (has(name, "task_icon")) {
    disc(cr, w, h, kBlue, "任");
  } else if (has(name, "prop_3")) {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 4, 0, 2 * M_PI);
    outline(cr, kGold, std::max(3.0, w * 0.07));
  } else if (has(name, "small_") || has(name, "big_")) {
    panel(cr, w, h, kPaper);
    text(cr, "超值礼包", w / 2, h / 2, h * 0.2, kRed, true, w * 0.8, h * 0.3);
  } else if (name == "hall_hongbao_packet.png") {
    panel(cr, w, h, kRed);
    disc(cr, w, h * 0.9, kGold, caption);
  } else if (name.rfind("frame_exit_guide_", 0) == 0) {
    rounded(cr, 2, 2, w - 4, h - 4, w * 0.22);
    set(cr, Rgb{0.15 + 0.07 * (std::stoi(number_of(name)) % 9), 0.45, 0.75});
    cairo_fill(cr);
    text(cr, "游戏" + number_of(name).substr(number_of(name).size() - 1), w / 2, h / 2, h * 0.28, kWhite, true, w * 0.8,
         h * 0.4);
  } else if (has(name, "btn") || has(name, "_but") || has(name, "go_on") || has(name, "clear_score")) {
    button(cr, w, h, has(name, "unable") ? kGrey : kOrange, caption);
  } else if (has(name, "title_bg")) {
    polygon(cr, {{0, h * 0.2}, {w * 0.08, h * 0.5}, {0, h * 0.8}, {w, h * 0.8}, {w * 0.92, h * 0.5}, {w, h * 0.2}},
            kRed, kBrown, 1.5);
  } else if (has(name, "title") || has(name, "hint") || has(name, "tips")) {
    // Words of their own: a caption on a light strip.
    if (has(name, "hint_bg") || name == "frame_ingot_hint.png") {
      panel(cr, w, h, kPaper);
    } else {
      std::string words = caption;
    if (words.empty() && name.rfind("frame_taifei_hint_", 0) == 0) words = "台费提示" + number_of(name);
    if (words.empty()) words = name.substr(0, name.rfind('.'));
    text(cr, words, w / 2, h / 2, h * 0.7, kGold, true, w * 0.95, h * 0.8, false, 1.5, kBrown);
    }
  } else if (has(name, "bugle_bar")) {
    panel(cr, w, h, Rgb{0.1, 0.1, 0.1}, 0.6);
  } else if (!icon_char(name).empty() && !has(name, "bg") && std::max(w, h) <= 90) {
    disc(cr, w, h, has(name, "woman") ? Rgb{0.90, 0.40, 0.60} : has(name, "man") ? kBlue : kOrange, icon_char(name));
  } else if (has(name, "head_bg")) {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 3, 0, 2 * M_PI);
    outline(cr, kGold, std::max(3.0, w * 0.06));
  } else {
    // A plate or panel the windows lay words or other pictures on (a table's green for previews).
    panel(cr, w, h, has(name, "game_bg") ? kBack : kPaper, has(name, "bg") ? 0.9 : 1);
    if (!caption.empty()) text(cr, caption, w / 2, h / 2, h * 0.3, kRed, true, w * 0.8, h * 0.4);
  }
  return true;
}

bool write_png(const fs::path& file, int w, int h, const std::string& name) {
  fs::create_directories(file.parent_path());
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  paint(cr, name, w, h);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

struct File {
  std::string name;  // from the resources folder, as the code names it
  int w, h;
};

// Images the frame loads as files that its own generators leave out: the hall's shared ones, which
// lie beside the client's folder (the defaults, and the offers and head frames the stories use),
// and the settings window's previews.
std::vector<File> files() {
  std::vector<File> list = {
      {"../5000/task_icon_1.png", 80, 80},
      {"../7000/products/small/bg.png", 200, 240},
      {"../7000/products/big/guide_btn.png", 220, 80},
      {"../7000/products/big/img_broke.png", 300, 200},
      // The settlement's report button: a captioned button like its namesake in the report atlas.
      {"frame/image/frame_report_btn.png", 70, 70},
  };
  for (int frame = 3000; frame <= 3010; ++frame) list.push_back({"../5000/prop_" + std::to_string(frame) + ".png", 120, 120});
  for (int id = 2001; id <= 2003; ++id) list.push_back({"../7000/products/big/big_" + std::to_string(id) + ".png", 420, 300});
  for (int id = 3001; id <= 3003; ++id) list.push_back({"../7000/products/small/small_" + std::to_string(id) + ".png", 180, 200});
  // The settings window's backgrounds and their previews (PNG pictures, whatever their names say).
  for (const char* n : {"1.jpg", "2.png", "3.jpg"}) {
    list.push_back({std::string("frame_config/frame_bg/game_bg_pvw_") + n, 180, 100});
    list.push_back({std::string("frame_config/frame_bg/game_bg_") + n, 1334, 750});
  }
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(TC_RESOURCE_DIR);
  bool ok = true;
  std::vector<std::string> atlases = client::frame_atlases();
  atlases.push_back(client::kRedpackAtlas);
  for (const auto& atlas : atlases) {
    ok = atlas_sheet::draw(root / atlas, paint, paint) && ok;
  }
  for (const auto& f : files()) {
    const fs::path file = (root / f.name).lexically_normal();
    ok = write_png(file, f.w, f.h, fs::path(f.name).filename().string()) && ok;
  }
  std::printf("%s\n", ok ? "frame sheets and images written" : "FAILED writing some frame art");
  return ok ? 0 : 1;
}
