/*
 * Loads JSON scenarios, checks them before a step runs, and plays them against a SimHost.
 * Scenario::parse() checks the set-up first, then holds the fields of each step against its
 * StepKind and calls that kind's own check; the run functions rely on these checks when they read
 * fields. Runner::run() builds the host from the document, loads the client, runs the steps in
 * order and gathers mismatches in a report instead of stopping at the first. The cursors next_sent
 * and next_call carry over from step to step, so that expectations match messages and calls in the
 * order they came.
 */
#include "sim/scenario.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/label.h"
#include "engine/log.h"
#include "sim/game_messages.h"
#include "sim/table_picture.h"
#include "sim/text.h"

namespace sim {
namespace {

using engine::RuntimeError;

// The phrases complete messages such as "'chair' must be a whole number, not a list". Signed and
// unsigned whole numbers both fall to the default.
std::string kind_of(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_float: return "a fraction";
    default: return "a number";
  }
}

// The text of a step's payload: "data" as JSON, or "text" as it stands; the JSON text "" without either.
// "gbk" (true, or a list of JSON pointers into "data") names the texts that go out in GBK.
std::string payload_text(const Json& step) {
  // A 'text' is passed on unparsed, so it can carry something that is not JSON at all.
  // StepCheck::payload() has already refused a step that gives both 'text' and 'data'.
  if (step.contains("text")) return step["text"].get<std::string>();
  if (!step.contains("data")) return "\"\"";
  if (!step.contains("gbk")) return safe_dump(step["data"]);
  const Json& gbk = step["gbk"];
  // The callback is asked about a text by its JSON pointer, say "/players/0/name". The list holds
  // JSON strings, so the pointer is wrapped in Json to be compared with them. A boolean gives the
  // same answer for every text.
  return text::json_text_with_gbk(step["data"], [&gbk](const std::string& at) {
    if (gbk.is_boolean()) return gbk.get<bool>();
    return std::find(gbk.begin(), gbk.end(), Json(at)) != gbk.end();
  });
}

// A list of the functions whose hall answer `mute` turns off.
void check_muted(const Json& names, const std::string& where) {
  // Serves both host.mute in the set-up and the `mute` step; `where` tells the two apart in the
  // message. A function the hall never answers is refused here, since muting it would do nothing
  // and hide a slip in the scenario.
  if (!names.is_array()) throw RuntimeError(where + " must be a list of host function names");
  const auto& answered = SimHost::answered_functions();
  for (const auto& n : names) {
    if (!n.is_string() || std::find(answered.begin(), answered.end(), n.get<std::string>()) == answered.end()) {
      throw RuntimeError(where + ": the hall gives no answer to mute for " + safe_dump(n));
    }
  }
}

bool look(const Json& step) { return step.value("look", false); }

// Lets the frames run until `done` answers true or `within` seconds have passed; answers `done`.
template <class F>
bool wait_for(SimHost& host, double within, F done) {
  // The pump comes before the first test, so with `within` at 0 what is already queued still gets
  // delivered and `done` is asked once without time passing.
  host.pump();
  if (done()) return true;
  double frame = host.options().frame_seconds;
  // Half a frame of slack rounds the wait to the nearest whole number of frames and absorbs the
  // error of the running sum. With frames of 0.1, a `within` of 0.3 gives three frames although
  // the sum ends slightly above 0.3; 0.24 gives two frames and 0.26 gives three.
  for (double waited = 0; waited + frame / 2 < within; waited += frame) {
    host.advance(frame);
    if (done()) return true;
  }
  return false;
}

std::string shown(const std::string& text) {
  // Cuts a payload to its first 200 bytes so that one long message does not swamp the report.
  return text.size() > 200 ? text.substr(0, 200) + "..." : text;
}

// What a label shows; none for a node that shows no text.
std::optional<std::string> node_text(const engine::Node& n) {
  if (const auto* label = dynamic_cast<const engine::Label*>(&n)) return label->string();
  if (const auto* label = dynamic_cast<const engine::LabelBMFont*>(&n)) return label->string();
  // Differs from an empty string, which is what a label without content would give; `expect_shown`
  // reports the two cases in different words.
  return std::nullopt;
}

// A kind consists of its required fields, its optional fields, a load-time check and a run
// function. Scenario::parse() has confirmed that the required fields are present before it calls
// the check, so the check may index them directly. The run function in turn relies on the types
// and ranges the check enforced, so a field added to a kind needs its name in a list, its test in
// the check and its use in run.
void add_builtin_kinds(StepRegistry& r) {
  const std::vector<std::string> payload = {"data", "text", "gbk"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };

  r.add("server", {{"id"}, payload,
                   [](const Json& s, const StepCheck& c) {
                     int id = c.need_message(s, "id");
                     c.payload(s);
                     // Only 'data' is held against the game's own rules. A raw 'text' skips them,
                     // which leaves a way to send the client a malformed message on purpose.
                     if (s.contains("data") && c.hooks().check_payload) {
                       std::string wrong = c.hooks().check_payload(id, s["data"]);
                       if (!wrong.empty()) throw RuntimeError("payload of message " + std::to_string(id) + ": " + wrong);
                     }
                   },
                   [](const Json& s, StepContext& ctx) { ctx.host().server_message(ctx.message_id(s["id"]), payload_text(s)); }});

  r.add("scene", {{"status"}, with({"look"}, payload),
                  [](const Json& s, const StepCheck& c) {
                    c.need_int(s, "status", -1000000, 1000000);
                    c.get_bool(s, "look", false);
                    c.payload(s);
                  },
                  [](const Json& s, StepContext& ctx) {
                    // The check held 'status' within a million either way, so narrowing it to int
                    // loses nothing.
                    ctx.host().scene_message(static_cast<int>(s["status"].get<int64_t>()), look(s), payload_text(s));
                  }});

  r.add("enter", {{"chair"}, {"player", "look"},
                  [](const Json& s, const StepCheck& c) {
                    c.need_chair(s, "chair");
                    c.get_bool(s, "look", false);
                    if (s.contains("player") && !s["player"].is_object()) throw RuntimeError("'player' must be an object");
                  },
                  [](const Json& s, StepContext& ctx) {
                    int chair = s["chair"].get<int>();
                    // A 'player' record is seated first, so one step can fill an empty chair and
                    // announce the newcomer. Without it, somebody must have been seated there
                    // earlier, by the set-up or by another step.
                    if (s.contains("player")) ctx.host().seat(chair, s["player"]);
                    if (!ctx.host().player(chair)) ctx.mismatch("nobody to enter on chair " + std::to_string(chair));
                    ctx.host().user_enter(chair, look(s));
                  }});

  r.add("leave", {{"chair"}, {"look"},
                  [](const Json& s, const StepCheck& c) {
                    c.need_chair(s, "chair");
                    c.get_bool(s, "look", false);
                  },
                  [](const Json& s, StepContext& ctx) { ctx.host().user_left(s["chair"].get<int>(), look(s)); }});

  r.add("status", {{"chair", "user_status"}, {"offline", "look"},
                   [](const Json& s, const StepCheck& c) {
                     c.need_chair(s, "chair");
                     c.need_int(s, "user_status", 0, 255);
                     c.get_bool(s, "offline", false);
                     c.get_bool(s, "look", false);
                   },
                   [](const Json& s, StepContext& ctx) {
                     ctx.host().user_status(s["chair"].get<int>(), s["user_status"].get<int>(), s.value("offline", false), look(s));
                   }});

  // Shared by `data` and `score`, which take the same fields. 'set' may be left out; the host is
  // then handed an empty object, so the report goes out with no fields laid over the record.
  auto fields_check = [](const Json& s, const StepCheck& c) {
    c.need_chair(s, "chair");
    c.get_bool(s, "look", false);
    if (s.contains("set") && !s["set"].is_object()) throw RuntimeError("'set' must be an object of record fields");
  };
  r.add("data", {{"chair"}, {"set", "look"}, fields_check, [](const Json& s, StepContext& ctx) {
                   ctx.host().user_data(s["chair"].get<int>(), s.value("set", Json::object()), look(s));
                 }});
  r.add("score", {{"chair"}, {"set", "look"}, fields_check, [](const Json& s, StepContext& ctx) {
                    ctx.host().user_score(s["chair"].get<int>(), s.value("set", Json::object()), look(s));
                  }});

  r.add("push", {{"id"}, payload,
                 [](const Json& s, const StepCheck& c) {
                   c.need_int(s, "id", -1000000000, 1000000000);
                   c.payload(s);
                 },
                 [](const Json& s, StepContext& ctx) { ctx.host().push_data(s["id"].get<int>(), payload_text(s)); }});

  r.add("lobby_push", {{"id"}, with({"user_id"}, payload),
                       [](const Json& s, const StepCheck& c) {
                         c.need_text(s, "id");
                         // The limits span the whole int64_t range, so this tests the type alone.
                         // A missing 'user_id' is sent as 0.
                         c.get_int(s, "user_id", INT64_MIN, INT64_MAX);
                         c.payload(s);
                       },
                       [](const Json& s, StepContext& ctx) {
                         ctx.host().push_lobby_data(s["id"].get<std::string>(), s.value("user_id", int64_t{0}), payload_text(s));
                       }});

  r.add("tip", {{"id", "show"}, {},
                [](const Json& s, const StepCheck& c) {
                  // The bounds of a billion either way fit into an int, so the get<int>() in run
                  // cannot truncate. `push` and numeric message ids use the same bounds.
                  c.need_int(s, "id", -1000000000, 1000000000);
                  if (!s["show"].is_boolean()) throw RuntimeError("'show' must be a boolean");
                },
                [](const Json& s, StepContext& ctx) { ctx.host().tip_data(s["id"].get<int>(), s["show"].get<bool>()); }});

  r.add("system", {{"kind", "text"}, {},
                   [](const Json& s, const StepCheck& c) {
                     c.need_int(s, "kind", -1000, 1000);
                     c.need_text(s, "text");
                   },
                   [](const Json& s, StepContext& ctx) {
                     ctx.host().system_message(s["kind"].get<int>(), s["text"].get<std::string>());
                   }});

  r.add("chat", {{"chair", "text"}, {},
                 [](const Json& s, const StepCheck& c) {
                   c.need_chair(s, "chair");
                   c.need_text(s, "text");
                 },
                 [](const Json& s, StepContext& ctx) {
                   ctx.host().user_chat(s["chair"].get<int>(), s["text"].get<std::string>());
                 }});

  // A kind without fields needs no check of its own: parse() skips a null function, and its field
  // test already refuses anything besides 'step' and 'note'.
  r.add("back", {{}, {}, nullptr, [](const Json&, StepContext& ctx) { ctx.host().back_key(); }});
  r.add("menu", {{}, {}, nullptr, [](const Json&, StepContext& ctx) { ctx.host().menu_key(); }});

  r.add("press", {{"button"}, {},
                  [](const Json& s, const StepCheck& c) {
                    std::string b = c.need_text(s, "button");
                    if (b != "ok" && b != "cancel") throw RuntimeError("'button' must be \"ok\" or \"cancel\"");
                  },
                  [](const Json& s, StepContext& ctx) {
                    // The check left "ok" and "cancel" as the two possible values, so one
                    // comparison is enough. Pressing with no box open is recorded as a mismatch
                    // and the story goes on.
                    if (!ctx.host().press_box(s["button"] == "ok")) ctx.mismatch("no message box is open");
                  }});

  auto point = [](const Json& s, const char* field) {
    const Json& p = s[field];
    // The order of the tests matters: the list and its size are confirmed before an element is
    // touched, and the type of an element before it is read as a number. The same test serves
    // points and the distance in `drag_tile`; both coordinates must stay below a million in size.
    bool ok = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number() &&
              std::isfinite(p[0].get<double>()) && std::isfinite(p[1].get<double>()) &&
              std::abs(p[0].get<double>()) < 1e6 && std::abs(p[1].get<double>()) < 1e6;
    if (!ok) throw RuntimeError(std::string("'") + field + "' must be a point [x, y] in screen points");
  };
  r.add("tap", {{"at"}, {"hold"},
                [point](const Json& s, const StepCheck& c) {
                  point(s, "at");
                  if (s.contains("hold")) c.need_seconds(s, "hold");
                },
                [](const Json& s, StepContext& ctx) {
                  // A whole number such as 1 is accepted for 'hold' and converted to a double.
                  // Without the field the touch lasts 0.05 seconds.
                  ctx.host().tap(s["at"][0].get<double>(), s["at"][1].get<double>(), s.value("hold", 0.05));
                }});
  r.add("tap_widget", {{"name"}, {"hold"},
                       [](const Json& s, const StepCheck& c) {
                         if (c.need_text(s, "name").empty()) throw RuntimeError("'name' must name a widget");
                         if (s.contains("hold")) c.need_seconds(s, "hold");
                       },
                       [](const Json& s, StepContext& ctx) {
                         std::string name = s["name"].get<std::string>();
                         if (!ctx.host().tap_node(name, s.value("hold", 0.05))) ctx.mismatch("no widget named '" + name + "' is shown");
                       }});
  r.add("drag", {{"from", "to"}, {"seconds"},
                 [point](const Json& s, const StepCheck& c) {
                   point(s, "from");
                   point(s, "to");
                   if (s.contains("seconds")) c.need_seconds(s, "seconds");
                 },
                 [](const Json& s, StepContext& ctx) {
                   const Json &f = s["from"], &t = s["to"];
                   ctx.host().drag(f[0].get<double>(), f[1].get<double>(), t[0].get<double>(), t[1].get<double>(),
                                   s.value("seconds", 0.2));
                 }});

  // The own hand's tile at a slot, where the hand hooks say it stands now.
  auto tile_at = [](const Json& s, StepContext& ctx) -> std::optional<engine::Vec2> {
    // Both failures, a build without the hook and a slot without a tile, are recorded here as
    // mismatches. The callers therefore just send no touch when they get nothing back, and must
    // not report it a second time.
    int slot = s["slot"].get<int>();
    const auto& where = ctx.runner().registry().hand().slot_centre;
    if (!where) {
      ctx.mismatch("this build does not know where the own hand's tiles stand");
      return std::nullopt;
    }
    auto centre = where(slot);
    if (!centre) ctx.mismatch("no own tile is shown at hand slot " + std::to_string(slot));
    return centre;
  };
  r.add("tap_tile", {{"slot"}, {"hold"},
                     [](const Json& s, const StepCheck& c) {
                       // Slots count from 1, unlike chairs, which count from 0.
                       c.need_int(s, "slot", 1, kHandSlots);
                       if (s.contains("hold")) c.need_seconds(s, "hold");
                     },
                     [tile_at](const Json& s, StepContext& ctx) {
                       if (auto at = tile_at(s, ctx)) ctx.host().tap(at->x, at->y, s.value("hold", 0.05));
                     }});
  // Dragged from the tile's centre to a point ("to") or by a distance ("by").
  r.add("drag_tile", {{"slot"}, {"to", "by", "seconds"},
                      [point](const Json& s, const StepCheck& c) {
                        c.need_int(s, "slot", 1, kHandSlots);
                        // Comparing the two answers refuses both wrong cases at once: with both
                        // fields it is true == true, with neither it is false == false.
                        if (s.contains("to") == s.contains("by")) throw RuntimeError("give 'to' or 'by', one of the two");
                        point(s, s.contains("to") ? "to" : "by");
                        if (s.contains("seconds")) c.need_seconds(s, "seconds");
                      },
                      [tile_at](const Json& s, StepContext& ctx) {
                        auto from = tile_at(s, ctx);
                        if (!from) return;
                        engine::Vec2 to;
                        if (s.contains("to")) {
                          to = {s["to"][0].get<double>(), s["to"][1].get<double>()};
                        } else {
                          // A distance is added to where the tile stands at this moment. For a
                          // tile centred at (400, 60), a 'by' of [0, 150] ends the drag at (400,
                          // 210).
                          to = {from->x + s["by"][0].get<double>(), from->y + s["by"][1].get<double>()};
                        }
                        ctx.host().drag(from->x, from->y, to.x, to.y, s.value("seconds", 0.2));
                      }});

  r.add("advance", {{"seconds"}, {},
                    [](const Json& s, const StepCheck& c) { c.need_seconds(s, "seconds"); },
                    [](const Json& s, StepContext& ctx) { ctx.host().advance(s["seconds"].get<double>()); }});

  r.add("switch_off", {{"functions"}, {},
                       [](const Json& s, const StepCheck&) {
                         const Json& f = s["functions"];
                         if (!f.is_array()) throw RuntimeError("'functions' must be a list of host function names");
                         for (const auto& n : f) {
                           // The type test has to come first, since get<std::string>() throws on a
                           // value that is not a text, and its message would not name the function
                           // list.
                           if (!n.is_string() || !host::Host::is_name(n.get<std::string>())) {
                             throw RuntimeError("no host function is named " + safe_dump(n));
                           }
                         }
                       },
                       [](const Json& s, StepContext& ctx) {
                         for (const auto& n : s["functions"]) ctx.host().switch_off(n.get<std::string>());
                       }});

  r.add("set_value", {{"function", "value"}, {},
                      [](const Json& s, const StepCheck& c) {
                        // 'value' may be any JSON, null included. parse() asks just for its
                        // presence, and the value is handed to the host as it is.
                        std::string f = c.need_text(s, "function");
                        if (!host::Host::is_name(f)) throw RuntimeError("no host function is named '" + f + "'");
                      },
                      [](const Json& s, StepContext& ctx) {
                        ctx.host().set_value(s["function"].get<std::string>(), s["value"]);
                      }});

  r.add("mute", {{"functions"}, {"on"},
                 [](const Json& s, const StepCheck& c) {
                   check_muted(s["functions"], "'functions'");
                   c.get_bool(s, "on", true);
                 },
                 [](const Json& s, StepContext& ctx) {
                   for (const auto& n : s["functions"]) ctx.host().mute(n.get<std::string>(), s.value("on", true));
                 }});

  // Fields laid over a seated player's record without a report: what the hall will hand out next.
  r.add("record", {{"chair", "set"}, {},
                   [](const Json& s, const StepCheck& c) {
                     c.need_chair(s, "chair");
                     if (!s["set"].is_object()) throw RuntimeError("'set' must be an object of record fields");
                   },
                   [](const Json& s, StepContext& ctx) {
                     int chair = s["chair"].get<int>();
                     // player() gives a pointer to the host's own record, so the change is in
                     // place without a call to the client. update() replaces whole fields: a
                     // nested object in 'set' takes the place of the old one rather than being
                     // merged into it.
                     if (Json* p = ctx.host().player(chair)) {
                       p->update(s["set"]);
                     } else {
                       ctx.mismatch("nobody sits on chair " + std::to_string(chair));
                     }
                   }});

  r.add("next_table", {{}, {"table_id", "players"},
                       [](const Json& s, const StepCheck& c) {
                         c.get_int(s, "table_id", 0, 100000);
                         if (!s.contains("players")) return;
                         if (!s["players"].is_array()) throw RuntimeError("'players' must be a list of user records");
                         for (const auto& p : s["players"]) {
                           // These records are nested, so parse() does not look at their fields.
                           // The presence and range of 'chair' must be tested here, or the run
                           // function would fail in the middle of the story.
                           if (!p.is_object() || !p.contains("chair")) throw RuntimeError("every player needs a 'chair'");
                           c.need_chair(p, "chair");
                         }
                       },
                       [](const Json& s, StepContext& ctx) {
                         NextTable next;
                         if (s.contains("table_id")) next.table_id = s["table_id"].get<int64_t>();
                         for (const auto& p : s.value("players", Json::array())) {
                           // The step is const and 'chair' serves as the key of the map, so it is
                           // taken out of a copy. Two records for the same chair leave the later
                           // one in place.
                           Json record = p;
                           int chair = record["chair"].get<int>();
                           record.erase("chair");
                           next.players[chair] = std::move(record);
                         }
                         ctx.host().set_next_table(std::move(next));
                       }});

  r.add("hold_replies", {{}, {"on"},
                         [](const Json& s, const StepCheck& c) { c.get_bool(s, "on", true); },
                         [](const Json& s, StepContext& ctx) { ctx.host().hold_replies(s.value("on", true)); }});

  r.add("release_replies", {{}, {"order"},
                            [](const Json& s, const StepCheck&) {
                              if (!s.contains("order")) return;
                              const Json& o = s["order"];
                              // Positions count from 1 among the waiting replies. The integer test
                              // precedes the range test because get<int64_t>() would throw on a
                              // text. Without 'order' the host receives an empty list.
                              bool ok = o.is_array() && std::all_of(o.begin(), o.end(), [](const Json& v) {
                                          return v.is_number_integer() && v.get<int64_t>() >= 1 && v.get<int64_t>() <= 1000;
                                        });
                              if (!ok) throw RuntimeError("'order' must be a list of positions 1.. of waiting replies");
                            },
                            [](const Json& s, StepContext& ctx) {
                              std::vector<int> order;
                              for (const auto& v : s.value("order", Json::array())) order.push_back(v.get<int>());
                              ctx.host().release_replies(order);
                            }});

  r.add("hall", {{"path"}, {"status", "body"},
                 [](const Json& s, const StepCheck& c) {
                   std::string p = c.need_text(s, "path");
                   if (p.empty() || p[0] != '/') throw RuntimeError("'path' must start with '/'");
                   c.get_int(s, "status", 100, 599);
                 },
                 [](const Json& s, StepContext& ctx) {
                   // A body given as a text goes out byte for byte, other JSON is dumped: the
                   // object {"code": 0} is served as its JSON text. The set-up treats the routes
                   // under "hall" the same way.
                   const Json& body = s.value("body", Json(""));
                   ctx.host().hall().set_route(s["path"].get<std::string>(),
                                               {static_cast<int>(s.value("status", 200)),
                                                body.is_string() ? body.get<std::string>() : safe_dump(body)});
                 }});

  // Waits for a client message with that id after the ones matched before; "data" matches a part of
  // its payload; "absent" expects none to come.
  r.add("expect", {{"id"}, {"data", "within", "absent"},
                   [](const Json& s, const StepCheck& c) {
                     c.need_message(s, "id");
                     if (s.contains("within")) c.need_seconds(s, "within");
                     c.get_bool(s, "absent", false);
                     // An absent message has no payload to compare, so giving both is refused at
                     // load time instead of ignoring 'data'.
                     if (s.contains("data") && s.value("absent", false)) throw RuntimeError("'absent' takes no 'data'");
                   },
                   [](const Json& s, StepContext& ctx) {
                     Runner& run = ctx.runner();
                     SimHost& h = ctx.host();
                     int id = ctx.message_id(s["id"]);
                     std::string name = run.registry().hooks().name_of ? run.registry().hooks().name_of(id) : "";
                     std::string label = std::to_string(id) + (name.empty() ? "" : " " + name);
                     // A placeholder that is read as an index only after look_up has answered true
                     // and replaced it.
                     std::size_t found = SIZE_MAX;
                     auto look_up = [&] {
                       // Starts at the cursor and steps over messages with other ids. wait_for()
                       // calls this again after each frame, so it must work on the current length
                       // of sent() and not on one taken earlier.
                       for (std::size_t i = run.next_sent; i < h.sent().size(); ++i) {
                         if (h.sent()[i].id == id) {
                           found = i;
                           return true;
                         }
                       }
                       return false;
                     };
                     bool came = wait_for(h, s.value("within", 0.0), look_up);
                     // For 'absent' the wait runs to the end of `within` unless the message turns
                     // up. The cursor stays where it was, so a later `expect` can still match what
                     // was sent in the meantime.
                     if (s.value("absent", false)) {
                       if (came) ctx.mismatch("client sent message " + label + " " + shown(h.sent()[found].text) + ", expected none");
                       return;
                     }
                     if (!came) {
                       ctx.mismatch("client did not send message " + label);
                       return;
                     }
                     // Moves past the match before the payload is compared, so a message with a
                     // wrong payload is used up too. Messages skipped on the way are out of reach
                     // for later steps: if 101, 105 and 102 were sent, expecting 105 and then 102
                     // works, but 105 and then 101 does not.
                     run.next_sent = found + 1;
                     if (!s.contains("data")) return;
                     const std::string& text = h.sent()[found].text;
                     auto payload = engine::json::try_parse(text);
                     if (!payload) {
                       ctx.mismatch("message " + label + " payload is not JSON: " + shown(text));
                     } else if (!partial_match(s["data"], *payload)) {
                       ctx.mismatch("message " + label + " payload " + shown(text) + " does not match " + safe_dump(s["data"]));
                     }
                   }});

  // A widget of that name is shown in the running scene now (it and every parent visible); with
  // "text", the front-most one (as `tap_widget` finds it) is a label showing that text. "absent"
  // expects none to be shown.
  r.add("expect_shown", {{"name"}, {"absent", "text"},
                         [](const Json& s, const StepCheck& c) {
                           if (c.need_text(s, "name").empty()) throw RuntimeError("'name' must name a widget");
                           if (s.contains("text")) c.need_text(s, "text");
                           // get_bool() stands first in the condition so that a badly typed
                           // 'absent' is refused even when no 'text' is given.
                           if (c.get_bool(s, "absent", false) && s.contains("text")) {
                             throw RuntimeError("'absent' takes no 'text'");
                           }
                         },
                         [](const Json& s, StepContext& ctx) {
                           std::string name = s["name"].get<std::string>();
                           // Looks at the scene as it stands and lets no time pass, unlike
                           // `expect`. A widget that appears after an animation needs an `advance`
                           // step before this one.
                           const engine::Node* node = ctx.host().find_node(name);
                           if (s.value("absent", false)) {
                             if (node) ctx.mismatch("a widget named '" + name + "' is shown, expected none");
                             return;
                           }
                           if (!node) {
                             ctx.mismatch("no widget named '" + name + "' is shown");
                             return;
                           }
                           if (!s.contains("text")) return;
                           const std::string want = s["text"].get<std::string>();
                           const std::optional<std::string> text = node_text(*node);
                           if (!text) {
                             ctx.mismatch("widget '" + name + "' shows no text, expected \"" + want + "\"");
                           } else if (*text != want) {
                             ctx.mismatch("widget '" + name + "' shows \"" + *text + "\", expected \"" + want + "\"");
                           }
                         }});

  // Waits for a call of a host function after the calls matched before; "args" matches its first
  // arguments; "absent" expects none.
  r.add("expect_call", {{"function"}, {"args", "within", "absent"},
                        [](const Json& s, const StepCheck& c) {
                          std::string f = c.need_text(s, "function");
                          if (!host::Host::is_name(f)) throw RuntimeError("no host function is named '" + f + "'");
                          if (s.contains("args") && !s["args"].is_array()) throw RuntimeError("'args' must be a list");
                          if (s.contains("within")) c.need_seconds(s, "within");
                          c.get_bool(s, "absent", false);
                        },
                        [](const Json& s, StepContext& ctx) {
                          Runner& run = ctx.runner();
                          SimHost& h = ctx.host();
                          std::string f = s["function"].get<std::string>();
                          // A null pointer means that no arguments were asked for, so a call of
                          // the function with whatever arguments will do. An empty list has the
                          // same effect, as it asks for no argument either.
                          const Json* want = s.contains("args") ? &s["args"] : nullptr;
                          std::size_t found = SIZE_MAX;
                          std::string near;  // the last call of that function whose arguments differ
                          auto look_up = [&] {
                            const auto& calls = h.log().calls();
                            for (std::size_t i = run.next_call; i < calls.size(); ++i) {
                              const Call& c = calls[i];
                              if (c.direction != Call::Direction::to_host || c.name != f) continue;
                              bool args_ok = true;
                              if (want) {
                                // Arguments beyond the wanted ones are allowed, missing ones are
                                // not: [3] matches a call with 3 and "x", while [3, "x"] does not
                                // match a call with 3 alone. Testing the size first keeps
                                // c.args[k] within its bounds.
                                args_ok = c.args.size() >= want->size();
                                for (std::size_t k = 0; args_ok && k < want->size(); ++k) {
                                  args_ok = partial_match((*want)[k], c.args[k]);
                                }
                              }
                              if (args_ok) {
                                found = i;
                                return true;
                              }
                              // Overwritten by each near miss, so the report names the latest one.
                              // It is filled just for calls of the right function, which makes it
                              // a hint at which argument was off.
                              near = c.line();
                            }
                            return false;
                          };
                          bool came = wait_for(h, s.value("within", 0.0), look_up);
                          if (s.value("absent", false)) {
                            if (came) ctx.mismatch("client called " + h.log().calls()[found].line() + ", expected no call");
                            return;
                          }
                          if (!came) {
                            ctx.mismatch("client did not call " + f + (want ? safe_dump(*want) : "") +
                                         (near.empty() ? "" : "; nearest: " + near));
                            return;
                          }
                          // This cursor is separate from next_sent: matching a call does not use
                          // up a message, and the two kinds of expectation may be mixed in either
                          // order.
                          run.next_call = found + 1;
                        }});
}

// check_fields() refuses names outside these lists, so a misspelt field fails at load time instead
// of being ignored. A new field needs an entry here, a test in check_set_up() and its use in
// Runner::set_up().
const std::vector<std::string> kScenarioFields = {"name",       "description", "module", "start_time", "screen", "room",
                                                  "self_chair", "players",     "host",   "settings",   "hall",   "steps"};
const std::vector<std::string> kHostFields = {"off", "mute", "values", "widgets", "urls", "game", "props"};

bool listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void check_fields(const Json& obj, const std::vector<std::string>& allowed, const std::string& where) {
  // Reads keys, which exist on objects alone, so callers confirm is_object() before they come
  // here.
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    if (!listed(allowed, it.key())) throw RuntimeError(where + ": unknown field '" + it.key() + "'");
  }
}

// Checks everything outside the steps.
void check_set_up(const Json& doc) {
  check_fields(doc, kScenarioFields, "scenario");
  auto text = [&](const char* f) {
    // contains() has to guard the index: operator[] on a const Json must not be given a key that
    // is missing.
    if (doc.contains(f) && !doc[f].is_string()) throw RuntimeError("'" + std::string(f) + "' must be a text");
  };
  text("name");
  text("description");
  text("module");
  text("start_time");
  if (doc.contains("screen")) {
    const Json& sc = doc["screen"];
    if (!sc.is_object()) throw RuntimeError("'screen' must be an object with 'width' and 'height'");
    check_fields(sc, {"width", "height"}, "screen");
    // A side left out is checked with its default, so one side alone can fail on the ratio: a
    // width of 8000 without a height is compared with ten times 750 and refused.
    const Json& wj = sc.contains("width") ? sc["width"] : Json(1334.0);
    const Json& hj = sc.contains("height") ? sc["height"] : Json(750.0);
    // A side that is not a number becomes 0 and so falls under the same message as one that is not
    // above 0.
    double w = wj.is_number() ? wj.get<double>() : 0, h = hj.is_number() ? hj.get<double>() : 0;
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h) || w > 10 * h) {
      throw RuntimeError("screen: width and height must be numbers above 0, the width at most ten heights");
    }
  }
  if (doc.contains("room") && !doc["room"].is_object()) throw RuntimeError("'room' must be an object");
  // The number of chairs decides which chairs are valid, here and later in the steps.
  // StepCheck::need_chair() falls back to 4 as well, and the two defaults must stay the same, or a
  // chair accepted in 'players' could be refused in a step.
  int64_t chairs = doc.contains("room") ? engine::json::get_int(doc["room"], "chair_count", 4) : 4;
  if (chairs < 1 || chairs > 16) throw RuntimeError("room's chair_count must lie in 1..16");
  if (doc.contains("self_chair")) {
    auto c = engine::json::as_int(doc["self_chair"]);
    // Chairs run from 0 to one below the count, so a table of four accepts 0 to 3.
    if (!c || *c < 0 || *c >= chairs) throw RuntimeError("'self_chair' must be a chair of the table");
  }
  if (doc.contains("players")) {
    if (!doc["players"].is_array()) throw RuntimeError("'players' must be a list of user records");
    for (const auto& p : doc["players"]) {
      // The object and presence tests come before the index, and a failure of either ends as
      // nullopt, so a record that is no object gets the same message as one with a bad chair.
      auto c = p.is_object() && p.contains("chair") ? engine::json::as_int(p["chair"]) : std::nullopt;
      if (!c || *c < 0 || *c >= chairs) throw RuntimeError("every player needs a 'chair' of the table");
    }
  }
  if (doc.contains("host")) {
    const Json& h = doc["host"];
    if (!h.is_object()) throw RuntimeError("'host' must be an object");
    check_fields(h, kHostFields, "host");
    if (h.contains("off")) {
      if (!h["off"].is_array()) throw RuntimeError("host.off must be a list of function names");
      for (const auto& n : h["off"]) {
        if (!n.is_string() || !host::Host::is_name(n.get<std::string>())) throw RuntimeError("host.off: no host function is named " + safe_dump(n));
      }
    }
    if (h.contains("mute")) check_muted(h["mute"], "host.mute");
    if (h.contains("values")) {
      if (!h["values"].is_object()) throw RuntimeError("host.values must be an object");
      for (auto it = h["values"].begin(); it != h["values"].end(); ++it) {
        // Just the names are checked; the values may be of any type, as with the `set_value` step.
        if (!host::Host::is_name(it.key())) throw RuntimeError("host.values: no host function is named '" + it.key() + "'");
      }
    }
    if (h.contains("widgets")) {
      if (!h["widgets"].is_object()) throw RuntimeError("host.widgets must be an object");
      for (auto it = h["widgets"].begin(); it != h["widgets"].end(); ++it) {
        const auto& k = it.key();
        if (k != "UIButtonExSmall" && k != "UICustomImage" && k != "UILabelEx" && k != "UIRichText") {
          throw RuntimeError("host.widgets: no widget class is named '" + k + "'");
        }
        if (!it->is_boolean()) throw RuntimeError("host.widgets." + k + " must be a boolean");
      }
    }
    if (h.contains("urls")) {
      if (!h["urls"].is_object()) throw RuntimeError("host.urls must be an object");
      for (auto it = h["urls"].begin(); it != h["urls"].end(); ++it) {
        // JSON keys are texts, so the id is found by parsing the key: "12" passes, while "1.5" and
        // "12a" do not. Runner::set_up() later reads the same key with std::stoi.
        auto id = engine::json::try_parse(it.key());
        if (!id || !id->is_number_integer() || !it->is_string()) throw RuntimeError("host.urls: '" + it.key() + "' must be a URL id with a text");
      }
    }
    if (h.contains("game") && !h["game"].is_object()) throw RuntimeError("host.game must be an object");
    if (h.contains("props")) {
      if (!h["props"].is_object()) throw RuntimeError("host.props must be an object");
      for (auto it = h["props"].begin(); it != h["props"].end(); ++it) {
        auto id = engine::json::try_parse(it.key());
        // The same rule for keys as in host.urls, but the value must be an object.
        if (!id || !id->is_number_integer() || !it->is_object()) throw RuntimeError("host.props: '" + it.key() + "' must be a prop id with a record");
      }
    }
  }
  if (doc.contains("settings")) {
    if (!doc["settings"].is_object()) throw RuntimeError("'settings' must be an object");
    for (auto it = doc["settings"].begin(); it != doc["settings"].end(); ++it) {
      // Runner::set_up() reads these with get<std::string>(), so a number has to be written as a
      // text, "1" and not 1.
      if (!it->is_string()) throw RuntimeError("settings." + it.key() + " must be a text");
    }
  }
  if (doc.contains("hall")) {
    if (!doc["hall"].is_object()) throw RuntimeError("'hall' must be an object of paths");
    for (auto it = doc["hall"].begin(); it != doc["hall"].end(); ++it) {
      if (it.key().empty() || it.key()[0] != '/') throw RuntimeError("hall: path '" + it.key() + "' must start with '/'");
      if (!it->is_object()) throw RuntimeError("hall." + it.key() + " must be an object with 'status' and 'body'");
      // 'body' is allowed but not looked at further, because a text and any other JSON can both be
      // served.
      check_fields(*it, {"status", "body"}, "hall." + it.key());
      if (it->contains("status")) {
        auto st = engine::json::as_int((*it)["status"]);
        if (!st || *st < 100 || *st > 599) throw RuntimeError("hall." + it.key() + ".status must be an HTTP status");
      }
    }
  }
  // The one field a scenario cannot do without. An empty list passes; such a scenario just starts
  // the client and unloads it. Scenario::steps() relies on this test.
  if (!doc.contains("steps") || !doc["steps"].is_array()) throw RuntimeError("'steps' must be a list");
}

}  // namespace

// --- matching -------------------------------------------------------------------------------------------

bool partial_match(const Json& expected, const Json& actual) {
  // Objects may hold more than was expected, lists may not: {"a": 1} matches {"a": 1, "b": 2}, but
  // [1] does not match [1, 2]. The looser rule applies again inside a list, so [{"a": 1}] matches
  // [{"a": 1, "b": 2}].
  if (expected.is_object()) {
    if (!actual.is_object()) return false;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
      auto a = actual.find(it.key());
      // A missing field fails even where null is expected, since absence is not taken for null.
      if (a == actual.end() || !partial_match(*it, *a)) return false;
    }
    return true;
  }
  if (expected.is_array()) {
    if (!actual.is_array() || actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (!partial_match(expected[i], actual[i])) return false;
    }
    return true;
  }
  // Compares numbers by value whatever their JSON type, so an expected 3 matches 3.0.
  if (expected.is_number() && actual.is_number()) return expected.get<double>() == actual.get<double>();
  return expected == actual;
}

// --- registry -----------------------------------------------------------------------------------------

StepRegistry::StepRegistry() { add_builtin_kinds(*this); }

StepRegistry& StepRegistry::global() {
  // Built once, on first use. The constructor has added the built-in kinds by the time the two
  // calls run, so what they set comes on top of those.
  static StepRegistry registry = [] {
    StepRegistry r;
    use_game_messages(r);
    use_table_pictures(r);
    return r;
  }();
  return registry;
}

// Adding under a name that is taken replaces the earlier kind, a built-in one included.
void StepRegistry::add(const std::string& name, StepKind kind) { kinds_[name] = std::move(kind); }

const StepKind* StepRegistry::find(std::string_view name) const {
  auto it = kinds_.find(name);
  // Null stands for an unknown name; parse() turns it into a load error and Runner::run() into a
  // mismatch of the step.
  return it == kinds_.end() ? nullptr : &it->second;
}

std::vector<std::string> StepRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : kinds_) out.push_back(k);
  return out;
}

// --- load-time checks -----------------------------------------------------------------------------------

int64_t StepCheck::need_int(const Json& step, const char* field, int64_t lo, int64_t hi) const {
  if (!step.contains(field)) throw RuntimeError(std::string("missing field '") + field + "'");
  // get_int() gives nullopt for a missing field alone and throws for a bad one. The test above
  // rules out the missing field, so the value can be taken without another check.
  auto v = get_int(step, field, lo, hi);
  return *v;
}

std::optional<int64_t> StepCheck::get_int(const Json& step, const char* field, int64_t lo, int64_t hi) const {
  if (!step.contains(field)) return std::nullopt;
  // The type is tested before the conversion, so 2.0 is refused as a fraction although its value
  // is whole. A number that as_int() cannot give ends in the same error.
  auto v = step[field].is_number_integer() ? engine::json::as_int(step[field]) : std::nullopt;
  if (!v) throw RuntimeError(std::string("'") + field + "' must be a whole number, not " + kind_of(step[field]));
  if (*v < lo || *v > hi) {
    throw RuntimeError(std::string("'") + field + "' " + std::to_string(*v) + " lies outside " + std::to_string(lo) +
                       ".." + std::to_string(hi));
  }
  return v;
}

double StepCheck::need_seconds(const Json& step, const char* field) const {
  if (!step.contains(field)) throw RuntimeError(std::string("missing field '") + field + "'");
  const Json& v = step[field];
  if (!v.is_number()) throw RuntimeError(std::string("'") + field + "' must be a number of seconds, not " + kind_of(v));
  double s = v.get<double>();
  // Zero is allowed; an hour is the upper limit, which also bounds how long a single step can keep
  // the frames running.
  if (!std::isfinite(s) || s < 0 || s > 3600) throw RuntimeError(std::string("'") + field + "' must lie in 0..3600 seconds");
  return s;
}

std::string StepCheck::need_text(const Json& step, const char* field) const {
  if (!step.contains(field)) throw RuntimeError(std::string("missing field '") + field + "'");
  if (!step[field].is_string()) throw RuntimeError(std::string("'") + field + "' must be a text, not " + kind_of(step[field]));
  return step[field].get<std::string>();
}

bool StepCheck::get_bool(const Json& step, const char* field, bool def) const {
  // Many checks call this for its type test alone and drop the result; they pass the same default
  // that the run function uses.
  if (!step.contains(field)) return def;
  if (!step[field].is_boolean()) throw RuntimeError(std::string("'") + field + "' must be a boolean, not " + kind_of(step[field]));
  return step[field].get<bool>();
}

int StepCheck::need_chair(const Json& step, const char* field) const {
  // check_set_up() has already held the count within 1..16, so the upper limit below is never
  // negative and the result fits an int. The default of 4 must match the one used there.
  int64_t chairs = scenario_.contains("room") ? engine::json::get_int(scenario_["room"], "chair_count", 4) : 4;
  return static_cast<int>(need_int(step, field, 0, chairs - 1));
}

int StepCheck::need_message(const Json& step, const char* field) const {
  if (!step.contains(field)) throw RuntimeError(std::string("missing field '") + field + "'");
  const Json& v = step[field];
  if (v.is_string()) {
    std::string name = v.get<std::string>();
    // Without an id_of hook no name can be resolved, and a step must give the number. Numbers are
    // checked for range alone, so an id the game does not know can still be sent or expected.
    auto id = hooks_.id_of ? hooks_.id_of(name) : std::nullopt;
    if (!id) throw RuntimeError("no message is named '" + name + "'");
    return *id;
  }
  return static_cast<int>(need_int(step, field, -1000000000, 1000000000));
}

void StepCheck::payload(const Json& step) const {
  // Settles how the payload fields go together, which payload_text() then relies on: 'data' or
  // 'text' or neither, and 'gbk' just beside 'data'.
  if (step.contains("data") && step.contains("text")) throw RuntimeError("give 'data' or 'text', not both");
  if (step.contains("text")) need_text(step, "text");
  if (!step.contains("gbk")) return;
  const Json& gbk = step["gbk"];
  if (!step.contains("data")) throw RuntimeError("'gbk' names texts of 'data', which is not given");
  if (gbk.is_boolean()) return;
  if (!gbk.is_array()) throw RuntimeError("'gbk' must be true or a list of JSON pointers into 'data'");
  for (const auto& at : gbk) {
    bool text = false;
    if (at.is_string()) {
      // A malformed pointer and one that leads nowhere both throw a Json::exception. It is
      // swallowed so that they end in the same message as a pointer to something that is no text.
      // For {"name": "x", "n": 3}, "/name" passes, while "/n", "/nick" and "name" are refused.
      try {
        const Json& v = step["data"].at(Json::json_pointer(at.get<std::string>()));
        text = v.is_string();
      } catch (const Json::exception&) {
      }
    }
    if (!text) throw RuntimeError("'gbk': " + safe_dump(at) + " names no text of 'data'");
  }
}

// --- scenarios ------------------------------------------------------------------------------------------

Scenario Scenario::load(const std::filesystem::path& file, const StepRegistry& registry) {
  // Binary mode keeps the bytes as they are in the file, without translating line ends.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScenarioError(file.string() + ": cannot be read");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parse(text, file.string(), registry);
}

Scenario Scenario::parse(std::string_view text, const std::string& file, const StepRegistry& registry) {
  auto doc = engine::json::try_parse(text);
  if (!doc) {
    // The library's own parser says where a text goes wrong, but would build one of any depth.
    if (engine::json::too_deep(text)) throw ScenarioError(file + ": " + engine::json::refusal(text));
    try {
      // try_parse() says that it failed but not why, so the text is parsed again just for the
      // message of the exception. The result is thrown away.
      Json again = Json::parse(text);
      (void)again;
    } catch (const Json::exception& e) {
      // A syntax error, or a number too large for a double (an out_of_range, not a parse_error).
      throw ScenarioError(file + ": not JSON: " + e.what());
    }
    // Reached when the library accepts a text that try_parse() refused; the scenario is still
    // turned down.
    throw ScenarioError(file + ": not JSON");
  }
  if (!doc->is_object()) throw ScenarioError(file + ": a scenario is a JSON object");
  // The set-up has to be checked before the steps, since their chair checks read chair_count from
  // it. The exceptions carry no file name, so they are caught and thrown again as a ScenarioError
  // that does.
  try {
    check_set_up(*doc);
  } catch (const std::exception& e) {
    throw ScenarioError(file + ": " + e.what());
  }
  StepCheck check(*doc, registry.hooks());
  const Json& steps = (*doc)["steps"];
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Steps count from 1 in messages, as they do in the run's report, where 0 stands for the
    // set-up.
    std::string where = file + ": step " + std::to_string(i + 1);
    const Json& s = steps[i];
    if (!s.is_object()) throw ScenarioError(where + ": a step is an object");
    if (!s.contains("step") || !s["step"].is_string()) throw ScenarioError(where + ": names no kind in 'step'");
    std::string kind_name = s["step"].get<std::string>();
    const StepKind* kind = registry.find(kind_name);
    if (!kind) throw ScenarioError(where + ": unknown step kind '" + kind_name + "'");
    where += " (" + kind_name + ")";
    for (auto it = s.begin(); it != s.end(); ++it) {
      const auto& k = it.key();
      // 'step' and 'note' are allowed with every kind and so are not in the kinds' own lists.
      if (k != "step" && k != "note" && !listed(kind->required, k) && !listed(kind->optional, k)) {
        throw ScenarioError(where + ": unknown field '" + k + "'");
      }
    }
    // This must stay ahead of the kind's own check, which indexes required fields without asking
    // whether they exist.
    for (const auto& k : kind->required) {
      if (!s.contains(k)) throw ScenarioError(where + ": missing field '" + k + "'");
    }
    if (s.contains("note") && !s["note"].is_string()) throw ScenarioError(where + ": 'note' must be a text");
    try {
      if (kind->check) kind->check(s, check);
    } catch (const std::exception& e) {
      throw ScenarioError(where + ": " + e.what());
    }
  }
  // The document is moved out as the last act, because `steps` and the checks above work on it
  // until then. It is kept as it was written: names of messages are not replaced by their ids.
  return Scenario{file, std::move(*doc)};
}

const Json& Scenario::steps() const { return doc["steps"]; }

// --- running --------------------------------------------------------------------------------------------

SimHost& StepContext::host() { return runner_.host(); }

// Records the mismatch and returns; it does not throw. A run function that cannot go on after it
// has to return by itself, and the steps after it still run.
void StepContext::mismatch(std::string what) { runner_.mismatch(step_, std::move(what)); }

int StepContext::message_id(const Json& value) const {
  if (value.is_string()) {
    const auto& hooks = runner_.registry().hooks();
    // Names are resolved again here because parse() leaves them in the document. The Runner has a
    // registry of its own, which may differ from the one used for parsing, so an unknown name is
    // still possible and throws; run() then charges it to the step.
    auto id = hooks.id_of ? hooks.id_of(value.get<std::string>()) : std::nullopt;
    if (!id) throw RuntimeError("no message is named " + safe_dump(value));
    return *id;
  }
  return value.get<int>();
}

std::vector<std::string> RunReport::lines() const {
  std::vector<std::string> out;
  for (const auto& m : mismatches) {
    // Gives lines such as "a.json: step 3: no message box is open"; step 0 is printed as "set-up".
    out.push_back(file + ": " + (m.step == 0 ? std::string("set-up") : "step " + std::to_string(m.step)) + ": " + m.what);
  }
  return out;
}

Runner::Runner(const Scenario& scenario, RunOptions options, const StepRegistry& registry)
    : scenario_(scenario), options_(std::move(options)), registry_(registry) {
  report_.file = scenario.file;
}

Runner::~Runner() = default;

void Runner::mismatch(int step, std::string what) { report_.mismatches.push_back({step, std::move(what)}); }

// What goes into HostOptions has to be known before the SimHost is made; the rest is applied to
// the finished host. The client is not loaded yet, so it meets a table that is already complete.
// Types and ranges are not tested again here, as check_set_up() has done that.
void Runner::set_up() {
  const Json& doc = scenario_.doc;
  HostOptions ho;
  ho.settings_folder = options_.settings_folder;
  ho.module_folder = options_.module_folder;
  ho.frame_seconds = options_.frame_seconds;
  ho.leave_on_close = true;
  if (doc.contains("start_time")) ho.start_time = doc["start_time"].get<std::string>();
  if (doc.contains("screen")) {
    // The default from HostOptions is kept for a side that the scenario leaves out.
    ho.screen_width = doc["screen"].value("width", ho.screen_width);
    ho.screen_height = doc["screen"].value("height", ho.screen_height);
  }
  host_ = std::make_unique<SimHost>(ho);
  SimHost& h = *host_;
  if (options_.engine_step) h.set_engine_step(options_.engine_step);
  if (registry_.hooks().name_of) h.log().set_message_name(registry_.hooks().name_of);
  h.set_room(doc.value("room", Json::object()));
  if (doc.contains("self_chair")) h.set_self_chair(doc["self_chair"].get<int>());
  using engine::json::get;
  // The optional parts are read through get() without a contains() test in front of the loops, so
  // its answer for a missing part must be something that yields no elements.
  for (const auto& p : get(doc, "players")) {
    Json record = p;
    int chair = record["chair"].get<int>();
    record.erase("chair");
    h.seat(chair, record);
  }
  const Json& hd = get(doc, "host");
  for (auto& [k, v] : get(hd, "values").items()) h.set_value(k, v);
  for (auto& [k, v] : get(hd, "widgets").items()) h.set_widget_class(k, v.get<bool>());
  // The keys are known to be whole numbers, but one too large for an int makes std::stoi throw,
  // which run() reports as a failed set-up.
  for (auto& [k, v] : get(hd, "urls").items()) h.set_url(std::stoi(k), v.get<std::string>());
  if (hd.contains("game")) h.set_game_record(hd["game"]);
  for (auto& [k, v] : get(hd, "props").items()) h.set_prop_record(std::stoll(k), v);
  for (const auto& n : get(hd, "off")) h.switch_off(n.get<std::string>());
  for (const auto& n : get(hd, "mute")) h.mute(n.get<std::string>());
  for (auto& [k, v] : get(doc, "settings").items()) {
    // A setting that cannot be saved is reported under step 0, and the set-up carries on with the
    // next one.
    if (!h.settings().set(k, v.get<std::string>())) mismatch(0, "cannot save setting '" + k + "'");
  }
  for (auto& [path, route] : get(doc, "hall").items()) {
    const Json& body = route.value("body", Json(""));
    h.hall().set_route(path, {static_cast<int>(route.value("status", 200)),
                              body.is_string() ? body.get<std::string>() : safe_dump(body)});
  }
  // Comes last, so the caller's hook finds the host fully prepared and can override what the
  // scenario set.
  if (options_.prepare) options_.prepare(h);
}

void Runner::check_sent(int step) {
  const auto& hooks = registry_.hooks();
  const auto& sent = host_->sent();
  // Has its own cursor, apart from next_sent, so messages that no `expect` step asked for are
  // checked as well, and none is checked twice. If five were checked before and step 3 brings two
  // more, those at index 5 and 6 are charged to step 3. Without a check_payload hook the cursor
  // still moves on.
  for (; checked_sent_ < sent.size(); ++checked_sent_) {
    if (!hooks.check_payload) continue;
    const SentMessage& m = sent[checked_sent_];
    std::string name = hooks.name_of ? hooks.name_of(m.id) : "";
    std::string label = std::to_string(m.id) + (name.empty() ? "" : " " + name);
    auto payload = engine::json::try_parse(m.text);
    // A payload that is not JSON is wrong whatever the id; the hook sees parsed payloads alone.
    std::string wrong = payload ? hooks.check_payload(m.id, *payload) : "its payload is not JSON";
    if (!wrong.empty()) mismatch(step, "client sent message " + label + " " + shown(m.text) + ": " + wrong);
  }
}

RunReport Runner::run() {
  report_.mismatches.clear();
  // set_up() makes a new host, whose messages and calls start from nothing, so the cursors have to
  // return to 0 along with the list of mismatches.
  next_sent = next_call = checked_sent_ = 0;
  try {
    set_up();
  } catch (const std::exception& e) {
    mismatch(0, std::string("cannot set up the host: ") + e.what());
    return report_;
  }
  SimHost& h = *host_;
  // Reading and clearing go together; errors left in the host would be reported again under the
  // next step.
  auto take_errors = [&](int step) {
    for (const auto& e : h.errors()) mismatch(step, "client failed: " + e);
    h.clear_errors();
    check_sent(step);
  };
  // The module named in the options wins over the one in the scenario; "tableclient" is used when
  // neither gives one.
  std::string module = !options_.module.empty() ? options_.module : scenario_.doc.value("module", std::string("tableclient"));
  try {
    h.load_client(module);
  } catch (const std::exception& e) {
    // With no client the steps would have nothing to act on, so the run ends here, as it does
    // after a failed set-up.
    mismatch(0, e.what());
    return report_;
  }
  h.init_client();
  // Delivers what starting the client has queued, so that errors from the start are charged to
  // step 0 and not to the first step.
  h.pump();
  take_errors(0);
  const Json& steps = scenario_.steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    int n = static_cast<int>(i + 1);
    const Json& s = steps[i];
    const StepKind* kind = registry_.find(s["step"].get<std::string>());
    StepContext ctx(*this, n);
    try {
      // parse() found the kind in its own registry; the one given to the Runner may lack it.
      if (!kind || !kind->run) throw RuntimeError("step kind is no longer known");
      kind->run(s, ctx);
      // Inside the try, so that an exception from a delivery is charged to the step that caused
      // it. Where run itself throws, this pump is skipped and the queue waits for the next one.
      h.pump();
    } catch (const std::exception& e) {
      // An exception ends this step alone. The loop goes on, so one report can show several
      // failures.
      mismatch(n, e.what());
    }
    take_errors(n);
  }
  // What the server sent must reach the client by the end of the story: a hold the client never
  // released loses it.
  if (h.channel().pending() > 0) {
    const Delivery& first = h.channel().queued().front();
    // Charged to the last step, or to the set-up where the list of steps is empty.
    mismatch(static_cast<int>(steps.size()), "the story ends with deliveries held back by the client: " +
                                                 std::to_string(h.channel().pending()) + ", the first " + first.name +
                                                 safe_dump(first.args));
  }
  // Unloading precedes the last collection, so errors the client raises on its way out, and
  // messages it sends then, still reach the report.
  h.unload_client();
  take_errors(static_cast<int>(steps.size()));
  return report_;
}

}  // namespace sim
