#pragma once
// The twenty layout files of the tile table: reading them, the side anchors that move the side
// seats' piles with the table's side pieces, and the lookup of one tile's layout entry. The
// layout object holds one of these and answers every placement question through it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout_records.h"
#include "engine/json.h"

namespace client {

// The layout configuration folder below `root` ("layout3d/", found through the engine's search
// paths): a missing player count is 4 and 3 reads as 4; a missing hand size is 14.
std::string layout_folder(std::string_view root, std::optional<int> player_count, std::optional<int> hand_size);

// The list of a hidden or laid-open hand of `count` tiles ("items_2" .. "items_17").
std::string_view hand_list_name(int count);

// Whether a discard, flower or meld entry may be drawn at `position`: its `id` is position - 1.
bool is_entry_for(const layout_entry* entry, int position);
// The same for an entry of a layout file's JSON.
bool is_entry_for(const engine::Json* entry, int position);

class cards_3d_layout_files {
 public:
  struct LayoutOffset {
    bool forceX = false;
    bool forceY = false;
    double x = 0;
  };

  // The entry found (none when the list has no such position) and the base point and order.
  struct LayoutInfo {
    const layout_entry* entry = nullptr;
    double x = 0;
    double y = 0;
    int zorder = 0;
  };

  // Reads the twenty files of `folder` (a name for the engine's file utilities) in slot order and
  // sets the anchors. `left_x` and `right_x`
  // are the table view's side pieces, measured from the screen's centre.
  void initLayout(const std::string& folder, double visible_width, double left_x, double right_x);
  // A missing or empty file, or one that is not a JSON object, leaves an empty layout in the slot,
  // so the table goes on without those tiles.
  void readLayoutFromFile(const std::string& path, int slot);
  // The same for the file's text as read; `path` only names it in the debug line.
  void readLayoutFromText(std::string_view text, const std::string& path, int slot);
  void configLayoutOffset(double visible_width, double left_x, double right_x);

  // The slot of a seat (UserIndex) and kind word, none for anything outside the tables.
  static std::optional<int> getLayoutIndex(int seat, std::string_view kind);
  // Throws the runtime error for a seat or kind word without a slot.
  LayoutInfo getLayoutInfo(int seat, std::string_view kind, std::string_view list, int position) const;
  // The list for a hand of `count` tiles; 18 or more also sends "count:" + count to the online log.
  // Both diagnostic lines go to the loaded client's host, only when it offers `write_online_logs`.
  std::string_view handListName(int count) const;

  const layout_file& layout(int slot) const;
  const LayoutOffset& layoutOffset(int slot) const;

 private:
  std::array<layout_file, LayoutIndex::count + 1> _layout{};  // index 0 unused
  std::array<LayoutOffset, LayoutIndex::count + 1> _layout_offset{};
  layout_art_pool _arts;
};

}  // namespace client
