/*
 * Resolves a picture name to an atlas frame and shows it on an image view. The lookups go through
 * the sprite-frame cache with a slot held by the picture itself, and loadInto falls back to
 * loading by name when the lookup gives null. The load_art functions put a null test in front, so
 * a caller can pass an entry's picture on without checking it.
 */
#include "client/src/Controls/3D/card_3d_art.h"

#include "client/src/Controls/3D/card_3d_frames.h"
#include "client/src/cards_3d_config.h"

namespace client {

card_3d_art::card_3d_art(std::string file) : _file(std::move(file)) {}

std::string card_3d_art::name(long long number) const { return fill_num(_file, number); }

const engine::SpriteFramePtr& card_3d_art::frame() const {
  return engine::SpriteFrameCache::instance().remembered(_plain, [this] { return std::string_view(_file); });
}

const engine::SpriteFramePtr& card_3d_art::frame(long long number) const {
  // The function returns a reference, so the null for unremembered numbers has to be an object
  // that outlives the call.
  static const engine::SpriteFramePtr kNone;
  if (number < 0 || number >= kRemembered) return kNone;
  // The 64 slots are made at the first numbered lookup, so a picture shown without a number never
  // carries them.
  if (!_numbered) _numbered = std::make_unique<std::array<engine::FrameSlot, kRemembered>>();
  auto& slot = (*_numbered)[static_cast<size_t>(number)];
  return engine::SpriteFrameCache::instance().remembered(slot, [&] { return name(number); });
}

void card_3d_art::loadInto(engine::ImageView& view) const {
  if (const auto& f = frame()) {
    view.load_frame(f);
  } else {
    view.load_texture(_file, engine::TextureResType::plist);
  }
}

void card_3d_art::loadInto(engine::ImageView& view, long long number) const {
  if (const auto& f = frame(number)) {
    view.load_frame(f);
  } else {
    view.load_texture(name(number), engine::TextureResType::plist);
  }
}

const card_3d_own_art& card_3d_own_art::get() {
  namespace F = card_3d_frames;
  auto art = [](std::string_view file) { return card_3d_art::make(std::string(file)); };
  static const card_3d_own_art own{art(F::self_laid_body), art(F::self_stand_body), art(F::self_back),
                                   art(F::self_face),      art(F::self_corner),     art(F::self_arrow)};
  return own;
}

void load_art(engine::ImageView& view, const card_3d_art_ptr& art) {
  if (art) {
    art->loadInto(view);
  } else {
    view.load_texture(std::string(), engine::TextureResType::plist);
  }
}

void load_art(engine::ImageView& view, const card_3d_art_ptr& art, long long number) {
  if (art) {
    art->loadInto(view, number);
  } else {
    view.load_texture(std::string(), engine::TextureResType::plist);
  }
}

}  // namespace client
