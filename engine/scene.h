#pragma once
// Scene (the root the director runs) and Layer (a full-screen grouping node). Both take the
// visible size as content size and keep anchor (0,0) at position (0,0).
#include <memory>

#include "engine/node.h"

namespace engine {

class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  Scene();
};
using ScenePtr = std::shared_ptr<Scene>;

class Layer : public Node {
 public:
  static std::shared_ptr<Layer> create();
  Layer();
};
using LayerPtr = std::shared_ptr<Layer>;

// A layer filled with one colour (its opacity is the colour's alpha); for masks and backdrops.
class LayerColor : public Layer {
 public:
  static std::shared_ptr<LayerColor> create(const Color4B& color);
  static std::shared_ptr<LayerColor> create(const Color4B& color, double width, double height);
  explicit LayerColor(const Color4B& color);
};

}  // namespace engine
