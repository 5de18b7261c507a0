#pragma once
// Skeletal animations: an armature made by name from the loaded armature data, with its bones as
// child nodes and its movement player driven by the scheduler on the virtual clock.
//
// Making can fail: create() of a name with no loaded data gives null and one debug line.
// A bone shows one of its displays (or none); displays can be replaced and added at run time.
#include <memory>
#include <string>
#include <vector>

#include "engine/armature_animation.h"
#include "engine/node.h"

namespace engine {

class Bone : public Node {
 public:
  explicit Bone(std::string bone_name);
  static std::shared_ptr<Bone> create(const std::string& bone_name);

  const std::string& bone_name() const { return bone_name_; }
  // Puts a display at an index: it replaces the display there, or is appended when the index is
  // past the end (a negative index appends too).
  void add_display(const NodePtr& display, int index);
  // A sprite of the sprite frame (else image file) of that name as display.
  void add_display(const std::string& picture, int index);
  // Shows display `index`; -1 (or an index without a display) shows none. With `force` false
  // an index already shown is left alone.
  void change_display_with_index(int index, bool force);
  int display_index() const { return index_; }
  size_t display_count() const { return displays_.size(); }
  // The display shown, or null.
  Node* display_render_node() const;

 private:
  std::string bone_name_;
  std::vector<NodePtr> displays_;
  int index_ = -1;
};
using BonePtr = std::shared_ptr<Bone>;

class Armature : public Node {
 public:
  explicit Armature(ArmatureDataPtr data);
  // Null (and one debug line) when no loaded armature has that name.
  static std::shared_ptr<Armature> create(const std::string& name);

  const std::string& armature_name() const { return data_->name; }
  ArmatureAnimation* animation() { return &animation_; }
  ArmatureAnimation* get_animation() { return &animation_; }
  // The bone of that name, or null.
  Bone* get_bone(const std::string& name) const;
  const std::vector<BonePtr>& bones() const { return bones_; }

  void update(double dt) override;

 private:
  ArmatureDataPtr data_;
  ArmatureAnimation animation_;
  std::vector<BonePtr> bones_;
};
using ArmaturePtr = std::shared_ptr<Armature>;

}  // namespace engine
