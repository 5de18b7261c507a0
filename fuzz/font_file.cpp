// Bitmap-font files: the input is a font's text, read as if it stood beside the game's fonts (so a
// sheet it names is found there). Labels of digits, signs, letters, CJK text and several lines
// are laid out and drawn with it.
#include <string>

#include "engine/bitmap_font.h"
#include "engine/label.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  const std::string file = "layout3d/fnt/fuzz.fnt";
  engine::BitmapFontCache& fonts = engine::BitmapFontCache::instance();
  fonts.remove_all();
  if (auto font = fonts.add(file, std::string_view(reinterpret_cast<const char*>(data), size))) {
    fuzz::FuzzScene scene;
    double y = 20;
    for (const char* text : {"0123456789", "+-/:.,x", "万亿金币 12", "a\nbb\n\nccc", ""}) {
      font->line_width(text);
      auto label = engine::LabelBMFont::create(text, file);
      label->set_alignment(y > 60 ? engine::HAlign::right : engine::HAlign::center);
      label->set_position(160, y);
      scene.scene().add_child(label);
      y += 35;
    }
    scene.play_and_draw(1);
  }
  fonts.remove_all();
  return 0;
}
