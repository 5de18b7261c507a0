// The claim handlers: the offer's claim bar and its answers, the chi, peng and kong results of the
// own player and of others (the table, the own-hand mirror and the unseen counts), and the three
// win paths on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "client/src/Controls/3D/CHandleSelect3D.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/card_layer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "engine/sound.h"
#include "tests/client/game/flow_fixture.h"

namespace client::testing {
namespace {

namespace U = UserIndex;
namespace H = HandleType;
namespace B = HandleButtonIndex;

class Claims : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    seat_table();
  }
  CHandleSelect3D& bar() { return *layout().handleSelect(); }
  card_layer& cards() { return cards_overlay(); }

  // The claim bar's shown buttons, left to right.
  std::vector<int> buttons() {
    std::vector<std::pair<double, int>> shown;
    for (int index = B::Chi; index <= B::Pass; ++index) {
      engine::Button* b = bar().getButton(index);
      if (b && b->is_visible()) shown.emplace_back(b->position().x, index);
    }
    std::sort(shown.begin(), shown.end());
    std::vector<int> out;
    for (const auto& [x, index] : shown) out.push_back(index);
    return out;
  }
  // The choices a panel holds: kind and value of each choice, in the panel's order.
  static std::vector<HandleChoice> panel(const CHandleHint3D& hint, int tiles_per_choice) {
    std::vector<HandleChoice> out;
    for (int i = 0; i < hint.getHintCount(); ++i) {
      const auto& tile = hint.tiles()[static_cast<size_t>(i * tiles_per_choice)];
      out.push_back({tile->type(), tile->messageValue()});
    }
    return out;
  }
  void offer(int card, int bits, Json gang = Json::array()) {
    message(MessageType::SUB_S_OPERATION,
            Json{{"card", card}, {"handle_type", bits}, {"from", 11}, {"to", 22}, {"gang", gang}});
  }
  // The last SUB_C_OPERATION sent.
  Json answer() const {
    for (auto it = h->sent().rbegin(); it != h->sent().rend(); ++it) {
      if (it->id == to_id(MessageType::SUB_C_OPERATION)) return Json::parse(it->text);
    }
    return nullptr;
  }
  void tap(engine::Node& node) {
    const engine::Vec2 at = node.convert_to_world_space_ar({0, 0});
    h->tap(at.x, at.y);
    h->pump();
  }
  // A discard of a chair, landed.
  void discard(int chair, int tile) {
    message(MessageType::SUB_S_OUT_CARD, Json{{"chair", chair}, {"card", tile}});
    advance(0.3);
  }
  // Effects and voices played since the last `clear_sounds`, by a part of their file name.
  static size_t played(const std::string& part) {
    size_t n = 0;
    for (const auto& e : engine::SoundEngine::instance().events()) {
      n += e.kind == engine::SoundEvent::Kind::play_effect && e.name.find(part) != std::string::npos;
    }
    return n;
  }
};

TEST_F(Claims, OfferOrderAndRaisedTiles) {
  deal({11, 12, 13, 15, 15, 15, 16, 16, 23, 23, 23, 23, 31});
  struct Case {
    const char* what;
    int card, bits;
    Json gang;
    std::vector<int> buttons;
    CardList raised;
  };
  const std::vector<Case> cases = {
      {"peng and win", 16, HT_MJ_PENG | HT_MJ_HU, Json::array(), {B::Pass, B::Peng, B::Hu}, {16, 16}},
      {"two chows and a peng", 14, HT_MJ_LEFTCHI | HT_MJ_RIGHTCHI | HT_MJ_PENG, Json::array(),
       {B::Pass, B::Chi, B::Peng}, {}},
      {"a chow alone raises nothing", 14, HT_MJ_ZHONGCHI, Json::array(), {B::Pass, B::Chi}, {}},
      {"several kongs", 0, HT_MJ_DUOGANG,
       Json::array({{{"type", HT_MJ_MINGGANG2}, {"card", 15}}, {{"type", HT_MJ_ANGANG}, {"card", 23}}}),
       {B::Pass, B::Gang}, {15, 15, 15, 23, 23, 23, 23}},
      {"several kongs with a single kong bit", 23, HT_MJ_DUOGANG | HT_MJ_ANGANG,
       Json::array({{{"type", HT_MJ_MINGGANG2}, {"card", 15}}}), {B::Pass, B::Gang}, {23, 23, 23, 23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    offer(c.card, c.bits, c.gang);
    EXPECT_EQ(buttons(), c.buttons);
    CardList raised = layout().getSelectTable();
    std::sort(raised.begin(), raised.end());
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(state().table_handle_type->handle_type, c.bits);
  }
  // The several-kong list: one choice per kong with its own tile, the highest rightmost.
  offer(0, HT_MJ_DUOGANG,
        Json::array({{{"type", HT_MJ_MINGGANG2}, {"card", 15}}, {{"type", HT_MJ_ANGANG}, {"card", 23}}}));
  const std::vector<HandleChoice> kongs = panel(*bar().gangPanel(), 1);
  ASSERT_EQ(kongs.size(), 2u);
  EXPECT_EQ(kongs[0].type, H::d_gang);
  EXPECT_EQ(kongs[0].value, 23);
  EXPECT_EQ(kongs[1].type, H::a_gang);
  EXPECT_EQ(kongs[1].value, 15);
  // With a single kong bit the list is not read: the Gang button holds that kong.
  offer(23, HT_MJ_DUOGANG | HT_MJ_MINGGANG1, Json::array({{{"type", HT_MJ_MINGGANG2}, {"card", 15}}}));
  EXPECT_EQ(bar().buttonChoice(B::Gang).type, H::b_gang);
  EXPECT_EQ(bar().buttonChoice(B::Gang).value, 23);
  EXPECT_EQ(bar().gangPanel()->getHintCount(), 0);
}

TEST_F(Claims, EachChoiceAnswersWithItsBitAndTheOffersFromAndTo) {
  deal({11, 12, 13, 15, 15, 15, 16, 16, 23, 23, 23, 23, 31});
  struct Case {
    const char* what;
    int card, bits;
    Json gang;
    int button;
    std::optional<int> panel_choice;  // a tile of the open panel, by choice
    int sent_card, sent_bits;
  };
  const Json kongs =
      Json::array({{{"type", HT_MJ_MINGGANG2}, {"card", 15}}, {{"type", HT_MJ_ANGANG}, {"card", 23}},
                   {{"type", HT_MJ_MINGGANG1}, {"card", 16}}});
  const std::vector<Case> cases = {
      {"pass", 16, HT_MJ_PENG, Json::array(), B::Pass, std::nullopt, 0, 0},
      {"peng", 16, HT_MJ_PENG | HT_MJ_HU, Json::array(), B::Peng, std::nullopt, 16, HT_MJ_PENG},
      {"win", 16, HT_MJ_PENG | HT_MJ_HU, Json::array(), B::Hu, std::nullopt, 0, HT_MJ_HU},
      {"chow", 14, HT_MJ_RIGHTCHI, Json::array(), B::Chi, std::nullopt, 14, HT_MJ_RIGHTCHI},
      {"exposed kong", 16, HT_MJ_MINGGANG1, Json::array(), B::Gang, std::nullopt, 16, HT_MJ_MINGGANG1},
      {"concealed kong", 23, HT_MJ_ANGANG, Json::array(), B::Gang, std::nullopt, 23, HT_MJ_ANGANG},
      {"added kong of a list", 0, HT_MJ_DUOGANG, kongs, B::Gang, 2, 15, HT_MJ_DUOGANG},
      {"concealed kong of a list", 0, HT_MJ_DUOGANG, kongs, B::Gang, 0, 23, HT_MJ_DUOGANG},
      {"exposed kong of a list", 0, HT_MJ_DUOGANG, kongs, B::Gang, 1, 16, HT_MJ_MINGGANG1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    offer(c.card, c.bits, c.gang);
    tap(*bar().getButton(c.button));
    if (c.panel_choice) {
      CHandleHint3D& kong_panel = *bar().gangPanel();
      ASSERT_TRUE(kong_panel.is_visible());
      tap(*kong_panel.tiles()[static_cast<size_t>(*c.panel_choice)]);
    }
    EXPECT_EQ(answer(), (Json{{"card", c.sent_card}, {"handle_type", c.sent_bits}, {"from", 11}, {"to", 22}}));
    EXPECT_FALSE(bar().is_visible());
  }
}

// The mirror, the unseen counts and the table after each claim kind, by the own player and by
// another seat. Without a gold tile 47 sorts first, so the own hand and its mirror start with it.
TEST_F(Claims, MeldsUpdateTheTableTheMirrorAndTheUnseenCounts) {
  struct Case {
    const char* what;
    MessageType id;
    Json result;
    int giver_chair;        // whose discard is taken; -1 none
    CardList mirror_after;  // the own mirror after the claim
    std::vector<std::pair<int, int>> unseen;  // tile, its count after
    bool pointer_after;
    bool new_meld;
  };
  const CardList dealt{47, 47, 47, 14, 15, 16, 16, 16, 21, 23, 25, 33, 33};
  const std::vector<Case> cases = {
      {"own chow of 24 in the middle", MessageType::SUB_S_CHI_RESULT,
       Json{{"chair_to", 2}, {"chair_from", 1}, {"handle_type", HT_MJ_ZHONGCHI}, {"eye_card", 24},
            {"result_cards", {23, 24, 25}}},
       1, {47, 47, 47, 14, 15, 16, 16, 16, 21, 33, 33}, {{23, 3}, {24, 3}, {25, 3}}, false, true},
      {"own peng of 33", MessageType::SUB_S_PENG_RESULT, Json{{"chair_to", 2}, {"chair_from", 1}, {"eye_card", 33}},
       1, {47, 47, 47, 14, 15, 16, 16, 16, 21, 23, 25}, {{33, 1}}, false, true},
      {"another's peng of a tile the own hand holds", MessageType::SUB_S_PENG_RESULT,
       Json{{"chair_to", 0}, {"chair_from", 1}, {"eye_card", 16}}, 1, dealt, {{16, 1}}, false, true},
      {"own exposed kong", MessageType::SUB_S_GANG_RESULT,
       Json{{"chair_to", 2}, {"chair_from", 1}, {"handle_type", HT_MJ_MINGGANG1}, {"eye_card", 16}}, 1,
       {47, 47, 47, 14, 15, 21, 23, 25, 33, 33}, {{16, 0}}, false, true},
      {"own concealed kong keeps the pointer", MessageType::SUB_S_GANG_RESULT,
       Json{{"chair_to", 2}, {"chair_from", -1}, {"handle_type", HT_MJ_ANGANG}, {"eye_card", 47}}, -1,
       {14, 15, 16, 16, 16, 21, 23, 25, 33, 33}, {{47, 0}}, true, true},
      // Without a pung of its tile among the melds an added kong only takes the tile.
      {"own added kong counts one", MessageType::SUB_S_GANG_RESULT,
       Json{{"chair_to", 2}, {"chair_from", -1}, {"handle_type", HT_MJ_MINGGANG2}, {"eye_card", 21}}, -1,
       {47, 47, 47, 14, 15, 16, 16, 16, 23, 25, 33, 33}, {{21, 3}}, false, false},
      {"another's exposed kong of the discard", MessageType::SUB_S_GANG_RESULT,
       Json{{"chair_to", 0}, {"chair_from", 1}, {"handle_type", HT_MJ_MINGGANG1}, {"eye_card", 29}}, 1, dealt,
       {{29, 0}}, false, true},
      {"an exposed kong without a giver takes no discard", MessageType::SUB_S_GANG_RESULT,
       Json{{"chair_to", 3}, {"chair_from", -1}, {"handle_type", HT_MJ_MINGGANG1}, {"eye_card", 44}}, -1, dealt,
       {{44, 0}}, false, true},
      {"another's concealed kong counts four", MessageType::SUB_S_GANG_RESULT,
       Json{{"chair_to", 1}, {"chair_from", -1}, {"handle_type", HT_MJ_ANGANG}, {"eye_card", 38}}, -1, dealt,
       {{38, 0}}, true, true},
      {"a chow without a giver takes no discard", MessageType::SUB_S_CHI_RESULT,
       Json{{"chair_to", 3}, {"chair_from", -1}, {"handle_type", HT_MJ_LEFTCHI}, {"eye_card", 31},
            {"result_cards", {31, 32, 33}}},
       -1, dealt, {{31, 3}, {32, 3}, {33, 3}}, false, true},
      {"a pung without a giver takes no discard", MessageType::SUB_S_PENG_RESULT,
       Json{{"chair_to", 0}, {"chair_from", -1}, {"eye_card", 36}}, -1, dealt, {{36, 1}}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deal(dealt);
    // The previous seat's discard, pending with its big tile and the pointer.
    discard(1, 29);
    ASSERT_EQ(cards().get_hand_cards(), dealt);
    const size_t discards_before = pile(U::right, LayoutCardsType::out).size();
    ASSERT_TRUE(layout().lastOutCardIndicator()->is_visible());
    message(c.id, c.result);
    EXPECT_EQ(cards().get_hand_cards(), c.mirror_after);
    for (const auto& [tile, count] : c.unseen) EXPECT_EQ(state().remain_card_count(tile), count) << tile;
    EXPECT_EQ(state().byte_last_out_card, 0);
    EXPECT_FALSE(cards().big_card(2)->is_visible());
    EXPECT_EQ(layout().lastOutCardIndicator()->is_visible(), c.pointer_after);
    // The taker's meld is on the table; the giver's discard left its pile, none without a giver.
    const int taker = UIHelper::Switch_view_to_view(UIHelper::switch_to_view_id(c.result["chair_to"].get<int>()));
    EXPECT_EQ(!layout().getLogic().getHeaps(taker).empty(), c.new_meld);
    EXPECT_EQ(pile(U::right, LayoutCardsType::out).size(), c.giver_chair == 1 ? discards_before - 1 : discards_before);
    game_layer::clear_table();
  }
}

TEST_F(Claims, ASelfDrawnWinStrikesAtTheWinnersLastTileThenFlashes) {
  deal({11, 12, 13, 14, 15, 16, 21, 22, 23, 31, 32, 33, 45});
  discard(0, 19);
  clear_sounds();
  message(MessageType::SUB_S_HU_RESULT,
          Json{{"chair_to", 3}, {"chair_from", -1}, {"cards", {{}, {}, {}, {28, 27, 26, 47, 41, 41, 41, 18, 17, 16, 35, 35, 35, 29}}},
               {"eye_card", 0}, {"hu_type", HT_ZI_MO}});
  // At once: the winner's hand shown sorted with the winning tile last (no gold yet: 47 sorts
  // first), the own status hu.
  EXPECT_EQ(layout().getLogic().getCards(U::left, LayoutCardsType::hand),
            (CardList{47, 16, 17, 18, 26, 27, 28, 35, 35, 35, 41, 41, 41, 29}));
  EXPECT_EQ(state().int_hu_view, 4);
  EXPECT_EQ(state().int_game_status, GameStatus::hu);
  EXPECT_EQ(played("nan/40.mp3"), 1u);  // chair 3 is a man
  EXPECT_TRUE(layout().lastOutCardIndicator()->is_visible());  // self-drawn: the pointer stays
  advance(0.05);
  EXPECT_EQ(played("shudian.mp3"), 0u);
  advance(0.1);
  EXPECT_EQ(played("shudian.mp3"), 1u);
  advance(1.1);
  EXPECT_EQ(played("huandian.mp3"), 0u);
  advance(0.1);
  EXPECT_EQ(played("huandian.mp3"), 1u);
  EXPECT_TRUE(layout().handleAni(U::left)->is_visible());
  // No discard was won: the opposite seat's discard stays.
  EXPECT_EQ(layout().getLastVisibleCardInfo(U::up, LayoutCardsType::out)->index, 1);
}

TEST_F(Claims, TheOwnWinOnADiscardTakesTheTileInAndTheDiscardLeavesItsPile) {
  deal({11, 12, 13, 14, 15, 16, 21, 22, 23, 31, 32, 33, 45});
  discard(1, 45);
  message(MessageType::SUB_S_HU_RESULT,
          Json{{"chair_to", 2}, {"chair_from", 1}, {"cards", {{}, {}, {11, 12, 13, 14, 15, 16, 21, 22, 23, 31, 32, 33, 45, 45}, {}}},
               {"eye_card", 45}, {"hu_type", HT_PAI_HU}});
  EXPECT_EQ(layout().getLogic().getCards(U::down, LayoutCardsType::hand).size(), 14u);
  EXPECT_EQ(layout().getLogic().getCards(U::down, LayoutCardsType::hand).back(), 45);
  EXPECT_TRUE(layout().selfController()->isLaid());
  EXPECT_FALSE(layout().lastOutCardIndicator()->is_visible());
  EXPECT_TRUE(layout().getLastVisibleCardInfo(U::right, LayoutCardsType::out));
  advance(1.25);
  EXPECT_TRUE(layout().getLastVisibleCardInfo(U::right, LayoutCardsType::out));
  advance(0.1);
  EXPECT_FALSE(layout().getLastVisibleCardInfo(U::right, LayoutCardsType::out));
  EXPECT_TRUE(layout().handleAni(U::down)->is_visible());
}

TEST_F(Claims, AnotherSeatsWinOnADiscardLeavesTheOwnHandStanding) {
  deal({11, 12, 13, 14, 15, 16, 21, 22, 23, 31, 32, 33, 45});
  discard(1, 41);
  message(MessageType::SUB_S_HU_RESULT,
          Json{{"chair_to", 0}, {"chair_from", 1}, {"cards", {{11, 12, 13, 14, 15, 16, 21, 22, 23, 31, 32, 33, 41}, {}, {}, {}}},
               {"eye_card", 41}, {"hu_type", 0}});
  EXPECT_EQ(layout().getLogic().getCards(U::down, LayoutCardsType::hand).size(), 13u);
  EXPECT_FALSE(layout().selfController()->isLaid());
  // The opposite seat sorts its shown hand the other way, the winning tile last.
  EXPECT_EQ(layout().getLogic().getCards(U::up, LayoutCardsType::hand),
            (CardList{41, 33, 32, 31, 23, 22, 21, 16, 15, 14, 13, 12, 11, 41}));
}

TEST_F(Claims, RobbingTheGoldShowsTheHandAndItsAnimationWithNoStrikeNorFlash) {
  deal({11, 12, 13, 14, 15, 16, 21, 22, 23, 31, 32, 33, 45}, 25);
  clear_sounds();
  message(MessageType::SUB_S_HU_RESULT,
          Json{{"chair_to", 1}, {"chair_from", -1}, {"cards", {{}, {18, 25, 11, 12, 13, 17, 16, 31, 31, 32, 32, 33, 33, 25}, {}, {}}},
               {"eye_card", 25}, {"hu_type", HT_QIANG_JIN}});
  EXPECT_EQ(layout().getLogic().getCards(U::right, LayoutCardsType::hand),
            (CardList{25, 25, 11, 12, 13, 16, 17, 18, 31, 31, 32, 32, 33, 33}));
  EXPECT_TRUE(layout().selfController()->isLaid());
  advance(2);
  EXPECT_EQ(played("shudian.mp3"), 0u);
  EXPECT_EQ(played("huandian.mp3"), 0u);
  EXPECT_FALSE(layout().handleAni(U::right) && layout().handleAni(U::right)->is_visible());
}

TEST_F(Claims, ClearingTheTableDuringTheWinSequenceEndsIt) {
  deal({11, 12, 13, 14, 15, 16, 21, 22, 23, 31, 32, 33, 45});
  discard(1, 45);
  message(MessageType::SUB_S_HU_RESULT,
          Json{{"chair_to", 3}, {"chair_from", 1}, {"cards", {{}, {}, {}, {11, 12, 13, 14, 15, 16, 21, 22, 23, 31, 32, 33, 45}}},
               {"eye_card", 45}});
  clear_sounds();
  game_layer::clear_table();
  discard(1, 27);  // the next hand's first discard
  advance(2);
  EXPECT_EQ(played("shudian.mp3") + played("huandian.mp3"), 0u);
  EXPECT_TRUE(layout().getLastVisibleCardInfo(U::right, LayoutCardsType::out));

  // A win sequence still running when the client is unloaded goes with the table.
  message(MessageType::SUB_S_HU_RESULT,
          Json{{"chair_to", 3}, {"chair_from", 1}, {"cards", {{}, {}, {}, {11, 12, 13, 14, 15, 16, 21, 22, 23, 31, 32, 33, 27}}},
               {"eye_card", 27}});
  advance(0.5);
  h->unload_client();
  clear_sounds();
  h->advance(2);
  EXPECT_EQ(played("huandian.mp3"), 0u);
}

// Offers out of order: a later offer replaces the earlier one, so the answer carries its from and
// to; a bar that the win took away answers nothing when its place is tapped.
TEST_F(Claims, TheLastOfferShapesTheAnswerAndABarTakenAwaySendsNothing) {
  deal({11, 12, 13, 15, 15, 15, 16, 16, 23, 23, 23, 23, 31});
  offer(16, HT_MJ_PENG);
  message(MessageType::SUB_S_OPERATION,
          Json{{"card", 15}, {"handle_type", HT_MJ_MINGGANG1}, {"from", 33}, {"to", 44}, {"gang", Json::array()}});
  EXPECT_EQ(buttons(), (std::vector<int>{B::Pass, B::Gang}));
  tap(*bar().getButton(B::Gang));
  EXPECT_EQ(answer(), (Json{{"card", 15}, {"handle_type", HT_MJ_MINGGANG1}, {"from", 33}, {"to", 44}}));

  offer(16, HT_MJ_PENG | HT_MJ_HU);
  engine::Button& pass = *bar().getButton(B::Pass);
  const engine::Vec2 at = pass.convert_to_world_space_ar({0, 0});
  const size_t sent_before = h->sent().size();
  message(MessageType::SUB_S_HU_RESULT,
          Json{{"chair_to", 0}, {"chair_from", 1}, {"cards", {{11, 12, 13, 14, 15, 16, 21, 22, 23, 31, 32, 33, 16}, {}, {}, {}}},
               {"eye_card", 16}, {"hu_type", 0}});
  EXPECT_FALSE(bar().is_visible());
  h->tap(at.x, at.y);
  h->pump();
  for (size_t i = sent_before; i < h->sent().size(); ++i) {
    EXPECT_NE(h->sent()[i].id, to_id(MessageType::SUB_C_OPERATION));
  }
}

TEST_F(Claims, ResultsBeforeTheSeatMapAreDroppedButAnOfferShows) {
  // A fresh table without its seat map.
  h->unload_client();
  start();
  message(MessageType::SUB_S_PENG_RESULT, Json{{"chair_to", 2}, {"chair_from", 0}, {"eye_card", 33}});
  EXPECT_EQ(state().remain_card_count(33), 4);
  offer(33, HT_MJ_PENG);
  EXPECT_TRUE(bar().is_visible());
}

}  // namespace
}  // namespace client::testing
