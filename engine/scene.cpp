/*
 * Gives scenes and layers the director's visible size as it stands when they are constructed; a
 * colour layer can replace it with a size of its own.
 */
#include "engine/scene.h"

#include "engine/director.h"

namespace engine {

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }
Scene::Scene() { set_content_size(director().visible_size()); }

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }
Layer::Layer() { set_content_size(director().visible_size()); }

std::shared_ptr<LayerColor> LayerColor::create(const Color4B& color) { return std::make_shared<LayerColor>(color); }

std::shared_ptr<LayerColor> LayerColor::create(const Color4B& color, double width, double height) {
  auto layer = std::make_shared<LayerColor>(color);
  layer->set_content_size(width, height);
  return layer;
}

LayerColor::LayerColor(const Color4B& color) {
  // The alpha is applied separately, as the node's opacity, because the colour is set without it.
  set_color(color.rgb());
  set_opacity(color.a);
}

}  // namespace engine
