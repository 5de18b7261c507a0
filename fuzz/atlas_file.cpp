// Atlas files: the input is an atlas's text, read as if it stood beside the tile atlases (so a
// sheet it names is found there). Each frame it defines is shown as a sprite, a stretched image and
// a nine-slice image with insets inside and outside the frame, and drawn.
#include <string>
#include <vector>

#include "engine/image_view.h"
#include "engine/json.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  const std::string atlas = "layout3d/plist/fuzz.plist";
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
  cache.remove_all();
  if (cache.add_sprite_frames(atlas, text)) {
    fuzz::FuzzScene scene;
    std::vector<std::string> names;
    if (auto doc = engine::json::try_parse(text); doc && doc->is_object() && (*doc)["frames"].is_object()) {
      for (const auto& item : (*doc)["frames"].items()) {
        if (names.size() == 8) break;
        names.push_back(item.key());
      }
    }
    double x = 10;
    for (const std::string& name : names) {
      auto sprite = engine::Sprite::create_with_sprite_frame_name(name);
      sprite->set_position(x, 40);
      scene.scene().add_child(sprite);
      auto stretched = engine::ImageView::create(name, engine::TextureResType::plist);
      stretched->ignore_content_adapt_with_size(false);
      stretched->set_content_size({30, 20});
      stretched->set_position(x, 100);
      scene.scene().add_child(stretched);
      for (const engine::Rect& insets : {engine::Rect(2, 2, 4, 4), engine::Rect(-5, 1e6, 3, -2)}) {
        auto sliced = engine::ImageView::create(name, engine::TextureResType::plist);
        sliced->set_scale9_enabled(true);
        sliced->set_cap_insets(insets);
        sliced->set_content_size({50, 25});
        sliced->set_position(x, 150);
        scene.scene().add_child(sliced);
      }
      x += 40;
    }
    scene.play_and_draw(1);
  }
  cache.remove_all();
  return 0;
}
