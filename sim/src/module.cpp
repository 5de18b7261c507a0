#include "sim/module.h"

#include <dlfcn.h>

#include "engine/error.h"
#include "host/module.h"

namespace sim {
namespace {

bool plain_name(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// A fuzzer keeps coverage counters in every module it has seen: a module unloaded between two
// inputs would take its counters along while the fuzzer still reads them. The fuzz build keeps
// each module mapped; unloading still drops the module object, so every input starts fresh.
#ifdef TC_FUZZ_BUILD
constexpr int kOpenFlags = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;
#else
constexpr int kOpenFlags = RTLD_NOW | RTLD_LOCAL;
#endif

}  // namespace

Module::Module(const std::string& name, host::Host* host, const std::string& folder) : name_(name), host_(host) {
  if (!plain_name(name)) throw engine::RuntimeError("module name '" + name + "' is not a plain name");
  std::string path = folder + "/" + name + ".so";
  handle_ = dlopen(path.c_str(), kOpenFlags);
  if (!handle_) {
    const char* why = dlerror();
    throw engine::RuntimeError("module " + name + ": cannot open " + path + ": " + (why ? why : "unknown"));
  }
  auto abi = reinterpret_cast<host::ModuleAbiFn>(dlsym(handle_, host::kAbiSymbol));
  load_ = reinterpret_cast<host::ModuleLoadFn>(dlsym(handle_, host::kLoadSymbol));
  unload_ = reinterpret_cast<host::ModuleUnloadFn>(dlsym(handle_, host::kUnloadSymbol));
  std::string problem;
  if (!abi || !load_ || !unload_) {
    problem = "lacks its entry (" + std::string(host::kAbiSymbol) + ", " + host::kLoadSymbol + ", " +
              host::kUnloadSymbol + ")";
  } else if (abi() != host::kModuleAbi) {
    problem = "was built for host interface " + std::to_string(abi()) + ", not " + std::to_string(host::kModuleAbi);
  }
  if (!problem.empty()) {
    dlclose(handle_);
    throw engine::RuntimeError("module " + name + " " + problem);
  }
}

void Module::unload() {
  if (!loaded_ || !unload_) return;
  loaded_ = false;
  client_ = nullptr;
  activity_ = nullptr;
  try {
    unload_();
  } catch (...) {
    // A module's own failure while unloading must not take the host down.
  }
}

Module::~Module() {
  unload();
  if (handle_) dlclose(handle_);
}

void* Module::table(const char* name) {
  void* t = nullptr;
  try {
    t = load_(host_, name);
  } catch (const std::exception& e) {
    throw engine::RuntimeError("module " + name_ + " failed to load: " + e.what());
  }
  loaded_ = true;
  if (!t) throw engine::RuntimeError("module " + name_ + " has no table '" + name + "'");
  return t;
}

host::ClientCallbacks& Module::client() {
  if (!client_) client_ = static_cast<host::ClientCallbacks*>(table(host::kClientTable));
  return *client_;
}

host::ActivityCallbacks& Module::activity() {
  if (!activity_) activity_ = static_cast<host::ActivityCallbacks*>(table(host::kActivityTable));
  return *activity_;
}

}  // namespace sim
