/*
 * Turns loaded armature data into a tree of bone nodes that show one display at a time.
 * Armature::create() looks the data up, the constructor builds a Bone for each entry and hangs it
 * under its parent, and update() passes the time step to the movement player. The player reaches
 * back through get_bone() to switch displays and set opacity. bones_ keeps the data's order
 * whatever the tree looks like.
 */
#include "engine/armature.h"

#include "engine/log.h"
#include "engine/sprite.h"

namespace engine {

// A bone's opacity (set by a movement's keys) dims what it shows.
Bone::Bone(std::string bone_name) : bone_name_(std::move(bone_name)) { set_cascade_opacity(true); }

std::shared_ptr<Bone> Bone::create(const std::string& bone_name) { return std::make_shared<Bone>(bone_name); }

// A node that already has a parent is detached first. The new display is visible only if its slot
// is the one shown: with index_ 1, replacing slot 1 shows the new node at once, while appending as
// slot 3 adds it hidden.
void Bone::add_display(const NodePtr& display, int index) {
  if (!display) return;
  if (display->parent()) display->remove_from_parent(false);
  if (index < 0 || index >= static_cast<int>(displays_.size())) {
    displays_.push_back(display);
    index = static_cast<int>(displays_.size()) - 1;
  } else {
    remove_child(displays_[static_cast<size_t>(index)]);
    displays_[static_cast<size_t>(index)] = display;
  }
  display->set_visible(index == index_);
  add_child(display);
}

void Bone::add_display(const std::string& picture, int index) {
  // Atlas frames first: armature displays are mostly frames of the loaded atlases.
  auto frame = SpriteFrameCache::instance().get_sprite_frame(picture);
  SpritePtr sprite = frame ? Sprite::create_with_sprite_frame(frame) : Sprite::create(picture);
  add_display(sprite, index);
}

// An index outside the list becomes -1, so display_render_node() can index displays_ without a
// further check. Use force to set the visible flags again when the index has not changed.
void Bone::change_display_with_index(int index, bool force) {
  if (index >= static_cast<int>(displays_.size())) index = -1;
  if (index < -1) index = -1;
  if (index == index_ && !force) return;
  index_ = index;
  for (size_t i = 0; i < displays_.size(); ++i) displays_[i]->set_visible(static_cast<int>(i) == index_);
}

Node* Bone::display_render_node() const {
  return index_ >= 0 ? displays_[static_cast<size_t>(index_)].get() : nullptr;
}

// animation_ is built from data_, so data_ must stay declared before it in the class. The data
// must not be null, since its bones are read here.
Armature::Armature(ArmatureDataPtr data) : data_(std::move(data)), animation_(data_, this) {
  set_anchor_point(0.5, 0.5);
  for (const BoneData& b : data_->bones) {
    auto bone = Bone::create(b.name);
    bone->set_position(b.x, b.y);
    for (const auto& d : b.displays) bone->add_display(d, -1);
    bone->change_display_with_index(b.display_index, true);
    Node* parent = this;
    if (!b.parent.empty()) {
      // get_bone() searches the bones built so far, so a parent has to come before its children in
      // the data. A bone whose parent is not found hangs on the armature itself.
      if (Bone* p = get_bone(b.parent)) parent = p;
    }
    parent->add_child(bone, static_cast<int>(bones_.size()));
    bones_.push_back(std::move(bone));
  }
}

std::shared_ptr<Armature> Armature::create(const std::string& name) {
  ArmatureDataPtr data = ArmatureDataManager::instance().get_armature_data(name);
  if (!data) {
    log::print("armature: no armature \"" + name + "\" loaded");
    return nullptr;
  }
  auto a = std::make_shared<Armature>(std::move(data));
  a->schedule_update();
  return a;
}

Bone* Armature::get_bone(const std::string& name) const {
  for (const auto& b : bones_) {
    if (b->bone_name() == name) return b.get();
  }
  return nullptr;
}

void Armature::update(double dt) { animation_.update(dt); }

}  // namespace engine
