#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/armature_data.h"
#include "engine/bitmap_font.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sound.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

class Resources : public test::EngineFixture {};

TEST_F(Resources, FileUtilsSearchesThePathsInOrder) {
  FileUtils& f = FileUtils::instance();
  EXPECT_TRUE(f.is_file_exist("ui.plist"));
  EXPECT_EQ(f.full_path_for("ui.plist"), std::string(TC_TEST_DATA_DIR) + "/engine/ui.plist");
  EXPECT_FALSE(f.is_file_exist("nope.plist"));
  EXPECT_EQ(f.get_string_from_file("nope.plist"), "");
  EXPECT_EQ(f.full_path_for(""), "");
  EXPECT_NE(f.get_string_from_file("ui.plist").find("btn_normal.png"), std::string::npos);
  // An absolute name is used as it stands.
  EXPECT_TRUE(f.is_file_exist(f.full_path_for("digits.fnt")));
  EXPECT_EQ(FileUtils::folder_of("a/b/c.png"), "a/b/");
  EXPECT_EQ(FileUtils::folder_of("c.png"), "");
}

// Whatever the file's size: nothing lost at the block edges, bytes as they are, a prefix on asking.
TEST_F(Resources, FilesAreReadWholeOrByPrefix) {
  const auto dir = std::filesystem::temp_directory_path() / ("file_read_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  FileUtils& f = FileUtils::instance();
  for (size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{300001}}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    const auto path = dir / ("f" + std::to_string(size));
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
    EXPECT_EQ(f.get_bytes_from_file(path.string()), bytes);
    EXPECT_EQ(f.get_string_from_file(path.string()), bytes);
    EXPECT_EQ(f.get_bytes_from_file(path.string(), 10), bytes.substr(0, 10));
    EXPECT_EQ(f.get_bytes_from_file(path.string(), 70000), bytes.substr(0, 70000));
  }
  std::filesystem::remove_all(dir);
}

// A special file in place of a resource is refused at once: a FIFO with no writer would block the
// client's only thread forever. Should the read block after all, a writer comes after 5 s, so the
// test fails instead of hanging.
TEST_F(Resources, AFifoOrAFolderIsNoFileAndIsRefusedWithoutWaiting) {
  const auto dir = std::filesystem::temp_directory_path() / ("file_fifo_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "folder.json");
  const std::string fifo = (dir / "fifo.json").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  FileUtils& f = FileUtils::instance();
  f.add_search_path(dir.string(), true);
  std::atomic<bool> read{false}, unblocked{false};
  std::thread writer([&] {
    for (int i = 0; !read; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (i < 500) continue;
      // Opens only while a reader waits in its open, which it then lets go.
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        unblocked = true;
        ::close(fd);
      }
    }
  });
  EXPECT_EQ(f.get_string_from_file(fifo), "");
  EXPECT_EQ(f.get_string_from_file("fifo.json"), "");
  EXPECT_EQ(f.get_bytes_from_file("folder.json", 10), "");
  read = true;
  writer.join();
  EXPECT_FALSE(unblocked) << "the read waited for a writer";
  EXPECT_FALSE(f.is_file_exist("fifo.json"));
  f.reset_search_paths();
  std::filesystem::remove_all(dir);
}

TEST_F(Resources, TextureSizeComesFromThePngHeaderAndAMissingImageIsEmpty) {
  auto& cache = TextureCache::instance();
  auto tex = cache.add_image("button.png");
  EXPECT_EQ(tex->width, 120);
  EXPECT_EQ(tex->height, 60);
  EXPECT_EQ(cache.add_image("button.png"), tex);
  {
    log::Capture cap;
    auto missing = cache.add_image("missing.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->empty());
    EXPECT_EQ(cap.lines().size(), 1u);
    // A file that is no PNG is just as empty.
    EXPECT_TRUE(cache.add_image("ui.plist")->empty());
  }
  int w = 0, h = 0;
  EXPECT_FALSE(read_png_size("\x89PNG", w, h));
  cache.remove_all();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.get("button.png"), nullptr);
}

TEST_F(Resources, SpriteFramesShareOneNameSpaceAndUnloadByAtlas) {
  auto& cache = SpriteFrameCache::instance();
  ASSERT_TRUE(cache.add_sprite_frames("ui.plist"));
  auto normal = cache.get_sprite_frame("btn_normal.png");
  ASSERT_NE(normal, nullptr);
  EXPECT_TRUE(normal->has_picture());
  EXPECT_EQ(normal->texture->width, 64);
  EXPECT_FLOAT_EQ(cache.get_sprite_frame("btn_pressed.png")->x, 32);
  EXPECT_FLOAT_EQ(cache.get_sprite_frame("FX_3.png")->width, 43);
  EXPECT_FALSE(cache.get_sprite_frame("FX_3.png")->has_picture());  // no sheet place

  // The later atlas takes a shared name; unloading the first keeps what the second owns.
  ASSERT_TRUE(cache.add_sprite_frames("other.plist"));
  EXPECT_FLOAT_EQ(cache.get_sprite_frame("shared.png")->width, 20);
  cache.remove_sprite_frames_from_file("ui.plist");
  EXPECT_EQ(cache.get_sprite_frame("btn_normal.png"), nullptr);
  EXPECT_NE(cache.get_sprite_frame("shared.png"), nullptr);
  EXPECT_NE(cache.get_sprite_frame("only_other.png"), nullptr);
  EXPECT_FALSE(cache.is_loaded("ui.plist"));
  // Loading again after unloading brings the frames back.
  ASSERT_TRUE(cache.add_sprite_frames("ui.plist"));
  EXPECT_NE(cache.get_sprite_frame("btn_normal.png"), nullptr);

  log::Capture cap;
  EXPECT_FALSE(cache.add_sprite_frames("layout3d/plist/none.plist"));
  EXPECT_FALSE(cache.add_sprite_frames("button.png"));  // not JSON
  EXPECT_EQ(cap.lines().size(), 2u);
}

// A remembered lookup answers as a lookup by name would, looking up again only after a change.
TEST_F(Resources, RememberedFramesFollowTheCache) {
  auto& cache = SpriteFrameCache::instance();
  FrameSlot slot;
  int lookups = 0;
  auto shared = [&] {
    ++lookups;
    return std::string_view("shared.png");
  };
  EXPECT_EQ(cache.remembered(slot, shared), nullptr);  // nothing loaded yet
  ASSERT_TRUE(cache.add_sprite_frames("ui.plist"));
  EXPECT_EQ(cache.remembered(slot, shared), cache.get_sprite_frame("shared.png"));
  EXPECT_EQ(cache.remembered(slot, shared), cache.get_sprite_frame("shared.png"));
  EXPECT_EQ(lookups, 2);
  // A later atlas that defines the name again, its removal, and removing everything.
  ASSERT_TRUE(cache.add_sprite_frames("other.plist"));
  EXPECT_FLOAT_EQ(cache.remembered(slot, shared)->width, 20);
  cache.remove_sprite_frames_from_file("other.plist");
  EXPECT_EQ(cache.remembered(slot, shared), nullptr);
  ASSERT_TRUE(cache.add_sprite_frames("other.plist"));
  EXPECT_NE(cache.remembered(slot, shared), nullptr);
  cache.remove_all();
  EXPECT_EQ(cache.remembered(slot, shared), nullptr);
  EXPECT_EQ(lookups, 6);
}

TEST_F(Resources, BitmapFontGivesAdvancesAndEmptiesOnRemoveAll) {
  auto& cache = BitmapFontCache::instance();
  auto font = cache.get("digits.fnt");
  ASSERT_NE(font, nullptr);
  EXPECT_FLOAT_EQ(font->line_height, 36);
  EXPECT_FLOAT_EQ(font->line_width("+12万"), 20 + 18 + 18 + 30);
  EXPECT_FLOAT_EQ(font->line_width("x"), 0);  // a glyph the font lacks
  EXPECT_EQ(cache.get("digits.fnt"), font);
  cache.remove_all();
  EXPECT_EQ(cache.size(), 0u);
  log::Capture cap;
  EXPECT_EQ(cache.get("missing.fnt"), nullptr);
  EXPECT_EQ(cap.lines().size(), 1u);
}

TEST_F(Resources, ArmatureFilesAddAndRemoveTheirArmatures) {
  auto& m = ArmatureDataManager::instance();
  ASSERT_TRUE(m.add_armature_file_info("claim_fx.ExportJson"));
  auto data = m.get_armature_data("claim_fx");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->bones.size(), 3u);
  EXPECT_EQ(data->bones[2].display_index, -1);
  ASSERT_NE(data->movement("dh_chi"), nullptr);
  EXPECT_DOUBLE_EQ(data->movement("dh_chi")->duration, 16 / 20.0);
  EXPECT_EQ(data->movement("idle")->duration_frames, 10);
  EXPECT_TRUE(data->movement("idle")->loop);
  EXPECT_NE(m.get_armature_data("second_in_file"), nullptr);
  m.remove_armature_file_info("claim_fx.ExportJson");
  EXPECT_EQ(m.get_armature_data("claim_fx"), nullptr);
  EXPECT_EQ(m.get_armature_data("second_in_file"), nullptr);
  log::Capture cap;
  EXPECT_FALSE(m.add_armature_file_info("resources/armature/none.ExportJson"));
  EXPECT_EQ(cap.lines().size(), 1u);
}

TEST_F(Resources, SoundRecordsEffectsWithHandlesAndLoopingMusic) {
  auto& s = SoundEngine::instance();
  int a = s.play_effect("button.png");
  int b = s.play_effect("button.png", true);
  EXPECT_NE(a, b);
  EXPECT_TRUE(s.is_effect_playing(a));
  s.stop_effect(a);
  EXPECT_FALSE(s.is_effect_playing(a));
  EXPECT_TRUE(s.is_effect_playing(b));
  s.stop_all_effects();
  EXPECT_FALSE(s.is_effect_playing(b));
  s.play_music("panel.png");
  EXPECT_TRUE(s.is_music_playing());
  ASSERT_EQ(s.events().back().kind, SoundEvent::Kind::play_music);
  EXPECT_TRUE(s.events().back().loop);
  s.stop_music();
  EXPECT_FALSE(s.is_music_playing());
  EXPECT_EQ(s.events().size(), 6u);
  s.set_music_volume(3.f);
  s.set_effects_volume(-1.f);
  EXPECT_FLOAT_EQ(s.music_volume(), 1.f);
  EXPECT_FLOAT_EQ(s.effects_volume(), 0.f);
  log::Capture cap;
  int c = s.play_effect("resources/sound/none.mp3");
  EXPECT_GT(c, 0);
  EXPECT_FALSE(s.is_effect_playing(c));
  EXPECT_FALSE(s.events().back().found);
  EXPECT_EQ(cap.lines().size(), 1u);
}

// A session that plays sounds for hours keeps only the newest requests on record.
TEST_F(Resources, SoundRecordKeepsTheNewestRequestsOnly) {
  SoundEngine& s = SoundEngine::instance();
  s.reset();
  int last = 0;
  for (size_t i = 0; i < 3 * SoundEngine::kMaxEvents; ++i) last = s.play_effect("button.png");
  EXPECT_LE(s.events().size(), SoundEngine::kMaxEvents);
  EXPECT_GE(s.events().size(), SoundEngine::kMaxEvents / 2);
  EXPECT_EQ(s.events().back().handle, last);
  // Still in order, without gaps: the oldest entries went, none in between.
  bool consecutive = true;
  for (size_t i = 1; i < s.events().size(); ++i) consecutive &= s.events()[i].handle == s.events()[i - 1].handle + 1;
  EXPECT_TRUE(consecutive);
  s.reset();
}

// Effects that end by themselves make room: a long session does not keep every effect it ever played
// as playing. The newest effects play, and a looping one plays on until it is stopped.
TEST_F(Resources, EffectsPlayingStayBoundedAndLoopsPlayOn) {
  SoundEngine& s = SoundEngine::instance();
  s.reset();
  const int loop = s.play_effect("button.png", true);
  const int first = s.play_effect("button.png");
  std::vector<int> handles;
  for (int i = 0; i < 100000; ++i) handles.push_back(s.play_effect("button.png"));
  EXPECT_TRUE(s.is_effect_playing(loop));
  EXPECT_FALSE(s.is_effect_playing(first));
  EXPECT_FALSE(s.is_effect_playing(handles[handles.size() - SoundEngine::kMaxEffects - 1]));
  for (size_t i = handles.size() - SoundEngine::kMaxEffects; i < handles.size(); ++i) {
    EXPECT_TRUE(s.is_effect_playing(handles[i])) << i;
  }
  s.stop_effect(loop);
  EXPECT_FALSE(s.is_effect_playing(loop));
  s.reset();
}

// A sound found once is found again without asking the file system, until the search paths change.
TEST_F(Resources, SoundsFoundStayFoundUntilTheSearchPathsChange) {
  const auto dir = std::filesystem::temp_directory_path() / ("sound_find_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "beep.mp3") << "x";
  FileUtils& f = FileUtils::instance();
  f.add_search_path(dir.string(), true);
  SoundEngine& s = SoundEngine::instance();
  s.reset();
  EXPECT_TRUE(s.events().empty());
  s.play_effect("beep.mp3");
  s.play_effect("beep.mp3");
  EXPECT_TRUE(s.events()[0].found);
  EXPECT_TRUE(s.events()[1].found);
  f.reset_search_paths();
  log::Capture cap;
  s.play_effect("beep.mp3");
  EXPECT_FALSE(s.events().back().found);
  EXPECT_EQ(cap.lines().size(), 1u);
  std::filesystem::remove_all(dir);
}
