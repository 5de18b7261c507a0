/*
 * Holds one player's record and redraws when a new one arrives: update_user_data filters the event
 * by user, fetches the record and passes it to set_user_data, which refills the fields before it
 * calls the derived window's hooks.
 */
#include "client/frame/src/uilayer/frame_user_info_win.h"

#include "client/frame/src/frame_logic.h"
#include "client/frame/src/module.h"

namespace client {

// The listener captures this, so it must be gone before the object is.
frame_user_info_win::~frame_user_info_win() { stop_listening("update_user_data", listener_); }

void frame_user_info_win::listen() {
  if (!listener_) listener_ = listen_user_data(*this, [this](int64_t user_id) { update_user_data(user_id); });
}

void frame_user_info_win::destroy() { stop_listening("update_user_data", listener_); }

void frame_user_info_win::set_user_data(const std::optional<engine::Json>& record) {
  if (!record || !record->is_object()) return;
  record_ = *record;
  f_ = user_info_fields::from_record(*record);
  if (with_level_name_) m_level_name = score_level_name(f_.m_score, m_level_name);
  load_prop_info();
  refresh_user_data();
  refresh_user_prop();
}

void frame_user_info_win::update_user_data(int64_t user_id) {
  // With user 7 shown, ids 7 and -1 refetch and 8 is dropped; while the own id is 0, even -1 does
  // nothing.
  if (f_.m_userid == 0) return;
  if (user_id != -1 && user_id != f_.m_userid) return;
  if (auto fresh = get_frame_logic().get_user_data_with_userid(f_.m_userid)) set_user_data(fresh);
}

}  // namespace client
