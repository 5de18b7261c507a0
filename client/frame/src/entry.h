#pragma once
// Loading and unloading the client, and the entry callbacks through which the host drives it. Each
// callback is a thin forward to the one frame object, run under the entry guard.
#include "host/entry.h"
#include "host/host.h"

namespace client {

// Makes the client's module object around the host and answers the entry-callback table, valid
// until `unload_client`. The engine's callback guard reports to the client's error handler while
// the client is loaded. RuntimeError when a client is already loaded.
host::ClientCallbacks* load_client(host::Host& host);
// Drops the module object and everything it owns; nothing when no client is loaded.
void unload_client();

}  // namespace client
