/*
 * Keeps the requested game ids in a slot of the loaded client, so the list goes when the client is
 * unloaded and both functions throw when none is loaded.
 */
#include "frame/src/task_service_standin.h"

#include <string>

#include "engine/log.h"
#include "frame/src/module.h"

namespace client {
namespace {
struct task_requests {
  std::vector<int64_t> game_ids;
};
}  // namespace

void request_game_task(int64_t game_id, task_reply /*callback*/) {
  client_module::get().slot<task_requests>().game_ids.push_back(game_id);
  engine::log::print("request_game_task: " + std::to_string(game_id));
}

const std::vector<int64_t>& requested_game_tasks() { return client_module::get().slot<task_requests>().game_ids; }

}  // namespace client
