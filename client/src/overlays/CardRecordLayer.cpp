#include "client/src/overlays/CardRecordLayer.h"

namespace client {

std::shared_ptr<RecordCard> RecordCard::create() { return std::make_shared<RecordCard>(); }
void RecordCard::setCard(int /*value*/) {}
void RecordCard::setCount(std::optional<int> /*count*/) {}

std::shared_ptr<CardRecordLayer> CardRecordLayer::create(VisibleSize size) {
  auto record = std::make_shared<CardRecordLayer>();
  record->set_content_size(engine::Size{size.width, size.height});
  record->set_visible(false);
  return record;
}

void CardRecordLayer::showUI(std::optional<bool> show) { set_visible(show.value_or(false)); }
void CardRecordLayer::updateRemainCard() {}
void CardRecordLayer::getPublicCards() {}

}  // namespace client
