#pragma once
// A layout file read into typed records, once, when it is read: every list with, per position,
// the entry that places a tile (or, in the meld files, a meld), so that a redraw lays tiles out
// from the records instead of looking keys up in JSON.
//
// The reading is lenient as the layout object has always been: a missing or mistyped key takes its
// default, a list element that is no object leaves its position without an entry, a key given
// twice counts as given last. Only a text that is not JSON, or not a JSON object, reads as nothing.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/Controls/3D/card_3d_entry.h"

namespace client {

// One object of a list.
struct layout_entry {
  // Its "id" when that is a whole number: the position check compares it with position - 1.
  std::optional<int64_t> id;
  // The entry read as one tile (its "id", "zorder", "ground", "card", "corner").
  card_3d_entry tile;
  // The entry read as a meld ("id", "direct", "items"), in the meld files only.
  std::shared_ptr<const card_3d_meld_entry> meld;
};

// One list: per position (1 first at index 0), the entry, or none where the list holds no object.
using layout_list = std::vector<std::optional<layout_entry>>;

struct layout_file {
  double x = 0;  // "x" and "y" when they are numbers
  double y = 0;
  int zorder = 0;  // "zorder" by the rule of layout_int
  std::vector<std::pair<std::string, layout_list>> lists;  // every key whose value is a list
  size_t keys = 0;                                         // keys of the file's object

  bool empty() const { return keys == 0; }
  // The list of that name, or null.
  const layout_list* list(std::string_view name) const;
};

// Pictures by name, shared by every entry that names them.
class layout_art_pool {
 public:
  const card_3d_art_ptr& get(std::string_view file);

 private:
  using Arts = std::map<std::string, card_3d_art_ptr, std::less<>>;
  Arts _arts;
  std::array<const Arts::value_type*, 4> _recent{};
  size_t _next = 0;
};

// Reads a layout file's text; none when it is not JSON or not a JSON object. `melds` reads the
// list entries as melds too (the meld files).
std::optional<layout_file> read_layout_file(std::string_view text, bool melds, layout_art_pool& arts);

}  // namespace client
