/*
 * Wraps the scripted host in a client module, starts the tools only once that module exists, and
 * unloads it while the host is still alive.
 */
#include "tests/client/frame/frame_core_fixture.h"

#include "client/frame/src/frame_tools.h"

namespace client::testing {

LoadedClient::LoadedClient(bool start_tools) {
  module = std::make_unique<client_module>(scripted.host);
  if (start_tools) get_frame_tools().init(nullptr, VisibleSize{1334, 750});
}

LoadedClient::~LoadedClient() { module.reset(); }

}  // namespace client::testing
