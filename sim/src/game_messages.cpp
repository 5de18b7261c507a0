#include "sim/game_messages.h"

#include "client/src/game/game_protocol.h"

namespace sim {

void use_game_messages(StepRegistry& registry) {
  MessageHooks hooks;
  hooks.id_of = [](std::string_view name) { return client::message_id(name); };
  hooks.name_of = [](int id) { return std::string(client::message_name(id)); };
  // Frame messages and ids the game does not define are not the game's to check.
  hooks.check_payload = [](int id, const Json& payload) -> std::string {
    if (client::message_name(id).empty()) return "";
    try {
      return client::message_payload_error(id, payload);
    } catch (const std::exception& e) {
      return e.what();
    }
  };
  registry.set_message_hooks(std::move(hooks));
}

}  // namespace sim
