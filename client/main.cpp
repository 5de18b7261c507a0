// The entry module the game-hall host loads. Loading makes the client's module object; the host
// then drives the client through the entry-callback table, and unloading drops everything.
//
// The start-up routine of a scripted runtime tunes its memory collector; native code has none, so
// there is nothing to run at load beyond making the module object.
#include <cstring>

#include "client/frame/src/entry.h"
#include "client/frame/src/error_handler.h"
#include "host/module.h"
#include "client/src/game/game_layer.h"

extern "C" {

__attribute__((visibility("default"))) int tc_module_abi() { return host::kModuleAbi; }

__attribute__((visibility("default"))) void* tc_module_load(host::Host* host, const char* table) {
  if (host == nullptr || table == nullptr || std::strcmp(table, host::kClientTable) != 0) return nullptr;
  void* answer = nullptr;
  client::run_guarded("load", [&] {
    answer = client::load_client(*host);
    client::module_loader_velmar();
  });
  return answer;
}

__attribute__((visibility("default"))) void tc_module_unload() {
  client::run_guarded("unload", [] { client::unload_client(); });
}

}  // extern "C"
