#pragma once
// The renderer: draws a node tree into a picture and writes it as a PNG. There is no window here,
// so a picture is how the scene is looked at and how its placement is tested pixel by pixel.
//
// It honours what the scene graph says: position under the anchor rule, scale, rotation, opacity
// and colour as cascaded by Node::visit, visibility, z-order, clipping by layouts, nine-slice and
// flipped pictures, labels of the system font (laid out by the engine's text metrics, drawn with a
// CJK-capable font) and of bitmap fonts, progress timers and loading bars. A frame or image that
// has no picture is drawn as a box of its size with its name in it, so missing art stays visible.
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/node.h"

namespace engine::render {

class Canvas {
 public:
  // A canvas covering `size` design points at `scale` pixels per point, cleared to transparent.
  // Sizes outside 1..8192 pixels raise the runtime error.
  explicit Canvas(const Size& size, double scale = 1.0);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  Canvas(Canvas&&) noexcept;
  Canvas& operator=(Canvas&&) noexcept;

  int pixel_width() const;
  int pixel_height() const;

  void clear(const Color4B& color);
  // Draws the visible subtree of `root`, placed by its ancestors' transforms as in the scene.
  void draw(const Node& root);
  // The colour of a pixel, x from the left and y from the BOTTOM (the scene's sense), not
  // premultiplied. A pixel outside the canvas raises the runtime error.
  Color4B pixel(int x, int y) const;
  // Throws the runtime error when the file cannot be written.
  void write_png(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Draws the director's running scene at the visible size, on black, and writes it as a PNG.
void write_running_scene(const std::string& path, double scale = 1.0);

// Pixels of image files are kept once loaded; this drops them (after art was drawn anew).
void clear_image_cache();

}  // namespace engine::render
