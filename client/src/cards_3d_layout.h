#pragma once
// The layout object: the one facade through which the client drives the tile table. It owns the
// tile widgets of the four seats' piles, the claim bar, the last-discard pointer and the claim
// animations, keeps the tile model in step with what it is told and redraws a pile from the model
// whenever the pile changes. The own seat's hand and melds are drawn by the own-hand controller,
// which shares the own widget lists with it.
//
// Seats are UserIndex 1..4 and piles LayoutCardsType 1..4; anything else raises the runtime error.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/action.h"
#include "engine/armature.h"
#include "engine/json.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/widget.h"
#include "client/src/Controls/3D/CCardPoint3D.h"
#include "client/src/Controls/3D/CHandCard3D.h"
#include "client/src/Controls/3D/CHandleSelect3D.h"
#include "client/src/Controls/3D/CHandledCards3D.h"
#include "client/src/Controls/3D/CSelfCardsController.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "client/src/Controls/3D/CTiledCard3D.h"
#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout_files.h"
#include "client/src/cards_3d_logic.h"

namespace client {

class table_3d_layout;

// A meld as the game describes it to `setHeapCards`.
struct HeapDescription {
  int _type = HandleType::null;
  int _value = InvalidValue;
  int _from = UserIndex::none;
};

// Where a pile's last visible tile stands, in the root's coordinates, and its 1-based position.
struct CardPositionInfo {
  double x = 0;
  double y = 0;
  int index = 0;
};

class cards_3d_layout {
 public:
  using SortCardsFunc = std::function<CardList(CardList& cards)>;
  using OutCardEndFunc = std::function<void(int seat, engine::Vec2 point)>;
  using AnyTouchEventFunc = CSelfCardsController::AnyTouchEventFunc;
  using CardValueFunc = std::function<void(int value)>;
  using FindCardInHandPositionFunc = CSelfCardsController::FindCardInHandPositionFunc;
  using HandleClickedFunc = std::function<void(const HandleResult& result)>;
  using SlotList = CSelfCardsController::SlotList;
  // The hold of the host's message delivery while a discard flies, and its release; a flight
  // keeps its own copy of the release, so it can give the hold back after its layout object went.
  struct message_hold {
    std::function<void()> pause;
    std::function<void()> restore;
  };

  // The claim animation and its movements.
  static constexpr std::string_view HandleAniFile = "dh_cpght.ExportJson";
  static constexpr std::string_view HandleAniName = "dh_cpght";
  static constexpr std::array<const char*, 4> HandleAniBones = {"Layer12", "Layer13", "Layer14", "Layer4"};
  static constexpr double HandleAniTime = 0.8;      // a claim's animation and its face fade
  static constexpr double HandleAniLongTime = 2.0;  // win and ready
  static constexpr double FaceFadeInterval = 0.1;
  static constexpr double OutCardFlightTime = 0.2;
  // Answer of `getLastHandCardInfo` where no point exists.
  static constexpr double NoPoint = 1234567;

  cards_3d_layout();
  ~cards_3d_layout();
  cards_3d_layout(const cards_3d_layout&) = delete;
  cards_3d_layout& operator=(const cards_3d_layout&) = delete;

  // ---- set-up, piles and refresh ----
  // `table` may be null: the side anchors then stand where a table without side pieces puts them.
  void init(engine::Node& root, engine::Size visible_size, const table_3d_layout* table,
            std::optional<int> player_count = std::nullopt, std::optional<int> hand_size = std::nullopt);
  void reset();
  void destroy();

  // None only redraws; a shown count shows the first n tiles and may not exceed the hand.
  void setHandCards(int seat, const std::optional<CardList>& cards, std::optional<int> show_count = std::nullopt);
  void setOutCards(int seat, const CardList& cards);
  void setHeapCards(int seat, const std::vector<HeapDescription>& heaps);
  void setHuaCards(int seat, const CardList& cards);
  CardPositionInfo getLastHandCardInfo(int seat);
  engine::Button* getHandleSelectButton(int index) const;

  // Callback setters: an empty function leaves the slot as it was.
  void setSortCardsFunc(SortCardsFunc func);
  void setOutCardEndFunc(OutCardEndFunc func);
  // Without a hold nothing is held; the loaded client's layout object is handed the frame's.
  void setMessageHold(message_hold hold) { _message_hold = std::move(hold); }
  void setOnConfigDarkGangFunc(DarkGangFunc func);
  void setOnAnyTouchEventFunc(AnyTouchEventFunc func);
  void setMoveCardOutFunc(CardValueFunc func);
  void setClickCardOutFunc(CardValueFunc func);
  void setClickCardFunc(CardValueFunc func);
  void setFindCardInHandPositionFunc(FindCardInHandPositionFunc func);
  void setHandleClickedFunc(HandleClickedFunc func);

  // Own-hand operations, passed on to the own-hand controller.
  void setHandCardsCanTouch(bool flag, const std::optional<SlotList>& slots = std::nullopt);
  void setHandCardsCanTouchByValue(bool flag, const std::optional<CardList>& values);
  void setHandCardsCanOut(bool flag, const std::optional<SlotList>& slots = std::nullopt);
  void setHandCardsCanOutByValue(bool flag, const std::optional<CardList>& values);
  void setHandCardsDark(bool flag, const std::optional<SlotList>& slots = std::nullopt);
  void setHandCardsDarkByValue(bool flag, const std::optional<CardList>& values);
  void setHandCardsTing(const std::optional<SlotList>& slots = std::nullopt);
  void setHandCardsTingByValue(const std::optional<CardList>& values = std::nullopt);
  void setHandCardsTingDaByValue(const std::optional<CardList>& values = std::nullopt);
  void setHandCardsTingDuoByValue(const std::optional<CardList>& values = std::nullopt);
  void setLayIndex(int slot);
  void setSelectType(int mode);
  void setSelfHandJump(int slot, double duration, double height, int jumps, bool lock, bool unlock);
  CardList getSelectTable() const;
  SlotList getSelectIndexTable() const;
  // Both sort the caller's list in place.
  void selectMoveHandCards(SlotList& slots);
  void selectMoveHandCardsWithValue(CardList& values);
  void unselectAllHandCards();

  // ---- moves, marks and claim animations ----
  void catchCard(int seat, int value);
  // The own seat needs the discarded tile's 1-based slot in the own hand.
  void outCard(int seat, int value, std::optional<engine::Vec2> start = std::nullopt,
               std::optional<int> own_slot = std::nullopt);
  void buHua(int seat, int value);
  // `giver` is a seat, or -1 / none where no discard is taken.
  void handle(int seat, std::optional<int> giver, int handle_type, int value);
  void setDarkCardValue(std::optional<int> value);
  // While a hold lasts, changes of the dark value redraw nothing; its end redraws the piles once
  // with the last value, when the value changed meanwhile. For a handler that clears the value
  // and sets the next one, where only the last one is ever seen.
  class dark_redraw_hold {
   public:
    explicit dark_redraw_hold(cards_3d_layout& layout);
    ~dark_redraw_hold() noexcept(false);
    dark_redraw_hold(const dark_redraw_hold&) = delete;
    dark_redraw_hold& operator=(const dark_redraw_hold&) = delete;

   private:
    std::weak_ptr<cards_3d_layout*> _layout;  // a layout object torn down meanwhile is left alone
    int _unwinding;
  };
  void setCornerCardValue(const std::map<int, int>& config);
  // 0 or none hides the pointer.
  void showLastOutCardIndicator(std::optional<int> seat);
  void showHandleSelect(const std::vector<HandleChoice>& choices);
  void hideHandleSelect();
  void showCardsMask(int seat, bool flag);
  // `value` is the claimed tile; none for win and ready.
  void playHandleAnimation(int seat, int handle_type, std::optional<int> value = std::nullopt);
  void commonHandleAniFinished(int seat);
  // Puts a new own-style tile of `value` on a bone of a claim animation; gives the tile whose face fades.
  CSelfHandCard3DPtr replayBoneCard(engine::Bone& bone, int value, double scale);
  void scheduleTimer(double dt);

  // ---- call log ----
  void printLog() const;
  void insertLog(std::string_view operation);
  void insertLog(std::string_view operation, const engine::Json& arguments);
  // The arguments are made only while the log is on.
  template <class MakeArguments>
    requires std::is_invocable_r_v<engine::Json, MakeArguments>
  void insertLog(std::string_view operation, MakeArguments&& arguments) {
    if (logging()) insertLog(operation, arguments());
  }
  static std::string dumpTab(const engine::Json& record, int indent = 0);
  const std::string& log() const { return _log; }

  // ---- queries and inner operations ----
  cards_3d_logic& getLogic() { return _logic; }
  const cards_3d_logic& getLogic() const { return _logic; }
  void refreshSelfCards(int pile, std::optional<int> show_count = std::nullopt);
  void laySelfHandCards(bool laid);
  // A free own tile for single tile pictures; the caller owns it.
  CSelfHandCard3DPtr getNewHandCard(bool laid) const;
  void refreshLayout(int seat, int pile, std::optional<int> show_count = std::nullopt);
  std::optional<CardPositionInfo> getLastVisibleCardInfo(int seat, int pile) const;
  std::optional<CardPositionInfo> getLastVisibleCardInfoEX(int seat, int pile, int value) const;
  static bool isSelfIndex(int seat) { return seat == UserIndex::down; }

  void addHandCard(int seat, std::string_view list, int value, std::optional<int> position = std::nullopt);
  void removeHandCard(int seat, std::optional<int> position = std::nullopt);
  void addOutCard(int seat, int value, std::optional<int> position = std::nullopt);
  void removeOutCard(int seat, std::optional<int> position = std::nullopt);
  void addHeapCard(int seat, std::optional<int> giver, int handle_type, int value,
                   std::optional<int> position = std::nullopt);
  void removeHeapCard(int seat, std::optional<int> position = std::nullopt);
  void addHuaCard(int seat, int value, std::optional<int> position = std::nullopt, int corner = 0);
  void removeHuaCard(int seat, std::optional<int> position = std::nullopt);

  // ---- for the table scene and for looking at the table ----
  const cards_3d_layout_files& layoutFiles() const { return _layout; }
  // The files themselves, for a reader that lays other files in (the redraws that follow use them).
  cards_3d_layout_files& layoutFiles() { return _layout; }
  CSelfCardsController* selfController() const { return _self_controller.get(); }
  CHandleSelect3D* handleSelect() const { return _handle_select.get(); }
  CCardPoint3D* lastOutCardIndicator() const { return _last_out_card_indicator.get(); }
  engine::Armature* handleAni(int seat) const;
  engine::Vec2 handleAniPosition(int seat) const;
  std::optional<int> darkCardValue() const { return _dark_card_value; }
  const std::map<int, int>& cornerConfig() const { return _corner_config; }
  double cardFadeOutTime() const { return _card_fade_out_time; }
  bool fadeTickRunning() const { return _time_schedule; }
  const std::vector<CSelfHandCard3DPtr>& cardImgs() const { return _card_imgs; }
  // Discards in the air.
  int flightCount() const;
  // The widgets of one seat's pile (position 1 first); a position without a widget is null.
  const std::vector<CHandCard3DPtr>& handWidgets(int seat) const;
  const std::vector<CTiledCard3DPtr>& outWidgets(int seat) const;
  const std::vector<CTiledCard3DPtr>& huaWidgets(int seat) const;
  const std::vector<CHandledCards3DPtr>& heapWidgets(int seat) const;
  const CSelfCardsController::SelfHandList& selfHandWidgets() const { return *_self_hand_cards; }

 private:
  struct flight;

  engine::Node* root() const;
  void initLayout(const std::string& folder, engine::Size visible_size, const table_3d_layout* table);
  static void checkSeat(int seat);
  static void checkPile(int pile);
  bool logging() const;
  void redrawOtherHand(int seat, std::optional<int> show_count);
  void redrawOut(int seat);
  void redrawHeap(int seat);
  void redrawHua(int seat);
  // The discard's widget flies from `start` to its place; the end callback and the release follow.
  void startFlight(int seat, const CTiledCard3DPtr& tile, engine::Vec2 start, engine::Vec2 end_point);
  // Lands every discard in the air (for one seat, or all): in place at once, the hold released; with
  // `report` the end callback runs as after a full flight.
  void landFlights(std::optional<int> seat, bool report);
  // Around a redraw of a seat's discards: the flights of that seat with where their tiles are;
  // afterwards each goes on from there, or, when its tile is no longer in the pile of `count`,
  // ends without landing.
  struct kept_flight {
    std::shared_ptr<flight> f;
    int position = 0;
    engine::Vec2 at;
  };
  std::vector<kept_flight> keepFlights(int seat) const;
  void resumeFlights(const std::vector<kept_flight>& flying, int count);
  void onSelfDiscard(CSelfHandCard3D* tile, const CardValueFunc& after);
  CSelfHandCard3DPtr at_self(int slot) const;
  void stopFaceFade();
  int cornerOf(int value) const;
  bool isDark(int value) const { return _dark_card_value && *_dark_card_value == value; }

  // Handed (weakly) to the claim bar and the claim animations, which live on in the root and may
  // outlast this object: a callback that finds it expired does nothing.
  std::shared_ptr<cards_3d_layout*> _alive;
  std::weak_ptr<engine::Node> _view_root;
  engine::Size _view_size;
  cards_3d_layout_files _layout;
  cards_3d_logic _logic;
  CSelfCardsControllerPtr _self_controller;
  // Per seat, index 0 unused; the own seat's hand and melds live in the two shared lists below.
  std::array<std::vector<CHandCard3DPtr>, 5> _hand_cards{};
  std::array<std::vector<CHandledCards3DPtr>, 5> _heap_cards{};
  std::array<std::vector<CTiledCard3DPtr>, 5> _out_cards{};
  std::array<std::vector<CTiledCard3DPtr>, 5> _hua_cards{};
  std::shared_ptr<CSelfCardsController::SelfHandList> _self_hand_cards;
  std::shared_ptr<CSelfCardsController::SelfHeapList> _self_heap_cards;
  std::map<int, int> _corner_config;
  std::optional<int> _dark_card_value;
  int _dark_holds = 0;
  bool _dark_redraw_due = false;
  void redrawForDarkValue();
  std::array<bool, 5> _card_mask{};
  CHandleSelect3DPtr _handle_select;
  CCardPoint3DPtr _last_out_card_indicator;
  std::array<engine::ArmaturePtr, 5> _handle_ani{};
  std::array<std::weak_ptr<engine::Action>, 5> _handle_ani_action{};
  std::array<engine::Vec2, 5> _handle_ani_pos{};
  std::vector<CSelfHandCard3DPtr> _card_imgs;
  double _card_fade_out_time = HandleAniTime;
  bool _time_schedule = false;
  std::string _log;
  std::vector<std::weak_ptr<flight>> _flights;

  SortCardsFunc _sort_cards_func;
  OutCardEndFunc _out_card_end_func;
  message_hold _message_hold;
  std::shared_ptr<DarkGangFunc> _dark_gang_func;
  AnyTouchEventFunc _any_touch_func;
  CardValueFunc _move_card_out_func;
  CardValueFunc _click_card_out_func;
  CardValueFunc _click_card_func;
  FindCardInHandPositionFunc _find_card_in_hand_position_func;
  HandleClickedFunc _handle_clicked_func;
};

// The loaded client's one layout object, holding message delivery through the frame
// (RuntimeError when no client is loaded).
cards_3d_layout& get_cards_3d_layout();

}  // namespace client
