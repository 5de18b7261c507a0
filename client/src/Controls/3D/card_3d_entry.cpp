/*
 * Turns layout JSON into tile and meld entries. Both from_json functions read pictures through
 * image_of and ids and draw orders through layout_int, and a meld reads its four tiles with the
 * tile reader.
 */
#include "client/src/Controls/3D/card_3d_entry.h"

namespace client {
namespace {

namespace J = engine::json;

card_3d_image image_of(const engine::Json& part) {
  card_3d_image img;
  img.art = card_3d_art::make(J::get_string(part, "file"));
  img.x = J::get_number(part, "x");
  img.y = J::get_number(part, "y");
  img.scale = J::get_number(part, "scale", 1.0);
  return img;
}

}  // namespace

// The test for no value comes first, so *v is read only when there is one. 1000000 is kept and
// 1000001 becomes 0.
int layout_int(std::optional<int64_t> v) { return !v || *v < -1000000 || *v > 1000000 ? 0 : static_cast<int>(*v); }

int layout_int(const engine::Json& obj, std::string_view key) {
  const engine::Json& v = J::get(obj, key);
  return layout_int(v.is_null() ? std::nullopt : J::as_int(v));
}

const std::string& card_3d_image::file() const {
  static const std::string none;
  return art ? art->file() : none;
}

card_3d_entry card_3d_entry::from_json(const engine::Json& entry) {
  card_3d_entry e;
  e.id = layout_int(entry, "id");
  e.zorder = layout_int(entry, "zorder");
  const engine::Json& ground = J::get(entry, "ground");
  e.ground = image_of(ground);
  if (J::get(ground, "back").is_string()) e.back = card_3d_art::make(J::get_string(ground, "back"));
  // An absent card or corner stays nullopt instead of a default image, so that layOut can keep the
  // pattern of an earlier entry.
  if (J::get(entry, "card").is_object()) e.card = image_of(J::get(entry, "card"));
  if (J::get(entry, "corner").is_object()) e.corner = image_of(J::get(entry, "corner"));
  return e;
}

card_3d_meld_entry card_3d_meld_entry::from_json(const engine::Json& entry) {
  card_3d_meld_entry m;
  m.id = layout_int(entry, "id");
  const engine::Json& direct = J::get(entry, "direct");
  m.direct = image_of(direct);
  m.direct_zorder = layout_int(direct, "zorder");
  const engine::Json& items = J::get(entry, "items");
  for (size_t k = 0; k < 4; ++k) {
    // With two items given, items[2] and items[3] keep their defaults; a fifth is ignored.
    if (items.is_array() && k < items.size()) m.items[k] = card_3d_entry::from_json(items[k]);
  }
  return m;
}

}  // namespace client
