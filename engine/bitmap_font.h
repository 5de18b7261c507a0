#pragma once
// Bitmap fonts: our JSON font under the name the caller uses (e.g. "xxx.fnt"), loaded on first
// use and kept in the cache until it is emptied.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/texture_cache.h"

namespace engine {

struct Glyph {
  float advance = 0;
  float x = 0, y = 0, width = 0, height = 0;  // place in the sheet, when there is one
};

struct BitmapFont {
  std::string name;
  float size = 0;
  float line_height = 0;
  TexturePtr texture;  // null when the font has no sheet
  std::map<std::string, Glyph, std::less<>> glyphs;  // keyed by one UTF-8 character
  // Advance of a character; 0 for one the font lacks.
  float advance_of(std::string_view character) const;
  // Width of one line: the sum of its advances.
  float line_width(std::string_view line) const;
};
using BitmapFontPtr = std::shared_ptr<const BitmapFont>;

class BitmapFontCache {
 public:
  static BitmapFontCache& instance();
  // The font, loaded on first use; null (and one debug line) when missing or malformed.
  BitmapFontPtr get(std::string_view name);
  // Loads the font of that name from its file's text (the cached one when it is loaded already).
  BitmapFontPtr add(std::string_view name, std::string_view text);
  void remove_all();
  size_t size() const { return fonts_.size(); }

 private:
  BitmapFontCache() = default;
  std::map<std::string, BitmapFontPtr, std::less<>> fonts_;
};

}  // namespace engine
