/*
 * Adds the names and sizes of the seat widgets' art to a caller's FrameArt, without drawing or
 * writing anything itself.
 */
#pragma once
// Placeholder art of the widgets at the seats and over the table: seat heads.
#include <string>

#include "frame_art.h"

namespace frame_art {

// A second call on the same art overwrites the frames and the font by key but appends the image
// again.
inline void seat_art(FrameArt& art) {
  const std::string info = "frame/image/frame_user_info_win/frame_user_info.plist";
  art.frame(info, "frame_userinfo_head_bg.png", 108, 108);
  art.frame(info, "frame_userinfo_gift_charm.png", 70, 30);
  art.frame(info, "frame_userinfo_gift_gold.png", 40, 40);
  for (int level = 1; level <= 9; ++level) {
    art.frame(info, "frame_userinfo_vip" + std::to_string(level) + ".png", 40, 40);
    art.frame(info, "frame_userinfo_unable_vip" + std::to_string(level) + ".png", 40, 40);
  }
  art.image("frame/image/frame_user_head_score.png", 40, 40, 90, 140, 200);
  // Line height is 24 + 24 / 5 = 28; the multi-byte "万" advances 28, the others 14.
  art.data["frame_config/sorvik_jbsz.fnt"] =
      number_font(24, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "+", "-", "万"}, 14);
}

}  // namespace frame_art
