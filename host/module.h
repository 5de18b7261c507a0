#pragma once
// How a host loads a module (the table client `tableclient`, the activity module `activity_module`):
// it opens the shared module by name, finds the exported C entry by its symbol name, and asks it for a
// callback table by the table's name. Loading makes the module object that owns the module's
// singletons; unloading drops it, so a module loaded again starts fresh.
//
// A module exports, with C linkage:
//
//   extern "C" int tc_module_abi() { return host::kModuleAbi; }
//   extern "C" void* tc_module_load(host::Host* host, const char* table);
//   extern "C" void tc_module_unload();
//
// `tc_module_load` keeps the host (which outlives the module) and answers a pointer to its
// `host::ClientCallbacks` for the table "client", to its `host::ActivityCallbacks` for "activity",
// and nullptr for a table it does not have; the host asks once per table, and the module object is
// made by the first ask. The table stays valid until `tc_module_unload`. The host
// then calls the table's `init` with its scene layer as the callbacks' own contract says, and
// `destroy` before it unloads.
#include "host/entry.h"
#include "host/host.h"

namespace host {

// Raised whenever the layout of Host or of the callback tables changes incompatibly.
inline constexpr int kModuleAbi = 1;

inline constexpr const char* kAbiSymbol = "tc_module_abi";
inline constexpr const char* kLoadSymbol = "tc_module_load";
inline constexpr const char* kUnloadSymbol = "tc_module_unload";

inline constexpr const char* kClientTable = "client";
inline constexpr const char* kActivityTable = "activity";

using ModuleAbiFn = int (*)();
using ModuleLoadFn = void* (*)(Host* host, const char* table);
using ModuleUnloadFn = void (*)();

}  // namespace host
