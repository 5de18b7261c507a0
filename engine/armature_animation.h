#pragma once
// The player of an armature's movements: which movement runs, for how long, whether it loops,
// and the movement events it raises. Its armature advances it from the scheduler, so events
// land on the virtual clock's frames.
#include <functional>
#include <string>
#include <string_view>

#include "engine/armature_data.h"

namespace engine {

class Armature;

enum class MovementEventType { start, complete, loop_complete };

class ArmatureAnimation {
 public:
  using MovementCallback = std::function<void(Armature*, MovementEventType, const std::string&)>;

  explicit ArmatureAnimation(ArmatureDataPtr data, Armature* owner = nullptr);

  // Plays a movement with the file's own duration; `loop` -1 keeps the file's loop flag, 0
  // plays once, anything else loops. An unknown name or index plays nothing, stops what played
  // and prints one debug line. The start event comes with the next advance.
  void play(std::string_view movement, int loop = -1);
  void play_with_index(int index, int loop = -1);
  void stop();
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }

  bool is_playing() const { return playing_ && !paused_; }
  bool is_paused() const { return paused_; }
  bool is_complete() const { return complete_; }
  const std::string& current_movement_id() const { return current_; }
  int current_movement_index() const { return index_; }
  // Seconds into the current round of the movement.
  double elapsed() const { return elapsed_; }
  int current_frame_index() const;
  int movement_count() const;
  const ArmatureData* data() const { return data_.get(); }

  // One callback for start, complete and loop complete; an empty function removes it.
  void set_movement_event_call_func(MovementCallback callback) { callback_ = std::move(callback); }

  // Moves the movement on by dt seconds and raises the events that fall in that time.
  void update(double dt);

 private:
  void start_movement(int index, int loop);
  void emit(MovementEventType type);
  // The keys of the current round up to `t`: their displays once each, the bones' opacity at `t`.
  void pass_keys(double t);

  ArmatureDataPtr data_;
  Armature* owner_;
  MovementCallback callback_;
  std::string current_;
  int index_ = -1;
  double duration_ = 0;
  double elapsed_ = 0;
  size_t next_key_ = 0;  // the first key of the round not yet passed
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool complete_ = false;
  bool start_pending_ = false;
  unsigned generation_ = 0;  // bumped by every play and stop, so a callback that replays ends the old round
};

}  // namespace engine
