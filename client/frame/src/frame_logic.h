#pragma once
// `frame_logic`: what the frame knows while the client sits at the table: the room record, the
// user record of each chair with its head frame, the own chair and user id, the gift values and
// top-up of the room rule, the relief data and the own amounts at entry, the frame's table status,
// the last hand's gold changes, the hall's game list, the task list and a few flags. One object,
// owned by the client's module object (reach it through `get_frame_logic()`); it reads the host
// through the host wrapper and raises its events through the wrapper's registry.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace client {

using Record = engine::Json;

class frame_logic {
 public:
  frame_logic() { init_data(); }
  frame_logic(const frame_logic&) = delete;
  frame_logic& operator=(const frame_logic&) = delete;

  // ---- start-up ----

  // Resets every field, fetches the room record, reads the chair count, game id, gift values and
  // top-up, makes one empty user slot per chair, loads the game list and the noble flag.
  void init();
  void init_data();
  void load_game_list();

  // ---- seats and users ----

  // Ignored for none, and for a chair outside the table; the chair counts as seated. Raises
  // "update_self_change" when the chair is the own one.
  void set_user_data(int64_t chair, const std::optional<Record>& record);
  // The chair's player has left: his record stays until another is stored, but lookups by user id
  // prefer a chair where that user sits.
  void set_user_left(int64_t chair);
  // A copy of the chair's record with `head_frame` set from the slot; none outside the table.
  std::optional<Record> get_user_data(int64_t chair) const;
  std::optional<Record> get_self_user_data() const;
  std::optional<Record> get_user_data_with_userid(int64_t user_id) const;
  // The slots themselves: index chair (0-based here), an empty record for an empty chair.
  const std::vector<Record>& get_all_user_data() const { return user_data_; }
  // -1 when no stored record has the id; none for a none id.
  std::optional<int64_t> get_chair_id_with_userid(std::optional<int64_t> user_id) const;
  // The host's own chair once the own record is stored there (-1 before, and while he has none);
  // only a host that cannot tell it leaves the first record stored to fix it for good.
  int64_t get_self_chair() const;
  // The user id of the own record; 0 without one.
  int64_t get_self_user_id() const;
  int64_t get_user_count() const { return user_count_; }
  void set_user_head_frame_id(int64_t user_id, int64_t frame_id);

  // ---- room and rule ----

  int64_t get_game_id() const { return game_id_; }
  int64_t get_room_id() const;
  int64_t get_chair_count() const;
  const Record& get_room_data() const { return room_data_; }
  const std::vector<double>& get_gift_info() const { return gift_info_; }
  std::optional<double> get_topup() const { return topup_; }
  bool is_score_kind() const;

  // ---- status ----

  // Raises "update_game_status" {old, new} before storing a status that differs; none stores 0.
  void set_game_status(std::optional<int64_t> status);
  int64_t get_game_status() const { return game_status_; }

  // ---- relief and amounts ----

  void set_alms_data(const std::optional<Record>& record);
  void award_count_change(int64_t change);
  const Record& get_alms_data() const { return alms_data_; }
  void set_original_data(const std::optional<Record>& record);
  // {charm, gold, score}: own record minus the amounts at entry; zeros until both are known.
  Record get_self_data_changed() const;
  int64_t get_self_gold() const;
  // Own gold plus the bank of the relief data (plus 1000000 while it has no bank).
  int64_t get_self_all_gold() const;
  void set_broke_guide_info(std::optional<Record> record) { broke_guide_ = std::move(record); }
  const std::optional<Record>& get_broke_guide_info() const { return broke_guide_; }

  // ---- hand result ----

  void set_user_win_lose(const std::optional<Record>& record);
  // The gold change of that user in the last result; 0 when not listed, none when the change list
  // is shorter than the id list.
  std::optional<int64_t> get_user_win_lose(int64_t user_id) const;
  const Record& get_game_result() const { return game_result_; }

  // ---- game list, tasks and flags ----

  const std::vector<int64_t>& get_game_list() const { return game_list_; }
  bool find_game_list(int64_t game_id) const;
  void set_task_data(std::optional<Record> list) { task_data_ = std::move(list); }
  // Empty before the first list; every task for none or 0; else those whose `_game_id` matches.
  Record get_task_data(std::optional<int64_t> game_id) const;
  // The saved setting "bool_show_noble" read as a number; none when it is no number.
  std::optional<double> is_show_noble() const { return show_noble_; }
  int64_t is_show_head_frame() const;
  // Stores the id only when it is a number.
  void set_radpack_rain_id(const engine::Json& id);
  int64_t get_redpack_rain_id() const { return redpack_rain_id_; }

  // The two rule readers, exposed for their own tests.
  static std::vector<double> read_gift_info(std::string_view rule, const std::vector<double>& fallback);
  static std::optional<double> read_topup_info(std::string_view rule);

 private:
  // The room record's chair count, or the game's own where it is unusable (reported).
  static int64_t read_chair_count(const Record& room);

  struct HeadFrame {
    int64_t user_id = 0;
    int64_t frame_id = 0;
  };
  Record copy_with_head_frame(size_t slot) const;
  std::optional<size_t> slot_of_user(int64_t user_id) const;

  int64_t user_count_ = 0;
  int64_t self_chair_ = -1;
  int64_t self_user_id_ = 0;
  Record room_data_;
  int64_t game_id_ = 0;
  std::vector<double> gift_info_;
  std::optional<double> topup_;
  std::optional<double> show_noble_ = 1;
  int64_t game_status_ = 0;
  Record alms_data_;
  Record original_data_;
  Record game_result_;
  std::vector<int64_t> game_list_;
  std::vector<Record> user_data_;
  std::vector<bool> seated_;  // per slot: stored since its player last left
  std::vector<std::optional<HeadFrame>> head_frames_;
  std::optional<Record> broke_guide_;
  std::optional<Record> task_data_;
  int64_t redpack_rain_id_ = 0;
};

}  // namespace client
