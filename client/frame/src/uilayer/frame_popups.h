#pragma once
// The popups that the frame object makes and feeds, in their least form: each keeps what it is
// given, shows and hides itself through the popup base, and draws only a placeholder form. The
// full windows replace them one by one; their operations stay as they are here.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "frame/src/uilayer/frame_windows.h"
#include "frame_config/frame_config.h"

namespace client {

// The chat windows sliding in from the left or the right edge (no dim backdrop).
class frame_chat_win : public frame_window {
 public:
  explicit frame_chat_win(VisibleSize size) : frame_window(size) {
    back()->set_visible(false);
    set_visible(false);
  }
  static std::shared_ptr<frame_chat_win> create(VisibleSize size) { return std::make_shared<frame_chat_win>(size); }
  void init() {}
  void set_text_list(std::vector<std::string> list) { phrases_ = std::move(list); }
  // Noble emotions are uncovered from noble level 2.
  void set_type(int64_t member) { member_ = member; }
  const std::vector<std::string>& text_list() const { return phrases_; }
  int64_t type() const { return member_; }

 private:
  std::vector<std::string> phrases_;
  int64_t member_ = 0;
};

// The seat portrait of a player, bound to a user by id (-1: none).
class frame_user_head : public engine::Node {
 public:
  static std::shared_ptr<frame_user_head> create();
  ~frame_user_head() override;
  void set_userid(int64_t user_id);
  void set_head_scale(std::optional<double> scale);
  int64_t userid() const { return user_id_; }
  const engine::Json& user_data() const { return record_; }

 private:
  void listen();
  int64_t user_id_ = -1;
  engine::Json record_ = engine::Json::object();
  std::optional<int64_t> listener_;
};

}  // namespace client
