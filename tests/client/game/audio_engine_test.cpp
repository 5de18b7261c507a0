// The game's sound table against the recording sound engine: which file each id, voice and gift
// plays, and that every file it can name is shipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "tests/client/frame/frame_core_fixture.h"
#include "client/src/game/game_define.h"
#include "client/src/overlays/audio_engine.h"

using namespace client;
using engine::SoundEngine;
using engine::SoundEvent;

namespace {

// Each test asks the game's audio_engine for a sound and then reads the events that the shared
// SoundEngine recorded, so file names, loop flags and handles are checked without listening to
// anything. The recorder is one instance for the whole process, so events pile up until they are
// cleared. A test therefore clears them between steps, directly or through played(), or lets them
// gather on purpose and counts them at the end. The chair's user record, scripted through the
// loaded client, decides which voice folder is used.
class AudioEngine : public ::testing::Test {
 protected:
  // The body runs after the members are built, so this reset also drops whatever was recorded
  // while the client loaded.
  AudioEngine() { SoundEngine::instance().reset(); }
  ~AudioEngine() override { SoundEngine::instance().reset(); }

  // Names of the effects asked for since the last call.
  std::vector<std::string> played() {
    // Reading empties the record, so a second call returns only what came after the first. Events
    // of other kinds, such as music, are left out of the list but cleared with the rest.
    std::vector<std::string> out;
    for (const auto& e : SoundEngine::instance().events()) {
      if (e.kind == SoundEvent::Kind::play_effect) out.push_back(e.name);
    }
    SoundEngine::instance().clear_events();
    return out;
  }

  // Must stay declared before `audio`: members are built in order, so the client is loaded by the
  // time get_audio_engine() is called.
  client::testing::LoadedClient client;
  audio_engine& audio = get_audio_engine();
};

using Files = std::vector<std::string>;

TEST_F(AudioEngine, EffectsBySoundId) {
  struct Case {
    int64_t id;
    const char* file;  // null: nothing plays
    bool loop;
  };
  // Only the start sound loops. hu shares the file of peng, while angang and buhua are named ids
  // that still play nothing, just like numbers outside the table.
  const Case cases[] = {
      {-1, "click.mp3", false},
      {KindSound::start, "get_hand_cards.mp3", true},
      {KindSound::dice, "dice.mp3", false},
      {KindSound::catch_card, "get_a_hand_card.mp3", false},
      {KindSound::draw, "liuju.mp3", false},
      {KindSound::outcards, "out_cards.mp3", false},
      {KindSound::win, "win.mp3", false},
      {KindSound::lose, "lose.mp3", false},
      {KindSound::chi, "ex_chi.mp3", false},
      {KindSound::time_soon, "time_soon.mp3", false},
      {KindSound::peng, "ex_peng.mp3", false},
      {KindSound::gang, "ex_gang.mp3", false},
      {KindSound::hu, "ex_peng.mp3", false},
      {KindSound::shudian, "shudian.mp3", false},
      {KindSound::huandian, "huandian.mp3", false},
      {KindSound::angang, nullptr, false},
      {KindSound::buhua, nullptr, false},
      {2, nullptr, false},
      {-2, nullptr, false},
      {INT64_MAX, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto handle = audio.playEffect(c.id);
    const auto& events = SoundEngine::instance().events();
    if (c.file == nullptr) {
      EXPECT_FALSE(handle);
      EXPECT_TRUE(events.empty());
    } else {
      // These two stop the test on failure, because the lines below dereference the handle and the
      // first event.
      ASSERT_TRUE(handle);
      ASSERT_EQ(events.size(), 1u);
      EXPECT_EQ(events[0].name, std::string("resources/sound/") + c.file);
      EXPECT_EQ(events[0].loop, c.loop);
      EXPECT_TRUE(events[0].found);
      EXPECT_EQ(events[0].handle, *handle);
    }
    // Without this the next case would find two events and fail the size check.
    SoundEngine::instance().clear_events();
  }
}

TEST_F(AudioEngine, TheHandleStopsItsOwnEffectAndMusicLoops) {
  auto& engine = SoundEngine::instance();
  auto tick = audio.playEffect(KindSound::time_soon);
  auto deal = audio.playEffect(KindSound::start);
  ASSERT_TRUE(tick && deal);
  // The looping deal sound must survive this call, which shows that the handle picks one effect
  // and not all of them.
  audio.stopEffect(*tick);
  EXPECT_FALSE(engine.is_effect_playing(*tick));
  EXPECT_TRUE(engine.is_effect_playing(*deal));
  audio.stopAllEffects();
  EXPECT_FALSE(engine.is_effect_playing(*deal));

  audio.playBackground("back");
  EXPECT_EQ(engine.music(), "resources/sound/back.mp3");
  EXPECT_TRUE(engine.events().back().loop);
  audio.endBackground();
  EXPECT_FALSE(engine.is_music_playing());
}

TEST_F(AudioEngine, VoicesFollowTheSexOfThePlayerAtTheChair) {
  client.scripted.users[0] = R"({"sex":1})";
  client.scripted.users[1] = R"({"sex":0})";
  client.scripted.users[2] = R"({"sex":2})";
  // The sex here is the text "1", not the number, and it does not count as a man: chair 3 stays
  // silent below.
  client.scripted.users[3] = R"({"sex":"1"})";
  audio.playCardVoice(23, 0);
  EXPECT_EQ(played(), Files{"resources/sound/nan/23.mp3"});
  // Claims share the numbering of the tile voices: peng is 20, so the file is 20.mp3.
  audio.playCardVoice(KindSound::peng, 1);
  EXPECT_EQ(played(), Files{"resources/sound/nv/20.mp3"});
  // An empty chair reads as the default record: a woman's voice.
  audio.playCardVoice(23, 5);
  EXPECT_EQ(played(), Files{"resources/sound/nv/23.mp3"});
  // A sex that is neither is silent.
  audio.playCardVoice(23, 2);
  audio.playCardVoice(23, 3);
  EXPECT_EQ(played(), Files{});
  // -1 is the tap, whoever sits there.
  audio.playCardVoice(-1, 0);
  EXPECT_EQ(played(), Files{"resources/sound/click.mp3"});
}

TEST_F(AudioEngine, GiftsAndFixedTableSounds) {
  // Gift ids run from 0 to 4, so 5 is the first one past the end. Unlike in playEffect, -1 is
  // silent here.
  for (int64_t id : {-1, 5, 100}) audio.playGiftEffect(id);
  EXPECT_EQ(played(), Files{});
  audio.playGiftEffect(0);
  audio.playGiftEffect(4);
  audio.enter_effect();
  audio.left_effect();
  audio.ready_effect();
  audio.hit_card_effect();
  audio.heap_out_card_effect();
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(played(), (Files{"resources/sound/gift/sound_index0.mp3", "resources/sound/gift/sound_index4.mp3",
                             "resources/sound/player_in.mp3", "resources/sound/player_out.mp3",
                             "resources/sound/ready.mp3", "resources/sound/hit_card.mp3",
                             "resources/sound/heap_out_card.mp3"}));
}

// Every file the table can name is shipped: each effect id, each voice of both sexes (tile values
// and claims), each gift and the music.
TEST_F(AudioEngine, EveryNamedSoundFileIsShipped) {
  // The sweep crosses many ids without a sound. Those record no event, so they do not disturb the
  // count at the end.
  for (int64_t id = -1; id <= 100; ++id) audio.playEffect(id);
  for (int64_t chair : {0, 1}) {
    client.scripted.users[static_cast<int>(chair)] = chair == 0 ? R"({"sex":0})" : R"({"sex":1})";
    for (int64_t v : {10, 20, 30, 40, 60}) audio.playCardVoice(v, chair);
    for (int64_t colour = 1; colour <= 4; ++colour) {
      // Colours 1 to 3 have nine tiles and colour 4 has seven: 3 * 9 + 7 = 34 voices, from 11 to
      // 47.
      for (int64_t n = 1; n <= (colour == 4 ? 7 : 9); ++n) audio.playCardVoice(colour * 10 + n, chair);
    }
  }
  for (int64_t g = 0; g <= 4; ++g) audio.playGiftEffect(g);
  audio.enter_effect();
  audio.left_effect();
  audio.ready_effect();
  audio.hit_card_effect();
  audio.heap_out_card_effect();
  audio.playBackground("back");
  int plays = 0;
  for (const auto& e : SoundEngine::instance().events()) {
    if (e.kind != SoundEvent::Kind::play_effect && e.kind != SoundEvent::Kind::play_music) continue;
    ++plays;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(TC_RESOURCE_DIR) / e.name)) << e.name;
  }
  // 15 effect ids, 5 claims and 34 tiles for each of two sexes, 5 gifts, 5 table sounds and the
  // music: 15 + 78 + 11 = 104. The loop above checks only recorded events, so without this total a
  // sound that fell silent would go unnoticed.
  EXPECT_EQ(plays, 15 + 2 * (5 + 34) + 5 + 5 + 1);
}

}  // namespace
