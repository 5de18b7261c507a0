// The dispatcher's drop rules and the hand-flow handlers as the server drives them: the seat map,
// the deal, draws and discards with their echo, the gold, flowers, the winning-tile marks, a
// resend after a reconnect and the end of a hand.
#include <gtest/gtest.h>

#include <map>

#include "client/frame/src/frame_layer.h"
#include "client/frame/src/frame_window_services.h"
#include "client/frame/src/uilayer/frame_user_info_other.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/out_hint_layer.h"
#include "client/src/table_3d_layout.h"
#include "tests/client/game/flow_fixture.h"

namespace client::testing {
namespace {

// What a dropped message must leave as it was.
std::string fingerprint() {
  // Joins a few state values and the size of every pile but the melds into one string, so two
  // calls compare as a whole. Sizes say nothing about which tiles lie there: a swap of one tile
  // for another leaves the text equal, so a test that cares about faces compares the lists as
  // well.
  const game_layer_state& s = game_layer::state();
  std::string text = std::to_string(s.isGetSeat) + "|" + std::to_string(s.int_residue_cards) + "|" +
                     std::to_string(s.byte_last_out_card) + "|" + std::to_string(s.int_last_out_card_view) + "|" +
                     std::to_string(s.banker_viewid) + "|" + std::to_string(get_table_3d_layout().timeLabel()->is_visible());
  // Relies on the positions from left to up, and the kinds from hand to hua, being consecutive
  // numbers.
  for (int position = UserIndex::left; position <= UserIndex::up; ++position) {
    for (int kind = LayoutCardsType::hand; kind <= LayoutCardsType::hua; ++kind) {
      // Melds are read through getHeaps as a HeapList, not as a plain tile list, so a change to a
      // meld does not show in the text.
      if (kind == LayoutCardsType::heap) continue;
      text += "|" + std::to_string(get_cards_3d_layout().getLogic().getCards(position, kind).size());
    }
  }
  return text;
}

// No one is seated and no seat map is in. Each row must leave the table, the outgoing messages and
// the host's error list untouched, and may add only its own number of reports to the online log.
TEST_F(FlowTest, TheDispatcherDropsWhatItCannotHandleAndReportsOnlyRealErrors) {
  // Sent ahead of the loop, so the answer it causes is already in the sent list when the first row
  // takes its count.
  h->server_message(129, "{}");  // undefined: the version goes out, nothing else
  h->pump();
  struct Case {
    const char* what;
    int id;
    std::string text;
    size_t errors;
  };
  // The rows depend on their order: a report equal to the one just before it is dropped, so two
  // neighbours with the same error text would count 1 and then 0. The chair 7 row expects a report
  // although no seat map is in, while the last two rows, whose chairs are in range, are dropped
  // silently for want of the map.
  const Case cases[] = {
      {"no text", to_id(MessageType::SUB_S_OUT_CARD), "", 0},
      {"an id without a handler", 133, R"({"chair":1,"card":11})", 0},
      {"a defined id that is never handled", to_id(MessageType::SUB_S_OPERATION_RESULT), "[not json", 0},
      {"not an object", to_id(MessageType::SUB_S_CARD_COUNT), "[75]", 1},
      {"not JSON", to_id(MessageType::SUB_S_CARD_COUNT), "{", 1},
      {"a field out of range", to_id(MessageType::SUB_S_OUT_CARD), R"({"chair":7,"card":11})", 1},
      {"a seated message before the seat map", to_id(MessageType::SUB_S_GAME_CLOCK), R"({"chair":1,"clock":15})", 0},
      {"a draw before the seat map", to_id(MessageType::SUB_S_A_HAND_CARDS), R"({"card_chair":1})", 0},
  };
  for (const Case& c : cases) {
    const std::string before = fingerprint();
    const size_t errors = reported_errors();
    // Counted anew for each row, so that a row answers only for messages sent during its own turn.
    const size_t sent = h->sent().size();
    h->server_message(c.id, c.text);
    h->pump();
    EXPECT_EQ(fingerprint(), before) << c.what;
    EXPECT_EQ(reported_errors() - errors, c.errors) << c.what;
    EXPECT_EQ(h->sent().size(), sent) << c.what;
    EXPECT_TRUE(h->errors().empty()) << c.what;  // nothing escaped the client
  }
}

// The map arrives while nobody has entered, so there is no own chair to turn the seats around. It
// must be refused with one report and leave isGetSeat and selfSeat unset, and the same map must
// still be accepted later.
TEST_F(FlowTest, TheSeatMapBeforeTheOwnChairIsKnownChangesNothing) {
  message(MessageType::SUB_S_USER_SEAT, Json{{"seat", {0, 1, 2, 3}}});
  EXPECT_FALSE(state().isGetSeat);
  EXPECT_EQ(state().selfSeat, -1);
  EXPECT_EQ(reported_errors(), 1u);
  // With the own player in, the map is taken and every chair gets its view.
  seat_table();
  EXPECT_TRUE(state().isGetSeat);
  EXPECT_EQ(state().selfSeat, 2);
  // Own seat 2 always lands on view 3, the bottom of the table; with the seats equal to the
  // chairs, the others fall on chair + 1.
  for (int chair = 0; chair < 4; ++chair) EXPECT_EQ(UIHelper::switch_to_view_id(chair), chair + 1);
}

// The others enter before the own player, so their views cannot be worked out yet. They wait in
// table_wait_init, and the seat map then has to show them together with the status each came in
// with.
TEST_F(FlowTest, TheSeatMapShowsThePlayersWhoWaitedWithTheirMarksAndRings) {
  h->seat(0, Json{{"user_id", 100}, {"nickname", "甲"}, {"user_status", 3}});
  h->seat(1, Json{{"user_id", 200}, {"nickname", "乙"}, {"user_status", 6}});
  h->seat(3, Json{{"user_id", 400}, {"nickname", "丁"}, {"user_status", 2}});
  for (int chair : {0, 1, 3, 2}) h->user_enter(chair);  // the others first: only listed
  h->pump();
  // The list keeps the order of entry and leaves out the own chair 2.
  EXPECT_EQ(state().table_wait_init, (std::vector<int>{0, 1, 3}));
  message(MessageType::SUB_S_GAME_CONFIG, default_config());
  // The expected views follow (seat - own seat + 2) mod 4 + 1. With own seat 1, chair 0 has seat
  // 3: (3 - 1 + 2) mod 4 + 1 = 1; chair 1 has seat 0: (0 - 1 + 2) mod 4 + 1 = 2; chair 3 has seat
  // 2: 3 + 1 = 4.
  message(MessageType::SUB_S_USER_SEAT, Json{{"seat", {3, 0, 1, 2}}, {"canChange", 0}});
  // Own seat 1: chair 0 (seat 3) is the opposite view 1, chair 1 (seat 0) the previous view 2,
  // chair 3 (seat 2) the next view 4.
  game_user& users = *state().game_user;
  // get_status takes the view, 1 to 4, while the widget lists below are indexed from 0, so view 4
  // is entry 3.
  EXPECT_EQ(users.get_status(1), UserStatus::ready);
  EXPECT_FALSE(users.player_clock()[0]->running());  // ready: no ring
  EXPECT_TRUE(users.outline_img()[1]->is_visible());  // view 2 is offline
  EXPECT_FALSE(users.outline_img()[0]->is_visible());
  EXPECT_TRUE(users.player_clock()[3]->running());  // view 4 waits with its ring
  // The ring's full time is the "ready" value of the room settings, which is why the settings are
  // sent before the map.
  EXPECT_DOUBLE_EQ(users.player_clock()[3]->total(), 15);
}

// A map that gives two chairs one seat would put them on the same view: with own seat 2, the map
// of four 2s would send every chair to view 3. The whole map is refused, so no part of it may
// reach table_user_seat or the views.
TEST_F(FlowTest, ASeatMapThatIsNoPermutationIsRefusedAndTheHandPlaysOnWithTheMapItHad) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  game_user& users = *state().game_user;
  for (const Json& seats : {Json{2, 2, 2, 2}, Json{0, 1, 1, 3}}) {
    const size_t errors = reported_errors();
    message(MessageType::SUB_S_USER_SEAT, Json{{"seat", seats}, {"canChange", 0}});
    // Both maps are reported although they follow one another, so their reports must differ; an
    // equal second one would be swallowed as a repeat.
    EXPECT_EQ(reported_errors() - errors, 1u) << seats;
    EXPECT_EQ(state().table_user_seat, (std::vector<int>{0, 1, 2, 3})) << seats;
    for (int chair = 0; chair < 4; ++chair) EXPECT_EQ(UIHelper::switch_to_view_id(chair), chair + 1) << seats;
    for (int view = 1; view <= 4; ++view) EXPECT_TRUE(users.player_background()[view - 1]->is_visible()) << view;
  }
  // The next seat's discard lands on its own pile; the own hand keeps its tiles.
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 1}, {"card", 19}});
  // Gives the flight of the discard time to land before the piles are read.
  advance(0.3);
  EXPECT_EQ(pile(UserIndex::right, LayoutCardsType::out), (CardList{19}));
  EXPECT_TRUE(pile(UserIndex::down, LayoutCardsType::out).empty());
  // Chair 1's 19 must cost the own hand nothing, neither in the layout's list nor in the card
  // layer's mirror.
  EXPECT_EQ(pile(UserIndex::down, LayoutCardsType::hand).size(), 13u);
  EXPECT_EQ(cards_overlay().get_cards_count(), 13);
}

// A window stands 330 inside its player's panel, mirrored on a screen 1334 wide. Waiting, the left
// one is at 200 + 330 = 530 and the right one at 1334 - 200 - 330 = 804; in a hand they are at 376
// and 958.
TEST_F(FlowTest, EverySeatMapPlacesTheInformationWindowsAgain) {
  seat_table();
  frame_window_services& windows = frame().windows();
  ASSERT_NE(windows.user_info_other(3), nullptr);
  EXPECT_EQ(windows.user_info_other(3)->position(), engine::Vec2(200 + 330, 380));  // view 4, waiting
  // Chairs 1 and 3 change places: chair 1 to the next view (4), chair 3 to the previous one (2).
  message(MessageType::SUB_S_USER_SEAT, Json{{"seat", {0, 3, 2, 1}}, {"canChange", 0}});
  EXPECT_EQ(windows.user_info_other(1)->position(), engine::Vec2(200 + 330, 380));
  EXPECT_EQ(windows.user_info_other(3)->position(), engine::Vec2(1334 - 200 - 330, 380));
  // In a hand, at the panels' places in play.
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  // Puts chairs 1 and 3 back on their first sides while the hand runs, so the side and the panel's
  // place both change with this one map.
  message(MessageType::SUB_S_USER_SEAT, Json{{"seat", {0, 1, 2, 3}}, {"canChange", 0}});
  EXPECT_EQ(windows.user_info_other(3)->position(), engine::Vec2(46 + 330, 380));
  EXPECT_EQ(windows.user_info_other(1)->position(), engine::Vec2(1334 - 46 - 330, 380));
}

// Filled by position in the rows below, so a new field or a changed order must be carried through
// every row.
struct DiscardCase {
  const char* what;
  bool tap_first;       // the player discards 31 by two taps first
  int chair, card;      // then the server's SUB_S_OUT_CARD
  size_t flights;       // discards flown, the player's own included
  CardList mirror;      // the own-hand mirror afterwards
  int draw_chair;       // then a draw by this chair (-1 none)
  int unseen_card;      // the tile whose unseen count is looked at
  int unseen;           // its count at the end
  int pending;          // byte_last_out_card at the end
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DiscardTest : public FlowTest, public ::testing::WithParamInterface<DiscardCase> {};

// A discard passes through up to three steps: the own taps fly the tile and send it, the server's
// message takes it out of the mirror and makes it the pending last tile, and the next draw counts
// it as seen. The rows stop at different points of that path.
TEST_P(DiscardTest, DiscardEchoMirrorPendingTileAndUnseenCounts) {
  const DiscardCase& c = GetParam();
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  own_turn(25);
  // Taken after the deal, so the difference counts just the holds made by discards. A flight holds
  // message delivery once, which makes the holds a count of flights.
  const size_t holds = host_calls("pause_message");
  if (c.tap_first) tap_discard(31);
  advance(0.3);
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", c.chair}, {"card", c.card}});
  advance(0.3);
  EXPECT_EQ(host_calls("pause_message") - holds, c.flights);
  // Every hold has been released by now; one left over would keep all later server messages
  // waiting.
  EXPECT_EQ(host_calls("pause_message"), host_calls("restore_message"));
  CardList mirror = cards_overlay().get_hand_cards();
  // The mirror keeps the drawn 25 at its end rather than in its sorted place, so it is sorted
  // before it is compared with the expected hand.
  std::sort(mirror.begin(), mirror.end());
  EXPECT_EQ(mirror, c.mirror);
  // Zero in every row, also when the server names another tile than the one sent: no later message
  // may be taken for the echo of this discard.
  EXPECT_EQ(state().client_out_card, 0);
  EXPECT_EQ(state().int_last_out_card_view, c.chair + 1);
  // One tile on the pile for each flight: the echo flies no second time.
  const CardList discards = pile(user_index_of_view(c.chair + 1), LayoutCardsType::out);
  // The flights of a row all end on one pile, which is why the two counts can be compared. In the
  // row where 31 is sent and 12 comes back, chair 2's pile holds both, with the 12 last.
  EXPECT_EQ(discards.size(), c.flights);
  EXPECT_EQ(discards.back(), c.card);
  EXPECT_TRUE(cards_overlay().big_card(c.chair + 1)->is_visible());
  // The drawing chairs in the rows are 3 and 0, never the own one, so the 29 does not enter the
  // own hand.
  if (c.draw_chair >= 0) {
    message(MessageType::SUB_S_A_HAND_CARDS, Json{{"card_chair", c.draw_chair}, {"card", 29}});
  }
  // A tile starts at 4 unseen. Lying in the own hand does not lower that, and neither does being
  // the pending discard: the 31 still reads 4 after its echo. The next draw moves it to 3 and
  // clears the pending tile.
  EXPECT_EQ(state().remain_card_count(c.unseen_card), c.unseen);
  EXPECT_EQ(state().byte_last_out_card, c.pending);
}

const CardList kHandAfter31{11, 12, 13, 21, 22, 23, 25, 32, 33, 41, 41, 45, 46};
const CardList kHandAfter12{11, 13, 21, 22, 23, 25, 31, 32, 33, 41, 41, 45, 46};
// The dealt thirteen and the drawn 25, in sorted order. The two lists above are this one less the
// 31 or the 12.
const CardList kWholeHand{11, 12, 13, 21, 22, 23, 25, 31, 32, 33, 41, 41, 45, 46};

// The mirror follows the server and not the taps: when 31 was tapped but the server answers 12,
// the 12 leaves, the 31 stays and two tiles have flown. Cases are named by their index because a
// test name may hold only letters, digits and underscores, which the descriptions do not keep to.
INSTANTIATE_TEST_SUITE_P(
    Discards, DiscardTest,
    ::testing::Values(
        DiscardCase{"the echo of the own discard", true, 2, 31, 1, kHandAfter31, -1, 31, 4, 31},
        DiscardCase{"the echo, then the next draw sees it", true, 2, 31, 1, kHandAfter31, 3, 31, 3, 0},
        DiscardCase{"a discard the server made for the player", false, 2, 12, 1, kHandAfter12, 3, 12, 3, 0},
        DiscardCase{"another tile than the one sent", true, 2, 12, 2, CardList{11, 13, 21, 22, 23, 25, 31, 32, 33, 41, 41, 45, 46}, -1, 12, 4, 12},
        DiscardCase{"another seat's discard", false, 3, 39, 1, kWholeHand, 0, 39, 3, 0},
        DiscardCase{"another seat's discard not yet drawn past", false, 1, 39, 1, kWholeHand, -1, 39, 4, 39}),
    [](const ::testing::TestParamInfo<DiscardCase>& info) { return "case" + std::to_string(info.index); });

// The own draw must name a tile. An absent card, a 0 and a null are all refused before anything
// changes, including the pending discard that an accepted draw would count and clear.
TEST_F(FlowTest, TheOwnDrawWithoutItsTileIsRefusedWholeAndOtherDrawsNeedNone) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  // Leaves 39 pending, so a refused draw that had run even in part would show as a count of 3
  // instead of 4.
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 1}, {"card", 39}});
  advance(0.3);
  // The fingerprint holds only sizes, so the hand and the mirror are kept here to compare their
  // faces too.
  const CardList hand = pile(UserIndex::down, LayoutCardsType::hand);
  const CardList mirror = cards_overlay().get_hand_cards();
  const size_t errors = reported_errors();
  for (const Json& draw : {Json{{"card_chair", 2}}, Json{{"card_chair", 2}, {"card", 0}},
                           Json{{"card_chair", 2}, {"card", nullptr}}}) {
    const std::string before = fingerprint();
    message(MessageType::SUB_S_A_HAND_CARDS, draw);
    EXPECT_EQ(fingerprint(), before) << draw;  // the pending 39 neither counted nor cleared
    EXPECT_EQ(pile(UserIndex::down, LayoutCardsType::hand), hand) << draw;
    EXPECT_EQ(cards_overlay().get_hand_cards(), mirror) << draw;
    EXPECT_EQ(state().remain_card_count(39), 4) << draw;
  }
  // One error, reported once: the error handler drops a repeat of the one before.
  EXPECT_EQ(reported_errors() - errors, 1u);
  EXPECT_TRUE(h->errors().empty());
  // Another seat's draw carries no tile and is taken.
  message(MessageType::SUB_S_A_HAND_CARDS, Json{{"card_chair", 3}});
  EXPECT_EQ(reported_errors() - errors, 1u);
  EXPECT_EQ(pile(UserIndex::left, LayoutCardsType::hand).size(), 14u);
  // The accepted draw now counts the 39, from 4 to 3, which also shows that it was still pending
  // after the three refusals.
  EXPECT_EQ(state().remain_card_count(39), 3);
}

TEST_F(FlowTest, ADragDiscardsAsATapDoesAndTheSuggestedTileGoesOutOnce) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  own_turn(25);
  drag_discard(45);
  // Compares the whole list of sent discards, so a drag that sent its tile twice would fail here.
  EXPECT_EQ(sent_of(MessageType::SUB_C_OUTCARD), (std::vector<Json>{Json{{"out_card", 45}}}));
  advance(0.3);
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 2}, {"card", 45}});
  EXPECT_EQ(pile(UserIndex::down, LayoutCardsType::out), (CardList{45}));

  // The suggestion: a tap on its panel discards and ends the turn, so nothing more goes out
  // before the server's echo.
  own_turn(26);
  // The suggestion panel is a second way to discard, beside the tap and the drag, and must end the
  // turn just as they do.
  out_hint_layer& hint = *state().out_hint_layer;
  hint.set_hint_card(26);
  ASSERT_TRUE(hint.is_visible());
  const engine::Rect box = hint.panel()->world_bounding_box();
  h->tap(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
  h->pump();
  EXPECT_FALSE(hint.is_visible());
  // Two taps on a tile that is still in the hand, after the turn has ended: the number of sent
  // discards must stay at 2, the 45 and the 26.
  tap_discard(11);
  EXPECT_EQ(sent_of(MessageType::SUB_C_OUTCARD).size(), 2u);
  EXPECT_EQ(sent_of(MessageType::SUB_C_OUTCARD).back(), (Json{{"out_card", 26}}));
  // The echo is a discard made for the player: it flies from the tile's place in the hand.
  const size_t holds = host_calls("pause_message");
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 2}, {"card", 26}});
  // Checked before any time passes: the hold starts while the message is being handled. A discard
  // that had already flown at the tap would give 0 here.
  EXPECT_EQ(host_calls("pause_message") - holds, 1u);
  advance(0.3);
  EXPECT_EQ(pile(UserIndex::down, LayoutCardsType::out), (CardList{45, 26}));
  // A tile the mirror lacks answers place 1. The 11 is first in this hand, so a 1 for 26 can only
  // mean that it is absent.
  EXPECT_EQ(cards_overlay().get_card_index(26), 1);  // gone from the mirror
}

// The mirror and the shown hand can order the same tiles differently, so a place from the mirror
// must not be used to pick the tile that leaves the screen.
TEST_F(FlowTest, ADiscardMadeForThePlayerLeavesFromWhereTheHandShowsTheTile) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  own_turn(25);
  tap_discard(31);
  advance(0.5);  // the drawn 25 has slid into its place; the mirror keeps it last
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 2}, {"card", 31}});
  // After the 31 has gone the mirror reads 11, 12, 13, 21, 22, 23, 32, 33, 41, 41, 45, 46, 25,
  // with 45 at place 11. The screen shows 25 after 23, which pushes 45 to slot 12. These are
  // ASSERTs because without that difference the rest of the test would prove nothing.
  ASSERT_EQ(cards_overlay().get_card_index(45), 11);
  ASSERT_EQ(slot_of(45), 12);
  message(MessageType::SUB_S_A_HAND_CARDS, Json{{"card_chair", 3}});
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 3}, {"card", 19}});
  advance(0.3);
  // Under trust the server discards the 45 for the player: that tile goes, the 41 beside it stays.
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 2}, {"card", 45}});
  // Slots count from 1 and this list from 0: entry 10 is slot 11, the second 41, and entry 11 is
  // slot 12, the 45. Taking the mirror's place 11 would have hidden the 41.
  const auto& tiles = layout().selfHandWidgets();
  EXPECT_TRUE(tiles[10]->is_visible());
  EXPECT_EQ(tiles[10]->getCardValue(), 41);
  EXPECT_FALSE(tiles[11]->is_visible());
  // By now the tile has landed and the hand has closed the gap, so both piles can be compared in
  // full.
  advance(0.5);
  EXPECT_EQ(pile(UserIndex::down, LayoutCardsType::out), (CardList{31, 45}));
  EXPECT_EQ(pile(UserIndex::down, LayoutCardsType::hand), (CardList{11, 12, 13, 21, 22, 23, 25, 32, 33, 41, 41, 46}));
}

// The count for another seat is taken once until the table is cleared: a second count of 16 leaves
// the 13 standing, and the same 16 is accepted after clear_table.
TEST_F(FlowTest, TheOwnHandIsDealtOnceAndEveryOtherCountOncePerHand) {
  seat_table();
  message(MessageType::SUB_S_HAND_CARDS, Json{{"cards", {11, 12}}, {"card_count", 0}, {"bool_ani", false}});
  EXPECT_FALSE(cards_overlay().has_mirror());  // a count of 0 shows nothing
  message(MessageType::SUB_S_HAND_CARDS_COUNT, Json{{"chair", 2}, {"card_count", 13}, {"bool_ani", false}});
  EXPECT_EQ(state().int_hand_card_count[2], 0);  // the own chair: nothing
  message(MessageType::SUB_S_HAND_CARDS_COUNT, Json{{"chair", 3}, {"card_count", 13}, {"bool_ani", false}});
  message(MessageType::SUB_S_HAND_CARDS_COUNT, Json{{"chair", 3}, {"card_count", 16}, {"bool_ani", false}});
  EXPECT_EQ(pile(UserIndex::left, LayoutCardsType::hand).size(), 13u);
  game_layer::clear_table();
  message(MessageType::SUB_S_HAND_CARDS_COUNT, Json{{"chair", 3}, {"card_count", 16}, {"bool_ani", false}});
  EXPECT_EQ(pile(UserIndex::left, LayoutCardsType::hand).size(), 16u);
}

// Messages that arrive while the dice roll must wait for the end of the roll. The test puts a tile
// count into the queue and looks at it just before and just after the two seconds.
TEST_F(FlowTest, TheBankerAndTheDiceHoldDeliveryForTwoSeconds) {
  seat_table();
  message(MessageType::SUB_S_BANKER, Json{{"banker_id", 3}});
  EXPECT_EQ(state().banker_viewid, 4);
  EXPECT_EQ(h->game_status(), GameStatus::playing);
  const size_t holds = host_calls("pause_message");
  message(MessageType::SUB_S_GAME_DICE, Json{{"dice_num", {3, 5}}, {"player", 3}});
  EXPECT_EQ(host_calls("pause_message") - holds, 1u);
  advance(0.05);
  // The two dice do not share their movements: a 3 on the first is movement 2, while a 5 on the
  // second is movement 10 and not 4.
  EXPECT_EQ(state().tou_zi[0]->get_animation()->current_movement_index(), 2);
  EXPECT_EQ(state().tou_zi[1]->get_animation()->current_movement_index(), 10);
  // Arrives during the hold. At 0.05 + 1.85 = 1.90 seconds the count still reads 144; at 2.10
  // seconds delivery is running again and it reads 80.
  h->server_message(to_id(MessageType::SUB_S_CARD_COUNT), R"({"card_count":80})");
  advance(1.85);
  EXPECT_EQ(state().int_residue_cards, 144);  // held
  advance(0.2);
  EXPECT_EQ(host_calls("restore_message"), host_calls("pause_message"));
  EXPECT_EQ(state().int_residue_cards, 80);
  EXPECT_TRUE(get_table_3d_layout().light(UserIndex::left)->is_visible());
}

// A suited gold such as 39 moves the game status on at once and ends in the corner, while an
// honour such as 41 is shown for a moment and leaves the status alone.
TEST_F(FlowTest, ASuitedGoldFliesToItsPlaceAndAnHonourGoldOnlyFlashes) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  auto& gold = state().caishen_img;
  message(MessageType::SUB_S_CAISHEN_CARD, Json{{"caishen", 39}, {"kaijin", true}});
  EXPECT_EQ(state().byte_caishen_card, 39);
  EXPECT_EQ(state().int_game_status, GameStatus::out_card);  // at once
  // The tile turned up as the gold counts as one seen copy, so 4 becomes 3.
  EXPECT_EQ(state().remain_card_count(39), 3);
  EXPECT_EQ(layout().cornerConfig(), (std::map<int, int>{{39, CornerMarkGold}}));
  EXPECT_FALSE(gold->is_visible());
  advance(0.4);
  EXPECT_TRUE(gold->is_visible());
  // 2.2 seconds after the message the gold is at rest at (1286, 592), at 0.8 of its size.
  advance(1.8);
  EXPECT_NEAR(gold->position().x, 1334 - 48, 0.01);
  EXPECT_NEAR(gold->position().y, 750 - 158, 0.01);
  EXPECT_NEAR(gold->scale(), 0.8, 1e-9);

  game_layer::clear_table();
  message(MessageType::SUB_S_CAISHEN_CARD, Json{{"caishen", 41}, {"kaijin", true}});
  // Still free right after the message, where the 39 had already switched to out_card.
  EXPECT_EQ(state().int_game_status, GameStatus::free);
  advance(0.4);
  EXPECT_TRUE(gold->is_visible());
  advance(1.0);
  EXPECT_FALSE(gold->is_visible());

  // Restored after a reconnect: at rest at once, no reveal.
  message(MessageType::SUB_S_CAISHEN_CARD, Json{{"caishen", 25}});
  EXPECT_TRUE(gold->is_visible());
  EXPECT_NEAR(gold->scale(), 0.8, 1e-9);
  // A gold of 0 means none and is ignored, so it does not wipe out the 25 already set.
  message(MessageType::SUB_S_CAISHEN_CARD, Json{{"caishen", 0}});
  EXPECT_EQ(state().byte_caishen_card, 25);
}

// A replaced flower ends whatever discard was pending. Chair 1's 19 stands as the last tile and is
// shown big at view 2 until the own flower comes in; then both go.
TEST_F(FlowTest, FlowersReplacedLeaveTheMirrorAndEndThePendingDiscard) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 51});
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 1}, {"card", 19}});
  advance(0.3);
  clear_sounds();
  message(MessageType::SUB_S_ZI_GANG_CARD, Json{{"chair", 2}, {"card", 51}, {"count", 1}, {"buhuaCount", 1}});
  EXPECT_EQ(pile(UserIndex::down, LayoutCardsType::hua), (CardList{51}));
  // Place 1 means not found here, because 11 is the first tile of the hand. The count below
  // confirms it: 13 - 1 = 12.
  EXPECT_EQ(cards_overlay().get_card_index(51), 1);
  EXPECT_EQ(static_cast<int>(cards_overlay().get_cards_count()), 12);
  EXPECT_EQ(state().byte_last_out_card, 0);
  EXPECT_FALSE(cards_overlay().big_card(2)->is_visible());
  EXPECT_EQ(sound_count("nv/60.mp3"), 1u);
  message(MessageType::SUB_S_ZI_GANG_CARD, Json{{"chair", 2}, {"card", 52}, {"count", 2}, {"buhuaCount", 2}});
  EXPECT_EQ(sound_count("nv/60.mp3"), 1u);  // the second and later flowers say nothing
  // One message with two flowers and ref set speaks once, although its count is 2. The voice comes
  // from the nan folder for this seat and from nv for the own one.
  message(MessageType::SUB_S_ZI_GANG_CARDS, Json{{"chair", 3}, {"cards", {53, 54}}, {"count", 2}, {"ref", true}});
  EXPECT_EQ(pile(UserIndex::left, LayoutCardsType::hua), (CardList{53, 54}));
  EXPECT_EQ(sound_count("nan/60.mp3"), 1u);
}

TEST_F(FlowTest, EachFlowerCounterShowsItsSeatsFlowersWhetherTheyCameBeforeTheBankerOrAfter) {
  seat_table();
  game_user& users = *state().game_user;
  // Reads the labels anew at every call, in view order: the entries are views 1 to 4, which here
  // are chairs 0 to 3.
  auto counters = [&] {
    std::vector<std::string> texts;
    for (const auto& label : users.player_hua_label()) texts.push_back(label->string());
    return texts;
  };
  // Back at a running hand: the flowers are resent before the banker.
  message(MessageType::SUB_S_ZI_GANG_CARDS, Json{{"chair", 3}, {"cards", {51, 53}}, {"count", 2}, {"ref", false}});
  message(MessageType::SUB_S_ZI_GANG_CARDS, Json{{"chair", 2}, {"cards", {52}}, {"count", 1}, {"ref", false}});
  message(MessageType::SUB_S_BANKER, Json{{"banker_id", 1}, {"bool_action", true}});
  advance(2.6);
  // Chair 3's two flowers and the own single one came before the banker, and the start of the hand
  // must not set them back to x0.
  EXPECT_EQ(counters(), (std::vector<std::string>{"x0", "x0", "x1", "x2"}));
  for (const auto& bg : users.player_hua_bg()) EXPECT_TRUE(bg->is_visible());
  message(MessageType::SUB_S_ZI_GANG_CARD, Json{{"chair", 0}, {"card", 54}, {"count", 1}});
  EXPECT_EQ(counters(), (std::vector<std::string>{"x1", "x0", "x1", "x2"}));
  // The next hand starts from none.
  game_layer::clear_table();
  message(MessageType::SUB_S_BANKER, Json{{"banker_id", 0}, {"bool_action", false}});
  advance(2.6);
  // Clearing the table drops the flowers of the hand before, so the new banker brings up four
  // zeros.
  EXPECT_EQ(counters(), (std::vector<std::string>{"x0", "x0", "x0", "x0"}));
}

// Uses no fixture: split_ting_marks works from its arguments alone, with no table or client behind
// it.
TEST(TingMarks, TheHighestFanAboveItsThresholdThenTheMostTilesThenTheRest) {
  // Builds a hint from pairs of fans and count. The discards are numbered from 11 in the order
  // given, so the third entry is tile 13.
  auto hint = [](std::vector<std::pair<std::vector<int64_t>, int>> entries) {
    S_TingHint m;
    int tile = 11;
    for (auto& [fans, count] : entries) {
      m.cards.push_back(tile++);
      TingData d;
      d.type = fans;
      // Gives every fan its own list of tiles, so type and cards keep the same length.
      d.cards.assign(fans.size(), std::vector<int>{29});
      d.count = count;
      m.data.push_back(d);
    }
    return m;
  };
  struct Case {
    S_TingHint hint;
    std::optional<int64_t> da, duo;
    CardList big, many, plain;
  };
  // Both thresholds must be exceeded, not just met: in the last row a fan of 3 against 3 and a
  // count of 4 against 4 give no mark. A discard is judged by its best fan, so {6, 1} counts as 6.
  // In the second row tile 11 has the highest count, 9, but is already big, so the two tied at 8
  // share the many mark.
  const Case cases[] = {
      // Fans 4 and 6 over 3: only the 6 is big.
      {hint({{{4}, 1}, {{6, 1}, 1}, {{1}, 1}}), 3, std::nullopt, {12}, {}, {11, 13}},
      // A big candidate never enters the many list.
      {hint({{{6}, 9}, {{1}, 8}, {{1}, 8}, {{2}, 2}}), 3, 4, {11}, {12, 13}, {14}},
      // No threshold, no such mark.
      {hint({{{9}, 9}, {{1}, 1}}), std::nullopt, std::nullopt, {}, {}, {11, 12}},
      // Nothing above the thresholds.
      {hint({{{3}, 4}, {{2}, 1}}), 3, 4, {}, {}, {11, 12}},
  };
  for (const Case& c : cases) {
    const TingMarks marks = split_ting_marks(c.hint, c.da, c.duo);
    EXPECT_EQ(marks.da, c.big);
    EXPECT_EQ(marks.duo, c.many);
    EXPECT_EQ(marks.ting, c.plain);
  }
}

// islast marks the pile whose final tile is still the pending discard. That tile must stay
// uncounted in the resend and be counted by the next draw, or it would be taken off twice.
TEST_F(FlowTest, AfterAReconnectTheResentLastDiscardIsCountedOnce) {
  seat_table();
  // Sets the status directly, since no start or deal message has been sent in this test.
  get_frame_tools().set_game_status(GameStatus::playing);
  clear_sounds();
  message(MessageType::SUB_S_HEAP_OUT_CARD, Json{{"chair", 1}, {"cards", {11, 12, 13}}, {"islast", 1}});
  message(MessageType::SUB_S_HEAP_OUT_CARD, Json{{"chair", 3}, {"cards", {13, 14}}, {"islast", 0}});
  message(MessageType::SUB_S_HEAP_CARD,
          Json{{"chair", 0}, {"heap", {{{"cards", {15, 15, 15, 0}}, {"eye_card", 15}, {"handle_type", 0x10}, {"chair_from", 3}}}}});
  EXPECT_EQ(pile(UserIndex::right, LayoutCardsType::out), (CardList{11, 12, 13}));
  // Chair 3 sits at view 4, the left, so that is the side the meld was taken from. The 0 in the
  // fourth place of the cards is no tile.
  EXPECT_EQ(layout().getLogic().getHeaps(UserIndex::up), (HeapList{{HandleType::b_peng, 15, UserIndex::left}}));
  EXPECT_EQ(sound_count("heap_out_card.mp3"), 1u);
  EXPECT_FALSE(layout().lastOutCardIndicator()->is_visible());
  EXPECT_EQ(state().remain_card_count(11), 3);
  EXPECT_EQ(state().remain_card_count(12), 3);
  // Two copies lie on the table, one from chair 1 and one from chair 3, but just chair 3's is
  // counted so far. The draw below brings in the other: 4 - 2 = 2.
  EXPECT_EQ(state().remain_card_count(13), 3);  // the last discard of chair 1 still waits
  EXPECT_EQ(state().remain_card_count(14), 3);
  // The three tiles of the meld are seen: 4 - 3 = 1.
  EXPECT_EQ(state().remain_card_count(15), 1);
  EXPECT_EQ(state().byte_last_out_card, 13);
  message(MessageType::SUB_S_A_HAND_CARDS, Json{{"card_chair", 0}});
  EXPECT_EQ(state().remain_card_count(13), 2);
}

// One way the game can go on after a resend, with the unseen counts it must lead to.
struct ResentLastCase {
  const char* what;
  // The messages are kept as data and sent in this order, with 0.3 seconds after each for any
  // flight to land.
  Json after;  // [[message id, payload], ...] after the resend
  std::map<int, int> unseen;  // tile: its unseen count at the end
};

class ResentLastTest : public FlowTest, public ::testing::WithParamInterface<ResentLastCase> {};

// Back at a running hand, the next seat's 13 waits as the last discard: whatever comes next sees it
// once, and a draw after that counts nothing more.
TEST_P(ResentLastTest, TheResentLastDiscardIsCountedOnceWhateverComesNext) {
  const ResentLastCase& c = GetParam();
  seat_table();
  // The hand holds the tiles the rows play with: a 21 to discard and all four 41 for the concealed
  // kong.
  deal({21, 22, 23, 24, 25, 26, 31, 32, 33, 41, 41, 41, 41});
  message(MessageType::SUB_S_HEAP_OUT_CARD, Json{{"chair", 1}, {"cards", {11, 12, 13}}, {"islast", 1}});
  message(MessageType::SUB_S_HEAP_OUT_CARD, Json{{"chair", 3}, {"cards", {14}}, {"islast", 0}});
  for (const Json& m : c.after) {
    message(static_cast<MessageType>(m[0].get<int>()), m[1]);
    advance(0.3);
  }
  // Ends every row with a draw, which counts a tile that is still pending. If an earlier message
  // has already counted the 13, this draw must not take it from 3 to 2.
  message(MessageType::SUB_S_A_HAND_CARDS, Json{{"card_chair", 0}});
  for (const auto& [tile, unseen] : c.unseen) EXPECT_EQ(state().remain_card_count(tile), unseen) << c.what << ": " << tile;
  // A handler that refused its message would also leave the counts alone, so the rows must pass
  // without a report.
  EXPECT_EQ(reported_errors(), 0u) << c.what;
}

// Builds the pair with Json::array so that it stays a list. The rows do the same around their
// messages, because a brace list with a single Json in it may be read as a copy of that value and
// not as a list of one.
Json msg(MessageType id, Json data) { return Json::array({to_id(id), std::move(data)}); }
using M = MessageType;
const Json kOwnDiscard = msg(M::SUB_S_OUT_CARD, {{"chair", 2}, {"card", 21}});
// Resends the tile of kOwnDiscard as the last discard. It was pending before the resend and stays
// so, and must still end at 3.
const Json kOwnResent = msg(M::SUB_S_HEAP_OUT_CARD, {{"chair", 2}, {"cards", {21}}, {"islast", 1}});
// The same three tiles as in the first resend, but with islast 0: the 13 is no longer the pending
// one and has to be counted with the pile, once.
const Json kNextResent = msg(M::SUB_S_HEAP_OUT_CARD, {{"chair", 1}, {"cards", {11, 12, 13}}, {"islast", 0}});

// A pung of the 13 shows the discard and two more: 4 - 3 = 1. An exposed kong shows all four, so
// 0. The concealed kong uses up the 41s and still has the waiting 13 counted, giving 3. After the
// own discard the 13 is counted at once and the 21 waits for the closing draw. A second resend of
// piles already counted must take nothing more off, whichever pile comes first and whichever holds
// the last tile.
INSTANTIATE_TEST_SUITE_P(
    Reconnect, ResentLastTest,
    ::testing::Values(
        ResentLastCase{"a draw", Json::array(), {{13, 3}, {12, 3}, {14, 3}}},
        ResentLastCase{"the own discard, the own tile drawn before", Json::array({kOwnDiscard}), {{13, 3}, {21, 3}}},
        ResentLastCase{"a pung of it",
                       Json::array({msg(M::SUB_S_PENG_RESULT, {{"chair_to", 3}, {"chair_from", 1}, {"eye_card", 13}})}),
                       {{13, 1}}},
        ResentLastCase{"an exposed kong of it",
                       Json::array({msg(M::SUB_S_GANG_RESULT, {{"chair_to", 3}, {"chair_from", 1}, {"handle_type", HT_MJ_MINGGANG1}, {"eye_card", 13}})}),
                       {{13, 0}}},
        ResentLastCase{"a concealed kong of the own",
                       Json::array({msg(M::SUB_S_GANG_RESULT, {{"chair_to", 2}, {"chair_from", -1}, {"handle_type", HT_MJ_ANGANG}, {"eye_card", 41}})}),
                       {{13, 3}, {41, 0}}},
        ResentLastCase{"a flower replaced", Json::array({msg(M::SUB_S_ZI_GANG_CARD, {{"chair", 3}, {"card", 51}, {"count", 1}})}),
                       {{13, 3}}},
        ResentLastCase{"a win on it",
                       Json::array({msg(M::SUB_S_HU_RESULT, {{"chair_to", 3}, {"chair_from", 1}, {"cards", {Json::array(), Json::array(), Json::array(), {15, 15}}}, {"eye_card", 13}})}),
                       {{13, 3}}},
        ResentLastCase{"a drawn end of the hand",
                       Json::array({msg(M::SUB_S_GAME_FINISH, {{"hand_cards", {{15}, {16}, {21}, {17}}}, {"winner", -1}, {"kind", 2}})}),
                       {{13, 3}}},
        ResentLastCase{"a second resend of the same piles",
                       Json::array({msg(M::SUB_S_HEAP_OUT_CARD, {{"chair", 1}, {"cards", {11, 12, 13}}, {"islast", 1}}),
                                    msg(M::SUB_S_HEAP_OUT_CARD, {{"chair", 3}, {"cards", {14}}, {"islast", 0}})}),
                       {{11, 3}, {12, 3}, {13, 3}, {14, 3}}},
        ResentLastCase{"a discard, then a second resend",
                       Json::array({kOwnDiscard, kNextResent, kOwnResent}), {{11, 3}, {13, 3}, {21, 3}}},
        ResentLastCase{"a second resend whose last discarder comes first",
                       Json::array({msg(M::SUB_S_HEAP_OUT_CARD, {{"chair", 3}, {"cards", {14, 15}}, {"islast", 1}}),
                                    kNextResent, msg(M::SUB_S_HEAP_OUT_CARD, {{"chair", 2}, {"cards", {21}}, {"islast", 0}})}),
                       {{11, 3}, {13, 3}, {14, 3}, {15, 3}, {21, 3}}}),
    [](const ::testing::TestParamInfo<ResentLastCase>& info) { return "case" + std::to_string(info.index); });

// The final tile of each hand as sent keeps its end place and the rest is sorted with the gold,
// 22, in front. Chair 1's 29, 21, 22, 25 becomes 22, 21, 29 and then 25. For chair 0 the sorted
// part 22, 11, 19 is turned round to 19, 11, 22, with the 15 still at the end.
TEST_F(FlowTest, ADrawnHandShowsEveryHandSortedButItsLastTileAndTheDrawnSettlement) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46}, 22);
  clear_sounds();
  message(MessageType::SUB_S_GAME_FINISH,
          Json{{"hand_cards", {{19, 11, 22, 15}, {29, 21, 22, 25}, {46, 45, 41, 41, 33, 32, 31, 23, 22, 21, 13, 12, 11, 14}, {39, 31, 22, 35}}},
               {"winner", -1},
               {"kind", 2}});
  EXPECT_EQ(h->game_status(), GameStatus::free);
  EXPECT_EQ(pile(UserIndex::up, LayoutCardsType::hand), (CardList{19, 11, 22, 15}));  // view 1: reverse, gold last
  EXPECT_EQ(pile(UserIndex::right, LayoutCardsType::hand), (CardList{22, 21, 29, 25}));
  EXPECT_EQ(pile(UserIndex::left, LayoutCardsType::hand), (CardList{22, 31, 39, 35}));
  // The 14 would sort between 13 and 21; being the last tile sent, it stays at the end.
  EXPECT_EQ(pile(UserIndex::down, LayoutCardsType::hand).back(), 14);
  EXPECT_EQ(sound_count("liuju.mp3"), 1u);
  EXPECT_TRUE(get_table_3d_layout().timeLabel()->is_visible());
  EXPECT_EQ(state().int_game_status, GameStatus::free);
  EXPECT_FALSE(state().m_pBtnJipaiqi->is_visible());
  // With the hand over, no visible own tile may still take a touch, or a tap could start a discard
  // after the settlement.
  for (const auto& tile : layout().selfHandWidgets()) {
    if (tile && tile->is_visible()) {
      EXPECT_FALSE(tile->is_touch_enabled());
    }
  }
}

}  // namespace
}  // namespace client::testing
