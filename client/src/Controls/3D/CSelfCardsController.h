#pragma once
// The own-hand controller: lays out the own hand and the own melds along the bottom edge from the
// visible size (not from the layout files), and turns the touches of the own tiles into taps,
// selections and discards. One per table; the layout object owns it, hands it its two widget
// lists and reads the same lists.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/widget.h"
#include "client/src/Controls/3D/CHandledCards3D.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_logic.h"

namespace client {

class CSelfCardsController : public card_3d_controller,
                             public std::enable_shared_from_this<CSelfCardsController> {
 public:
  // The own seat's widget lists, by slot (index 0 is slot 1). Shared with the layout object.
  using SelfHandList = std::vector<CSelfHandCard3DPtr>;
  using SelfHeapList = std::vector<CHandledCards3DPtr>;
  using SlotList = std::vector<int>;

  using SelectedIndexFunc = std::function<void(int slot)>;
  using AnyTouchEventFunc = std::function<void(engine::Widget* sender, engine::TouchEventType type)>;
  using CardFunc = std::function<void(CSelfHandCard3D* tile)>;
  // Gets the working list (which it may extend) and the moving value; answers a 1-based slot.
  using FindCardInHandPositionFunc = std::function<int(CardList& cards, int value)>;
  using InsertHandCardFinishFunc = std::function<void()>;

  // Geometry, fixed at set-up; every number is in points of the visible screen.
  struct geometry {
    double vw = 1334;           // reference width the row is scaled for
    double s = 1;               // _HAND_CARD_SCALE
    double w = 72, h = 108;     // hand tile
    double e = 8;               // hand tile border
    double base_x = 0, base_y = 0;
    double catch_space = 0;
    double selected_scale = 1;
    double m = 1;               // meld scale
    double wm = 72, hm = 108, em = 8;
    double meld_spacing = 0;
    double gap_before_hand = 0;
    double meld_base_x = 0, meld_base_y = 0;
    double arrow_lift = 0;
    double arrow_scale = 1;
  };

  static constexpr int BaseZOrder = 1000;
  static constexpr int HandTileZOrder = 16;
  static constexpr int DragZOrder = 2000;
  static constexpr double DragThreshold = 20;  // |dx| + |dy| beyond this starts a drag
  static constexpr double DiscardLine = 200;   // a dragged playable tile above this y is discarded
  static constexpr int MeldSlots = 5;
  // No pile of 144 tiles has more places; a slot beyond it is a fault of the caller.
  static constexpr int MaxSlot = 144;

  static std::shared_ptr<CSelfCardsController> create();

  // ---- geometry and laying out ----
  // `model` is the tile model the layout object keeps; the controller reads the own seat from it
  // and writes it only to sort the hand at the end of the insert animation.
  void init(engine::Node* root, engine::Size visible_size, int largest_hand, std::shared_ptr<SelfHandList> hand_cards,
            std::shared_ptr<SelfHeapList> heap_cards, cards_3d_logic* model);
  void reset();
  void setHandCards(const CardList& cards, std::optional<int> count = std::nullopt);
  void setHeapCards(const HeapList& heaps);
  void refreshHandCards();
  void refreshHandCardStartPosition();
  void addHandCard(int value, std::optional<int> slot = std::nullopt);
  void removeHandCard(std::optional<int> slot = std::nullopt);
  // Made on first use; a slot below 1 raises the runtime error.
  const CSelfHandCard3DPtr& getHandCard(int slot);
  CSelfHandCard3DPtr newHandCard() const;
  CHandledCards3DPtr newHeapCard() const { return nullptr; }
  void addHeapCard(std::optional<int> giver, int handle_type, int value, std::optional<int> slot = std::nullopt);
  void removeHeapCard(std::optional<int> slot = std::nullopt);
  // Made on first use; a slot below 1 raises the runtime error.
  CHandledCards3DPtr getHeapCard(int slot);
  card_3d_place makeHandCardLayoutInfo(int slot, bool laid) const;
  // The two halves of it: where the slot's tile lies now, and the place that follows from that.
  hand_spot handCardSpot(int slot, bool laid) const { return handCardSpot(slot, laid, ownHandLength()); }
  // The same for a hand of `count` tiles (a redraw of the whole hand asks the model once).
  hand_spot handCardSpot(int slot, bool laid, int count) const;
  static card_3d_place handCardPlace(const hand_spot& spot);
  engine::Vec2 getHandCardPosition(int slot) const;
  CHandledCards3D::meld_place makeHeapCardLayoutInfo(int slot) const;
  card_3d_entry makeSingleHeapCardLayoutInfo(int count, int slot, int tile) const;
  void layHandCards(bool lay);
  void setLayIndex(int slot);
  void setDarkCardValue(std::optional<int> value);
  void setCornerCardValue(const std::map<int, int>& config);
  // The layout object's concealed-kong display callback, for the own meld piles too.
  void setDarkGangFunc(std::shared_ptr<const DarkGangFunc> func);

  // ---- touch, selection, discard and insert animation ----
  void touchEvent(engine::Widget* sender, engine::TouchEventType type, CSelfHandCard3D* tile) override;
  void OnCardClicked(CSelfHandCard3D* tile);
  // 1-based slot, 0 when the tile is not an own hand widget.
  int FindCardIndex(const CSelfHandCard3D* tile) const;
  void setSelectedIndex(int slot);
  void setSelectedTable(SlotList& slots);    // sorts the given list in place and keeps it
  void setSelectedValue(CardList& values);   // sorts the given list in place
  CardList getSelectedTable() const;
  SlotList getSelectIndexTable() const { return _selected_table; }
  void setSelectType(int type) { _select_type = type; }
  void lockHandCards();
  void unlockHandCards();
  void insertLastCardInHandCards(int slot);
  void setSelfHandJump(int slot, double duration, double height, int jumps, bool lock, bool unlock);
  void setHandCardsCanTouch(bool flag, const std::optional<SlotList>& slots = std::nullopt);
  void setHandCardsCanOut(bool flag, const std::optional<SlotList>& slots = std::nullopt);
  void setHandCardsDark(bool flag, const std::optional<SlotList>& slots = std::nullopt);
  void setHandCardsCanTouchByValue(bool flag, const std::optional<CardList>& values);
  void setHandCardsCanOutByValue(bool flag, const std::optional<CardList>& values);
  void setHandCardsDarkByValue(bool flag, const std::optional<CardList>& values);
  void setHandCardsTing(const std::optional<SlotList>& slots = std::nullopt);
  void setHandCardsTingByValue(const std::optional<CardList>& values = std::nullopt);
  void setHandCardsTingDaByValue(const std::optional<CardList>& values = std::nullopt);
  void setHandCardsTingDuoByValue(const std::optional<CardList>& values = std::nullopt);
  SlotList getHandCardsIndexByValue(const std::optional<CardList>& values) const;

  // An empty function is ignored and the previous callback stays.
  void setSelectedIndexFunc(SelectedIndexFunc func);
  void setOnAnyTouchEventFunc(AnyTouchEventFunc func);
  void setOnClickCardFunc(CardFunc func);
  void setOnClickCardOutFunc(CardFunc func);
  void setOnMoveCardOutFunc(CardFunc func);
  void setFindCardInHandPositionFunc(FindCardInHandPositionFunc func);
  void setOnInsertHandCardFinishFunc(InsertHandCardFinishFunc func);

  // ---- read-only state, for the layout object and tests ----
  const geometry& getGeometry() const { return _geo; }
  double getHandCardsStartX() const { return _hand_cards_start_x; }
  int getSelectedIndex() const { return _selected_index; }
  int getSelectType() const { return _select_type; }
  bool isLocked() const { return _lock_hand_cards; }
  bool isDragging() const { return _drag_began; }
  bool isLaid() const { return _lay; }
  int getLayIndex() const { return _lay_index; }
  std::optional<int> getDarkCardValue() const { return _dark_card_value; }
  const std::map<int, int>& getCornerConfig() const { return _corner_config; }
  const SlotList& getTingList() const { return _ting_list; }
  const SlotList& getTingDaList() const { return _ting_da_list; }
  const SlotList& getTingDuoList() const { return _ting_duo_list; }
  const std::shared_ptr<SelfHandList>& handCards() const { return _hand_cards; }
  const std::shared_ptr<SelfHeapList>& heapCards() const { return _heap_cards; }

 private:
  // The tile of a slot in a hand of `count` tiles.
  void addHandCard(int value, int slot, int count);
  const CardList* ownHand() const;
  int ownHandLength() const;
  int ownHeapLength() const;
  // Slots (1-based) whose widget shows one of the values.
  SlotList slotsShowing(const CardList& values) const;
  template <typename Apply>
  void forSlots(const std::optional<SlotList>& slots, Apply apply);
  void hideHandWidgetsFrom(size_t count);
  void applyHintMarks();

  engine::Node* _root = nullptr;
  engine::Size _visible_size;
  int _largest_hand = 17;
  geometry _geo;
  cards_3d_logic* _model = nullptr;
  // Empty lists until the layout object hands its own over.
  std::shared_ptr<SelfHandList> _hand_cards = std::make_shared<SelfHandList>();
  std::shared_ptr<SelfHeapList> _heap_cards = std::make_shared<SelfHeapList>();
  std::shared_ptr<const DarkGangFunc> _dark_gang_func;

  double _hand_cards_start_x = 0;
  int _selected_index = 0;
  SlotList _selected_table;
  int _select_type = 0;
  bool _lay = false;
  int _lay_index = 0;
  std::optional<int> _dark_card_value;  // none stands for InvalidValue
  std::map<int, int> _corner_config;
  SlotList _ting_list;
  SlotList _ting_da_list;
  SlotList _ting_duo_list;
  bool _lock_hand_cards = false;
  bool _drag_began = false;
  std::optional<engine::Vec2> _touch_start_pos;

  SelectedIndexFunc _selected_index_func;
  AnyTouchEventFunc _any_touch_func;
  CardFunc _click_card_func;
  CardFunc _click_card_out_func;
  CardFunc _move_card_out_func;
  FindCardInHandPositionFunc _find_position_func;
  InsertHandCardFinishFunc _insert_finish_func;
};
using CSelfCardsControllerPtr = std::shared_ptr<CSelfCardsController>;

}  // namespace client
