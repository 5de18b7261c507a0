#pragma once
// Placeholder art of the frame's widgets at the seats and over the table (seat heads, chat
// bubbles and windows, gifts, the loudspeaker bar, the task and oracle buttons, the red-packet
// rain): atlas frames with their sizes, images of their own and bitmap fonts, under the names the
// widgets ask for. Same shapes as the popups' art list.
#include <string>
#include <vector>

#include "tools/frame_window_art.h"

namespace frame_seat_art {

using frame_window_art::AtlasFrames;
using frame_window_art::Piece;

inline std::vector<Piece> noble_badges() {
  std::vector<Piece> list;
  for (int level = 1; level <= 9; ++level) {
    list.push_back({"frame_userinfo_vip" + std::to_string(level) + ".png", 40, 40});
    list.push_back({"frame_userinfo_unable_vip" + std::to_string(level) + ".png", 40, 40});
  }
  return list;
}

inline std::vector<Piece> numbered(const std::string& prefix, int count, int w, int h) {
  std::vector<Piece> list;
  for (int i = 1; i <= count; ++i) list.push_back({prefix + std::to_string(i) + ".png", w, h});
  return list;
}

inline const std::vector<AtlasFrames>& atlas_frames() {
  static const std::vector<AtlasFrames> list = [] {
    std::vector<AtlasFrames> atlases = {
        {"frame/image/frame_user_info_win/frame_user_info.plist",
         {{"frame_userinfo_head_bg.png", 108, 108},
          {"frame_userinfo_gift_charm.png", 70, 30},
          {"frame_userinfo_gift_gold.png", 40, 40}}},
        // The speech and emotion bubbles (nine-slice) and the chat windows' tabs and lines.
        {"frame/image/frame_chat_win/frame_chat.plist",
         {{"tips_left_top.png", 206, 86},
          {"tips_left_bottom.png", 206, 86},
          {"tips_right_top.png", 206, 86},
          {"tips_right_bottom.png", 206, 86},
          {"frame_chat_left_1.png", 80, 200},
          {"frame_chat_left_2.png", 80, 200},
          {"frame_chat_left_emotion_1.png", 80, 200},
          {"frame_chat_left_emotion_2.png", 80, 200},
          {"frame_chat_line.png", 380, 2},
          // The loudspeaker bar and its icon's three frames.
          {"frame_bugle_bar.png", 620, 56},
          {"frame_bugle1.png", 40, 40},
          {"frame_bugle2.png", 40, 40},
          {"frame_bugle3.png", 40, 40}}},
        {"frame/image/frame_chat_win/frame_emotion.plist", numbered("frame_emotion_", 31, 72, 72)},
        {"frame/image/frame_chat_win/frame_emotion_noble.plist", numbered("frame_emotion_noble_", 9, 140, 140)},
    };
    for (const auto& badge : noble_badges()) atlases[0].frames.push_back(badge);
    return atlases;
  }();
  return list;
}

// The solid images; the pictures that stand for something (gifts, the task and oracle buttons, the
// emotion page's tabs) are drawn by frame_sheets_gen.
inline const std::vector<Piece>& images() {
  static const std::vector<Piece> list = {
      {"frame/image/frame_user_head_score.png", 40, 40},
      {"frame/image/frame_chat_win/frame_chat_bg.png", 480, 460},
      {"frame/image/frame_chat_win/emotion_type_bg.png", 390, 60},
      {"frame/image/frame_emotion_noble_mask.png", 390, 360},
      {"frame/image/frame_redpack_rain/redpacket_bg.png", 640, 70},
      {"frame/image/task_tips.png", 24, 24},
  };
  return list;
}

// Bitmap fonts with the characters they show.
struct Font {
  std::string file;
  std::string characters;
};
inline const std::vector<Font>& fonts() {
  static const std::vector<Font> list = {
      {"frame_config/sorvik_jbsz.fnt", "0123456789.+-万"},
      {"frame/image/frame_redpack_rain/fnt_redpacket.fnt", "0123456789:第一二三四五波红包雨后开始即将"},
  };
  return list;
}

}  // namespace frame_seat_art
