#pragma once
// The table view's arithmetic, apart from its widgets: where the table pieces stand for a screen,
// the wind clock's frame names, and the countdown's text and clock.
#include <optional>
#include <string>
#include <string_view>

namespace client {

// Images of the table view: files of a background folder, masks of "layout3d/table/", frames of
// the table atlas and the countdown font.
namespace table_images {
inline constexpr std::string_view background = "room_bg1.jpg";
inline constexpr std::string_view one_piece = "table.png";
inline constexpr std::string_view left_piece = "table1.png";
inline constexpr std::string_view middle_piece = "table2.png";
inline constexpr std::string_view right_piece = "table3.png";
inline constexpr std::string_view left_mask = "tablemask1.png";
inline constexpr std::string_view right_mask = "tablemask3.png";
inline constexpr std::string_view atlas = "table.plist";
inline constexpr std::string_view atlas_sheet = "table.png";
inline constexpr std::string_view clock = "clock_bg.png";
inline constexpr std::string_view dial = "clock_bg2.png";
inline constexpr std::string_view font = "num_jsq.fnt";
}  // namespace table_images

// Placement of the table for a visible size, given the image widths of the side pieces.
struct table_geometry {
  double k = 1;          // every table image is scaled by H / 750
  bool one_piece = false;  // W / H above 17 / 9: the one-piece table instead of three pieces
  double g = 0;          // inward shift of both side pieces, times 2
  double wl = 0, wr = 0;  // scaled widths of the side pieces
  double M = 0;          // width of the middle piece, at least 640 k
  double left_x = 0, right_x = 0;  // side piece centres, from the screen's centre
};
table_geometry table_geometry_for(double W, double H, double left_image_w, double right_image_w);

// Folder of a background: "layout3d/table/" + (index + 1) + "/", the folder itself for none.
std::string table_folder(std::optional<int> background_index);

// Wind-clock frames of a seat position (UserIndex) for the own wind (TableFeng); empty for a
// position without seat images.
std::string clock_glyph_frame(int feng, int position);
std::string clock_highlight_frame(int feng, int position);
std::string clock_light_frame(int position);

// The countdown's two digits: "0" before a single digit.
std::string two_digits(int n);

// The countdown's clock: seconds left and what a 0.1 s tick shows.
struct table_countdown {
  double time = 0;
  bool running = false;
  // Starts from n (clamped to 0..99); answers the text to show at once.
  std::string start(int n);
  struct tick_result {
    std::string text;
    bool time_up = false;  // the countdown stopped by running out
  };
  tick_result tick(double dt);
};

}  // namespace client
