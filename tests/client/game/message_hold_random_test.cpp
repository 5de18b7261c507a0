// Message holds under random sequences. The client holds the host's delivery while a discard
// flies or the dice roll and gives it back when they end or are cut short; here dice rolls,
// flights, redraws of the piles, claims (offers, chows, pungs, kongs and wins through the host,
// claims of the discard in the air straight into the game's dispatcher, claim animations), the
// table's tear-down, the client's unload and reload and the passing of time are interleaved in
// random order (fixed seeds) with server messages, and after every step:
//   - delivery is held only while a flight is in the air or the dice roll (the host's hold is
//     one switch, so the first of two to end already gives it back);
//   - every message reaches the client exactly once, in the order sent, none lost, but for those
//     still held back when the client is unloaded, which the new table never sees;
// and at the end, with time let run, nothing is held and nothing is left queued.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "client/frame/src/error_handler.h"
#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_event.h"
#include "client/src/overlays/UIHelper.h"
#include "tests/client/game/flow_fixture.h"

namespace client::testing {
namespace {

namespace U = UserIndex;

class MessageHoldRandom : public FlowTest {
 protected:
  // The claim handlers act only once the seat map is in.
  void SetUp() override {
    FlowTest::SetUp();
    seat_table();
  }
  // Counts what reaches the client's game-message callback (its table is made anew on a reload).
  void watch_deliveries() {
    host::ClientCallbacks& callbacks = h->client();
    auto inner = callbacks.on_game_message;
    callbacks.on_game_message = [this, inner](int id, const std::string& text) {
      if (id == kProbeId) delivered.push_back(text);
      inner(id, text);
    };
  }
  void send_probe() {
    const std::string text = "{\"n\":" + std::to_string(sent_count++) + "}";
    h->server_message(kProbeId, text);
    expected.push_back(text);
  }
  cards_3d_layout& layout() { return get_cards_3d_layout(); }
  void roll_dice(int a, int b) {
    game_layer::state().dice_tbl = std::array<int, 2>{a, b};
    UIHelper::show_dice_animate();
    roll_ends = h->now() + 2.0 + 1e-9;
  }
  bool dice_rolling() const { return h->now() < roll_ends; }

  // With the seat map [0, 1, 2, 3] and the own chair 2, chair c sits at table position 4 - c.
  static int chair_at(int seat) { return 4 - seat; }
  // A claim result of `chair` on a discard of `giver` (-1 for none), of a kind picked by `kind`.
  static std::pair<MessageType, Json> claim(int kind, int chair, int giver, int tile) {
    switch (kind % 7) {
      case 0: return {MessageType::SUB_S_PENG_RESULT, Json{{"chair_to", chair}, {"chair_from", giver}, {"eye_card", tile}}};
      case 1:
        return {MessageType::SUB_S_CHI_RESULT, Json{{"chair_to", chair}, {"chair_from", giver}, {"handle_type", HT_MJ_RIGHTCHI},
                                                    {"eye_card", tile + 2}, {"result_cards", {tile, tile + 1, tile + 2}}}};
      case 2:
        return {MessageType::SUB_S_CHI_RESULT, Json{{"chair_to", chair}, {"chair_from", giver}, {"handle_type", HT_MJ_LEFTCHI},
                                                    {"eye_card", tile}, {"result_cards", {tile, tile + 1, tile + 2}}}};
      case 3:
        return {MessageType::SUB_S_GANG_RESULT,
                Json{{"chair_to", chair}, {"chair_from", giver}, {"handle_type", HT_MJ_MINGGANG1}, {"eye_card", tile}}};
      case 4:
        return {MessageType::SUB_S_GANG_RESULT, Json{{"chair_to", chair}, {"chair_from", -1},
                                                     {"handle_type", giver == -1 ? HT_MJ_ANGANG : HT_MJ_MINGGANG2}, {"eye_card", tile}}};
      case 5: {
        Json cards = Json::array({Json::array(), Json::array(), Json::array(), Json::array()});
        cards[static_cast<size_t>(chair)] = Json::array({11, 12, 13, 21, 22, 23, 33, 33, tile});
        return {MessageType::SUB_S_HU_RESULT,
                Json{{"chair_to", chair}, {"chair_from", giver}, {"cards", cards}, {"eye_card", tile}, {"hu_type", 1}}};
      }
      default:
        return {MessageType::SUB_S_OPERATION,
                Json{{"card", tile}, {"handle_type", HT_MJ_PENG | HT_MJ_MINGGANG1 | HT_MJ_HU}, {"from", giver}, {"to", chair}}};
    }
  }

  // An id no handler takes: the probes change nothing but pass the whole delivery path.
  static constexpr int kProbeId = 9000;
  int sent_count = 0;
  int claimed_in_flight = 0;  // claims that took a discard still in the air
  double roll_ends = -1;
  std::vector<std::string> expected, delivered;
};

TEST_F(MessageHoldRandom, DeliveryIsAlwaysGivenBackAndEveryMessageArrivesOnce) {
  engine::log::Capture quiet;  // every flight prints its end point
  watch_deliveries();
  for (unsigned seed : {1u, 2u, 3u, 7u, 42u, 1234u, 2026u, 99991u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const int seats[] = {U::left, U::right, U::up, U::down};
    for (int step = 0; step < 150; ++step) {
      const int seat = seats[pick(4)];
      switch (pick(14)) {
        case 0:
        case 1:
          for (int n = pick(3) + 1; n > 0; --n) send_probe();
          break;
        case 2:
        case 3:
          // A discard of a seat that holds tiles: the own seat's from its hand, another's hidden.
          if (seat == U::down) {
            layout().setHandCards(seat, CardList{11, 12, 13, 31});
          } else {
            layout().setHandCards(seat, CardList(4, 0));
          }
          layout().outCard(seat, 31);
          break;
        case 4:
          // Redraws with the flying tile kept, and one without it.
          if (pick(2) == 0) {
            layout().setOutCards(seat, layout().getLogic().getCards(seat, LayoutCardsType::out));
          } else {
            layout().setOutCards(seat, {});
          }
          break;
        case 5: layout().reset(); break;
        case 8: roll_dice(pick(6) + 1, pick(6) + 1); break;
        case 9:
        case 10: {
          // A claim through the host, held back like any message while a tile flies.
          const int chair = pick(4);
          const int giver = pick(4) == 0 ? -1 : (chair + 1 + pick(3)) % 4;
          const auto [id, data] = claim(pick(7), chair, giver, 31);
          h->server_message(to_id(id), data.dump());
          break;
        }
        case 11: {
          // The discard of `seat`, maybe still in the air, claimed by another seat straight through
          // the dispatcher: it leaves its pile mid-flight, and its hold must go with it.
          const int giver = chair_at(seat);
          // Not a structured binding: the lambda captures it, which clang 14 refuses.
          const auto message = claim(pick(6), (giver + 1 + pick(3)) % 4, giver, 31);
          const int flying = layout().flightCount();
          run_guarded("claim", [&] { get_game_event().switchMessage(to_id(message.first), message.second.dump()); });
          claimed_in_flight += layout().flightCount() < flying;
          break;
        }
        case 12: {
          static constexpr int kKinds[] = {HandleType::b_peng,  HandleType::b_chi_left, HandleType::b_gang,
                                           HandleType::d_gang,  HandleType::hu,         HandleType::ting};
          layout().playHandleAnimation(seat, kKinds[pick(6)], 31);
          break;
        }
        case 6:
          if (pick(4) == 0) {
            // The client goes mid-flight and comes back; nothing is queued while it is away. What
            // the old table still held back is dropped with it: the new table starts empty.
            h->pump();
            size_t held = 0;
            for (const auto& d : h->channel().queued()) held += d.name == "on_game_message" && d.args[0] == kProbeId;
            expected.resize(expected.size() - held);
            h->unload_client();
            roll_ends = -1;
            EXPECT_FALSE(h->channel().paused());
            h->load_client();
            h->init_client();
            seat_table();
            watch_deliveries();
          }
          break;
        default: h->advance(pick(40) / 100.0); break;
      }
      h->pump();
      if (layout().flightCount() == 0 && !dice_rolling()) {
        ASSERT_FALSE(h->channel().paused()) << "step " << step;
      }
      if (!h->channel().paused()) {
        ASSERT_EQ(h->channel().pending(), 0u) << "step " << step;
      }
    }
    h->advance(2);
    EXPECT_FALSE(h->channel().paused());
    EXPECT_EQ(h->channel().pending(), 0u);
    EXPECT_EQ(delivered, expected);
    expected.clear();
    delivered.clear();
  }
  // The claims were the handlers' real work, not refusals, and some took a tile in the air.
  EXPECT_EQ(reported_errors(), 0u);
  EXPECT_GT(claimed_in_flight, 0);
}

}  // namespace
}  // namespace client::testing
