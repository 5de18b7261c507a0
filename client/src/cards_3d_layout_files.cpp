/*
 * Loads the table's tile layouts from JSON files into numbered slots and answers where a given
 * tile goes. A slot number joins a kind of pile with a side of the table, and the file names, the
 * anchors and the lookups all use that numbering. Reading fills the slots, and a separate step
 * works out the x anchors from the view's width, so a lookup needs both done first. It then merges
 * the two: base point and order from slot and anchor, and the tile's entry from a named list.
 */
#include "client/src/cards_3d_layout_files.h"

#include "engine/error.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "client/frame/src/module.h"
#include "host/host.h"

namespace client {
namespace {

// The order is part of the slot numbering: a word's index is its block of four slots, both when a
// file name is built and when a kind is looked up.
constexpr std::array<std::string_view, 5> kKindWords = {"heap", "hua", "out", "show", "wall"};
// Must stay in step with the side numbers in getLayoutIndex, where down is 0 (bottom) and up is 3
// (top).
constexpr std::array<std::string_view, 4> kSideWords = {"bottom", "left", "right", "top"};

// Positions each kind provides, by block of slots.
int capacity_of_slot(int slot) {
  // The tests run upwards and rely on each top slot being the last of its block; the final 17
  // serves both show and wall.
  if (slot <= LayoutIndex::heap_top) return 5;
  if (slot <= LayoutIndex::hua_top) return 15;
  if (slot <= LayoutIndex::out_top) return 36;
  return 17;
}

std::string file_of_slot(int slot) {
  // Slots count from 1, hence the subtraction. Slot 10 gives block 9 / 4 = 2 and side 9 % 4 = 1,
  // so "layout_out_cards_left.json".
  const int block = (slot - 1) / 4, side = (slot - 1) % 4;
  return "layout_" + std::string(kKindWords[block]) + "_cards_" + std::string(kSideWords[side]) + ".json";
}

bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

void check_slot(int slot) { engine::check_index(slot - 1, LayoutIndex::count, "layout slot"); }

// The host's online log, called directly; none when no client is loaded or the host lacks it.
const std::function<void(const host::Text&)>* online_log() {
  client_module* module = client_module::current();
  if (module == nullptr || !module->host().write_online_logs) return nullptr;
  // Points at the host's own function object, so callers use it at once and don't keep it.
  return &module->host().write_online_logs;
}

}  // namespace

std::string layout_folder(std::string_view root, std::optional<int> player_count, std::optional<int> hand_size) {
  int players = player_count.value_or(4);
  if (players == 3) players = 4;
  const int size = hand_size.value_or(14);
  // The closing slash matters, because initLayout appends the file name directly.
  return std::string(root) + "layout_" + std::to_string(players) + "_" + std::to_string(size) + "/";
}

std::string_view hand_list_name(int count) {
  // Rounds up to the next list size: 6 or 7 tiles use "items_8". Anything above 17 still gets
  // "items_17".
  if (count <= 2) return "items_2";
  if (count <= 5) return "items_5";
  if (count <= 8) return "items_8";
  if (count <= 11) return "items_11";
  if (count <= 14) return "items_14";
  return "items_17";
}

bool is_entry_for(const layout_entry* entry, int position) {
  return entry && entry->id && *entry->id == static_cast<int64_t>(position) - 1;
}

bool is_entry_for(const engine::Json* entry, int position) {
  if (!entry || !entry->is_object() || !entry->contains("id")) return false;
  const auto id = engine::json::as_int((*entry)["id"]);
  return id && *id == static_cast<int64_t>(position) - 1;
}

void cards_3d_layout_files::initLayout(const std::string& folder, double visible_width, double left_x,
                                       double right_x) {
  for (int slot = 1; slot <= LayoutIndex::count; ++slot) readLayoutFromFile(folder + file_of_slot(slot), slot);
  configLayoutOffset(visible_width, left_x, right_x);
}

void cards_3d_layout_files::readLayoutFromFile(const std::string& path, int slot) {
  check_slot(slot);
  // A missing file reads as the empty text.
  readLayoutFromText(engine::FileUtils::instance().get_string_from_file(path), path, slot);
}

void cards_3d_layout_files::readLayoutFromText(std::string_view text, const std::string& path, int slot) {
  check_slot(slot);
  // Whatever is wrong with the file, the slot lays out as an empty object, and one line names it.
  layout_file file;
  if (blank(text)) {
    engine::log::print("layout file: missing or empty file \"" + path + "\"");
  } else if (auto read = read_layout_file(text, slot <= LayoutIndex::heap_top, _arts)) {
    file = std::move(*read);
  } else {
    engine::log::print("layout file: not a JSON object \"" + path + "\"");
  }
  // Replaces the whole slot even after a failed read, so nothing of an earlier layout remains.
  _layout[slot] = std::move(file);
}

void cards_3d_layout_files::configLayoutOffset(double w, double left_x, double right_x) {
  namespace L = LayoutIndex;
  // With w = 1280, left_x = -600 and right_x = 600, the anchors are 640 - 600 + 40 = 80 and 640 +
  // 600 - 40 = 1200.
  const double left_anchor = w / 2 + left_x + 40;
  const double right_anchor = w / 2 + right_x - 40;
  // Clears earlier anchors first, so the function can be run again with new measurements.
  for (auto& offset : _layout_offset) offset = LayoutOffset{};
  auto force = [&](int slot, double x) { _layout_offset[slot] = {true, false, x}; };
  for (int slot : {L::heap_top, L::hua_top, L::show_top, L::wall_top, L::out_top, L::out_bottm, L::hua_bottm}) {
    force(slot, w / 2);
  }
  for (int slot : {L::heap_left, L::show_left, L::wall_left}) force(slot, left_anchor);
  force(L::hua_left, left_anchor + 60);
  // Side discards sit at a fixed distance from the centre and ignore the side pieces: for w =
  // 1280, x is 302.5 here and 977.5 on the right.
  force(L::out_left, w / 2 - 377.5 + 40);
  for (int slot : {L::heap_right, L::show_right, L::wall_right}) force(slot, right_anchor);
  force(L::hua_right, right_anchor - 60);
  force(L::out_right, w / 2 + 377.5 - 40);
  // heap_bottm, show_bottm and wall_bottm keep the file's own x.
}

std::optional<int> cards_3d_layout_files::getLayoutIndex(int seat, std::string_view kind) {
  int side = -1;
  switch (seat) {
    case UserIndex::down: side = 0; break;
    case UserIndex::left: side = 1; break;
    case UserIndex::right: side = 2; break;
    case UserIndex::up: side = 3; break;
    default: return std::nullopt;
  }
  for (size_t block = 0; block < kKindWords.size(); ++block) {
    // The first letter rules out all but one or two words.
    if (!kind.empty() && kKindWords[block][0] == kind[0] && kKindWords[block] == kind) {
      // Left seat with "out": 2 * 4 + 1 + 1 = 10.
      return static_cast<int>(block) * 4 + side + 1;
    }
  }
  return std::nullopt;
}

cards_3d_layout_files::LayoutInfo cards_3d_layout_files::getLayoutInfo(int seat, std::string_view kind,
                                                                        std::string_view list,
                                                                        int position) const {
  const std::optional<int> slot = getLayoutIndex(seat, kind);
  if (!slot) {
    throw engine::RuntimeError("layout lookup: no layout file for seat " + std::to_string(seat) + " and kind \"" +
                               std::string(kind) + "\"");
  }
  const layout_file& file = _layout[*slot];
  LayoutInfo info;
  info.zorder = file.zorder;
  const LayoutOffset& offset = _layout_offset[*slot];
  info.x = offset.forceX ? offset.x : file.x;
  info.y = file.y;
  // Exceeding the capacity is just reported; the list's real size decides below whether an entry
  // is found.
  if (position < 1 || position > capacity_of_slot(*slot)) {
    if (auto* log = online_log()) (*log)("i:" + std::to_string(*slot) + " pos:" + std::to_string(position));
  }
  const layout_list* items = file.list(list);
  if (items && position >= 1 && static_cast<size_t>(position) <= items->size()) {
    const auto& entry = (*items)[static_cast<size_t>(position) - 1];
    // The entry is borrowed from the list, not copied, so don't hold it across another read of the
    // slot.
    if (entry) info.entry = &*entry;
  }
  return info;
}

std::string_view cards_3d_layout_files::handListName(int count) const {
  if (count >= 18) {
    if (auto* log = online_log()) (*log)("count:" + std::to_string(count));
  }
  return hand_list_name(count);
}

const layout_file& cards_3d_layout_files::layout(int slot) const {
  check_slot(slot);
  return _layout[slot];
}

const cards_3d_layout_files::LayoutOffset& cards_3d_layout_files::layoutOffset(int slot) const {
  check_slot(slot);
  return _layout_offset[slot];
}

}  // namespace client
