#pragma once
// The pictures the frame's skeletal animations show: each chat emotion its face, each noble emotion
// its crowned face, each gift hit a burst with the gift's mark, and the defeat compensation's
// mascot. frame_resources_gen names them as the animations' displays, frame_sheets_gen draws them.
#include <array>
#include <string>
#include <vector>

namespace frame_animation_art {

struct Display {
  std::string file;  // an image file from the resources folder
  int w, h;
};

// The emotion bubble plays an emotion a little below its middle; the faces are drawn this far above
// the animation's origin (in the animation's own points) to stand in the bubble's middle.
inline constexpr int kEmotionRise = 60;
inline constexpr int kNobleRise = 86;

// The movement of noble emotion 1001 + k in the noble animation, as the chat player plays them.
inline constexpr std::array<int, 9> kNobleMovement = {0, 2, 8, 5, 1, 3, 4, 7, 6};
// The gift hits are played by index (6, 8, 2, 7 and 9 for the five gifts); ten movements.
inline constexpr int kGiftHits = 10;

inline std::string two_digits(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// Chat emotion i (1 to 31).
inline std::string emotion(int i) { return "frame/emotion/biaoqingdhxz" + two_digits(i) + ".png"; }
// Noble emotion 1000 + k (k 1 to 9).
inline std::string noble(int k) { return "frame/emotion/guizu_" + std::to_string(k) + ".png"; }
// The noble emotion that movement m shows.
inline int noble_of_movement(int m) {
  for (size_t k = 0; k < kNobleMovement.size(); ++k) {
    if (kNobleMovement[k] == m) return static_cast<int>(k) + 1;
  }
  return 0;
}
// The burst of gift-hit movement m.
inline std::string hit(int m) { return "frame/hudongbiaoqing/hit_" + std::to_string(m) + ".png"; }
inline const char* const kMascot = "frame/image/frame_lose_compensate/hall_pochan/hall_pochan.png";

// Every picture, with its size: the emotion bubble plays emotions at scale 0.5 and noble ones at
// 0.35, so these are drawn large enough to fill it.
inline const std::vector<Display>& displays() {
  static const std::vector<Display> list = [] {
    std::vector<Display> out;
    for (int i = 1; i <= 31; ++i) out.push_back({emotion(i), 200, 200});
    for (int k = 1; k <= 9; ++k) out.push_back({noble(k), 300, 300});
    for (int m = 0; m < kGiftHits; ++m) out.push_back({hit(m), 200, 200});
    out.push_back({kMascot, 120, 130});
    return out;
  }();
  return list;
}

}  // namespace frame_animation_art
