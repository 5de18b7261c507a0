/*
 * Turns sound ids, tile values and names into file paths under one folder and hands them to the
 * platform's sound player. Effects and voices go through play, which adds the folder; music is
 * started directly, since it uses another player call. An id or sex without a file is silent
 * rather than an error.
 */
#include "client/src/overlays/audio_engine.h"

#include "engine/json.h"
#include "engine/sound.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/game/game_define.h"

namespace client {
namespace {
// Names are appended directly, so the trailing slash is needed.
const std::string kFolder = "resources/sound/";
}  // namespace

engine::SoundEngine& audio_engine::player() {
  // The pointer is borrowed from the engine's single instance and cached; this class never frees
  // it.
  if (audioengine == nullptr) audioengine = &engine::SoundEngine::instance();
  return *audioengine;
}

int audio_engine::play(const std::string& file, bool loop) { return player().play_effect(kFolder + file, loop); }

void audio_engine::playBackground(const std::string& name) { player().play_music(kFolder + name + ".mp3", true); }
void audio_engine::endBackground() { player().stop_music(); }

std::optional<std::pair<std::string, bool>> audio_engine::effect_file(int64_t id) {
  switch (id) {
    case -1: return std::pair<std::string, bool>{"click.mp3", false};
    // The one looping effect: it runs until stopped, so whoever starts it needs the handle from
    // playEffect for stopEffect, or has to call stopAllEffects.
    case KindSound::start: return std::pair<std::string, bool>{"get_hand_cards.mp3", true};
    case KindSound::dice: return std::pair<std::string, bool>{"dice.mp3", false};
    case KindSound::catch_card: return std::pair<std::string, bool>{"get_a_hand_card.mp3", false};
    case KindSound::draw: return std::pair<std::string, bool>{"liuju.mp3", false};
    case KindSound::outcards: return std::pair<std::string, bool>{"out_cards.mp3", false};
    case KindSound::win: return std::pair<std::string, bool>{"win.mp3", false};
    case KindSound::lose: return std::pair<std::string, bool>{"lose.mp3", false};
    case KindSound::chi: return std::pair<std::string, bool>{"ex_chi.mp3", false};
    case KindSound::time_soon: return std::pair<std::string, bool>{"time_soon.mp3", false};
    case KindSound::peng:
    case KindSound::hu: return std::pair<std::string, bool>{"ex_peng.mp3", false};  // a win shares the peng sound
    case KindSound::gang: return std::pair<std::string, bool>{"ex_gang.mp3", false};
    case KindSound::shudian: return std::pair<std::string, bool>{"shudian.mp3", false};
    case KindSound::huandian: return std::pair<std::string, bool>{"huandian.mp3", false};
    default: return std::nullopt;
  }
}

std::optional<int> audio_engine::playEffect(int64_t id) {
  player();
  auto file = effect_file(id);
  if (!file) return std::nullopt;
  return play(file->first, file->second);
}

void audio_engine::stopEffect(int handle) { player().stop_effect(handle); }
void audio_engine::stopAllEffects() { player().stop_all_effects(); }

void audio_engine::playCardVoice(int64_t id, int64_t chair) {
  player();
  // Tested before the sex lookup, so the click plays whatever the chair is.
  if (id == -1) {
    play("click.mp3");
    return;
  }
  // A chair without a player reads as the default record, a woman's voice.
  auto sex = engine::json::as_int(get_frame_tools().get_user_field(chair, "sex"));
  if (!sex) return;
  // The sex picks the folder and the id the file: id 5 with sex 1 plays resources/sound/nan/5.mp3.
  // Any other sex plays nothing. The id itself is not checked, so each id passed in needs a file
  // in both folders.
  if (*sex == 0) {
    play("nv/" + std::to_string(id) + ".mp3");
  } else if (*sex == 1) {
    play("nan/" + std::to_string(id) + ".mp3");
  }
}

void audio_engine::playGiftEffect(int64_t id) {
  player();
  if (id < 0 || id > 4) return;
  play("gift/sound_index" + std::to_string(id) + ".mp3");
}

// These fixed sounds play once and drop their handles, so only stopAllEffects can cut them short
// from here.
void audio_engine::enter_effect() { play("player_in.mp3"); }
void audio_engine::left_effect() { play("player_out.mp3"); }
void audio_engine::ready_effect() { play("ready.mp3"); }
void audio_engine::hit_card_effect() { play("hit_card.mp3"); }
void audio_engine::heap_out_card_effect() { play("heap_out_card.mp3"); }

audio_engine& get_audio_engine() { return client_module::get().slot<audio_engine>(); }

}  // namespace client
