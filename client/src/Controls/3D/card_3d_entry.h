#pragma once
// A layout entry: the record that places one tile widget, read leniently from a layout file (a
// missing or mistyped key takes its default, so a faulty file draws oddly but never crashes) or
// made up in code.
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace client {

// A draw order or id of a layout file: small numbers; anything out of range (or no integer) is
// taken as absent (0), so that sums of draw orders stay in range.
int layout_int(const engine::Json& obj, std::string_view key);

struct card_3d_image {
  std::string file;  // atlas frame name; a face or corner pattern holds "{NUM}"
  double x = 0;
  double y = 0;
  double scale = 1;
};

struct card_3d_entry {
  int id = 0;
  int zorder = 0;
  card_3d_image ground;
  std::optional<std::string> back;  // the body lying face down
  std::optional<card_3d_image> card;
  std::optional<card_3d_image> corner;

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
