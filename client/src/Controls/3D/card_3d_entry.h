#pragma once
// A layout entry: the record that places one tile widget, read leniently from a layout file (a
// missing or mistyped key takes its default, so a faulty file draws oddly but never crashes) or
// made up in code.
#include <optional>
#include <string>
#include <string_view>

#include "client/src/Controls/3D/card_3d_art.h"
#include "engine/json.h"

namespace client {

// A draw order or id of a layout file: small numbers; anything out of range (or no integer) is
// taken as absent (0), so that sums of draw orders stay in range.
int layout_int(const engine::Json& obj, std::string_view key);
// The same rule for a value read already.
int layout_int(std::optional<int64_t> value);

struct card_3d_image {
  card_3d_art_ptr art;  // atlas frame; a face or corner pattern holds "{NUM}"; null names none
  double x = 0;
  double y = 0;
  double scale = 1;

  // The frame name or pattern ("" for none).
  const std::string& file() const;
};

struct card_3d_entry {
  int id = 0;
  int zorder = 0;
  card_3d_image ground;
  card_3d_art_ptr back;  // the body lying face down; null for none
  std::optional<card_3d_image> card;
  std::optional<card_3d_image> corner;

  // From a JSON entry, with the rules of the layout reader (its own pictures, not shared).
  static card_3d_entry from_json(const engine::Json& entry);
};

// An entry with its base point and base draw order.
struct card_3d_place {
  card_3d_entry entry;
  double x = 0;
  double y = 0;
  int zorder = 0;
};

// A meld layout entry: the arrow and the four tiles.
struct card_3d_meld_entry {
  int id = 0;
  card_3d_image direct;
  int direct_zorder = 0;
  card_3d_entry items[4];

  static card_3d_meld_entry from_json(const engine::Json& entry);
};

}  // namespace client
