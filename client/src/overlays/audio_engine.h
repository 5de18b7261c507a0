#pragma once
// The game's one table of sound operations: looping music, effects by sound id, the players'
// voices by sex for discards and claims, gift sounds and the fixed table sounds. It has no volume
// of its own and keeps nothing but the platform's sound player, fetched on first use.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class SoundEngine;
}

namespace client {

class audio_engine {
 public:
  // "resources/sound/" + name + ".mp3", looping.
  void playBackground(const std::string& name);
  void endBackground();
  // The effect of a sound id and its handle; an id without a file plays nothing.
  std::optional<int> playEffect(int64_t id);
  void stopEffect(int handle);
  void stopAllEffects();
  // A player's voice for a tile value or a claim id, by the sex of the player at `chair`.
  void playCardVoice(int64_t id, int64_t chair);
  // Gift ids 0-4.
  void playGiftEffect(int64_t id);
  void enter_effect();
  void left_effect();
  void ready_effect();
  void hit_card_effect();
  void heap_out_card_effect();

  // The effect file of a sound id (under "resources/sound/") and whether it loops; empty when
  // the id has none.
  static std::optional<std::pair<std::string, bool>> effect_file(int64_t id);

 private:
  engine::SoundEngine& player();
  int play(const std::string& file, bool loop = false);

  engine::SoundEngine* audioengine = nullptr;
};

// The client's one audio table (RuntimeError when the client is not loaded).
audio_engine& get_audio_engine();

}  // namespace client
