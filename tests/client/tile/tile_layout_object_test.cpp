// The layout object's set-up, pile setters, redraws and position queries.
#include <gtest/gtest.h>

#include "engine/error.h"
#include "engine/log.h"
#include "tests/client/tile/tile_layout_object_fixture.h"

namespace {

using namespace client;
using tile_test::LayoutObjectFixture;
namespace U = UserIndex;
namespace K = LayoutCardsType;
namespace H = HandleType;

class LayoutObject : public LayoutObjectFixture {
 protected:
  void SetUp() override {
    LayoutObjectFixture::SetUp();
    make();
  }
};

TEST_F(LayoutObject, AFullDealShowsEachSeatGrowingInItsFinalPlaces) {
  const CardList own = {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27};
  const CardList hidden(16, 0);
  for (int shown_count : {4, 8, 12, 16}) {
    SCOPED_TRACE(shown_count);
    for (int seat : {U::left, U::right, U::up}) layout->setHandCards(seat, hidden, shown_count);
    layout->setHandCards(U::down, own, shown_count);
    for (int seat : {U::left, U::right, U::up}) {
      // Dealt tiles stand at their places in the list of the whole hand (items_17), not of the shown part.
      const auto& tiles = layout->handWidgets(seat);
      EXPECT_EQ(shown(tiles).size(), static_cast<size_t>(shown_count));
      for (int p = 1; p <= shown_count; ++p) EXPECT_EQ(tiles[p - 1]->position(), file_place(seat, "wall", "items_17", p));
    }
    EXPECT_EQ(shown(layout->selfHandWidgets()),
              CardList(own.begin(), own.begin() + shown_count));
  }
  // The banker's seventeenth tile; a pung later re-lays the hand from items_14, every tile moving.
  layout->catchCard(U::up, 0);
  EXPECT_EQ(shown(layout->handWidgets(U::up)).size(), 17u);
  layout->setOutCards(U::left, {27});
  layout->handle(U::up, U::left, H::b_peng, 27);
  EXPECT_EQ(pile(U::up, K::hand).size(), 15u);
  EXPECT_EQ(layout->handWidgets(U::up)[0]->position(), file_place(U::up, "wall", "items_17", 1));
  layout->setHandCards(U::up, CardList(13, 0));
  EXPECT_EQ(shown(layout->handWidgets(U::up)).size(), 13u);
  EXPECT_EQ(layout->handWidgets(U::up)[0]->position(), file_place(U::up, "wall", "items_14", 1));
  // A laid-open hand mixes faces and backs at one list's places.
  layout->setHandCards(U::right, CardList{0, 31, 0});
  EXPECT_EQ(shown(layout->handWidgets(U::right)), (CardList{0, 31, 0}));
  EXPECT_EQ(layout->handWidgets(U::right)[1]->position(), file_place(U::right, "show", "items_5", 2));
}

TEST_F(LayoutObject, SettersCopyTheirListsAndRedrawOnlyWhatTheyName) {
  CardList mine = {11, 12, 13};
  layout->setHandCards(U::left, mine);
  mine.push_back(14);
  EXPECT_EQ(pile(U::left, K::hand), (CardList{11, 12, 13}));
  // None redraws without touching the model; a shown count beyond the hand shows the hand.
  model().getCards(U::left, K::hand).push_back(15);
  layout->setHandCards(U::left, std::nullopt, 9);
  EXPECT_EQ(shown(layout->handWidgets(U::left)), (CardList{11, 12, 13, 15}));

  layout->setHeapCards(U::right, {{H::b_peng, 27, U::up}, {H::d_gang, 16, -1}});
  EXPECT_EQ(model().getHeaps(U::right), (HeapList{{H::b_peng, 27, U::up}, {H::d_gang, 16, -1}}));
  const auto& melds = layout->heapWidgets(U::right);
  ASSERT_EQ(melds.size(), 2u);
  EXPECT_TRUE(melds[0]->arrow()->is_visible());
  EXPECT_FALSE(melds[1]->arrow()->is_visible());  // no giver, no arrow
  EXPECT_EQ(melds[1]->tiles()[3]->getCardValue(), 0);  // another seat's concealed kong: four backs
  layout->setHeapCards(U::right, {{H::b_chi_mid, 25, U::up}});
  EXPECT_TRUE(melds[0]->tiles()[0]->is_visible());
  EXPECT_FALSE(melds[1]->tiles()[0]->is_visible());

  // Own melds go to the own-hand controller's piles.
  layout->setHeapCards(U::down, {{H::b_gang, 35, U::left}});
  ASSERT_EQ(layout->heapWidgets(U::down).size(), 1u);
  EXPECT_EQ(layout->heapWidgets(U::down)[0]->tiles()[3]->getCardValue(), 35);
}

TEST_F(LayoutObject, FlowersStackByValueWithACountMark) {
  layout->setHuaCards(U::left, {52, 51, 52, 52, 53, 51, 53, 53, 53});
  const auto& tiles = layout->huaWidgets(U::left);
  EXPECT_EQ(shown(tiles), (CardList{52, 51, 53}));
  auto corner = [&](int p) {
    auto* c = tiles[p - 1]->cornerImage();
    return c->is_visible() ? picture(c) : "-";
  };
  EXPECT_EQ(corner(1), "corner_5_left.png");  // three copies
  EXPECT_EQ(corner(2), "corner_4_left.png");
  EXPECT_EQ(corner(3), "corner_6_left.png");  // four
  // The last visible flower is the last distinct value, whatever the model's count.
  EXPECT_EQ(layout->getLastVisibleCardInfo(U::left, K::hua)->index, 3);
  layout->setHuaCards(U::left, {51});
  EXPECT_EQ(corner(1), "-");
  EXPECT_EQ(shown(tiles), (CardList{51}));
  // Without stacking, one tile per flower.
  LayoutConfig().tile_hua_card = false;
  layout->setHuaCards(U::left, {51, 51});
  EXPECT_EQ(shown(tiles), (CardList{51, 51}));
}

TEST_F(LayoutObject, PositionQueries) {
  EXPECT_FALSE(layout->getLastVisibleCardInfo(U::up, K::out));
  layout->setOutCards(U::up, {11, 12, 13});
  const auto last = layout->getLastVisibleCardInfo(U::up, K::out);
  ASSERT_TRUE(last);
  const auto& t = *layout->outWidgets(U::up)[2];
  EXPECT_EQ(last->index, 3);
  // A discard is answered at its face.
  EXPECT_EQ(engine::Vec2(last->x, last->y), t.position() + t.faceOffset());
  // Hidden for the eye only: the model keeps the tile, the query gives the one before.
  layout->removeOutCard(U::up);
  EXPECT_EQ(layout->getLastVisibleCardInfo(U::up, K::out)->index, 2);
  EXPECT_EQ(pile(U::up, K::out).size(), 3u);
  layout->removeOutCard(-1);  // no seat: nothing
  EXPECT_EQ(layout->getLastVisibleCardInfoEX(U::up, K::out, 11)->index, 1);
  EXPECT_FALSE(layout->getLastVisibleCardInfoEX(U::up, K::out, 13));
  EXPECT_FALSE(layout->getLastVisibleCardInfoEX(U::up, K::hand, 11));

  // The own hand is read from the controller's widgets.
  layout->setHandCards(U::down, CardList{11, 12});
  const auto own = layout->getLastVisibleCardInfo(U::down, K::hand);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->index, 2);
  EXPECT_EQ(engine::Vec2(own->x, own->y), layout->selfHandWidgets()[1]->position());

  const auto none = layout->getLastHandCardInfo(U::left);
  EXPECT_EQ(none.index, 0);
  EXPECT_EQ(none.x, cards_3d_layout::NoPoint);
  layout->setHandCards(U::left, CardList(5, 0));
  EXPECT_EQ(layout->getLastHandCardInfo(U::left).index, 5);
  EXPECT_FALSE(layout->outWidgets(U::left)[4]->is_visible());
}

TEST_F(LayoutObject, ResetClearsTheTableAndKeepsItsWidgets) {
  layout->setOutCards(U::left, {11, 12});
  layout->setHandCards(U::down, CardList{11, 12, 13});
  layout->setCornerCardValue({{11, 7}});
  layout->setDarkCardValue(12);
  layout->showLastOutCardIndicator(U::left);
  layout->reset();
  EXPECT_TRUE(shown(layout->outWidgets(U::left)).empty());
  EXPECT_EQ(layout->outWidgets(U::left).size(), 2u);
  EXPECT_TRUE(shown(layout->selfHandWidgets()).empty());
  EXPECT_TRUE(pile(U::left, K::out).empty());
  EXPECT_TRUE(layout->cornerConfig().empty());
  EXPECT_EQ(layout->darkCardValue(), 12);
  EXPECT_FALSE(layout->lastOutCardIndicator()->is_visible());
  // The corner map set again marks at the next redraw only.
  layout->setOutCards(U::left, {11});
  layout->setCornerCardValue({{11, 7}});
  EXPECT_FALSE(layout->outWidgets(U::left)[0]->cornerImage()->is_visible());
  layout->setOutCards(U::left, {11});
  EXPECT_TRUE(layout->outWidgets(U::left)[0]->cornerImage()->is_visible());

  layout->destroy();
  EXPECT_TRUE(layout->outWidgets(U::left).empty());
  EXPECT_TRUE(pile(U::left, K::out).empty());
}

TEST_F(LayoutObject, OwnHandOperationsReachTheControllerAndFreeTilesBelongToNoOne) {
  layout->setHandCards(U::down, CardList{15, 11, 13, 11});
  CardList values = {13, 11};
  layout->selectMoveHandCardsWithValue(values);
  EXPECT_EQ(values, (CardList{11, 13}));  // the caller's list, sorted in place
  EXPECT_EQ(layout->getSelectIndexTable(), (cards_3d_layout::SlotList{2, 3, 4}));
  EXPECT_EQ(layout->getSelectTable(), (CardList{11, 13, 11}));
  layout->setSelectType(1);
  EXPECT_TRUE(layout->getSelectIndexTable().empty());
  EXPECT_EQ(layout->selfController()->getSelectType(), 1);
  layout->setHandCardsTingByValue(CardList{11});
  EXPECT_EQ(layout->selfController()->getTingList(), (cards_3d_layout::SlotList{2, 4}));

  auto free_tile = layout->getNewHandCard(true);
  EXPECT_EQ(free_tile->parent(), nullptr);
  EXPECT_FALSE(free_tile->is_visible());
  EXPECT_EQ(free_tile->position(), engine::Vec2(0, 0));
  EXPECT_EQ(picture(free_tile.get()), "bottom_extra_bg.png");
  EXPECT_EQ(picture(layout->getNewHandCard(false).get()), "bottom_hand_1.png");

  // The grey mask of a whole seat's hand; the own seat is left alone.
  layout->setHandCards(U::up, CardList(3, 0));
  layout->showCardsMask(U::up, true);
  EXPECT_TRUE(layout->handWidgets(U::up)[0]->maskImage()->is_visible());
  layout->showCardsMask(U::down, true);
  EXPECT_FALSE(layout->selfHandWidgets()[0]->maskImage()->is_visible());
}

TEST_F(LayoutObject, WithoutTheGamesSortAHandStaysAsItIs) {
  layout->setHandCards(U::down, CardList{21, 51, 11, 14});
  layout->buHua(U::down, 51);
  EXPECT_EQ(pile(U::down, K::hand), (CardList{21, 11, 14}));
  layout->setHandCards(U::down, CardList{16, 16, 11, 16, 16});
  layout->handle(U::down, -1, H::d_gang, 16);
  EXPECT_EQ(pile(U::down, K::hand), (CardList{11}));
}

TEST_F(LayoutObject, ClaimAnimationsStandFurtherInAbove17To9) {
  layout->init(*root, {1624, 750}, table.get(), 4, 17);
  EXPECT_EQ(layout->handleAniPosition(U::left), engine::Vec2(300, 525));
  EXPECT_EQ(layout->handleAniPosition(U::right), engine::Vec2(1324, 525));
  EXPECT_EQ(layout->handleAniPosition(U::up), engine::Vec2(812, 650));
  layout->init(*root, {1000, 750}, table.get(), 4, 17);
  EXPECT_DOUBLE_EQ(layout->handleAniPosition(U::down).y, 300);
  EXPECT_EQ(layout->handleAniPosition(U::left), engine::Vec2(240, 525));
}

TEST_F(LayoutObject, SeatsAndPilesOutsideTheTablesAreRuntimeErrors) {
  EXPECT_THROW(layout->setHandCards(5, CardList{11}), engine::RuntimeError);
  EXPECT_THROW(layout->refreshLayout(U::left, 9), engine::RuntimeError);
  EXPECT_THROW(layout->catchCard(0, 11), engine::RuntimeError);
  EXPECT_THROW(layout->getLastVisibleCardInfo(-1, K::out), engine::RuntimeError);
  // A claim of a discard with no giver leaves the model as it was.
  layout->setHandCards(U::left, CardList{27, 27});
  EXPECT_THROW(layout->handle(U::left, -1, H::b_peng, 27), engine::RuntimeError);
  EXPECT_EQ(pile(U::left, K::hand).size(), 2u);
  // A 37th discard has no place: nothing is drawn, the diagnostic line goes to the host.
  layout->setOutCards(U::right, CardList(37, 11));
  EXPECT_EQ(shown(layout->outWidgets(U::right)).size(), 36u);
  EXPECT_EQ(host.count("write_online_logs"), 1);
}

TEST_F(LayoutObject, TheCallLogFollowsItsSwitches) {
  layout->catchCard(U::left, 0);
  EXPECT_TRUE(layout->log().empty());
  LayoutConfig().log_enable = true;
  layout->catchCard(U::left, 0);
  layout->setSortCardsFunc([](CardList& c) { return c; });
  EXPECT_EQ(layout->log(),
            "cards_3d_layout:catchCard:\t{\n  1 = 1 ,\n  2 = 0\n}\n"
            "cards_3d_layout:setSortCardsFunc:\t{\n}\n");
  EXPECT_EQ(cards_3d_layout::dumpTab(engine::Json{{"a", "x"}, {"b", nullptr}, {"c", {1}}}),
            "{\n  a = \"x\" ,\n  b = nil ,\n  c = {\n    1 = 1\n  }\n}");
  engine::log::Capture cap;
  layout->printLog();
  LayoutConfig().print_enable = true;
  LayoutConfig().log_enable = false;
  layout->hideHandleSelect();
  layout->printLog();
  ASSERT_EQ(cap.lines().size(), 2u);
  EXPECT_EQ(cap.lines()[1], "cards_3d_layout:hideHandleSelect:\t{\n}\n");
}

}  // namespace
