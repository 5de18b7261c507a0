#include "engine/layout.h"

#include <algorithm>

namespace engine {

Layout::Layout() { ignore_size_ = false; }

std::shared_ptr<Layout> Layout::create() { return std::make_shared<Layout>(); }

void Layout::set_background_image(const std::string& name, TextureResType type) { bg_image_.load(name, type); }

Rect Layout::clipping_rect() const {
  Rect r = world_bounding_box();
  for (const Node* p = parent(); p; p = p->parent()) {
    auto* l = dynamic_cast<const Layout*>(p);
    if (!l || !l->is_clipping_enabled()) continue;
    Rect o = l->world_bounding_box();
    double x0 = std::max(r.min_x(), o.min_x()), y0 = std::max(r.min_y(), o.min_y());
    double x1 = std::min(r.max_x(), o.max_x()), y1 = std::min(r.max_y(), o.max_y());
    r = Rect(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
  }
  return r;
}

}  // namespace engine
