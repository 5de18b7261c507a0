#pragma once
// Image names of the own tile widget, the own hand and the last-discard pointer: frames of the
// tile atlases "cards", "backs" and "corners".
#include <array>
#include <string_view>

namespace client::card_3d_frames {

inline constexpr std::string_view self_laid_body = "bottom_extra_bg.png";   // lying face up
inline constexpr std::string_view self_stand_body = "bottom_hand_1.png";    // standing
inline constexpr std::string_view self_back = "bottom_extra_an.png";        // lying face down
inline constexpr std::string_view self_face = "hand_card_{NUM}.png";        // tile value
inline constexpr std::string_view self_corner = "corner_{NUM}_7.png";       // corner mark 1..7
inline constexpr std::string_view self_arrow = "direct_bottom_{NUM}.png";   // giver 1..4
// Ting marks, kinds 1 to 3.
inline constexpr std::array<std::string_view, 3> ting = {"ting_tip.png", "ting_tip_da.png", "ting_tip_duo.png"};
inline constexpr std::string_view pointer = "card_point_{NUM}.png";  // 1..6
inline constexpr int pointer_frames = 6;

// The tile atlases, in "layout3d/plist/", each a ".plist" with its ".png".
inline constexpr std::array<std::string_view, 3> atlases = {"cards", "backs", "corners"};

}  // namespace client::card_3d_frames
