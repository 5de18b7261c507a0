#pragma once
// Scenarios: a table's story in a JSON file, played by the simulated host against a module.
//
//   {
//     "name": "...", "description": "...",
//     "module": "tableclient",              module to load (default tableclient)
//     "start_time": "2026-01-05 09:00:00",  local time of the host's clock at the start
//     "screen": {"width": 1334, "height": 750},  the visible screen in design points
//     "room": {...},                        room record
//     "self_chair": 0,
//     "players": [{"chair": 0, "user_id": 1, "nickname": "张伟", ...}],   seated at the start
//     "host": {"off": [function, ...], "values": {function: answer}, "widgets": {class: bool},
//              "urls": {"20": template}, "game": {...}, "props": {"1011": {...}}},
//     "settings": {key: text},              saved settings present at the start
//     "hall": {"/path": {"status": 200, "body": value or text}},   the hall's HTTP answers
//     "steps": [{"step": kind, ...}, ...]
//   }
//
// Every step names its kind in "step"; the kinds and their fields are kept in a registry, to which
// other parts of the system add their own kinds (touches, pictures) and the names and payload checks
// of their messages. A scenario that does not parse, or names an unknown kind or field, or gives a
// field of the wrong kind, is refused with the file, the step number and what is wrong, before
// anything runs. While it runs, every mismatch is reported with its step number and the run goes on.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/error.h"
#include "engine/json.h"
#include "engine/math.h"
#include "sim/sim_host.h"

namespace sim {

// A scenario refused before it runs: "file: step 3 (server): unknown field 'dat'".
class ScenarioError : public engine::RuntimeError {
 public:
  using engine::RuntimeError::RuntimeError;
};

// Names and checks of messages, given by the part of the system that defines the messages.
struct MessageHooks {
  // Id of a message name ("SUB_S_OUT_CARD"); none for a name it does not know.
  std::function<std::optional<int>(std::string_view name)> id_of;
  // Name of an id, for readable reports; empty when unknown.
  std::function<std::string(int id)> name_of;
  // Checks a payload of a message, one the scenario gives or one the client sends: the empty text
  // when it is fine, else what is wrong with it. Every message the client sends is checked with it
  // while a scenario runs, and a bad one is a mismatch.
  std::function<std::string(int id, const Json& payload)> check_payload;
};

// Where the own hand's tiles stand, given by the part of the system that lays out the own hand.
struct HandHooks {
  // The centre, in screen points, of the own tile shown at a hand slot (1 the leftmost); none when
  // that slot shows no tile now.
  std::function<std::optional<engine::Vec2>(int slot)> slot_centre;
};

// The own hand holds at most this many tiles (a hand with its drawn tile).
inline constexpr int kHandSlots = 17;

class Runner;
struct Mismatch {
  int step = 0;  // 1-based; 0 for the set-up before the first step
  std::string what;
};

// What a step may use while it runs.
class StepContext {
 public:
  StepContext(Runner& runner, int step) : runner_(runner), step_(step) {}
  SimHost& host();
  Runner& runner() { return runner_; }
  int step() const { return step_; }
  void mismatch(std::string what);
  // The id of a message given by number or by name (names resolved by the message hooks).
  int message_id(const Json& value) const;

 private:
  Runner& runner_;
  int step_;
};

// What a step kind's load-time check may use.
class StepCheck {
 public:
  StepCheck(const Json& scenario, const MessageHooks& hooks) : scenario_(scenario), hooks_(hooks) {}
  const Json& scenario() const { return scenario_; }
  const MessageHooks& hooks() const { return hooks_; }
  // Each throws ScenarioError's message text (the runner adds file and step) when the field is absent
  // or of the wrong kind; `need_*` for required fields, `get_*` for optional ones.
  int64_t need_int(const Json& step, const char* field, int64_t lo, int64_t hi) const;
  std::optional<int64_t> get_int(const Json& step, const char* field, int64_t lo, int64_t hi) const;
  double need_seconds(const Json& step, const char* field) const;
  std::string need_text(const Json& step, const char* field) const;
  bool get_bool(const Json& step, const char* field, bool def) const;
  // A chair of the table (0 to chair_count - 1).
  int need_chair(const Json& step, const char* field) const;
  // A message id given by number or by a name the hooks know; returns the id.
  int need_message(const Json& step, const char* field) const;
  // The payload of "data" (any JSON) or "text" (the payload text itself), at most one of the two.
  void payload(const Json& step) const;

 private:
  const Json& scenario_;
  const MessageHooks& hooks_;
};

struct StepKind {
  std::vector<std::string> required;  // fields besides "step"
  std::vector<std::string> optional;  // "note" is allowed on every step
  // Load-time checks beyond the field names; throws engine::RuntimeError with what is wrong.
  std::function<void(const Json& step, const StepCheck& check)> check;
  std::function<void(const Json& step, StepContext& ctx)> run;
};

class StepRegistry {
 public:
  // The registry with every built-in kind; `global()`, the one scenarios use by default, also knows
  // the game's messages (sim/game_messages.h).
  StepRegistry();
  static StepRegistry& global();

  void add(const std::string& name, StepKind kind);  // replaces a kind of that name
  const StepKind* find(std::string_view name) const;
  std::vector<std::string> names() const;

  void set_message_hooks(MessageHooks hooks) { hooks_ = std::move(hooks); }
  const MessageHooks& hooks() const { return hooks_; }
  // Without them, the touches of the own hand's tiles (`tap_tile`, `drag_tile`) are mismatches.
  void set_hand_hooks(HandHooks hooks) { hand_ = std::move(hooks); }
  const HandHooks& hand() const { return hand_; }

 private:
  std::map<std::string, StepKind, std::less<>> kinds_;
  MessageHooks hooks_;
  HandHooks hand_;
};

struct Scenario {
  std::string file;  // as named in reports
  Json doc;

  // Reads and checks a scenario; throws ScenarioError.
  static Scenario load(const std::filesystem::path& file, const StepRegistry& registry = StepRegistry::global());
  static Scenario parse(std::string_view text, const std::string& file,
                        const StepRegistry& registry = StepRegistry::global());
  const Json& steps() const;
};

struct RunOptions {
  std::filesystem::path settings_folder;  // a fresh temporary folder when empty
  std::string module;                     // overrides the scenario's module when not empty
  std::string module_folder = TC_MODULE_DIR;
  double frame_seconds = 1.0 / 60.0;
  // Called on every frame with its length: steps the engine.
  std::function<void(double)> engine_step;
  // Called once the host is set up and before the module is loaded (to add functions or data, or
  // to listen to the call log).
  std::function<void(SimHost&)> prepare;
};

struct RunReport {
  std::string file;
  std::vector<Mismatch> mismatches;
  // False when the run stopped before its first step: the host could not be set up or the module
  // not loaded (the mismatches say why).
  bool played = false;
  bool ok() const { return mismatches.empty(); }
  // "file: step 3: what" for each mismatch.
  std::vector<std::string> lines() const;
};

class Runner {
 public:
  Runner(const Scenario& scenario, RunOptions options = {}, const StepRegistry& registry = StepRegistry::global());
  ~Runner();

  // Sets up the host, loads the module, calls init, plays every step, then destroy and unload.
  RunReport run();

  // The host of the last run; throws engine::RuntimeError when none was set up.
  SimHost& host();
  bool has_host() const { return host_ != nullptr; }
  const StepRegistry& registry() const { return registry_; }
  const Scenario& scenario() const { return scenario_; }
  void mismatch(int step, std::string what);

  // Cursors of the expectations: client messages and host calls already matched are not matched again.
  std::size_t next_sent = 0;
  std::size_t next_call = 0;
  // What follows every step: the client's failures and the messages it sent are checked (each a
  // mismatch of that step), and the host lets go of the messages no expectation needs any more. A
  // step that plays steps of its own calls it after each of them.
  void after_step(int step);
  // Moves `next_call` past the call at that position of the host's log. The log keeps the calls an
  // expectation still to come may look for: those of the functions the story expects, from there on.
  void matched_call(std::size_t seq);

 private:
  void set_up();
  void check_sent(int step);
  void keep_expected();
  std::size_t checked_sent_ = 0;
  std::set<std::string> expected_calls_;  // the functions the story's expect_call steps name

  const Scenario& scenario_;
  RunOptions options_;
  const StepRegistry& registry_;
  std::unique_ptr<SimHost> host_;
  RunReport report_;
};

// True when every key of `expected` is in `actual` with a matching value (objects partly, arrays
// element by element with the same length, numbers by value).
bool partial_match(const Json& expected, const Json& actual);

}  // namespace sim
