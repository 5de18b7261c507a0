/*
 * Shows how many of each tile kind are still unseen from the own seat. Every refresh recounts the
 * tiles in view from the table's logic, subtracts them from four per kind and hands the rest to
 * one RecordCard per kind. Tiles are coded as suit times ten plus rank, and kind_of and tile_of
 * translate between that code and the list index. The layer is built hidden, and opening it
 * triggers a fresh count.
 */
#include "client/src/overlays/CardRecordLayer.h"

#include <algorithm>
#include <string>

#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"

namespace client {

using engine::Vec2;

// ---- one tile kind ----

std::shared_ptr<RecordCard> RecordCard::create() {
  auto item = std::make_shared<RecordCard>();
  item->init();
  return item;
}

void RecordCard::init() {
  m_pCardItem = get_cards_3d_layout().getNewHandCard(true);
  m_pCardItem->set_position(0, 0);
  m_pCardItem->set_scale(CardRecordLayer::item_scale);
  add_child(m_pCardItem);
  // The mask lies over the tile (which takes the draw order of its layout), the badge over both.
  const int tile_z = m_pCardItem->local_z_order();
  m_pImgCardMask = UIHelper::create_img(this, Vec2(0, 5), std::string("card_mask.png"), UIHelper::SOURCE_ATLAS);
  m_pImgCardMask->set_local_z_order(tile_z + 1);
  m_pImgCardMask->set_visible(false);
  m_pImgCardRemain = UIHelper::create_img(this, Vec2(10, -27), std::string("card_count.png"), UIHelper::SOURCE_ATLAS);
  m_pImgCardRemain->set_local_z_order(tile_z + 2);
  m_pImgCardRemain->set_visible(false);
  // A child of the badge, so hiding the badge hides the number too.
  m_pLabelCardRemain = UIHelper::create_label(m_pImgCardRemain.get(), Vec2(2, 0), 18, engine::Color3B(161, 79, 30));
  m_pLabelCardRemain->set_string("x0");
}

void RecordCard::setCard(int value) { m_pCardItem->showCard(value, 0); }

// None and 0 both mean that no copy is left: the tile is masked and the badge goes. A negative
// count would be printed as it is, so callers clamp first.
void RecordCard::setCount(std::optional<int> count) {
  if (!count || *count == 0) {
    m_pImgCardRemain->set_visible(false);
    m_pImgCardMask->set_visible(true);
    return;
  }
  m_pLabelCardRemain->set_string("x" + std::to_string(*count));
  m_pImgCardRemain->set_visible(true);
  m_pImgCardMask->set_visible(false);
}

// ---- the record ----

std::optional<int> CardRecordLayer::kind_of(int tile) {
  // Suits 1 to 3 take indices 0..26 and suit 4 takes 27..33: tile 35 gives 2 * 9 + 5 - 1 = 22, and
  // tile 47 gives 33. Codes such as 0, 20 or 48 give none.
  const int suit = tile / 10, rank = tile % 10;
  if (suit >= 1 && suit <= 3 && rank >= 1 && rank <= 9) return (suit - 1) * 9 + rank - 1;
  if (suit == 4 && rank >= 1 && rank <= 7) return 27 + rank - 1;
  return std::nullopt;
}

// The inverse of kind_of: 22 gives 35 and 33 gives 47. The index is not checked, so it must come
// from the valid range.
int CardRecordLayer::tile_of(int kind) {
  if (kind < 27) return (kind / 9 + 1) * 10 + kind % 9 + 1;
  return 40 + kind - 27 + 1;
}

std::shared_ptr<CardRecordLayer> CardRecordLayer::create(VisibleSize size) {
  auto record = std::make_shared<CardRecordLayer>();
  record->init(size);
  return record;
}

void CardRecordLayer::init(VisibleSize size) {
  set_content_size(engine::Size{size.width, size.height});
  const Vec2 centre(size.width / 2, size.height / 2);

  m_pImageBg = UIHelper::create_backdrop(this, engine::Size{size.width, size.height});

  m_pDialog = UIHelper::create_img(this, centre, std::string("dlg_card_record.png"), UIHelper::SOURCE_ATLAS);
  const engine::Size dlg = m_pDialog->content_size();
  m_pBtnClose = UIHelper::create_btn(m_pDialog.get(), Vec2(dlg.width / 2 - 30, dlg.height / 2 - 29),
                                     std::string("btn_close_dlg.png"), UIHelper::SOURCE_ATLAS);
  m_pBtnClose->set_touch_enabled(true);
  m_pBtnClose->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ended) return;
    get_audio_engine().playEffect(-1);
    showUI(false);
  });
  UIHelper::create_img(m_pDialog.get(), Vec2(-230, 189), std::string("logo_free.png"), UIHelper::SOURCE_ATLAS);

  // Four rows of up to nine, centred across the dialog, the grid's centre 30 below the dialog's.
  const double step_x = item_width + gap_across;
  const double step_y = item_height + gap_down;
  const double grid_w = 9 * item_width + 8 * gap_across;
  const double grid_h = 4 * item_height + 3 * gap_down;
  // Positions are tile centres, hence the half tile taken off. This works out at four steps left
  // of the middle, so column 4 stands at x = 0.
  const double left = -grid_w / 2 + item_width / 2;
  const double top = -30 + grid_h / 2 - item_height / 2;
  for (int kind = 0; kind < kinds; ++kind) {
    const int row = kind / 9, column = kind % 9;
    auto item = RecordCard::create();
    item->setCard(tile_of(kind));
    item->set_position(left + step_x * column, top - step_y * row);
    m_pDialog->add_child(item);
    m_pCardList[static_cast<size_t>(kind)] = item;
  }
  // Must follow the loop, because it calls setCount on every entry of m_pCardList.
  updateRemainCard();
  set_visible(false);
}

// No argument counts as false and hides the record.
void CardRecordLayer::showUI(std::optional<bool> show) {
  if (!show.value_or(false)) {
    set_visible(false);
    return;
  }
  set_visible(true);
  updateRemainCard();
}

void CardRecordLayer::updateRemainCard() {
  getPublicCards();
  for (int kind = 0; kind < kinds; ++kind) {
    // Stops at 0 if more than four copies were counted, so setCount masks the tile and never
    // prints a negative number.
    m_pCardList[static_cast<size_t>(kind)]->setCount(std::max(4 - m_cbCardsIndexPublic[static_cast<size_t>(kind)], 0));
  }
}

// Values that kind_of rejects are dropped silently, so callers can pass any code without checking
// it.
void CardRecordLayer::count(int tile, int copies) {
  if (auto kind = kind_of(tile)) m_cbCardsIndexPublic[static_cast<size_t>(*kind)] += copies;
}

void CardRecordLayer::getPublicCards() {
  // The count starts from nothing each time; without this, every refresh would add the same tiles
  // again.
  m_cbCardsIndexPublic.fill(0);
  // The tile turned up to reveal the gold.
  const int gold = game_layer::state().byte_caishen_card;
  // 0 means that no gold tile is set.
  if (gold != 0) count(gold);
  cards_3d_logic& logic = get_cards_3d_layout().getLogic();
  // The only hand that is counted; the seats in the loop below add just their out tiles, hua tiles
  // and melds.
  for (int tile : logic.getCards(UserIndex::down, LayoutCardsType::hand)) count(tile);
  for (int seat = UserIndex::left; seat <= UserIndex::up; ++seat) {
    for (int tile : logic.getCards(seat, LayoutCardsType::out)) count(tile);
    for (int tile : logic.getCards(seat, LayoutCardsType::hua)) count(tile);
    for (const HeapEntry& meld : logic.getHeaps(seat)) {
      const int v = meld.value;
      switch (meld.type) {
        case HandleType::b_peng: count(v, 3); break;
        case HandleType::b_gang:
        case HandleType::a_gang:
        case HandleType::d_gang: count(v, 4); break;
        // The chi type says where the stored value sits in its run. For value 15, left counts 15,
        // 16, 17, mid counts 14, 15, 16 and right counts 13, 14, 15.
        case HandleType::b_chi_left: count(v), count(v + 1), count(v + 2); break;
        case HandleType::b_chi_mid: count(v - 1), count(v), count(v + 1); break;
        case HandleType::b_chi_right: count(v - 2), count(v - 1), count(v); break;
        default: break;  // no meld of this kind shows tiles
      }
    }
  }
}

}  // namespace client
