#pragma once
// One record of the hall's task list, read once for every window that shows a task.
#include <cstdint>
#include <string>

#include "engine/json.h"

namespace client {

struct frame_task_record {
  int64_t m_task_id = 0;                          // "_int_id"
  engine::Json m_model = 1;                       // "_model"; 1 when absent or null
  int64_t m_int_status = 0;                       // "_int_status"
  std::string m_str_task;                         // "_task_name"
  int64_t m_curr_count = 0;                       // "_cur_count"
  int64_t m_task_count = 0;                       // "_task_count"
  int64_t m_complate_count = 0;                   // "_complete_count"
  std::string m_logo;                             // "_task_logo_url", a file of the hall's "../5000/"
  std::string m_str_reward;                       // "_reward_name"
  engine::Json m_reward = engine::Json::array();  // "_reward"; empty unless a list
};

frame_task_record read_task_record(const engine::Json& record);

}  // namespace client
