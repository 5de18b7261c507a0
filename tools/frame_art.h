#pragma once
// What the frame windows add to the frame's placeholder resources: atlas frames by atlas, image
// files with their sizes, and data files (bitmap fonts). The generator writes them all.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/json.h"

namespace frame_art {

struct Image {
  std::string file;
  int w = 0, h = 0;
  uint8_t r = 128, g = 128, b = 128;
};

struct FrameArt {
  std::map<std::string, engine::Json> frames;  // atlas name -> its frames object
  std::vector<Image> images;
  std::map<std::string, engine::Json> data;

  void frame(const std::string& atlas, const std::string& name, int w, int h) {
    engine::Json& list = frames[atlas];
    if (!list.is_object()) list = engine::Json::object();
    list[name] = {{"w", w}, {"h", h}};
  }
  void image(const std::string& file, int w, int h, uint8_t r = 128, uint8_t g = 128, uint8_t b = 128) {
    images.push_back(Image{file, w, h, r, g, b});
  }
  // The frames of an atlas, an empty object for one without any.
  engine::Json frames_of(const std::string& atlas) const {
    auto it = frames.find(atlas);
    return it == frames.end() ? engine::Json::object() : it->second;
  }
};

// A bitmap font of the given characters, each `advance` points wide ("万" and other wide ones
// twice as wide), in our font JSON.
inline engine::Json number_font(int size, const std::vector<std::string>& characters, int advance) {
  engine::Json glyphs = engine::Json::object();
  for (const auto& c : characters) glyphs[c] = {{"advance", c.size() > 1 ? advance * 2 : advance}};
  return {{"size", size}, {"line_height", size + size / 5}, {"glyphs", glyphs}};
}

}  // namespace frame_art
