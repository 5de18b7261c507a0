#pragma once
// The tile table's shared vocabulary: layout-file numbering, claim kinds, draw orders, seat
// positions, winds, pile kinds, claim buttons, concealed-kong display codes, face substitution,
// corner marks, resource folders and the behaviour switches. Plain integer constants, because
// several of them index per-seat lists or stand inside image names.
#include <map>
#include <string>
#include <string_view>

namespace client {

// Version of the tile-table layer; informational only.
inline constexpr double LayoutFrameworkVersion = 1.16;

// The tile value of no tile and of a tile shown face down.
inline constexpr int InvalidValue = 0;

// The twenty layout files of one configuration, in blocks of four by pile kind; inside a block the
// sides are bottom (the own seat), left, right, top.
namespace LayoutIndex {
inline constexpr int heap_bottm = 1, heap_left = 2, heap_right = 3, heap_top = 4;
inline constexpr int hua_bottm = 5, hua_left = 6, hua_right = 7, hua_top = 8;
inline constexpr int out_bottm = 9, out_left = 10, out_right = 11, out_top = 12;
inline constexpr int show_bottm = 13, show_left = 14, show_right = 15, show_top = 16;
inline constexpr int wall_bottm = 17, wall_left = 18, wall_right = 19, wall_top = 20;
inline constexpr int count = 20;
}  // namespace LayoutIndex

// Claim kinds of the tile table.
namespace HandleType {
inline constexpr int null = 0;
inline constexpr int pass = 1;
inline constexpr int jiang = 2;
inline constexpr int b_chi_left = 3;   // claimed tile lowest: v, v+1, v+2
inline constexpr int b_chi_mid = 4;    // claimed tile in the middle: v-1, v, v+1
inline constexpr int b_chi_right = 5;  // claimed tile highest: v-2, v-1, v
inline constexpr int b_peng = 6;
inline constexpr int b_gang = 7;  // exposed kong on a discard
inline constexpr int d_chi = 8;
inline constexpr int d_peng = 9;
inline constexpr int d_gang = 10;  // concealed kong
inline constexpr int a_gang = 11;  // added kong
inline constexpr int hu = 12;
inline constexpr int ting = 13;
}  // namespace HandleType

// Draw orders inside the tile table's root layer.
namespace LayoutZOrder {
inline constexpr int LastOutCardIndicator = 1900;
inline constexpr int HandleSelect = 2000;
inline constexpr int HandleAni = 3000;
inline constexpr int Topest = 9999;
}  // namespace LayoutZOrder

// Screen positions of the four seats; they index every per-seat list of the tile table.
namespace UserIndex {
inline constexpr int none = -1;
inline constexpr int left = 1;
inline constexpr int down = 2;  // the own seat
inline constexpr int right = 3;
inline constexpr int up = 4;
}  // namespace UserIndex

// True for the four real positions.
inline constexpr bool is_user_index(int position) {
  return position >= UserIndex::left && position <= UserIndex::up;
}

// The position of view v is 5 - v; no seat (-1) stays no seat.
inline constexpr int user_index_of_view(int view) { return view == -1 ? -1 : 5 - view; }

// The own seat's table wind (north is 2, south 4).
namespace TableFeng {
inline constexpr int none = 0;
inline constexpr int east = 1;
inline constexpr int north = 2;
inline constexpr int west = 3;
inline constexpr int south = 4;
}  // namespace TableFeng

// Pile kinds.
namespace LayoutCardsType {
inline constexpr int hand = 1;
inline constexpr int heap = 2;  // melds
inline constexpr int out = 3;   // discards
inline constexpr int hua = 4;   // flowers
}  // namespace LayoutCardsType

// The claim bar's buttons; the number is also in the button's image name.
namespace HandleButtonIndex {
inline constexpr int Chi = 1, Peng = 2, Gang = 3, Hu = 4, Ting = 5, Pass = 6;
}  // namespace HandleButtonIndex

// Display codes of one tile of a concealed kong.
namespace DarkGangConfig {
inline constexpr int Value = 1;  // show the face
inline constexpr int Back = 2;   // show the back
}  // namespace DarkGangConfig

// Tile value -> tile value whose face is drawn in its place; empty in this game.
const std::map<int, int>& CardExchangeTable();
// The value whose face a tile of `value` shows.
int exchanged_card_value(int value);

// Corner marks 1 to 7: 4, 5, 6 count stacked flowers (copies + 2), 7 marks the gold tile.
inline constexpr int CornerMarkFirst = 1;
inline constexpr int CornerMarkLast = 7;
inline constexpr int CornerMarkGold = 7;
inline constexpr bool is_corner_mark(int number) {
  return number >= CornerMarkFirst && number <= CornerMarkLast;
}

// Faces exist for shown values 10 to 47 and 50 to 58.
inline constexpr bool has_card_face(int shown_value) {
  return (shown_value >= 10 && shown_value <= 47) || (shown_value >= 50 && shown_value <= 58);
}

// Replaces every "{NUM}" of an image-name pattern with a number in decimal.
std::string fill_num(std::string_view pattern, long long number);

// Resource folders.
inline constexpr std::string_view Layout3DPath = "layout3d/";
inline constexpr std::string_view Layout3DpListPath = "layout3d/plist/";
inline constexpr std::string_view Layout3DTablePath = "layout3d/table/";
inline constexpr std::string_view Layout3DAnimationPath = "layout3d/animation/";
inline constexpr std::string_view Layout3DFontPath = "layout3d/fnt/";

// The switches record; every switch is read where it is used, never cached.
struct LayoutSwitches {
  bool log_enable = false;
  bool print_enable = false;
  bool show_card_value_on_dark_gang = true;
  bool show_heap_arrow = true;
  bool tile_hua_card = true;
  bool play_insert_card = true;
  double custom_self_handcard_scale = 1.0;
  bool show_self_dark_gang_card_value = true;
  bool auto_hide_handle_select = true;
  bool show_chi_hint_mask = true;
};

// The switches record of the loaded client, a slot of its module object, so that every client
// starts from the defaults. With no client loaded (widgets left over from one that is gone) it is
// a record at the defaults that keeps nothing written to it.
LayoutSwitches& LayoutConfig();

}  // namespace client
