/*
 * Turns one task's JSON into a frame_task_record, one key per member.
 */
#include "client/frame/src/uilayer/frame_task_record.h"

namespace client {

frame_task_record read_task_record(const engine::Json& r) {
  using engine::json::get;
  using engine::json::get_int;
  using engine::json::get_string;
  frame_task_record t;
  t.m_task_id = get_int(r, "_int_id");
  // The model stays raw JSON of whatever type came, because frame_task_win passes it on unchanged
  // when it claims the award.
  if (engine::json::has(r, "_model") && !get(r, "_model").is_null()) t.m_model = get(r, "_model");
  t.m_int_status = get_int(r, "_int_status");
  t.m_str_task = get_string(r, "_task_name");
  t.m_curr_count = get_int(r, "_cur_count");
  t.m_task_count = get_int(r, "_task_count");
  t.m_complate_count = get_int(r, "_complete_count");
  t.m_logo = get_string(r, "_task_logo_url");
  t.m_str_reward = get_string(r, "_reward_name");
  if (get(r, "_reward").is_array()) t.m_reward = get(r, "_reward");
  return t;
}

}  // namespace client
