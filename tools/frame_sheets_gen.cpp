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
#include "tools/frame_animation_art.h"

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
      {"frame_userinfo_clear_score.png", "清零"},
      {"frame_relief_hint_btn.png", "领取"},    {"frame_ingot_but.png", "购买"},
      {"frame_config_btn_open.png", "开"},      {"frame_config_btn_close.png", "关"},
      {"frame_chat_left_1.png", "常用语"},      {"frame_chat_left_2.png", "常用语"},
      {"frame_chat_left_emotion_1.png", "表情"}, {"frame_chat_left_emotion_2.png", "表情"},
      {"frame_task_finish.png", "完成"},
      // The relief granted, by kind: the daily relief money, a basic and a pro relief card.
      {"frame_relief_hint_1.png", "每日救济金"}, {"frame_relief_hint_2.png", "救济卡"},
      {"frame_relief_hint_3.png", "高级救济卡"},
      // The settlement's ticket hints: waived this hand, a VIP's discount, the VIP offer, the plain
      // ticket; their tip icons: VIP, waived, ticket.
      {"frame_taifei_hint_1.png", "VIP门票优惠中"}, {"frame_taifei_hint_2.png", "本局门票已免"},
      {"frame_taifei_hint_3.png", "开通VIP享门票优惠"}, {"frame_taifei_hint_4.png", "每局收取门票"},
      {"frame_taifei_tip_1.png", "V"},          {"frame_taifei_tip_2.png", "免"},
      {"frame_taifei_tip_3.png", "票"},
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

// A speech bubble with its tail at the corner the name gives ("tips_left_bottom"), drawn opaque in
// one outline. The speech and the emotion bubbles stretch it as nine-slice images, the speech
// bubble's centre the rectangle (50, 35, 135, 30), the emotion bubble's (50, 25, 88, 20): corners
// and tail stay inside the margins outside both (left 50, right 21, top 25, bottom 21 points of 206
// by 86), so that stretching leaves them whole and the stretched rows and columns plain.
void bubble(cairo_t* cr, const std::string& name, double w, double h) {
  const bool left = has(name, "left"), bottom = has(name, "bottom");
  constexpr double kTail = 11, kRadius = 8, kHalfBase = 6, kLine = 2;
  const double x0 = 1, x1 = w - 1;
  const double y0 = bottom ? 1 : 1 + kTail, y1 = bottom ? h - 1 - kTail : h - 1;
  // The tail's middle: in the left margin, or in the right one clear of the corner.
  const double tx = left ? 30 : w - 1 - kRadius - kHalfBase - 4;
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + kRadius, y0);
  if (!bottom) {
    cairo_line_to(cr, tx - kHalfBase, y0);
    cairo_line_to(cr, tx, y0 - kTail + 0.5);
    cairo_line_to(cr, tx + kHalfBase, y0);
  }
  cairo_arc(cr, x1 - kRadius, y0 + kRadius, kRadius, -M_PI / 2, 0);
  cairo_arc(cr, x1 - kRadius, y1 - kRadius, kRadius, 0, M_PI / 2);
  if (bottom) {
    cairo_line_to(cr, tx + kHalfBase, y1);
    cairo_line_to(cr, tx, y1 + kTail - 0.5);
    cairo_line_to(cr, tx - kHalfBase, y1);
  }
  cairo_arc(cr, x0 + kRadius, y1 - kRadius, kRadius, M_PI / 2, M_PI);
  cairo_arc(cr, x0 + kRadius, y0 + kRadius, kRadius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  outline(cr, kBrown, kLine);
}

void badge(cairo_t* cr, const std::string& name, double w, double h) {
  const bool unable = has(name, "unable");
  const std::string level = number_of(name);
  const Rgb fill = unable ? kGrey : kGold;
  polygon(cr, {{w / 2, 1.5}, {w - 1.5, h * 0.3}, {w - 1.5, h * 0.7}, {w / 2, h - 1.5}, {1.5, h * 0.7}, {1.5, h * 0.3}},
          fill, kBrown, std::max(1.0, w * 0.04));
  text(cr, level.empty() ? "V" : "V" + level, w / 2, h / 2, h * 0.45, kWhite, true, w * 0.75, h * 0.5, false, 1, kBrown);
}

// An emotion face with its number, told from the others by its colour, eyes and mouth: normal
// emotions yellow to orange, noble ones purple with a crown.
void emotion_face(cairo_t* cr, int number, bool noble, double w, double h, bool numbered = true) {
  const double r = std::min(w, h) / 2 - 2, cx = w / 2, cy = h / 2;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  const double shade = (number % 8) / 8.0;
  set(cr, noble ? Rgb{0.55 + 0.3 * shade, 0.35, 0.86} : Rgb{1.0, 0.90 - 0.35 * shade, 0.25 - 0.15 * shade});
  cairo_fill_preserve(cr);
  outline(cr, kBrown, std::max(1.0, r * 0.06));
  const double line = std::max(1.0, r * 0.08);
  set(cr, kInk);
  // Eyes: dots, happy arcs or crosses.
  for (double dx : {-0.35, 0.35}) {
    const double ex = cx + dx * r, ey = cy - 0.25 * r, e = r * 0.12;
    switch ((number / 4) % 3) {
      case 0:
        cairo_arc(cr, ex, ey, e, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
      case 1:
        cairo_arc(cr, ex, ey + e, e * 1.4, 1.15 * M_PI, 1.85 * M_PI);
        outline(cr, kInk, line);
        break;
      default:
        cairo_move_to(cr, ex - e, ey - e);
        cairo_line_to(cr, ex + e, ey + e);
        cairo_move_to(cr, ex + e, ey - e);
        cairo_line_to(cr, ex - e, ey + e);
        outline(cr, kInk, line);
    }
  }
  // Mouth: a smile, an open mouth, a frown or a straight line.
  switch (number % 4) {
    case 0:
      cairo_arc(cr, cx, cy, r * 0.5, 0.2 * M_PI, 0.8 * M_PI);
      outline(cr, kInk, line);
      break;
    case 1:
      cairo_arc(cr, cx, cy + 0.35 * r, r * 0.18, 0, 2 * M_PI);
      set(cr, kRed);
      cairo_fill(cr);
      break;
    case 2:
      cairo_arc(cr, cx, cy + 0.75 * r, r * 0.45, 1.25 * M_PI, 1.75 * M_PI);
      outline(cr, kInk, line);
      break;
    default:
      cairo_move_to(cr, cx - 0.3 * r, cy + 0.4 * r);
      cairo_line_to(cr, cx + 0.3 * r, cy + 0.4 * r);
      outline(cr, kInk, line);
  }
  if (noble) {
    polygon(cr, {{cx - 0.45 * r, cy - 0.72 * r}, {cx - 0.45 * r, cy - 1.0 * r}, {cx - 0.22 * r, cy - 0.82 * r},
                 {cx, cy - 1.05 * r}, {cx + 0.22 * r, cy - 0.82 * r}, {cx + 0.45 * r, cy - 1.0 * r}, {cx + 0.45 * r, cy - 0.72 * r}},
            kGold, kBrown, line * 0.6);
  }
  if (numbered) text(cr, std::to_string(number), w * 0.82, h * 0.82, r * 0.45, kInk, true, r * 0.6, r * 0.5, false, r * 0.04, kWhite);
}

void emotion(cairo_t* cr, const std::string& name, double w, double h) {
  const std::string n = number_of(name);
  emotion_face(cr, n.empty() ? 0 : std::stoi(n), has(name, "noble"), w, h);
}

// The settlement's ticket hint: a bubble over the tip icon, its tail at the bottom centre, 26
// points long.
void ticket_hint(cairo_t* cr, const std::string& words, double w, double h) {
  const double tail = 26, bottom = h - 1 - tail, r = (bottom - 1) * 0.35;
  cairo_new_path(cr);
  cairo_arc(cr, w - 1 - r, 1 + r, r, -M_PI / 2, 0);
  cairo_arc(cr, w - 1 - r, bottom - r, r, 0, M_PI / 2);
  cairo_line_to(cr, w / 2 + 9, bottom);
  cairo_line_to(cr, w / 2, h - 1);
  cairo_line_to(cr, w / 2 - 9, bottom);
  cairo_arc(cr, 1 + r, bottom - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, 1 + r, 1 + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  set(cr, kIvory);
  cairo_fill_preserve(cr);
  outline(cr, kBrown, 1.5);
  text(cr, words, w / 2, (1 + bottom) / 2, (bottom - 1) * 0.5, kRed, true, w * 0.88, (bottom - 1) * 0.6);
}

// The loudspeaker's icon, one frame of three: its horn and `waves` sound waves.
void loudspeaker(cairo_t* cr, int waves, double w, double h) {
  polygon(cr, {{w * 0.12, h * 0.38}, {w * 0.3, h * 0.38}, {w * 0.52, h * 0.18}, {w * 0.52, h * 0.82}, {w * 0.3, h * 0.62},
               {w * 0.12, h * 0.62}},
          kGold, kBrown, 1.2);
  for (int i = 1; i <= waves; ++i) {
    cairo_arc(cr, w * 0.52, h / 2, w * (0.1 + 0.12 * i), -0.3 * M_PI, 0.3 * M_PI);
    outline(cr, kGold, std::max(1.5, w * 0.06));
  }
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
    // The ticket's tip icon by case: VIP gold, waived green, the plain ticket orange.
    const std::string n = number_of(name);
    disc(cr, w, h, n == "1" ? kGold : n == "2" ? kGreen : kOrange, caption);
  } else if (has(name, "taifei_hint")) {
    ticket_hint(cr, caption, w, h);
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
    // The own information window's two prop buttons take their prop's colour under its icon.
    const Rgb fill = has(name, "unable")               ? kGrey
                     : name == "frame_userinfo_btn_get_double.png" ? Rgb{0.25, 0.50, 0.85}
                     : name == "frame_userinfo_btn_amulet.png"     ? Rgb{0.60, 0.35, 0.80}
                                                                   : kOrange;
    button(cr, w, h, fill, caption);
  } else if (has(name, "title_bg")) {
    polygon(cr, {{0, h * 0.2}, {w * 0.08, h * 0.5}, {0, h * 0.8}, {w, h * 0.8}, {w * 0.92, h * 0.5}, {w, h * 0.2}},
            kRed, kBrown, 1.5);
  } else if (name == "frame_relief_hint_tips.png" || name == "frame_lose_compensate_tips.png") {
    // Plates under the windows' sentences: no words of their own.
    rounded(cr, 1, 1, w - 2, h - 2, h / 2);
    set(cr, kIvory);
    cairo_fill_preserve(cr);
    outline(cr, Rgb{0.80, 0.60, 0.35}, 1.5);
  } else if (name == "frame_relief_hint_bg.png" || name == "frame_lose_compensate_bg.png") {
    // Dark panels under the relief and compensation windows' light texts; the compensation's
    // title stands in its top band, where no label lies.
    rounded(cr, 2, 2, w - 4, h - 4, 24);
    set(cr, Rgb{0.45, 0.16, 0.10});
    cairo_fill_preserve(cr);
    outline(cr, kGold, 4);
    if (name == "frame_lose_compensate_bg.png") {
      text(cr, "失败补偿", w / 2, 42, 36, kGold, true, w * 0.5, 44, false, 1.5, kBrown);
    }
  } else if (name == "frame_config_bg.png") {
    // The settings window's marker: a frame around the chosen preview, which shows through it.
    rounded(cr, 2.5, 2.5, w - 5, h - 5, 8);
    outline(cr, kGold, 5);
    rounded(cr, 0.5, 0.5, w - 1, h - 1, 10);
    outline(cr, kBrown, 1);
  } else if (name == "frame_userinfo_gift_charm.png") {
    // The charm change's plate at a seat head: its number is a label.
    rounded(cr, 1, 1, w - 2, h - 2, h / 2);
    set(cr, Rgb{0.90, 0.35, 0.55});
    cairo_fill_preserve(cr);
    outline(cr, kWhite, 1.5);
  } else if (has(name, "frame_bugle") && !number_of(name).empty()) {
    loudspeaker(cr, std::stoi(number_of(name)), w, h);
  } else if (has(name, "title") || has(name, "hint") || has(name, "tips")) {
    // Words of their own: a caption on a light strip.
    if (has(name, "hint_bg") || name == "frame_ingot_hint.png") {
      panel(cr, w, h, kPaper);
    } else {
      const std::string words = caption.empty() ? name.substr(0, name.rfind('.')) : caption;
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
    // A plate or panel the windows lay words or other pictures on; a finished task's row is green.
    const Rgb fill = name == "frame_task_item_bg2.png" ? Rgb{0.80, 0.92, 0.70} : kPaper;
    panel(cr, w, h, fill, has(name, "bg") ? 0.9 : 1);
    if (!caption.empty()) text(cr, caption, w / 2, h / 2, h * 0.3, kRed, true, w * 0.8, h * 0.4);
  }
  return true;
}

// A colour of its own for each of several things of one kind (k from 0).
Rgb hue(int k) {
  static const Rgb colours[] = {{0.85, 0.25, 0.20}, {0.20, 0.55, 0.85}, {0.25, 0.65, 0.30}, {0.90, 0.60, 0.10},
                                {0.60, 0.30, 0.80}, {0.10, 0.65, 0.65}, {0.85, 0.35, 0.60}, {0.50, 0.40, 0.25},
                                {0.35, 0.35, 0.75}, {0.70, 0.70, 0.20}, {0.45, 0.60, 0.80}};
  return colours[static_cast<size_t>(k) % std::size(colours)];
}

// The five gifts (egg, brick, bomb, flower, thumb), each a shape and colour of its own with its
// character: the flying picture, and the burst of its hit.
struct Gift {
  const char* mark;
  Rgb colour;
};
constexpr Gift kGifts[] = {{"蛋", {0.96, 0.93, 0.82}}, {"砖", {0.70, 0.30, 0.20}}, {"炸", {0.20, 0.20, 0.22}},
                           {"花", {0.95, 0.45, 0.65}}, {"赞", {0.98, 0.75, 0.15}}};
// The hit movement of each gift (the gift player plays them by index).
constexpr int kGiftHit[] = {6, 8, 2, 7, 9};

void gift(cairo_t* cr, int g, double w, double h) {
  const Gift& gift = kGifts[g];
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.42;
  switch (g) {
    case 0:  // an egg
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, 0.8, 1.0);
      cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
      cairo_restore(cr);
      break;
    case 1:  // a brick
      rounded(cr, cx - r, cy - r * 0.55, 2 * r, 1.1 * r, 4);
      break;
    case 2:  // a bomb with its fuse
      cairo_arc(cr, cx, cy + r * 0.1, r * 0.85, 0, 2 * M_PI);
      break;
    case 3:  // a flower
      for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, r * 0.45, 0, 2 * M_PI);
      }
      break;
    default:  // a thumb's round badge
      cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  }
  // The outline under the fill, so that overlapping petals show one edge.
  set(cr, kBrown);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  set(cr, gift.colour);
  cairo_fill(cr);
  if (g == 2) {
    cairo_move_to(cr, cx + r * 0.45, cy - r * 0.55);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.95, cx + r * 0.9, cy - r * 0.8, cx + r * 0.95, cy - r * 1.0);
    outline(cr, kOrange, 3);
  }
  text(cr, gift.mark, cx, cy, r * 0.9, g == 0 || g == 4 ? kBrown : kWhite, true, r * 1.1, r * 1.0);
}

// A burst of rays: a gift's hit in the gift's colour and mark, or a spare movement's with its number.
void burst(cairo_t* cr, int movement, double w, double h) {
  int g = -1;
  for (int k = 0; k < 5; ++k) g = kGiftHit[k] == movement ? k : g;
  const Rgb colour = g >= 0 ? kGifts[g].colour : kGrey;
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
  cairo_new_path(cr);
  for (int k = 0; k < 24; ++k) {
    const double a = k * M_PI / 12, rr = k % 2 ? r * 0.55 : r;
    k ? cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr) : cairo_move_to(cr, cx + rr, cy);
  }
  cairo_close_path(cr);
  set(cr, colour, 0.9);
  cairo_fill_preserve(cr);
  outline(cr, kGold, 3);
  text(cr, g >= 0 ? kGifts[g].mark : std::to_string(movement), cx, cy, r * 0.6, g == 0 || g == 4 ? kBrown : kWhite,
       true, r * 0.8, r * 0.7, false, 1.5, kBrown);
}

// The defeat compensation's mascot: a sad face over an empty purse.
void mascot(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  rounded(cr, cx - w * 0.32, h * 0.58, w * 0.64, h * 0.38, 14);
  set(cr, Rgb{0.60, 0.40, 0.20});
  cairo_fill_preserve(cr);
  outline(cr, kBrown, 2);
  cairo_arc(cr, cx, h * 0.77, w * 0.1, 0, 2 * M_PI);
  outline(cr, kGold, 3);
  emotion_face(cr, 2, false, w, h * 0.62, false);
}

// The oracle button by grade: 1 without the oracle's status, then grades C, B and A with one to
// three stars, in bronze, silver and gold.
void oracle(cairo_t* cr, int grade, double w, double h) {
  static const Rgb fills[] = {{0.55, 0.45, 0.40}, {0.80, 0.50, 0.25}, {0.70, 0.72, 0.78}, {0.98, 0.78, 0.12}};
  disc(cr, w, h, fills[std::clamp(grade, 1, 4) - 1], "");
  text(cr, "求签", w / 2, h * 0.42, h * 0.3, kWhite, true, w * 0.7, h * 0.32, false, 1.5, kBrown);
  for (int k = 0; k < grade - 1; ++k) {
    const double sx = w / 2 + (k - (grade - 2) / 2.0) * w * 0.18, sy = h * 0.72, r = w * 0.08;
    cairo_new_path(cr);
    for (int p = 0; p < 10; ++p) {
      const double a = -M_PI / 2 + p * M_PI / 5, rr = p % 2 ? r * 0.45 : r;
      p ? cairo_line_to(cr, sx + std::cos(a) * rr, sy + std::sin(a) * rr) : cairo_move_to(cr, sx, sy - rr);
    }
    cairo_close_path(cr);
    set(cr, kRed);
    cairo_fill(cr);
  }
}

// The table backgrounds the settings window offers, and their previews: a cloth of its own colour.
void table_background(cairo_t* cr, int n, bool preview, double w, double h) {
  static const Rgb cloths[] = {{0.10, 0.45, 0.30}, {0.12, 0.30, 0.55}, {0.50, 0.14, 0.18}};
  const Rgb c = cloths[std::clamp(n, 1, 3) - 1];
  set(cr, c);
  cairo_paint(cr);
  const double inset = preview ? 6 : 40;
  rounded(cr, inset, inset, w - 2 * inset, h - 2 * inset, preview ? 8 : 60);
  outline(cr, Rgb{c.r + 0.2, c.g + 0.2, c.b + 0.2}, preview ? 2 : 6);
  if (preview) text(cr, std::to_string(n), w / 2, h / 2, h * 0.5, kWhite, true, w * 0.5, h * 0.6, false, 1.5, kInk);
}

// A hall product: a box of its own colour with its id.
void product(cairo_t* cr, int id, double w, double h) {
  panel(cr, w, h, hue(id));
  text(cr, "超值礼包", w / 2, h * 0.4, h * 0.16, kWhite, true, w * 0.8, h * 0.22, false, 1.5, kBrown);
  text(cr, std::to_string(id), w / 2, h * 0.66, h * 0.12, kWhite, true, w * 0.6, h * 0.16, false, 1, kBrown);
}

// Pictures the frame loads as files, by the name the code gives them; any other is painted as the
// frame of that file name would be.
void paint_file(cairo_t* cr, const std::string& file, double w, double h) {
  const std::string n = number_of(file);
  const int number = n.empty() ? 0 : std::stoi(n);
  if (has(file, "hudongbiaoqing/move_img/")) {
    gift(cr, number, w, h);
  } else if (has(file, "hudongbiaoqing/hit_")) {
    burst(cr, number, w, h);
  } else if (has(file, "emotion/biaoqingdhxz")) {
    emotion_face(cr, number, false, w, h);
  } else if (has(file, "emotion/guizu_")) {
    emotion_face(cr, number, true, w, h);
  } else if (has(file, "hall_pochan.png")) {
    mascot(cr, w, h);
  } else if (has(file, "frame_btn_new_player.png")) {
    disc(cr, w, h, kGreen, "");
    text(cr, "新手", w / 2, h / 2, h * 0.3, kWhite, true, w * 0.7, h * 0.34, false, 1.5, kBrown);
  } else if (has(file, "btn_qiuqian_")) {
    oracle(cr, number, w, h);
  } else if (has(file, "frame_bg/game_bg_")) {
    table_background(cr, number, has(file, "_pvw_"), w, h);
  } else if (has(file, "../5000/prop_")) {
    // A head frame: a ring of its own colour, the default (3000) gold.
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 5, 0, 2 * M_PI);
    outline(cr, number == 3000 ? kGold : hue(number - 3001), std::max(4.0, w * 0.08));
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 1, 0, 2 * M_PI);
    outline(cr, kBrown, 1.5);
  } else if (has(file, "../5000/task_") && !has(file, "task_icon")) {
    disc(cr, w, h, hue(number), "");
    text(cr, "任", w / 2, h * 0.45, h * 0.4, kWhite, true, w * 0.6, h * 0.45);
    text(cr, n, w * 0.75, h * 0.78, h * 0.24, kWhite, true, w * 0.3, h * 0.26, false, 1.5, kBrown);
  } else if (has(file, "products/small/small_") || has(file, "products/big/big_")) {
    product(cr, number, w, h);
  } else if (has(file, "products/small/bg.png")) {
    panel(cr, w, h, kPaper);
    text(cr, "金币不足", w / 2, 34, 30, kRed, true, w * 0.6, 36);
  } else if (has(file, "frame_chat_win/emotion_type_")) {
    // The emotion page's kind tabs (1 the normal emotions, 2 the noble ones), resting and chosen.
    const bool noble = file[file.size() - 7] == '2', chosen = number == 2;
    rounded(cr, 1, 1, w - 2, h - 2, h * 0.3);
    set(cr, chosen ? kOrange : kPaper);
    cairo_fill_preserve(cr);
    outline(cr, kBrown, 2);
    text(cr, noble ? "贵族" : "表情", w / 2, h / 2, h * 0.5, chosen ? kWhite : kBrown, true, w * 0.6, h * 0.6);
  } else {
    paint(cr, fs::path(file).filename().string(), w, h);
  }
}

bool write_png(const fs::path& file, int w, int h, const std::string& name) {
  fs::create_directories(file.parent_path());
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  paint_file(cr, name, w, h);
  cairo_destroy(cr);
  const bool ok = art::write_png(s, file);
  cairo_surface_destroy(s);
  return ok;
}

struct File {
  std::string name;  // from the resources folder, as the code names it
  int w, h;
};

// Images the frame loads as files that its own generators leave out: the hall's shared ones, which
// lie beside the client's folder (the defaults, and the offers, logos and head frames the stories
// and the simulated hall name), the settings window's backgrounds and their previews, the pictures
// over the table (gifts, the task and oracle buttons, the emotion page's tabs) and the animations'.
std::vector<File> files() {
  std::vector<File> list = {
      {"../5000/task_icon_1.png", 80, 80},
      {"../5000/task_5.png", 80, 80},
      {"../5000/task_9.png", 80, 80},
      {"../7000/products/small/bg.png", 700, 380},
      {"../7000/products/big/guide_btn.png", 220, 80},
      {"../7000/products/big/img_broke.png", 300, 200},
      // The settlement's report button: a captioned button like its namesake in the report atlas.
      {"frame/image/frame_report_btn.png", 70, 70},
      {"frame/image/frame_btn_new_player.png", 90, 90},
      {"frame/image/frame_lose_compensate/frame_lose_compensate_bg.png", 720, 460},
  };
  for (int frame = 3000; frame <= 3010; ++frame) list.push_back({"../5000/prop_" + std::to_string(frame) + ".png", 120, 120});
  for (int id : {2001, 2002, 2003, 3021}) list.push_back({"../7000/products/big/big_" + std::to_string(id) + ".png", 420, 300});
  for (int id : {3001, 3002, 3003, 3011, 3012, 3013, 3014, 3021}) {
    list.push_back({"../7000/products/small/small_" + std::to_string(id) + ".png", 180, 200});
  }
  // The settings window's backgrounds and their previews (PNG pictures, whatever their names say).
  for (const char* n : {"1.jpg", "2.png", "3.jpg"}) {
    list.push_back({std::string("frame_config/frame_bg/game_bg_pvw_") + n, 150, 80});
    list.push_back({std::string("frame_config/frame_bg/game_bg_") + n, 1334, 750});
  }
  for (int grade = 1; grade <= 4; ++grade) list.push_back({"frame/image/other/btn_qiuqian_" + std::to_string(grade) + ".png", 90, 90});
  for (int g = 0; g < 5; ++g) list.push_back({"frame/hudongbiaoqing/move_img/" + std::to_string(g) + ".png", 100, 100});
  for (int kind = 1; kind <= 2; ++kind) {
    for (int state = 1; state <= 2; ++state) {
      list.push_back({"frame/image/frame_chat_win/emotion_type_" + std::to_string(kind) + "_" + std::to_string(state) + ".png",
                      180, 50});
    }
  }
  for (const auto& d : frame_animation_art::displays()) list.push_back({d.file, d.w, d.h});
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
    ok = write_png(file, f.w, f.h, f.name) && ok;
  }
  std::printf("%s\n", ok ? "frame sheets and images written" : "FAILED writing some frame art");
  return ok ? 0 : 1;
}
