#include "client/src/overlays/finish_layer.h"

#include "client/src/overlays/ready_clock.h"

namespace client {

std::shared_ptr<CUserInfoItem> CUserInfoItem::create(VisibleSize size) {
  auto item = std::make_shared<CUserInfoItem>();
  item->init(size);
  return item;
}
void CUserInfoItem::init(VisibleSize /*size*/) {}
void CUserInfoItem::initIndex(int /*index*/) {}
void CUserInfoItem::set_name(const std::string& /*name*/) {}
void CUserInfoItem::set_zhuang(bool /*banker*/) {}
void CUserInfoItem::set_status(int64_t /*status*/) {}
void CUserInfoItem::set_gold(int64_t /*gold*/) {}
void CUserInfoItem::set_self(bool /*self*/) {}
void CUserInfoItem::set_location(int64_t /*host_view*/) {}
void CUserInfoItem::set_gold_status(int64_t /*gold_status*/) {}
void CUserInfoItem::clear() {}

finish_layer::finish_layer(VisibleSize size) : frame_finish_base(size) {}

void finish_layer::init(VisibleSize size) {
  end_clock_ = ready_clock::create(size);
  add_child(end_clock_);
  set_visible(false);
}

void finish_layer::set_liuju(bool /*drawn*/) { set_visible(true); }
void finish_layer::set_window_type(std::optional<int> /*type*/) {}
void finish_layer::init_user_item(const std::array<int64_t, GAME_PLAYER>& /*gold*/,
                                  const std::array<std::string, GAME_PLAYER>& /*name*/,
                                  const std::array<int64_t, GAME_PLAYER>& /*status*/, int /*banker_chair*/,
                                  const std::array<int64_t, GAME_PLAYER>& /*gold_status*/) {}
void finish_layer::set_hu_type(int64_t /*hu_statu*/) {}
void finish_layer::set_fan_count(const std::vector<int64_t>& /*fan*/) {}
void finish_layer::set_score(int64_t /*score*/) {}
void finish_layer::set_show_cards(const std::vector<Meld>& /*melds*/, const std::vector<int>& /*tiles*/,
                                  const std::vector<int>& /*king_places*/, bool /*set_apart*/) {}
void finish_layer::play_animation(int /*kind*/) { set_visible(true); }

void finish_layer::hide_layer() {
  set_visible(false);
  shut_clock();
}

void finish_layer::shut_clock() {
  if (end_clock_) end_clock_->set_ready_clock(-1);
}

}  // namespace client
