#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/json.h"
#include "engine/log.h"
#include "engine/sprite_frame_cache.h"
#include "engine/widget.h"
#include "client/src/Controls/3D/CCardPoint3D.h"
#include "client/src/Controls/3D/CHandCard3D.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "client/src/Controls/3D/CTiledCard3D.h"
#include "client/src/cards_3d_layout_files.h"
#include "tests/client/tile/tile_fixture.h"

namespace {

using namespace client;
using tile_test::TileFixture;

// One entry, written out so that the placement rule can be checked by hand.
card_3d_place lying_place() {
  const engine::Json e = engine::Json::parse(R"({
    "id": 0, "zorder": 7,
    "ground": {"file": "left_lie_bg.png", "back": "left_lie_an.png", "x": 10, "y": -20, "scale": 0.5},
    "card": {"file": "left_card_{NUM}.png", "x": -24.5, "y": -12, "scale": 0.9},
    "corner": {"file": "corner_{NUM}_left.png", "x": -10, "y": -6, "scale": 1.5}})");
  return {card_3d_entry::from_json(e), 300, 400, 50};
}

using SpriteTest = TileFixture;

TEST_F(SpriteTest, FaceAndCornerArePlacedFromTheBodysCentreInUnscaledPoints) {
  auto tile = CTiledCard3D::create(lying_place());
  scene->add_child(tile);
  EXPECT_FALSE(tile->is_visible());
  // Base point plus the body's offset, the body's scale, base order plus the entry's.
  EXPECT_DOUBLE_EQ(tile->position_x(), 310);
  EXPECT_DOUBLE_EQ(tile->position_y(), 380);
  EXPECT_DOUBLE_EQ(tile->scale(), 0.5);
  EXPECT_EQ(tile->local_z_order(), 57);
  const engine::Size body = tile->content_size();  // 49 x 38 in the backs atlas
  ASSERT_GT(body.width, 0);

  tile->showCard(27, 7);
  EXPECT_TRUE(tile->is_visible());
  EXPECT_EQ(TileFixture::picture(tile->faceImage()), "left_card_27.png");
  EXPECT_TRUE(tile->faceImage()->picture().frame());
  EXPECT_DOUBLE_EQ(tile->faceImage()->position_x(), body.width / 2 - 24.5);
  EXPECT_DOUBLE_EQ(tile->faceImage()->position_y(), body.height / 2 - 12);
  EXPECT_DOUBLE_EQ(tile->faceImage()->scale(), 0.9);
  // The gold mark.
  EXPECT_TRUE(tile->cornerImage()->is_visible());
  EXPECT_EQ(TileFixture::picture(tile->cornerImage()), "corner_7_left.png");
  EXPECT_DOUBLE_EQ(tile->cornerImage()->position_x(), body.width / 2 - 10);
  EXPECT_DOUBLE_EQ(tile->cornerImage()->position_y(), body.height / 2 - 6);
  EXPECT_DOUBLE_EQ(tile->cornerImage()->scale(), 1.5);
  // The mask covers the body exactly and lies above face and corner.
  EXPECT_EQ(TileFixture::picture(tile->maskImage()), "left_lie_bg.png");
  EXPECT_DOUBLE_EQ(tile->maskImage()->position_x(), 0);
  EXPECT_DOUBLE_EQ(tile->maskImage()->scale(), 1);
  EXPECT_EQ(tile->maskImage()->opacity(), 100);
  EXPECT_EQ(tile->maskImage()->color(), (engine::Color3B{20, 20, 20}));
  EXPECT_GT(tile->maskImage()->local_z_order(), tile->faceImage()->local_z_order());
  EXPECT_FALSE(tile->maskImage()->is_visible());
  tile->showCard(std::nullopt, 0, true);
  EXPECT_TRUE(tile->maskImage()->is_visible());
  EXPECT_EQ(tile->getCardValue(), 27);
}

TEST_F(SpriteTest, LyingTileValuesBacksCornersAndMasks) {
  auto tile = CTiledCard3D::create(lying_place());
  tile->showCard(31, 5, true);
  // Value 0 hides the face only.
  tile->setCardValue(0);
  EXPECT_FALSE(tile->faceImage()->is_visible());
  EXPECT_TRUE(tile->cornerImage()->is_visible());
  EXPECT_TRUE(tile->maskImage()->is_visible());
  EXPECT_EQ(tile->getCardVisualValue(), 31);
  // Face down, then a value: the face-up body and the face come back.
  tile->showBack();
  EXPECT_EQ(TileFixture::picture(tile.get()), "left_lie_an.png");
  EXPECT_EQ(tile->getCardValue(), 0);
  tile->set_position(0, 0);  // as a flight would have moved it
  tile->setCardValue(12);
  EXPECT_EQ(TileFixture::picture(tile.get()), "left_lie_bg.png");
  EXPECT_DOUBLE_EQ(tile->position_x(), 310);
  EXPECT_TRUE(tile->faceImage()->is_visible());
  EXPECT_FALSE(tile->maskImage()->is_visible());  // no mask flag
  // Corner numbers outside 1..7 change nothing; a value with corner 0 hides the mark.
  tile->showCorner(3);
  tile->showCorner(8);
  tile->showCorner(0);
  EXPECT_TRUE(tile->cornerImage()->is_visible());
  EXPECT_EQ(TileFixture::picture(tile->cornerImage()), "corner_3_left.png");
  tile->setCardValue(12, 0);
  EXPECT_FALSE(tile->cornerImage()->is_visible());
  // A value without a face loads none: the old face stays, visible.
  tile->setCardValue(48);
  EXPECT_EQ(TileFixture::picture(tile->faceImage()), "left_card_12.png");
  EXPECT_TRUE(tile->faceImage()->is_visible());
  // The ends of the ranges have faces.
  tile->setCardValue(10);
  EXPECT_EQ(TileFixture::picture(tile->faceImage()), "left_card_10.png");
  tile->setCardValue(50);
  EXPECT_EQ(TileFixture::picture(tile->faceImage()), "left_card_50.png");
  tile->hideCard();
  EXPECT_FALSE(tile->is_visible());
  EXPECT_EQ(tile->getCardValue(), 0);
  EXPECT_EQ(tile->getCardVisualValue(), 0);

  // Without a back image showBack does nothing; without an entry the tile is an empty widget.
  card_3d_place no_back = lying_place();
  no_back.entry.back.reset();
  auto plain = CTiledCard3D::create(no_back);
  plain->showCard(22);
  plain->showBack();
  EXPECT_EQ(plain->getCardValue(), 22);
  EXPECT_TRUE(plain->faceImage()->is_visible());
  auto empty = CTiledCard3D::create(std::nullopt);
  empty->showCard(22, 7, true);
  EXPECT_EQ(empty->faceImage(), nullptr);
}

TEST_F(SpriteTest, FaultyEntriesDrawNothingButDoNotBreak) {
  for (const char* text : {R"({})", R"({"ground": 5, "card": "x", "corner": null})",
                           R"({"ground": {"file": 3, "scale": "big"}, "zorder": 1e30})", R"([1, 2])"}) {
    auto tile = CTiledCard3D::create(card_3d_place{card_3d_entry::from_json(engine::Json::parse(text)), 0, 0, 0});
    tile->showCard(27, 7, true);
    tile->showBack();
    tile->hideCard();
    auto hand = CHandCard3D::create();
    hand->init(card_3d_place{card_3d_entry::from_json(engine::Json::parse(text)), 0, 0, 0});
    hand->showCard(27, 7, true);
  }
}

// A face is found again once its atlas has gone and come back, and a face without a frame is named
// and drawn as missing art, as a lookup by name would have it.
TEST_F(SpriteTest, FacesFollowTheAtlasesLoaded) {
  auto tile = CTiledCard3D::create(lying_place());
  scene->add_child(tile);
  tile->showCard(27);
  const auto shown = tile->faceImage()->picture().frame();
  ASSERT_NE(shown, nullptr);
  auto& frames = engine::SpriteFrameCache::instance();
  frames.remove_sprite_frames_from_file("layout3d/plist/cards.plist");
  {
    engine::log::Capture log;
    tile->showCard(27);
    EXPECT_EQ(tile->faceImage()->picture().frame(), nullptr);
    EXPECT_EQ(TileFixture::picture(tile->faceImage()), "left_card_27.png");
    EXPECT_TRUE(log.contains("left_card_27.png"));
  }
  ASSERT_TRUE(frames.add_sprite_frames("layout3d/plist/cards.plist"));
  tile->showCard(27);
  ASSERT_NE(tile->faceImage()->picture().frame(), nullptr);
  EXPECT_EQ(tile->faceImage()->picture().frame(), frames.get_sprite_frame("left_card_27.png"));
}

TEST_F(SpriteTest, HandTileIsLaidOutAgainForEveryRedraw) {
  cards_3d_layout_files files;
  files.initLayout(layout_folder(Layout3DPath, 4, 17), 1334, -493.5, 493.5);
  auto place_of = [&](const char* kind, const char* list, int pos) {
    const auto info = files.getLayoutInfo(UserIndex::up, kind, list, pos);
    return card_3d_place{info.entry->tile, info.x, info.y, info.zorder};
  };
  auto tile = CHandCard3D::create();
  tile->init(place_of("show", "items_17", 3));
  tile->showCard(25, 7);
  EXPECT_EQ(TileFixture::picture(tile.get()), "top_lie_bg.png");
  EXPECT_EQ(TileFixture::picture(tile->faceImage()), "top_card_25.png");
  EXPECT_TRUE(tile->cornerImage()->is_visible());
  // The same widget as a hidden standing tile of a shorter hand.
  tile->init(place_of("wall", "items_14", 3));
  EXPECT_FALSE(tile->is_visible());
  tile->showCard(0);
  EXPECT_EQ(TileFixture::picture(tile.get()), "top_stand_an.png");
  EXPECT_FALSE(tile->faceImage()->is_visible());
  EXPECT_FALSE(tile->cornerImage()->is_visible());
  EXPECT_EQ(tile->getCardVisualValue(), 0);
  tile->showMask();
  tile->hideCard();  // the mask is left as it is
  EXPECT_TRUE(tile->maskImage()->is_visible());
  tile->init(std::nullopt);
  EXPECT_FALSE(tile->is_visible());
}

struct RecordingController : card_3d_controller {
  struct Call {
    engine::TouchEventType type;
    CSelfHandCard3D* tile;
  };
  void touchEvent(engine::Widget*, engine::TouchEventType type, CSelfHandCard3D* tile) override {
    calls.push_back({type, tile});
  }
  std::vector<Call> calls;
};

TEST_F(SpriteTest, OwnTileDarkMarkBackAndOpacity) {
  auto tile = CSelfHandCard3D::create();
  // The dummy entry: a lying own tile at base 0, 0 and order 300 + 16.
  EXPECT_EQ(TileFixture::picture(tile.get()), "bottom_extra_bg.png");
  EXPECT_EQ(tile->local_z_order(), 316);
  EXPECT_DOUBLE_EQ(tile->faceImage()->position_x(), 0);   // 72 / 2 - 36
  EXPECT_DOUBLE_EQ(tile->faceImage()->position_y(), 16);  // 108 / 2 - 38
  tile->showCard(27, 7);
  EXPECT_EQ(TileFixture::picture(tile->cornerImage()), "corner_7_7.png");

  // The dark mark survives new values and re-initialisation; value 0 clears it.
  tile->showMask();
  tile->setCardValue(28);
  EXPECT_TRUE(tile->maskImage()->is_visible());
  tile->init(CSelfHandCard3D::makeDummyHandCardLayoutInfo());
  EXPECT_TRUE(tile->isDark());
  EXPECT_TRUE(tile->maskImage()->is_visible());
  tile->setCardValue(0);
  EXPECT_FALSE(tile->isDark());
  EXPECT_FALSE(tile->maskImage()->is_visible());
  tile->showMask();
  tile->hideCard();
  EXPECT_TRUE(tile->isDark());
  tile->hideMask();

  // After showBack a value keeps the back body until the next init.
  tile->showCard(33, 7, true);
  tile->showTing(1);
  tile->showBack();
  EXPECT_EQ(TileFixture::picture(tile.get()), "bottom_extra_an.png");
  EXPECT_FALSE(tile->isDark());
  EXPECT_FALSE(tile->tingImage()->is_visible());
  EXPECT_FALSE(tile->cornerImage()->is_visible());
  tile->setCardValue(33);
  EXPECT_EQ(TileFixture::picture(tile.get()), "bottom_extra_an.png");
  tile->init(std::nullopt);  // no entry: only hidden
  EXPECT_EQ(TileFixture::picture(tile.get()), "bottom_extra_an.png");
  tile->init(CSelfHandCard3D::makeDummyHandCardLayoutInfo());
  EXPECT_EQ(TileFixture::picture(tile.get()), "bottom_extra_bg.png");

  // A faded-out tile is opaque again when it gets a value; mask and ting mark keep theirs.
  scene->add_child(tile);
  tile->showCard(21);
  tile->fadeOut(0.5);
  TileFixture::frames(40);
  EXPECT_EQ(tile->opacity(), 0);
  EXPECT_EQ(tile->faceImage()->opacity(), 0);
  tile->setCardValue(22);
  EXPECT_EQ(tile->opacity(), 255);
  EXPECT_EQ(tile->faceImage()->opacity(), 255);
  EXPECT_EQ(tile->cornerImage()->opacity(), 255);
  tile->setCardOpacity(80);
  EXPECT_EQ(tile->faceImage()->opacity(), 80);
  EXPECT_EQ(tile->cornerImage()->opacity(), 80);
  EXPECT_EQ(tile->maskImage()->opacity(), 100);
  // As drawn: body, face and corner at 80, not the face dimmed a second time by the body; the mask
  // and the ting mark at their own. What the tile's parents fade reaches every part.
  tile->showMask();
  tile->showTing(1);
  EXPECT_EQ(tile->displayed_opacity(), 80);
  EXPECT_EQ(tile->faceImage()->displayed_opacity(), 80);
  EXPECT_EQ(tile->cornerImage()->displayed_opacity(), 80);
  EXPECT_EQ(tile->maskImage()->displayed_opacity(), 100);
  EXPECT_EQ(tile->tingImage()->displayed_opacity(), 255);
  auto holder = engine::Widget::create();
  scene->add_child(holder);
  tile->remove_from_parent();
  holder->add_child(tile);
  holder->set_opacity(128);
  EXPECT_EQ(tile->faceImage()->displayed_opacity(), 80 * 128 / 255);
  EXPECT_EQ(tile->maskImage()->displayed_opacity(), 100 * 128 / 255);
  EXPECT_EQ(tile->tingImage()->displayed_opacity(), 128);
  tile->hideMask();
  tile->hideTing();
  tile->fadeIn(0.2);
  TileFixture::frames(15);
  EXPECT_EQ(tile->opacity(), 255);
  EXPECT_EQ(tile->cornerImage()->opacity(), 255);
}

TEST_F(SpriteTest, OwnTileTingMarks) {
  auto tile = CSelfHandCard3D::create();
  tile->showCard(27);
  tile->showTing(2);
  EXPECT_EQ(TileFixture::picture(tile->tingImage()), "ting_tip_da.png");
  EXPECT_TRUE(tile->tingImage()->is_visible());
  // Centred, its lower edge on the tile's upper edge.
  EXPECT_DOUBLE_EQ(tile->tingImage()->position_x(), 0);
  EXPECT_DOUBLE_EQ(tile->tingImage()->position_y(), 54 + 22);
  EXPECT_EQ(tile->tingImage()->local_z_order(), tile->maskImage()->local_z_order());
  tile->hideTing();
  tile->showTing(4);  // another kind: the mark loaded last
  EXPECT_EQ(TileFixture::picture(tile->tingImage()), "ting_tip_da.png");
  EXPECT_TRUE(tile->tingImage()->is_visible());
  tile->showTing(3);
  EXPECT_EQ(TileFixture::picture(tile->tingImage()), "ting_tip_duo.png");
}

TEST_F(SpriteTest, OwnTileRecordsTouchesAndHandsThemToItsController) {
  auto tile = CSelfHandCard3D::create();
  scene->add_child(tile);
  tile->set_position(200, 100);
  tile->showCard(15);
  auto controller = std::make_shared<RecordingController>();
  tile->setController(controller);
  tile->setCanTouch(true);
  ASSERT_TRUE(tile->is_touch_enabled());

  ASSERT_TRUE(tile->touch_began({200, 100}));
  EXPECT_EQ(tile->touchPos(), (engine::Vec2{200, 100}));
  tile->touch_moved({205, 130});
  EXPECT_EQ(tile->touchPos(), (engine::Vec2{205, 130}));
  tile->touch_ended({210, 101});
  EXPECT_EQ(tile->touchPos(), (engine::Vec2{210, 101}));
  ASSERT_EQ(controller->calls.size(), 3u);
  EXPECT_EQ(controller->calls[0].type, engine::TouchEventType::began);
  EXPECT_EQ(controller->calls[2].type, engine::TouchEventType::ended);
  EXPECT_EQ(controller->calls[2].tile, tile.get());

  // Released off the tile: cancelled, at the last moved point.
  tile->touch_began({200, 100});
  tile->touch_moved({400, 400});
  tile->touch_ended({500, 500});
  EXPECT_EQ(controller->calls.back().type, engine::TouchEventType::canceled);
  EXPECT_EQ(tile->touchPos(), (engine::Vec2{400, 400}));

  // A paused tile drops everything; a controller that is gone receives nothing.
  const size_t before = controller->calls.size();
  tile->setTouchPaused(true);
  tile->touch_began({200, 100});
  tile->touch_ended({200, 100});
  EXPECT_EQ(controller->calls.size(), before);
  tile->setTouchPaused(false);
  controller.reset();
  tile->touch_began({200, 100});
  tile->touch_ended({200, 100});
  tile->setCanTouch(false);
  EXPECT_FALSE(tile->is_touch_enabled());
}

TEST_F(SpriteTest, LastDiscardPointerLoopsItsSixFrames) {
  auto p = CCardPoint3D::create();
  scene->add_child(p);
  EXPECT_FALSE(p->is_visible());
  EXPECT_EQ(p->anchor_point(), (engine::Vec2{0.5, 0}));
  p->showPoint();
  EXPECT_TRUE(p->is_visible());
  std::vector<std::string> seen;
  for (int i = 0; i < 9; ++i) {
    seen.push_back(p->picture_name());
    engine::director().step(0.1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"card_point_1.png", "card_point_2.png", "card_point_3.png",
                                            "card_point_4.png", "card_point_5.png", "card_point_6.png",
                                            "card_point_1.png", "card_point_2.png", "card_point_3.png"}));
  p->showPoint();  // restarts from the first frame
  EXPECT_EQ(p->picture_name(), "card_point_1.png");
  p->hidePoint();
  EXPECT_FALSE(p->is_visible());
  EXPECT_EQ(p->running_action_count(), 0u);
}

}  // namespace
