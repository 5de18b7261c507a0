// The game's gift flights: copies 0.2 s apart with their sounds, the turn only with move_rotation 1,
// descriptions that are missing or broken, and the gift message between two seat panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/gift_play.h"
#include "tests/client/game/extras_fixture.h"

namespace client::testing {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

std::string gift_sound(int id) { return "resources/sound/gift/sound_index" + std::to_string(id) + ".mp3"; }

class GiftFlight : public ExtrasTest {
 protected:
  void SetUp() override {
    ExtrasTest::SetUp();
    engine::SoundEngine::instance().clear_events();
  }
  void TearDown() override {
    if (!folder.empty()) {
      engine::FileUtils::instance().reset_search_paths();
      fs::remove_all(folder);
    }
    ExtrasTest::TearDown();
  }

  gift_play& gifts() { return *state().gift_play; }
  size_t flights() { return gifts().child_count(); }
  engine::Sprite& flight(size_t i) { return static_cast<engine::Sprite&>(*gifts().children().at(i)); }

  // A folder searched before the resources, holding gift 0's description as given.
  void describe_gift_0(const std::string& text) {
    if (folder.empty()) {
      folder = fs::temp_directory_path() / ("tc_gift_" + std::to_string(::getpid()));
      fs::create_directories(folder / "gift" / "0");
      engine::FileUtils::instance().add_search_path(folder.string(), true);
    }
    std::ofstream(folder / "gift" / "0" / "config.json") << text;
  }
  static std::string config(const Json& changes) {
    Json c{{"start_width", 80}, {"start_height", 80}, {"start_count", 1}, {"start_time", 0.3}, {"move_width", 80},
           {"move_height", 80}, {"move_time", 0.5},   {"move_rotation", 1}, {"move_turn", 2},  {"end_width", 140},
           {"end_height", 140}, {"end_count", 4},     {"end_time", 0.4}};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
      if (it.value().is_null()) {
        c.erase(it.key());
      } else {
        c[it.key()] = it.value();
      }
    }
    return c.dump();
  }

  fs::path folder;
};

// Every gift of ours is described, and every picture its description names is there, at least as
// large as the region the flight cuts from it.
TEST_F(GiftFlight, EveryGiftsDescriptionNamesPicturesThatExist) {
  for (int id = 0; id <= 4; ++id) {
    auto c = gift_play::load_config(id);
    ASSERT_TRUE(c) << id;
    const std::string dir = "gift/" + std::to_string(id) + "/";
    auto fits = [](const std::string& file, double w, double h) {
      auto t = engine::TextureCache::instance().add_image(file);
      return !t->empty() && t->width >= w && t->height >= h;
    };
    EXPECT_TRUE(fits(dir + "duration.png", c->move_width, c->move_height)) << id;
    for (int64_t n = 1; n <= c->end_count; ++n) {
      EXPECT_TRUE(fits(dir + "end" + std::to_string(n) + ".png", c->end_width, c->end_height)) << id << " end " << n;
    }
  }
}

TEST_F(GiftFlight, CopiesStartTwoTenthsApartEachWithItsSound) {
  const Vec2 from(100, 200), to(900, 600);
  gifts().play_gift_times(from, to, 2, 5);
  ASSERT_EQ(flights(), 5u);
  const std::vector<engine::NodePtr> sprites = gifts().children();
  for (const auto& sprite : sprites) {
    EXPECT_EQ(sprite->position(), from);
    EXPECT_DOUBLE_EQ(sprite->scale(), 0.8);  // 0.8 x the default scale
  }
  // Copy i starts at 0.2 (i - 1): its sound plays and it leaves the sender's place.
  const double starts[] = {0, 0.2, 0.4, 0.6, 0.8};
  double now = 0;
  for (int i = 0; i < 5; ++i) {
    advance(starts[i] + 0.05 - now);
    now = starts[i] + 0.05;
    EXPECT_EQ(played(gift_sound(2)), i + 1) << "at " << now;
    EXPECT_NE(sprites[static_cast<size_t>(i)]->position(), from) << i;
    if (i < 4) {
      EXPECT_EQ(sprites[static_cast<size_t>(i + 1)]->position(), from) << i + 1;
    }
  }
  // The last flight lands 0.8 + move_time after the first started, and every sprite goes after
  // its closing animation.
  auto c = gift_play::load_config(2);
  ASSERT_TRUE(c);
  advance(0.8 + c->move_time - now + 0.01);
  EXPECT_EQ(sprites[4]->position(), to);
  advance(c->end_time + 0.05);
  EXPECT_EQ(flights(), 0u);
  EXPECT_EQ(played(gift_sound(2)), 5);
}

TEST_F(GiftFlight, OnlyMoveRotationOneTurnsThePicture) {
  describe_gift_0(config({}));  // 0.5 s flight, two turns
  gifts().play_gift(Vec2(0, 0), Vec2(500, 0), 0);
  advance(0.25);
  EXPECT_NEAR(flight(0).rotation(), 360, 12);
  advance(0.25);
  EXPECT_NEAR(flight(0).rotation(), 720, 1e-6);
  // During the closing animation the sprite shows the closing frames where it landed.
  advance(0.05);
  EXPECT_EQ(flight(0).picture_name(), "gift/0/end1.png");
  EXPECT_EQ(flight(0).position(), Vec2(500, 0));

  for (int rotation : {0, 2}) {
    describe_gift_0(config({{"move_rotation", rotation}, {"move_turn", 2}}));
    gifts().play_gift(Vec2(0, 0), Vec2(500, 0), 0, 0, 0, 2.0);
    engine::Sprite& s = flight(flights() - 1);
    EXPECT_DOUBLE_EQ(s.scale(), 1.6);
    advance(0.4);
    EXPECT_DOUBLE_EQ(s.rotation(), 0) << rotation;
  }
}

TEST_F(GiftFlight, AnUnusableDescriptionPlaysNothingAndSaysSoOnce) {
  const std::string cases[] = {
      "",
      "not json",
      "[1, 2]",
      config({{"end_count", 0}}),
      config({{"end_time", nullptr}}),
      config({{"move_time", "fast"}}),
      config({{"move_rotation", 0.5}}),
      config({{"end_width", -1}}),
  };
  for (const auto& text : cases) {
    describe_gift_0(text);
    engine::log::Capture lines;
    gifts().play_gift_times(Vec2(0, 0), Vec2(300, 300), 0, 3);
    EXPECT_EQ(flights(), 0u) << text;
    int reports = 0;
    for (const auto& line : lines.lines()) reports += line.find("gift/0/config.json") != std::string::npos;
    EXPECT_EQ(reports, 1) << text;
  }
  // A gift whose description is missing altogether.
  fs::remove(folder / "gift" / "0" / "config.json");
  engine::FileUtils::instance().set_search_paths({folder.string()});
  engine::log::Capture lines;
  gifts().play_gift_times(Vec2(0, 0), Vec2(300, 300), 0, 3);
  engine::FileUtils::instance().reset_search_paths();
  EXPECT_EQ(flights(), 0u);
  EXPECT_TRUE(lines.contains("gift/0/config.json is missing"));
  advance(1);
  EXPECT_EQ(played(gift_sound(0)), 0);
}

TEST_F(GiftFlight, GiftsOutsideTheFiveShowNothing) {
  for (int64_t id : {-1, 5, 1011}) gifts().play_gift_times(Vec2(0, 0), Vec2(300, 300), id, 2);
  advance(1);
  EXPECT_EQ(flights(), 0u);
  for (const auto& e : engine::SoundEngine::instance().events()) EXPECT_EQ(e.name.find("sound/gift/"), std::string::npos);
}

TEST_F(GiftFlight, TheGiftMessageFliesBetweenTheTwoSeatPanels) {
  auto gift = [this](int from, int to, int64_t count) {
    message(MessageType::SUB_S_SEND_GIFT,
            Json{{"from_chair_id", from}, {"to_chair_id", to}, {"from_user_id", 100}, {"to_user_id", 200},
                 {"gift_id", 1}, {"int_num", count}});
  };
  gift(0, 1, 2);  // before the seat map: dropped
  EXPECT_EQ(flights(), 0u);

  seat_table();
  gift(0, 3, 3);
  ASSERT_EQ(flights(), 3u);
  const game_user& panels = *state().game_user;
  EXPECT_EQ(flight(0).position(), panels.panel_position(1) + Vec2(0, 10));
  EXPECT_DOUBLE_EQ(flight(0).scale(), 0.8);  // the panels wait at the table's middle
  advance(3);
  ASSERT_EQ(flights(), 0u);

  // Once the panels stand at their playing places, at 0.75 of the size.
  state().game_user->move_head();
  advance(2);
  ASSERT_TRUE(panels.have_move());
  gift(2, 0, 1);
  ASSERT_EQ(flights(), 1u);
  EXPECT_EQ(flight(0).position(), panels.panel_position(3) + Vec2(0, 10));
  EXPECT_DOUBLE_EQ(flight(0).scale(), 0.8 * 0.75);
  advance(3);

  // A chair without a view (a seat list that names only three) is dropped.
  state().table_user_seat = {0, 1, 2};
  gift(3, 0, 2);
  gift(0, 3, 2);
  EXPECT_EQ(flights(), 0u);
  gift(0, 1, 0);  // no copies
  EXPECT_EQ(flights(), 0u);

  // A gift of a hundred copies and more is kept and flies a bounded number of them.
  state().table_user_seat = {0, 1, 2, 3};
  for (int64_t count : {int64_t{100}, int64_t{1} << 40}) {
    gift(0, 3, count);
    EXPECT_EQ(flights(), static_cast<size_t>(gift_play::kMostFlights)) << count;
    advance(5);
  }
}

}  // namespace
}  // namespace client::testing
