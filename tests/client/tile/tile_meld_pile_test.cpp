/*
 * Checks how one meld pile shows, hides and marks its tiles and its arrow. The fixture builds the
 * pile from layout data and puts it in the scene; a test then goes through meld(), which stores
 * the meld and draws it, and reads the result back through shown() or the widgets. The same pile
 * serves a whole test, so a later meld also shows what an earlier one leaves behind. Tests steer
 * the drawing through LayoutConfig(), the corners map and the dark_gang callback, which the pile
 * shares with the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "client/src/Controls/3D/CHandledCards3D.h"
#include "client/src/cards_3d_layout_files.h"
#include "tests/client/tile/tile_fixture.h"

namespace {

using namespace client;
namespace H = HandleType;

// A meld pile of the left seat, made from its layout file and added to the scene.
struct MeldPileTest : tile_test::TileFixture {
  void SetUp() override {
    TileFixture::SetUp();
    files.initLayout(layout_folder(Layout3DPath, 4, 17), 1334, -493.5, 493.5);
    pile = make(1);
  }
  // The callback pointer is handed over while the function behind it is still empty. A test that
  // assigns to *dark_gang afterwards still reaches this pile, so change the function, not the
  // pointer.
  CHandledCards3DPtr make(int position) {
    const auto info = files.getLayoutInfo(UserIndex::left, "heap", "items", position);
    auto p = CHandledCards3D::create(*info.entry->meld, info.x, info.y, info.zorder);
    p->setDarkGangFunc(dark_gang);
    p->addTo(*scene);
    return p;
  }
  // What each tile shows: its value, "B" for face down, "-" for hidden.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (const auto& t : pile->tiles()) {
      // Visibility is asked first, since a hidden tile may still carry the picture and value of an
      // earlier meld.
      if (!t->is_visible()) {
        out.push_back("-");
      } else if (picture(t.get()) == "left_lie_an.png") {
        out.push_back("B");
      } else {
        out.push_back(std::to_string(t->getCardValue()));
      }
    }
    return out;
  }
  // The data goes in before the drawing, because showCards is given no meld and draws what
  // setHandledData stored. Without a dark value no tile is masked.
  void meld(std::optional<int> giver, int kind, int value, std::optional<int> dark = std::nullopt) {
    pile->setHandledData(giver, kind, value);
    pile->showCards(corners, dark);
  }
  cards_3d_layout_files files;
  std::shared_ptr<DarkGangFunc> dark_gang = std::make_shared<DarkGangFunc>();
  std::map<int, int> corners;
  CHandledCards3DPtr pile;
};

using S = std::vector<std::string>;

TEST_F(MeldPileTest, EveryKindShowsItsTiles) {
  LayoutConfig().show_card_value_on_dark_gang = false;  // as the game sets it
  struct Case {
    int kind;
    int value;
    S tiles;
  };
  // In a run the kind says where the value stands: 23 gives 23 24 25 as b_chi_left, 22 23 24 as
  // b_chi_mid and 21 22 23 as b_chi_right. The order of the cases counts too: the b_peng after
  // d_gang has to turn backs into faces and hide the fourth tile again.
  const Case cases[] = {
      {H::b_peng, 27, {"27", "27", "27", "-"}},      {H::b_chi_left, 23, {"23", "24", "25", "-"}},
      {H::b_chi_mid, 23, {"22", "23", "24", "-"}},   {H::b_chi_right, 23, {"21", "22", "23", "-"}},
      {H::b_gang, 35, {"35", "35", "35", "35"}},     {H::a_gang, 41, {"41", "41", "41", "41"}},
      {H::d_gang, 16, {"B", "B", "B", "B"}},         {H::b_peng, 12, {"12", "12", "12", "-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    meld(UserIndex::up, c.kind, c.value);
    EXPECT_EQ(shown(), c.tiles);
  }
  // The switch's default shows the fourth tile of a concealed kong.
  LayoutConfig().show_card_value_on_dark_gang = true;
  meld(-1, H::d_gang, 16);
  EXPECT_EQ(shown(), (S{"B", "B", "B", "16"}));
  // Another kind leaves tiles 1 to 3 as they were and hides tile 4.
  meld(UserIndex::up, H::hu, 31);
  EXPECT_EQ(shown(), (S{"B", "B", "B", "-"}));
  pile->hideCards();
  EXPECT_EQ(shown(), (S{"-", "-", "-", "-"}));
  EXPECT_FALSE(pile->arrow()->is_visible());
}

TEST_F(MeldPileTest, ConcealedKongAsTheDisplayCallbackSays) {
  std::vector<int> asked;
  *dark_gang = [&](int v) -> std::optional<std::vector<int>> {
    asked.push_back(v);
    if (v == 11) return std::vector<int>{DarkGangConfig::Back, DarkGangConfig::Back, DarkGangConfig::Value};
    return std::vector<int>{DarkGangConfig::Back, DarkGangConfig::Back, DarkGangConfig::Back, DarkGangConfig::Value};
  };
  // With the switch off, a face-up fourth tile below can come only from the callback's answer.
  LayoutConfig().show_card_value_on_dark_gang = false;
  meld(-1, H::d_gang, 11);  // three codes: the defaults
  EXPECT_EQ(shown(), (S{"B", "B", "B", "B"}));
  meld(-1, H::d_gang, 12);
  EXPECT_EQ(shown(), (S{"B", "B", "B", "12"}));
  // One call for each kong drawn; the answer for 11, though not used, counts as well.
  EXPECT_EQ(asked, (std::vector<int>{11, 12}));
  // After a face-up meld in the same slot the backs are real backs, not just emptied tiles.
  meld(UserIndex::right, H::b_gang, 44);
  EXPECT_EQ(shown(), (S{"44", "44", "44", "44"}));
  meld(-1, H::d_gang, 12);
  EXPECT_EQ(shown(), (S{"B", "B", "B", "12"}));
  // shown() knows a back by the tile's own picture, so a face image left visible from the 44s
  // would go unnoticed there.
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(pile->tiles()[k]->faceImage()->is_visible());
}

TEST_F(MeldPileTest, ArrowPointsAtTheGiver) {
  // The number in the picture name follows the giver: right gives 3, down gives 2 and, further on,
  // up gives 4.
  meld(UserIndex::right, H::b_peng, 27);
  EXPECT_TRUE(pile->arrow()->is_visible());
  EXPECT_EQ(picture(pile->arrow()), "direct_left_3.png");
  EXPECT_TRUE(pile->arrow()->picture().frame());
  meld(UserIndex::down, H::b_chi_mid, 24);
  EXPECT_EQ(picture(pile->arrow()), "direct_left_2.png");
  // No giver, or one outside the four seats: no arrow.
  for (std::optional<int> giver : {std::optional<int>(-1), std::optional<int>(), std::optional<int>(0),
                                   std::optional<int>(7)}) {
    meld(giver, H::b_peng, 27);
    EXPECT_FALSE(pile->arrow()->is_visible());
    // Hiding the arrow does not touch its picture, which is still the one from the giver down.
    EXPECT_EQ(picture(pile->arrow()), "direct_left_2.png");
  }
  // With the switch off the arrow is left as it is.
  meld(UserIndex::up, H::b_peng, 27);
  LayoutConfig().show_heap_arrow = false;
  meld(UserIndex::left, H::b_peng, 27);
  EXPECT_TRUE(pile->arrow()->is_visible());
  EXPECT_EQ(picture(pile->arrow()), "direct_left_4.png");
  // With the switch on, -1 would hide the arrow, as in the loop above.
  meld(-1, H::b_peng, 27);
  EXPECT_TRUE(pile->arrow()->is_visible());
}

TEST_F(MeldPileTest, CornerMarksAndTheDarkValue) {
  corners = {{27, CornerMarkGold}};
  // b_chi_right with 27 lays 25, 26 and 27, so the gold mark belongs on the third tile and the
  // mask for 26 on the second.
  meld(UserIndex::up, H::b_chi_right, 27, 26);
  const auto& t = pile->tiles();
  EXPECT_FALSE(t[0]->cornerImage()->is_visible());
  EXPECT_TRUE(t[2]->cornerImage()->is_visible());
  EXPECT_EQ(picture(t[2]->cornerImage()), "corner_7_left.png");
  EXPECT_FALSE(t[0]->maskImage()->is_visible());
  EXPECT_TRUE(t[1]->maskImage()->is_visible());
  // The meld's own value darkens all its face-up tiles.
  meld(UserIndex::up, H::b_gang, 27, 27);
  for (const auto& tile : t) EXPECT_TRUE(tile->maskImage()->is_visible());
  // Drawing again without a dark value has to clear the masks of the previous drawing.
  meld(UserIndex::up, H::b_gang, 27);
  for (const auto& tile : t) EXPECT_FALSE(tile->maskImage()->is_visible());
}

TEST_F(MeldPileTest, TilesThenPileThenArrowJoinTheRootAtTheirOrders) {
  const auto& kids = scene->children();
  const auto& t = pile->tiles();
  auto index_of = [&](const engine::Node* n) {
    for (size_t i = 0; i < kids.size(); ++i) {
      if (kids[i].get() == n) return static_cast<int>(i);
    }
    return -1;
  };
  for (const auto& tile : t) EXPECT_NE(index_of(tile.get()), -1);
  EXPECT_NE(index_of(pile.get()), -1);
  EXPECT_GT(pile->arrow()->local_z_order(), t[3]->local_z_order());
  // The fourth tile lies over the middle one, so it needs the higher order.
  EXPECT_GT(t[3]->local_z_order(), t[1]->local_z_order());
  // A second init makes nothing new.
  const auto before = t[0];
  pile->init(std::nullopt);
  EXPECT_EQ(pile->tiles()[0], before);
  const size_t count = kids.size();
  // A second addTo that attached anything to the scene again would raise the count taken just
  // before.
  pile->addTo(*scene);
  EXPECT_EQ(scene->children().size(), count);
}

}  // namespace
