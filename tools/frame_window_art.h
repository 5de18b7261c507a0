#pragma once
// Placeholder art of the frame's hint, relief, compensation, settings and debug windows: the atlas
// frames with their sizes, the images of their own (solid PNGs) and the bitmap fonts of their
// buttons, under the names the windows ask for.
#include <string>
#include <vector>

namespace frame_window_art {

struct Piece {
  std::string name;
  int w, h;
};
struct Image {
  std::string name;
  int w, h;
  int alpha = 255;
};
struct AtlasFrames {
  std::string atlas;
  std::vector<Piece> frames;
};

inline const std::vector<AtlasFrames>& atlas_frames() {
  static const std::vector<AtlasFrames> list = {
      {"frame/image/frame_hint_win/frame_hint.plist",
       {{"frame_hint_btn_close.png", 60, 60},
        {"frame_hint_title_bg.png", 320, 64},
        {"frame_hint_title.png", 120, 40},
        {"frame_hint_btn_right.png", 210, 76},
        {"frame_hint_btn_left.png", 210, 76}}},
      {"frame/image/frame_relief_hint/frame_relief_hint.plist",
       {{"frame_relief_hint_bg.png", 560, 470},
        {"frame_relief_hint_1.png", 240, 80},
        {"frame_relief_hint_2.png", 240, 80},
        {"frame_relief_hint_3.png", 240, 80},
        {"frame_relief_hint_btn.png", 210, 76},
        {"frame_relief_hint_tips.png", 360, 40}}},
      {"frame/image/frame_lose_compensate/frame_lose_compensate.plist",
       {{"frame_lose_compensate_close.png", 60, 60},
        {"frame_lose_compensate_tips.png", 300, 44},
        {"frame_lose_compensate_btn.png", 230, 80},
        {"frame_ingot_hint.png", 560, 360},
        {"frame_ingot_hint_close.png", 60, 60},
        {"frame_ingot_but.png", 210, 76}}},
      {"frame/image/frame_config_win/frame_config_win.plist",
       {{"frame_config_win_close.png", 60, 60},
        {"frame_config_title_bg.png", 320, 64},
        {"frame_config_title.png", 120, 40},
        {"frame_config_btn_open.png", 120, 50},
        {"frame_config_btn_close.png", 120, 50},
        {"frame_config_bg.png", 162, 88},  // a frame around a 150 by 80 preview
        {"frame_config_seect_1.png", 40, 40},
        {"frame_config_seect_2.png", 40, 40}}},
  };
  return list;
}

// The solid images (the defeat compensation's panel, with its title, is drawn by frame_sheets_gen).
inline const std::vector<Image>& images() {
  static const std::vector<Image> list = {
      {"frame/image/frame_hint_win/frame_hint_bg.png", 620, 420},
      {"frame/image/frame_config_win/frame_config_win1.png", 520, 360},
      {"frame/image/frame_config_win/frame_config_win2.png", 620, 480},
      {"frame/image/lucency.png", 222, 88, 0},  // a transparent row that takes taps
      {"frame/image/frame_task_win/frame_task_open_btn.png", 40, 90},
  };
  return list;
}

// The buttons' bitmap fonts: digits and the characters of the texts they carry.
inline const std::vector<std::string>& fonts() {
  static const std::vector<std::string> list = {
      "frame/image/frame_hint_win/right/1.fnt",
      "frame/image/frame_hint_win/left/1.fnt",
      "frame/image/frame_relief_hint/gold/1.fnt",
      "frame/image/frame_lose_compensate/wz2.fnt",
  };
  return list;
}
inline constexpr const char* kFontCharacters = "0123456789确定取消立即购买稍后再说金币元宝";

}  // namespace frame_window_art
