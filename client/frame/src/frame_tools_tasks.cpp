// The hall's task services over HTTP GET through the host: the task list, a task's award, using a
// prop and collecting a bought award. Each builds its address from a template, hands it to the
// host, and handles the JSON reply when the host calls back (on the main thread, in any order).
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "client/frame/src/error_handler.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/text_replace.h"
#include "client/src/g_tools/game_tools.h"

namespace client {
namespace {

using engine::Json;

// The host's URL ids of the services that have one.
constexpr int kTaskListUrl = 20;
constexpr int kTaskAwardUrl = 21;
constexpr int kUsePropUrl = 31;
constexpr int kRequestTag = 1;

// A placeholder's value as it goes into the address. Keys, models and parameters come from the
// server or the player: every character that could end the value or start another part of the
// address (&, =, ?, #, /, quotes, spaces...) is percent-encoded, so a value stays one value. A '%'
// is kept, so a value the hall already encoded arrives as the hall sent it.
std::string address_value(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (char ch : value) {
    auto c = static_cast<unsigned char>(ch);
    bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (alnum || c == '-' || c == '_' || c == '.' || c == '~' || c == '%') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

bool is_success(const Json& reply) {
  const Json& code = engine::json::get(reply, "rescode");
  return code.is_null() || (code.is_number() && code.get<double>() == 1);
}

// Shows "resmsg(rescode)" when the reply carries a failure code, and answers that code; none on success.
std::optional<Json> failure(const frame_tools& tools, const Json& reply) {
  if (is_success(reply)) return std::nullopt;
  const Json& code = engine::json::get(reply, "rescode");
  const Json& msg = engine::json::get(reply, "resmsg");
  std::string text = msg.is_string() ? msg.get<std::string>() : (msg.is_null() ? "" : engine::json::dump(msg));
  text += "(" + (code.is_string() ? code.get<std::string>() : engine::json::dump(code)) + ")";
  tools.show_hinting(text);
  return code;
}

// The reply body as a record; an empty body gives none.
std::optional<Json> decode_reply(const std::string& body, std::string_view what) {
  if (body.empty()) return std::nullopt;
  return game_tools::decode_record(body, what);
}

// Whether every bit of a task's mask, when it has one above 0, is set in the host's.
bool mask_allows(const Json& task, std::string_view key, int64_t host_mask) {
  auto mask = game_tools::field_int(task, key);
  return !mask || *mask <= 0 || (*mask & host_mask) == *mask;
}

}  // namespace

std::optional<std::string> frame_tools::make_url(const std::string& url_template) const {
  if (!host_.make_url) return std::nullopt;
  return host_.make_url(url_template);
}

std::string frame_tools::get_url_data(int64_t url_id) const {
  if (!host_.get_url_data) return "";
  if (url_id < 0 || url_id > 1000000) throw engine::RuntimeError("get_url_data: id out of range");
  return host_.get_url_data(static_cast<int>(url_id));
}

void frame_tools::http_request_get(int64_t tag, const std::string& address, host::HttpReply callback) const {
  if (host_.http_request_get) host_.http_request_get(static_cast<int>(tag), address, std::move(callback));
}

void frame_tools::http_request_post(int64_t tag, const std::string& address, const std::string& data,
                                    host::HttpReply callback) const {
  if (host_.http_request_post) host_.http_request_post(static_cast<int>(tag), address, data, std::move(callback));
}

namespace {

// The template of a service: the host's URL table when the host has one, else the constant.
std::string service_template(const host::Host& host, int url_id, const char* fallback) {
  if (host.get_url_data) return host.get_url_data(url_id);
  return fallback;
}

// Fills the hall's keywords (host), then the service's placeholders, then the quote entities. A
// value's own quote entities become quotes as the template's do, and are then encoded with the rest
// of the value.
std::string build_address(const host::Host& host, const std::string& url_template,
                          const std::vector<std::pair<std::string_view, std::string>>& values) {
  if (!host.make_url) throw engine::RuntimeError("host function 'make_url' is absent");
  std::string address = host.make_url(url_template);
  for (const auto& [key, value] : values) {
    address = replace_all(address, key, address_value(replace_all(value, "&quot;", "\"")));
  }
  address = replace_all(address, "&quot;", "\"");
  return address;
}

void send_get(const host::Host& host, const std::string& address, const char* what,
              std::function<void(const std::string& body)> handle) {
  if (!host.http_request_get) throw engine::RuntimeError("host function 'http_request_get' is absent");
  host.http_request_get(kRequestTag, address, [what, handle = std::move(handle)](const std::string& first,
                                                                               const std::string& /*second*/,
                                                                               const std::string& body) {
    if (first != "1") return;
    run_guarded(what, [&] { handle(body); });
  });
}

}  // namespace

bool frame_tools::request_game_task(int64_t game_id, TaskCallback callback) {
  if (!callback) callback = [](const Json&) {};
  std::string address = build_address(host_, service_template(host_, kTaskListUrl, FRAME_URL_CONFIG::DoTaskUrl),
                                      {{"{GAMEID}", "0"}});
  send_get(host_, address, "task list reply",
           [this, game_id, callback](const std::string& body) { on_task_list_reply(game_id, callback, body); });
  return true;
}

bool frame_tools::request_task_award(std::optional<int64_t> task_id, TaskCallback callback, const Json& task_model) {
  if (!task_id) return false;
  if (!callback) callback = [](const Json&) {};
  std::string model = task_model.is_string() ? task_model.get<std::string>()
                                             : (task_model.is_null() ? "" : engine::json::dump(task_model));
  std::string address =
      build_address(host_, service_template(host_, kTaskAwardUrl, FRAME_URL_CONFIG::AwardTaskUrl),
                    {{"{TASKID}", std::to_string(*task_id)}, {"{MODULEID}", model}});
  send_get(host_, address, "task award reply",
           [this, callback](const std::string& body) { on_task_award_reply(callback, body); });
  return true;
}

bool frame_tools::request_use_prop(std::optional<int64_t> prop_id, std::optional<std::string> param,
                                   TaskCallback callback) {
  if (!prop_id) return false;
  if (!callback) callback = [](const Json&) {};
  std::string address = build_address(host_, service_template(host_, kUsePropUrl, FRAME_URL_CONFIG::UsePropUrl),
                                      {{"{PROPID}", std::to_string(*prop_id)}, {"{PARAM}", param.value_or("")}});
  send_get(host_, address, "prop use reply",
           [this, callback](const std::string& body) { on_use_prop_reply(callback, body); });
  return true;
}

bool frame_tools::requestBuyAward(const std::string& award_key) {
  std::string address = build_address(host_, FRAME_URL_CONFIG::BuyAwardUrl, {{"{AWARD_KEY}", award_key}});
  // The filled address carries the award key and what the host put in (the user, tokens): only
  // the template is printed.
  engine::log::print(std::string("requestBuyAward:") + FRAME_URL_CONFIG::BuyAwardUrl);
  send_get(host_, address, "bought award reply", [this](const std::string& body) { on_bought_award_reply(body); });
  return true;
}

void frame_tools::on_task_list_reply(int64_t game_id, const TaskCallback& callback, const std::string& body) {
  auto reply = decode_reply(body, "task list reply");
  if (!reply) return callback(-1);
  if (auto code = failure(*this, *reply)) return callback(*code);
  const int64_t masks[] = {get_module_mask(), get_module_mask2(), get_pay_mask()};
  // Every task is read before the stored list is replaced, so a bad one leaves the old list.
  Json records = Json::array();
  for (const char* list_key : {"resdata", "week_tasks", "forever_tasks"}) {
    const Json& list = engine::json::get(*reply, list_key);
    if (!list.is_array()) continue;
    for (const auto& task : list) {
      if (!task.is_object()) throw engine::RuntimeError("task list reply: a task is not a record");
      if (!mask_allows(task, "modulemask1", masks[0]) || !mask_allows(task, "modulemask2", masks[1]) ||
          !mask_allows(task, "paymask", masks[2])) {
        continue;
      }
      const Json& style = engine::json::get(task, "style");
      std::string reward_name = game_tools::field_string(task, "reward_name").value_or("");
      Json record = {
          {"_game_id", engine::json::get(task, "gameid")},
          {"_int_id", engine::json::get(task, "task_id")},
          {"_int_type", style.is_object() ? engine::json::get(style, "label") : Json()},
          {"_int_status", engine::json::get(task, "status")},
          {"_task_name", engine::json::get(task, "task_name")},
          {"_task_count", engine::json::get(task, "task_count")},
          {"_complete_count", engine::json::get(task, "complete_count")},
          {"_cur_count", engine::json::get(task, "curr_count")},
          {"_task_logo_url", engine::json::get(task, "task_logo_url")},
          {"_reward_name", string_replace_key(reward_name, "\\n", ",")},
          {"_reward", engine::json::get(task, "reward")},
          {"_model", engine::json::get(task, "task_model")},
      };
      records.push_back(std::move(record));
    }
  }
  frame_logic& logic = get_frame_logic();
  logic.set_task_data(records);
  call_event("new_player_task");
  callback(game_id == 0 ? records : logic.get_task_data(game_id));
}

void frame_tools::on_task_award_reply(const TaskCallback& callback, const std::string& body) {
  auto reply = decode_reply(body, "task award reply");
  if (!reply) return callback(-1);
  if (auto code = failure(*this, *reply)) return callback(*code);
  if (engine::json::has(*reply, "resdata")) callback(engine::json::get(*reply, "resdata"));
}

void frame_tools::on_use_prop_reply(const TaskCallback& callback, const std::string& body) {
  if (body.empty()) return;
  Json reply = game_tools::decode(body, "prop use reply");
  if (reply.is_boolean() && !reply.get<bool>()) return callback(-1);
  if (!reply.is_object()) throw engine::RuntimeError("prop use reply: not a record");
  if (auto code = failure(*this, reply)) return callback(*code);
  if (!engine::json::has(reply, "resdata")) return;
  if (!host_.G_request_user_data) throw engine::RuntimeError("host function 'G_request_user_data' is absent");
  host_.G_request_user_data();
  show_hinting("道具已使用成功");
  callback(1);
}

void frame_tools::on_bought_award_reply(const std::string& body) {
  auto reply = decode_reply(body, "bought award reply");
  if (!reply) return;
  if (failure(*this, *reply)) return;
  show_award(*reply);
  if (!host_.G_request_user_data) throw engine::RuntimeError("host function 'G_request_user_data' is absent");
  host_.G_request_user_data();
}

}  // namespace client
