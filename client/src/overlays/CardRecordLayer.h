#pragma once
// `CardRecordLayer`: the card record: for each of the 34 suited and honour kinds the copies not
// yet seen, over a dark backdrop that blocks the table. Items are `RecordCard`. The counts are
// taken when the record is made and at every opening, and stay while it is open.
#include <array>
#include <memory>
#include <optional>

#include "client/frame/src/frame_tools.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/widget.h"

namespace client {

class RecordCard : public engine::ImageView {
 public:
  static std::shared_ptr<RecordCard> create();
  void init();
  void setCard(int value);
  // 0 or none: the tile greyed by its mask and no badge; else the badge "x" and the count.
  void setCount(std::optional<int> count);

  CSelfHandCard3D* card() const { return m_pCardItem.get(); }
  engine::ImageView* badge() const { return m_pImgCardRemain.get(); }
  engine::Label* badge_label() const { return m_pLabelCardRemain.get(); }
  engine::ImageView* mask() const { return m_pImgCardMask.get(); }

 private:
  CSelfHandCard3DPtr m_pCardItem;
  std::shared_ptr<engine::ImageView> m_pImgCardRemain;
  std::shared_ptr<engine::Label> m_pLabelCardRemain;
  std::shared_ptr<engine::ImageView> m_pImgCardMask;
};

class CardRecordLayer : public engine::Widget {
 public:
  static constexpr int kinds = 34;
  static constexpr double item_scale = 0.9;
  static constexpr double item_width = 72 * item_scale;
  static constexpr double item_height = 108 * item_scale;
  static constexpr double gap_across = 2;
  static constexpr double gap_down = -2;

  static std::shared_ptr<CardRecordLayer> create(VisibleSize size);
  void init(VisibleSize size);
  // Shows the record and recounts (true), or hides it (false or none).
  void showUI(std::optional<bool> show = std::nullopt);
  void updateRemainCard();
  // Counts the copies of each kind this client can see.
  void getPublicCards();

  // The kind (0..33) of a suited or honour tile value; none for any other value.
  static std::optional<int> kind_of(int tile);
  // The tile value of a kind 0..33.
  static int tile_of(int kind);

  const std::array<int, kinds>& visible_counts() const { return m_cbCardsIndexPublic; }
  const std::array<std::shared_ptr<RecordCard>, kinds>& items() const { return m_pCardList; }
  engine::ImageView* dialog() const { return m_pDialog.get(); }
  engine::ImageView* backdrop() const { return m_pImageBg.get(); }
  engine::Button* close_button() const { return m_pBtnClose.get(); }

 private:
  void count(int tile, int copies = 1);

  std::array<int, kinds> m_cbCardsIndexPublic{};
  std::array<std::shared_ptr<RecordCard>, kinds> m_pCardList{};
  std::shared_ptr<engine::ImageView> m_pImageBg, m_pDialog;
  std::shared_ptr<engine::UIButtonExSmall> m_pBtnClose;
};

}  // namespace client
