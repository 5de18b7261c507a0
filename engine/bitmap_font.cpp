/*
 * Loads JSON bitmap fonts, caches them by name and measures text with them. BitmapFontCache::get()
 * answers from the cache or reads the file and passes its text to add(), which parses it, loads
 * the sheet texture and stores the finished font. Fonts are shared and read-only once returned, so
 * a label can keep one after remove_all().
 */
#include "engine/bitmap_font.h"

#include "engine/file_utils.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/resource_file.h"
#include "engine/utf8.h"

namespace engine {

float BitmapFont::advance_of(std::string_view character) const {
  auto it = glyphs.find(character);
  return it == glyphs.end() ? 0.f : it->second.advance;
}

// Splits by UTF-8 character, not by byte, to match the glyph keys. With advances A = 10 and B =
// 12, "AB" is 22 wide, and a character the font lacks adds nothing.
float BitmapFont::line_width(std::string_view line) const {
  float w = 0;
  for (const auto& ch : utf8::split(line)) w += advance_of(ch);
  return w;
}

BitmapFontCache& BitmapFontCache::instance() {
  static BitmapFontCache cache;
  return cache;
}

BitmapFontPtr BitmapFontCache::get(std::string_view name) {
  if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
  // A failed load is not remembered, so the next get() of that name reads the file again.
  return add(name, FileUtils::instance().get_string_from_file(name));
}

BitmapFontPtr BitmapFontCache::add(std::string_view name, std::string_view text) {
  if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
  std::string file(name);
  auto doc = parse_resource_json(text, file, "bitmap font");
  if (!doc) return nullptr;
  // Checked before the sheet is loaded, so a font without a glyph table costs no texture.
  if (!json::get(*doc, "glyphs").is_object()) {
    log::print("bitmap font: font without glyphs \"" + file + "\"");
    return nullptr;
  }
  auto font = std::make_shared<BitmapFont>();
  font->name = file;
  font->size = static_cast<float>(json::get_number(*doc, "size"));
  font->line_height = static_cast<float>(json::get_number(*doc, "line_height", font->size));
  std::string sheet = json::get_string(*doc, "texture");
  // The sheet's name is taken relative to the font file's own folder.
  if (!sheet.empty()) font->texture = TextureCache::instance().add_image(FileUtils::folder_of(file) + sheet);
  for (const auto& [ch, g] : json::get(*doc, "glyphs").items()) {
    Glyph glyph;
    glyph.advance = static_cast<float>(json::get_number(g, "advance"));
    glyph.x = static_cast<float>(json::get_number(g, "x"));
    glyph.y = static_cast<float>(json::get_number(g, "y"));
    // A glyph without its own size takes its advance as width and the font's line height as
    // height.
    glyph.width = static_cast<float>(json::get_number(g, "w", glyph.advance));
    glyph.height = static_cast<float>(json::get_number(g, "h", font->line_height));
    font->glyphs.emplace(ch, glyph);
  }
  fonts_.emplace(file, font);
  return font;
}

void BitmapFontCache::remove_all() { fonts_.clear(); }

}  // namespace engine
