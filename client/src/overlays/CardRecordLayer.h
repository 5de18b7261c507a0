#pragma once
// `CardRecordLayer`: the card record: for each of the 34 suited and honour kinds the copies not
// yet seen, over a dark backdrop that blocks the table. Items are `RecordCard`.
#include <memory>
#include <optional>

#include "engine/image_view.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class RecordCard : public engine::ImageView {
 public:
  static std::shared_ptr<RecordCard> create();
  void setCard(int value);
  void setCount(std::optional<int> count);
};

class CardRecordLayer : public engine::Widget {
 public:
  static std::shared_ptr<CardRecordLayer> create(VisibleSize size);
  // Shows the record and recounts (true), or hides it (false or none).
  void showUI(std::optional<bool> show = std::nullopt);
  void updateRemainCard();
  void getPublicCards();
};

}  // namespace client
