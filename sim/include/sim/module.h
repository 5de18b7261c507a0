#pragma once
// Loads a module (the table client, the activity module, a test module) by name from the module
// folder, as a game-hall host does: opens the shared module, checks its entry, and asks it for its
// callback table by name. Dropping the handle unloads the module, which drops the module object that
// owns its singletons.
#include <string>

#include "host/entry.h"
#include "host/module.h"
#include "host/host.h"

namespace sim {

class Module {
 public:
  // Opens `<folder>/<name>.so`. The name is a plain module name (letters, digits, '_'). Throws
  // engine::RuntimeError naming the module and what is wrong.
  Module(const std::string& name, host::Host* host, const std::string& folder = TC_MODULE_DIR);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // The module's tables; throw engine::RuntimeError when the module has no such table.
  host::ClientCallbacks& client();
  host::ActivityCallbacks& activity();

  // Drops the module object (the module's unload entry) without closing the module, so that what it
  // left behind can still be dropped while its code is there; the destructor then closes it.
  void unload();

  const std::string& name() const { return name_; }

 private:
  void* table(const char* name);

  std::string name_;
  host::Host* host_;
  void* handle_ = nullptr;
  host::ModuleLoadFn load_ = nullptr;
  host::ModuleUnloadFn unload_ = nullptr;
  bool loaded_ = false;
  host::ClientCallbacks* client_ = nullptr;
  host::ActivityCallbacks* activity_ = nullptr;
};

}  // namespace sim
