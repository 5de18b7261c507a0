#pragma once
// The simulated game-hall host. It plays the host's side and, driven by a test or a scenario, the room
// server's: it loads a module by name and drives it only through its entry callbacks, answers every
// host function (each of which a test can switch off), keeps the room, seat and user records, the
// saved settings and the call log, carries messages both ways, and serves the hall's HTTP services on
// loopback.
//
// One simulated host at a time: while it lives it owns the engine's director and running scene (the
// host's scene layer, on which the client builds, and a screenshot layer); time runs frame by frame
// through the director and touches go through its touch dispatch.
//
// Records are kept in UTF-8 and handed out as JSON texts with the nickname in GBK, as the hall does.
// URL templates may use the hall's keywords {HALL_URL} (the loopback service), {USERID} (own user
// id), {KINDID} and {CHANNELID}; `make_url` fills them.
//
// The client's table requests are answered as a hall answers them, through the channel: ready
// (`send_ready_data`, `do_ready_game`) reports the own player ready; `sit_down`, `stand_up`,
// `re_sit_down` and `leave_game` move him and report the leaves and enters; `G_request_user_data`
// reports the own record; `set_self_gold` reports the own score; `send_redpacket_request` answers with
// push 1009. `mute` turns such an answer off, leaving only the recorded call.
//
// The host's clock is local time in the process's time zone (TZ), as a device's is.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "host/entry.h"
#include "host/host.h"
#include "sim/call_log.h"
#include "sim/channel.h"
#include "sim/hall_service.h"
#include "sim/module.h"
#include "sim/settings.h"

namespace sim {

using Json = engine::Json;

struct HostOptions {
  // Where the saved settings live; a fresh temporary folder when empty.
  std::filesystem::path settings_folder;
  std::string module_folder = TC_MODULE_DIR;
  // Length of one frame of the virtual clock.
  double frame_seconds = 1.0 / 60.0;
  // Local time at the start, "YYYY-MM-DD HH:MM:SS"; the host's clock runs on virtual time from it.
  std::string start_time = "2026-01-05 09:00:00";
  // The visible screen in design points (height 750 on every device; the width follows the screen).
  double screen_width = 1334;
  double screen_height = 750;
  // Leave the table once the client has called `close_game`, as a hall does: the next pump destroys
  // and unloads the client, and what the server sends afterwards reaches nobody (an error). Off, the
  // client stays loaded for the test to look at.
  bool leave_on_close = false;
};

// A message the client sent (`send_data`).
struct SentMessage {
  int id = 0;
  std::string text;  // as sent
  double time = 0;
};

// The hall's user statuses, as its records carry them in `user_status`.
enum UserStatus : int {
  kStatusNull = 0,
  kStatusFree = 1,
  kStatusSit = 2,
  kStatusReady = 3,
  kStatusLookOn = 4,
  kStatusPlay = 5,
  kStatusOffline = 6,
};

// Where the hall seats the own player at the next change of table.
struct NextTable {
  std::optional<int64_t> table_id;  // none: the table after the current one (table ids 0..299)
  std::map<int, Json> players;      // the players already there, by chair (UTF-8 records)
};

// A message box the client opened and the player has not answered yet.
struct OpenBox {
  std::string function;  // show_message_box or show_sysmessage_box
  host::MessageBox box;
};

class SimHost {
 public:
  explicit SimHost(HostOptions options = {});
  ~SimHost();
  SimHost(const SimHost&) = delete;
  SimHost& operator=(const SimHost&) = delete;

  // The functions handed to modules. Each records its call in the log before it answers.
  host::Host& host() { return host_; }
  CallLog& log() { return log_; }
  const CallLog& log() const { return log_; }
  Channel& channel() { return channel_; }
  Settings& settings() { return *settings_; }
  HallService& hall() { return *hall_; }
  const HostOptions& options() const { return options_; }

  // Empties a host function's slot, so the module finds it absent; false for an unknown name.
  bool switch_off(std::string_view name);
  // Whether the host offers the widget class of that name; false for an unknown name.
  bool set_widget_class(std::string_view name, bool offered);

  // --- host state -------------------------------------------------------------------------------
  // The room record (UTF-8 JSON object) and the table's game status.
  void set_room(Json room) { room_ = std::move(room); }
  const Json& room() const { return room_; }
  int chair_count() const;
  // Seats a player: `record` is the user record in UTF-8; its `chair_id` is set to `chair`.
  // Throws engine::RuntimeError for a chair outside the table.
  void seat(int chair, Json record);
  void unseat(int chair);
  // The seated player's record, or nullptr.
  Json* player(int chair);
  void set_self_chair(int chair) { self_chair_ = chair; }
  int self_chair() const { return self_chair_; }
  // The own player's record, seated or standing; nullptr when the host knows none.
  Json* self_record();
  const Json* self_record() const;
  // The table the own player sits at: his record's `table_id`, 0 without one.
  int64_t self_table() const;
  // Where the next change of table seats the own player; used once.
  void set_next_table(NextTable table) { next_table_ = std::move(table); }
  // The host's 0-based view of a chair: own 2, next 1, opposite 0, previous 3; -1 for no chair.
  int view_of_chair(int chair) const;
  int chair_of_view(int view) const;

  // Answer of a plain query function (versions, masks, device data, addresses, lists, prop counts:
  // `get_prop_count_by_id` and `get_status_time_by_id` read an object keyed by the id as text).
  void set_value(const std::string& function, Json value) { values_[function] = std::move(value); }
  const Json* value(const std::string& function) const;
  // The template `get_url_data` answers for an id.
  void set_url(int id, std::string url_template) { urls_[id] = std::move(url_template); }
  // Prop and game records for `get_prop_data_by_id` and `get_game_data` (UTF-8 JSON objects).
  void set_prop_record(int64_t prop_id, Json record) { prop_records_[prop_id] = std::move(record); }
  void set_game_record(Json record) { game_record_ = std::move(record); }

  // Turns the hall's answer to one of the client's table requests off (or on again): the function
  // is still offered and its call recorded, and nothing more happens. False for a function the hall
  // does not answer.
  bool mute(std::string_view function, bool muted = true);
  bool muted(std::string_view function) const;
  // The functions whose answer `mute` turns off.
  static const std::vector<std::string>& answered_functions();

  // --- the module ---------------------------------------------------------------------------------
  // Loads the client module by name and finds its callback table; throws engine::RuntimeError.
  void load_client(const std::string& name = "tableclient");
  bool client_loaded() const { return module_ != nullptr; }
  host::ClientCallbacks& client();
  // Calls the client's `init` with the host's scene layer.
  void init_client();
  // Calls `destroy` (when the client was started) and unloads the module. HTTP replies and the
  // game's message boxes still out are dropped unanswered; the hall's system boxes stay open, their
  // buttons no longer calling into the module.
  void unload_client();
  // The host's scene layer handed to `init`, and the layer handed to `initScreenshot`.
  host::Layer layer() const { return layer_; }
  host::Layer screenshot_layer() const { return screenshot_layer_; }

  // --- server side: queued, delivered in order by the channel -------------------------------------
  void server_message(int id, const std::string& json);
  void scene_message(int status, bool look, const std::string& json);
  // The player of `chair` (seated before) enters; his record is the one set by `seat`.
  void user_enter(int chair, bool look = false);
  // The player leaves: the callback first, then his seat is emptied.
  void user_left(int chair, bool look = false);
  void user_status(int chair, int user_status, bool offline = false, bool look = false);
  // Fields laid over the seated player's record, then the data or score callback.
  void user_data(int chair, const Json& fields, bool look = false);
  void user_score(int chair, const Json& fields, bool look = false);
  void push_data(int id, const std::string& json);
  void push_lobby_data(const std::string& id, int64_t userid, const std::string& data);
  void tip_data(int id, bool show);
  // `utf8_text` goes to the client in GBK.
  void system_message(int kind, const std::string& utf8_text);
  // Table chat of the player of `chair`, in GBK (the frame takes chat as a frame message instead).
  void user_chat(int chair, const std::string& utf8_text);

  // --- device side: delivered at once -------------------------------------------------------------
  void back_key();
  void menu_key();
  // A finger on the screen, in design points (origin bottom left): down, held for `hold` seconds, up.
  void tap(double x, double y, double hold = 0.05);
  // Down at `from`, moved along the line frame by frame for `seconds`, up at `to`.
  void drag(double from_x, double from_y, double to_x, double to_y, double seconds = 0.2);
  // The front-most node of that name that is shown in the running scene, or nullptr.
  engine::Node* find_node(const std::string& name) const;
  // Taps the centre of that node; false (and no touch) when no such node is shown.
  bool tap_node(const std::string& name, double hold = 0.05);
  // Answers the oldest open message box; false when none is open.
  bool press_box(bool ok);
  const std::deque<OpenBox>& open_boxes() const { return boxes_; }

  // --- HTTP replies ------------------------------------------------------------------------------
  // While held, replies that come in wait instead of reaching the client; ending the hold lets the
  // ones still waiting come, in request order, from the next pump.
  void hold_replies(bool held) { hold_http_ = held; }
  bool replies_held() const { return hold_http_; }
  // Requests made and not yet answered to the client, in request order.
  std::size_t pending_replies() const { return http_.size(); }
  // Hands the waiting replies at these positions (1 the oldest waiting) to the client at once, in
  // the order given; the others go on waiting. An empty list hands over every one in request order.
  // Throws engine::RuntimeError, handing over nothing, for a position that waits for no reply or is
  // named twice.
  void release_replies(const std::vector<int>& positions = {});

  // --- time ---------------------------------------------------------------------------------------
  // Delivers what the channel holds and the HTTP replies that have come in, without advancing time;
  // with `leave_on_close`, after the client called `close_game`, it unloads the client instead.
  void pump();
  // Runs whole frames for `seconds` of virtual time: each frame pumps, then steps the engine.
  void advance(double seconds);
  double now() const { return now_; }
  // The instant the host's clock shows, in whole epoch seconds (what a hall's push times refer to).
  int64_t epoch_seconds() const { return start_epoch_ + static_cast<int64_t>(now_ * 1000.0) / 1000; }
  // Steps the engine by each frame's length; by default the engine's director.
  void set_engine_step(std::function<void(double)> step) { engine_step_ = std::move(step); }

  // --- what happened ------------------------------------------------------------------------------
  // The messages the client sent, oldest first: the last kSentTail of them, and every one from the
  // position `keep_sent` gives on (what an expectation may still look for).
  static constexpr std::size_t kSentTail = 1000;
  const std::deque<SentMessage>& sent() const { return sent_; }
  // The messages sent so far, kept or not: the position of the next one.
  std::size_t sent_count() const { return sent_dropped_ + sent_.size(); }
  // The message at a position, or none when it is no longer kept.
  const SentMessage* sent_at(std::size_t position) const;
  // Keeps the messages from that position on, whatever the tail (a scenario's cursors).
  void keep_sent(std::size_t from) { keep_sent_from_ = from; }
  // Failures of the module seen by the host (a callback that threw, a missing callback), in order.
  const std::vector<std::string>& errors() const { return errors_; }
  void clear_errors() { errors_.clear(); }
  bool game_closed() const { return game_closed_; }
  int game_status() const { return game_status_; }

 private:
  struct PendingHttp {
    int tag = 0;
    std::string address;
    host::HttpReply reply;
    std::future<HallReply> result;  // invalid for a request refused at once
  };

  void install();
  void make_scene();
  template <class F>
  void deliver(std::string name, Json args, F call);
  template <class F>
  void touch(const char* phase, double x, double y, F dispatch);
  void queue(std::string name, Json args, std::function<void(host::ClientCallbacks&)> call);
  void deliver_http();
  void deliver_reply(PendingHttp p);
  void drop_pending_http();
  void install_table_answers();
  bool answers(std::string_view function) const { return !muted(function); }
  int64_t self_user_id() const;
  void report_left(int chair);
  void report_status(int chair, int status);
  void seat_self(Json record, int64_t table, int chair);
  void move_self(int chair);
  void change_table(std::optional<host::SeatPlace> place);
  int free_chair(int preferred) const;
  void record(std::string_view name, Json args, Json result, bool query);
  std::string record_text(const Json& record, bool gbk_nickname) const;
  std::string user_text(int chair) const;
  void http_request(int tag, const std::string& method, const std::string& address, const std::string& data,
                    host::HttpReply reply);
  Json local_time() const;
  template <class T>
  T value_or(const char* function, T def) const;

  HostOptions options_;
  std::filesystem::path temp_folder_;  // removed at the end when the host made it
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<HallService> hall_;
  host::Host impl_;  // what each function does
  host::Host host_;  // what modules see: impl_ with recording, and switched-off slots empty
  CallLog log_;
  Channel channel_;

  Json room_ = Json::object();
  std::map<int, Json> players_;
  // The last text made of each record the host keeps, with the record it was made of: a record
  // asked for again unchanged (a user's at every discard, for the voice) is not written again.
  struct RecordText {
    Json record;
    bool gbk_nickname = false;
    std::string text;
  };
  mutable std::map<const Json*, RecordText> record_texts_;
  int self_chair_ = -1;
  int game_status_ = 0;
  std::map<std::string, Json> values_;
  std::map<int, std::string> urls_;
  std::map<int64_t, Json> prop_records_;
  Json game_record_;
  double music_volume_ = 0.5;
  double effects_volume_ = 0.5;
  bool game_closed_ = false;
  std::deque<OpenBox> boxes_;

  std::deque<PendingHttp> http_;
  bool hold_http_ = false;
  std::set<std::string, std::less<>> muted_;
  Json standing_;  // the own player's record while he has no chair
  std::optional<NextTable> next_table_;
  // Answers the hall gives later, at their host time (a queue room finding a table).
  struct Later {
    double due;
    std::function<void()> run;
  };
  std::vector<Later> later_;

  std::unique_ptr<Module> module_;
  host::ClientCallbacks* client_ = nullptr;
  bool client_started_ = false;
  std::shared_ptr<engine::Node> scene_;
  host::Layer layer_;
  host::Layer screenshot_layer_;

  double now_ = 0;
  int64_t start_epoch_ = 0;
  std::function<void(double)> engine_step_;
  std::deque<SentMessage> sent_;
  std::size_t sent_dropped_ = 0;  // the position of sent_.front()
  std::size_t keep_sent_from_ = SIZE_MAX;
  std::vector<std::string> errors_;
};

}  // namespace sim
