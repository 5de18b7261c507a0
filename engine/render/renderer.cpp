#include "engine/render/renderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/button.h"
#include "engine/director.h"
#include "engine/error.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/progress.h"
#include "engine/render/png_write.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/utf8.h"

namespace engine::render {
namespace {

// The one font family for every system-font label: labels ask for fonts this machine does not
// have ("Arial"), and the table's texts are Chinese.
constexpr const char* kFontFamily = "Noto Sans CJK SC, Noto Sans, sans";
// FreeType sizes a face up to 65535 pixels. Asked for more, the font engine warns, draws nothing
// and loses the memory of a half-made font for every such size, so a larger text is not drawn.
constexpr double kMaxTextPixels = 65535;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Decoded image files by full path; a file that does not decode is kept as null so that it is
// reported once.
std::map<std::string, SurfacePtr>& image_cache() {
  static std::map<std::string, SurfacePtr> cache;
  return cache;
}

// Tinted copies of picture regions: (path, x, y, w, h, r, g, b, grey).
using TintKey = std::tuple<std::string, int, int, int, int, int, int, int, bool>;
std::map<TintKey, SurfacePtr>& tint_cache() {
  static std::map<TintKey, SurfacePtr> cache;
  return cache;
}

cairo_surface_t* load_image(const std::string& path) {
  auto& cache = image_cache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second.get();
  SurfacePtr s(cairo_image_surface_create_from_png(path.c_str()));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    log::print("render: cannot decode image " + path);
    s.reset();
  }
  return cache.emplace(path, std::move(s)).first->second.get();
}

// Where a picture's pixels are: a region of a decoded sheet or image.
struct Source {
  cairo_surface_t* surface = nullptr;
  std::string path;
  double x = 0, y = 0;  // region in the sheet, top-left origin
  double w = 0, h = 0;  // the picture's size (before turning back a rotated frame)
  bool rotated = false;
  std::string name;
  bool ok() const { return surface != nullptr; }
};

Source source_of(const SpriteFramePtr& frame) {
  Source src;
  if (!frame) return src;
  src.name = frame->name;
  src.w = frame->width;
  src.h = frame->height;
  if (!frame->has_picture() || frame->texture->path.empty()) return src;
  cairo_surface_t* s = load_image(frame->texture->path);
  if (!s) return src;
  // A frame that reaches outside its sheet is a broken atlas: show it as missing art.
  const double sw = frame->rotated ? frame->height : frame->width;
  const double sh = frame->rotated ? frame->width : frame->height;
  if (frame->x < 0 || frame->y < 0 || frame->x + sw > cairo_image_surface_get_width(s) + 0.5 ||
      frame->y + sh > cairo_image_surface_get_height(s) + 0.5) {
    return src;
  }
  src.surface = s;
  src.path = frame->texture->path;
  src.x = frame->x;
  src.y = frame->y;
  src.rotated = frame->rotated;
  return src;
}

// A copy of the source's region with every pixel multiplied by the colour (and turned grey first
// for a disabled look).
cairo_surface_t* tinted(const Source& src, Color3B color, bool grey) {
  // Regions are cut to the sheet by their callers; these bounds only keep the casts defined.
  auto whole = [](double v) { return static_cast<int>(std::clamp(std::ceil(v), 0.0, 8192.0)); };
  const int rx = whole(src.x), ry = whole(src.y);
  const int rw = whole(src.rotated ? src.h : src.w), rh = whole(src.rotated ? src.w : src.h);
  TintKey key{src.path, rx, ry, rw, rh, color.r, color.g, color.b, grey};
  auto& cache = tint_cache();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.get();
  SurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(rw, 1), std::max(rh, 1)));
  if (cairo_surface_status(out.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_surface_flush(src.surface);
  const int in_w = cairo_image_surface_get_width(src.surface);
  const int in_h = cairo_image_surface_get_height(src.surface);
  const int in_stride = cairo_image_surface_get_stride(src.surface);
  const unsigned char* in = cairo_image_surface_get_data(src.surface);
  const cairo_format_t fmt = cairo_image_surface_get_format(src.surface);
  unsigned char* dst = cairo_image_surface_get_data(out.get());
  const int out_stride = cairo_image_surface_get_stride(out.get());
  for (int y = 0; y < rh; ++y) {
    for (int x = 0; x < rw; ++x) {
      const int sx = rx + x, sy = ry + y;
      uint32_t p = 0;
      if (sx >= 0 && sy >= 0 && sx < in_w && sy < in_h) {
        p = reinterpret_cast<const uint32_t*>(in + sy * in_stride)[sx];
        if (fmt == CAIRO_FORMAT_RGB24) p |= 0xff000000u;
      }
      unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      if (grey) {
        unsigned l = (r * 77 + g * 150 + b * 29) >> 8;
        r = g = b = l;
      }
      r = r * color.r / 255;
      g = g * color.g / 255;
      b = b * color.b / 255;
      reinterpret_cast<uint32_t*>(dst + y * out_stride)[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(out.get());
  return cache.emplace(key, std::move(out)).first->second.get();
}

// Paints the part `part` of a picture (picture points, top-left origin) over the rectangle
// `target` of node space (bottom-left origin). Node space has y up.
// `tiled`: the part is one of the pieces of a nine-slice picture, which meet edge to edge; their
// clips are cut along whole pixels, so that where two meet no pixel is covered by neither in part
// (an anti-aliased cut would let the background show through as a line at every seam).
void paint_part(cairo_t* cr, const Source& src, const SliceRect& part, const Rect& target, Color3B color,
                double alpha, bool grey, bool tiled = false) {
  if (part.width <= 0 || part.height <= 0 || target.size.width <= 0 || target.size.height <= 0) return;
  cairo_surface_t* surface = src.surface;
  double ox = src.x, oy = src.y;
  if (color != Color3B::WHITE || grey) {
    surface = tinted(src, color, grey);
    if (!surface) return;
    ox = oy = 0;
  }
  cairo_save(cr);
  if (tiled) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(cr, target.origin.x, target.origin.y, target.size.width, target.size.height);
  cairo_clip(cr);
  if (tiled) cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  // Picture space: x right, y down, one unit one picture point, the part's corner at the target's
  // top-left corner.
  cairo_translate(cr, target.origin.x, target.max_y());
  cairo_scale(cr, target.size.width / part.width, -target.size.height / part.height);
  cairo_translate(cr, -part.x, -part.y);
  cairo_pattern_t* pat = cairo_pattern_create_for_surface(surface);
  cairo_matrix_t m;
  if (src.rotated) {
    // Stored turned a quarter clockwise: picture (u, v) lies at sheet (x + h - v, y + u).
    cairo_matrix_init(&m, 0, 1, -1, 0, ox + src.h, oy);
  } else {
    cairo_matrix_init_translate(&m, ox, oy);
  }
  cairo_pattern_set_matrix(pat, &m);
  cairo_pattern_set_filter(pat, CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pat);
  cairo_paint_with_alpha(cr, alpha);
  cairo_pattern_destroy(pat);
  cairo_restore(cr);
}

class Painter {
 public:
  Painter(cairo_t* cr, double height_px, double scale) : cr_(cr), height_px_(height_px), scale_(scale) {
    context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_, fo);
    cairo_font_options_destroy(fo);
    layout_ = pango_layout_new(context_);
    font_ = pango_font_description_from_string(kFontFamily);
  }
  ~Painter() {
    pango_font_description_free(font_);
    g_object_unref(layout_);
    g_object_unref(context_);
  }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void draw_node(const VisitState& st);

 private:
  // Node space of `world` onto the canvas (which has y down).
  void set_world(const Affine& w) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, scale_ * w.a, -scale_ * w.b, scale_ * w.c, -scale_ * w.d, scale_ * w.tx,
                      height_px_ - scale_ * w.ty);
    cairo_set_matrix(cr_, &m);
  }
  bool clip_to_ancestors(const Node& node);
  void draw_box(const PictureBox& box, const Rect& rect, Color3B color, double alpha, bool grey);
  void draw_frame(const SpriteFramePtr& frame, const std::string& name, const Rect& rect, Color3B color,
                  double alpha, bool grey = false);
  void draw_missing(const std::string& name, const Rect& rect, double alpha);
  void draw_label(const Label& label, Color3B color, double alpha);
  void draw_bm_label(const LabelBMFont& label, Color3B color, double alpha);
  // One line of text fitted into the box [x, x + width] of a line height at y (node space).
  void draw_text(const std::string& text, double font_size, double x, double y, double width, double height,
                 HAlign align, Color4B color, int outline, Color4B outline_color);
  void with_flip(const Node& node, bool fx, bool fy);

  cairo_t* cr_;
  double height_px_;
  double scale_;
  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
  PangoFontDescription* font_ = nullptr;
};

double alpha_of(uint8_t opacity) { return opacity / 255.0; }

bool Painter::clip_to_ancestors(const Node& node) {
  for (const Node* p = node.parent(); p; p = p->parent()) {
    const auto* layout = dynamic_cast<const Layout*>(p);
    if (layout && layout->is_clipping_enabled()) {
      const Rect r = layout->clipping_rect();  // world, already cut by the clipping ancestors
      cairo_identity_matrix(cr_);
      cairo_rectangle(cr_, scale_ * r.min_x(), height_px_ - scale_ * r.max_y(), scale_ * r.size.width,
                      scale_ * r.size.height);
      cairo_clip(cr_);
      return true;
    }
  }
  return false;
}

void Painter::with_flip(const Node& node, bool fx, bool fy) {
  if (!fx && !fy) return;
  const Size& s = node.content_size();
  cairo_translate(cr_, fx ? s.width : 0, fy ? s.height : 0);
  cairo_scale(cr_, fx ? -1 : 1, fy ? -1 : 1);
}

void Painter::draw_missing(const std::string& name, const Rect& rect, double alpha) {
  if (rect.size.width <= 0 || rect.size.height <= 0) return;
  cairo_save(cr_);
  cairo_rectangle(cr_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
  cairo_set_source_rgba(cr_, 0.35, 0.35, 0.4, 0.55 * alpha);
  cairo_fill(cr_);
  // The frame line inside the box, so that it marks the box's own pixels.
  cairo_rectangle(cr_, rect.origin.x + 0.5, rect.origin.y + 0.5, rect.size.width - 1, rect.size.height - 1);
  cairo_set_source_rgba(cr_, 1, 0, 1, alpha);
  cairo_set_line_width(cr_, 1);
  cairo_stroke(cr_);
  cairo_rectangle(cr_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
  cairo_clip(cr_);
  double size = std::clamp(rect.size.height / 4, 6.0, 14.0);
  draw_text(name, size, rect.origin.x, rect.mid_y() - text::line_height(size) / 2, rect.size.width,
            text::line_height(size), HAlign::center, Color4B(255, 255, 255, static_cast<uint8_t>(255 * alpha)), 0,
            Color4B());
  cairo_restore(cr_);
}

void Painter::draw_frame(const SpriteFramePtr& frame, const std::string& name, const Rect& rect, Color3B color,
                         double alpha, bool grey) {
  Source src = source_of(frame);
  if (!src.ok()) {
    draw_missing(frame ? frame->name : name, rect, alpha);
    return;
  }
  paint_part(cr_, src, SliceRect{0, 0, static_cast<float>(src.w), static_cast<float>(src.h)}, rect, color, alpha,
             grey);
}

void Painter::draw_box(const PictureBox& box, const Rect& rect, Color3B color, double alpha, bool grey) {
  if (!box.frame()) {
    // Asked for but missing: a box of the size it was given.
    if (!box.name().empty()) draw_missing(box.name(), rect, alpha);
    return;
  }
  if (!box.is_scale9_enabled()) {
    draw_frame(box.frame(), box.name(), rect, color, alpha, grey);
    return;
  }
  Source src = source_of(box.frame());
  if (!src.ok()) {
    draw_missing(box.frame()->name, rect, alpha);
    return;
  }
  const NineSlice ns = box.nine_slice(rect.size);
  for (size_t i = 0; i < ns.source.size(); ++i) {
    const SliceRect& t = ns.target[i];
    paint_part(cr_, src, ns.source[i], Rect(rect.origin.x + t.x, rect.origin.y + t.y, t.width, t.height), color,
               alpha, grey, true);
  }
}

void Painter::draw_text(const std::string& text, double font_size, double x, double y, double width,
                        double height, HAlign align, Color4B color, int outline, Color4B outline_color) {
  if (text.empty() || font_size <= 0 || !std::isfinite(font_size)) return;
  // Bounded as given (the font description holds it in an int of 1/1024 points) and on the canvas,
  // by the longer of the two axes the node's transform stretches it by.
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  const double stretch = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
  if (!(font_size <= kMaxTextPixels && font_size * stretch <= kMaxTextPixels)) return;
  pango_font_description_set_absolute_size(font_, font_size * PANGO_SCALE);
  pango_layout_set_font_description(layout_, font_);
  pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
  pango_cairo_update_layout(cr_, layout_);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout_, &ink, &logical);
  const double lw = logical.width / double(PANGO_SCALE);
  const double lh = logical.height / double(PANGO_SCALE);
  if (lw <= 0) return;
  // The engine's metrics decide where the line stands and how wide it is; a font that runs wider
  // is squeezed into that width so that nothing overflows what the layout reserved.
  const double sx = width > 0 && lw > width ? width / lw : 1.0;
  const double drawn = lw * sx;
  double left = x;
  if (align == HAlign::center) left = x + (width - drawn) / 2;
  if (align == HAlign::right) left = x + width - drawn;
  cairo_save(cr_);
  cairo_translate(cr_, left, y + height / 2 + lh / 2);
  cairo_scale(cr_, sx, -1);
  if (outline > 0) {
    pango_cairo_layout_path(cr_, layout_);
    cairo_set_source_rgba(cr_, outline_color.r / 255.0, outline_color.g / 255.0, outline_color.b / 255.0,
                          outline_color.a / 255.0 * color.a / 255.0);
    cairo_set_line_width(cr_, 2.0 * outline);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
  }
  cairo_set_source_rgba(cr_, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
  pango_cairo_show_layout(cr_, layout_);
  cairo_restore(cr_);
}

Color4B mix(const Color4B& own, Color3B tint, double alpha) {
  return Color4B(static_cast<uint8_t>(own.r * tint.r / 255), static_cast<uint8_t>(own.g * tint.g / 255),
                 static_cast<uint8_t>(own.b * tint.b / 255), static_cast<uint8_t>(own.a * alpha));
}

void Painter::draw_label(const Label& label, Color3B color, double alpha) {
  const auto& lay = label.layout();
  const Size& s = label.content_size();
  cairo_save(cr_);
  if (label.dimensions().height > 0) {
    // Lines that do not fit a fixed height are cut off at the label's edge.
    cairo_rectangle(cr_, 0, 0, s.width, s.height);
    cairo_clip(cr_);
  }
  const double lh = text::line_height(label.system_font_size());
  for (const auto& line : lay.lines) {
    draw_text(line.text, label.system_font_size(), line.x, line.y, line.width, lh, HAlign::center,
              mix(label.text_color(), color, alpha), label.outline_size(), label.outline_color());
  }
  cairo_restore(cr_);
}

void Painter::draw_bm_label(const LabelBMFont& label, Color3B color, double alpha) {
  const BitmapFontPtr& font = label.font();
  if (!font) return;
  const double lh = font->line_height > 0 ? font->line_height : font->size;
  Source sheet;
  if (font->texture && !font->texture->empty() && !font->texture->path.empty()) {
    sheet.surface = load_image(font->texture->path);
    sheet.path = font->texture->path;
  }
  for (const auto& line : label.layout().lines) {
    double pen = line.x;
    for (const auto& ch : utf8::split(line.text)) {
      auto it = font->glyphs.find(ch);
      if (it == font->glyphs.end()) continue;
      const Glyph& g = it->second;
      const bool in_sheet = sheet.ok() && g.x >= 0 && g.y >= 0 &&
                            g.x + g.width <= cairo_image_surface_get_width(sheet.surface) + 0.5 &&
                            g.y + g.height <= cairo_image_surface_get_height(sheet.surface) + 0.5;
      if (in_sheet && g.width > 0 && g.height > 0) {
        Source gs = sheet;
        gs.x = g.x;
        gs.y = g.y;
        gs.w = g.width;
        gs.h = g.height;
        paint_part(cr_, gs, SliceRect{0, 0, g.width, g.height},
                   Rect(pen + (g.advance - g.width) / 2, line.y + (lh - g.height) / 2, g.width, g.height), color,
                   alpha, false);
      } else {
        // A font without a sheet: the character in the system font, filling its cell.
        draw_text(ch, font->size, pen, line.y, g.advance, lh, HAlign::center,
                  Color4B(color, static_cast<uint8_t>(255 * alpha)), 0, Color4B());
      }
      pen += g.advance;
    }
  }
}

void Painter::draw_node(const VisitState& st) {
  const Node& node = st.node;
  const double alpha = alpha_of(st.opacity);
  if (alpha <= 0) return;
  const Size& size = node.content_size();
  const Rect rect(0, 0, size.width, size.height);
  cairo_save(cr_);
  clip_to_ancestors(node);
  set_world(st.world);
  if (const auto* timer = dynamic_cast<const ProgressTimer*>(&node)) {
    if (timer->sprite() && timer->percentage() > 0) {
      if (timer->type() == ProgressTimerType::bar) {
        const Rect r = timer->bar_rect();
        cairo_rectangle(cr_, r.origin.x, r.origin.y, r.size.width, r.size.height);
      } else if (timer->percentage() < 100) {
        const double cx = timer->midpoint().x * size.width, cy = timer->midpoint().y * size.height;
        const double radius = 2 * (size.width + size.height) + 1;
        const double sweep = timer->sweep_degrees() * M_PI / 180;
        // From 12 o'clock; y is up here, so clockwise is the negative sense.
        cairo_move_to(cr_, cx, cy);
        if (timer->is_reverse_direction()) {
          cairo_arc(cr_, cx, cy, radius, M_PI / 2, M_PI / 2 + sweep);
        } else {
          cairo_arc_negative(cr_, cx, cy, radius, M_PI / 2, M_PI / 2 - sweep);
        }
        cairo_close_path(cr_);
      } else {
        cairo_rectangle(cr_, 0, 0, size.width, size.height);
      }
      cairo_clip(cr_);
      const Sprite& sp = *timer->sprite();
      with_flip(node, sp.is_flipped_x(), sp.is_flipped_y());
      draw_frame(sp.sprite_frame(), sp.picture_name(), rect, st.color, alpha);
    }
  } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
    draw_label(*label, st.color, alpha);
  } else if (const auto* bm = dynamic_cast<const LabelBMFont*>(&node)) {
    draw_bm_label(*bm, st.color, alpha);
  } else if (const auto* button = dynamic_cast<const Button*>(&node)) {
    const double k = button->picture_scale();
    if (k != 1) {
      cairo_translate(cr_, size.width / 2, size.height / 2);
      cairo_scale(cr_, k, k);
      cairo_translate(cr_, -size.width / 2, -size.height / 2);
    }
    draw_box(button->shown_picture(), rect, st.color, alpha, button->is_shown_grey());
  } else if (const auto* bar = dynamic_cast<const LoadingBar*>(&node)) {
    const Rect f = bar->filled_rect();
    cairo_rectangle(cr_, f.origin.x, f.origin.y, f.size.width, f.size.height);
    cairo_clip(cr_);
    draw_box(bar->picture(), rect, st.color, alpha, false);
  } else if (const auto* image = dynamic_cast<const ImageView*>(&node)) {
    with_flip(node, image->is_flipped_x(), image->is_flipped_y());
    draw_box(image->picture(), rect, st.color, alpha, false);
  } else if (const auto* layout = dynamic_cast<const Layout*>(&node)) {
    if (layout->background_color_type() == BackGroundColorType::solid) {
      const Color3B& c = layout->background_color();
      cairo_rectangle(cr_, 0, 0, size.width, size.height);
      cairo_set_source_rgba(cr_, c.r * st.color.r / 65025.0, c.g * st.color.g / 65025.0,
                            c.b * st.color.b / 65025.0, alpha * layout->background_color_opacity() / 255.0);
      cairo_fill(cr_);
    }
    draw_box(layout->background_image(), rect, st.color, alpha, false);
  } else if (dynamic_cast<const LayerColor*>(&node)) {
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    cairo_set_source_rgba(cr_, st.color.r / 255.0, st.color.g / 255.0, st.color.b / 255.0, alpha);
    cairo_fill(cr_);
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    if (sprite->sprite_frame()) {
      with_flip(node, sprite->is_flipped_x(), sprite->is_flipped_y());
      draw_frame(sprite->sprite_frame(), sprite->picture_name(), rect, st.color, alpha);
    }
  }
  cairo_restore(cr_);
}

}  // namespace

struct Canvas::Impl {
  SurfacePtr surface;
  cairo_t* cr = nullptr;
  double scale = 1;
  std::unique_ptr<Painter> painter;
  ~Impl() {
    painter.reset();
    if (cr) cairo_destroy(cr);
  }
};

Canvas::Canvas(const Size& size, double scale) : impl_(std::make_unique<Impl>()) {
  const double w = std::round(size.width * scale), h = std::round(size.height * scale);
  if (!(w >= 1 && h >= 1 && w <= 8192 && h <= 8192)) {
    throw RuntimeError("render: canvas of " + std::to_string(w) + " by " + std::to_string(h) + " pixels");
  }
  impl_->scale = scale;
  impl_->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h)));
  impl_->cr = cairo_create(impl_->surface.get());
  impl_->painter = std::make_unique<Painter>(impl_->cr, h, scale);
}

Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

int Canvas::pixel_width() const { return cairo_image_surface_get_width(impl_->surface.get()); }
int Canvas::pixel_height() const { return cairo_image_surface_get_height(impl_->surface.get()); }

void Canvas::clear(const Color4B& c) {
  cairo_save(impl_->cr);
  cairo_identity_matrix(impl_->cr);
  cairo_set_operator(impl_->cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(impl_->cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
  cairo_paint(impl_->cr);
  cairo_restore(impl_->cr);
}

void Canvas::draw(const Node& root) {
  root.visit([this](const VisitState& st) { impl_->painter->draw_node(st); });
  cairo_surface_flush(impl_->surface.get());
}

Color4B Canvas::pixel(int x, int y) const {
  check_index(x, pixel_width(), "render: pixel x");
  check_index(y, pixel_height(), "render: pixel y");
  cairo_surface_t* s = impl_->surface.get();
  cairo_surface_flush(s);
  const int row = pixel_height() - 1 - y;
  const uint32_t p =
      reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + row * cairo_image_surface_get_stride(s))[x];
  const unsigned a = p >> 24;
  auto un = [a](unsigned v) { return static_cast<uint8_t>(a ? std::min(255u, (v * 255 + a / 2) / a) : 0); };
  return Color4B(un((p >> 16) & 255), un((p >> 8) & 255), un(p & 255), static_cast<uint8_t>(a));
}

void Canvas::write_png(const std::string& path) const {
  cairo_surface_t* s = impl_->surface.get();
  cairo_surface_flush(s);
  write_png_argb32(path, cairo_image_surface_get_data(s), pixel_width(), pixel_height(),
                   cairo_image_surface_get_stride(s));
}

void write_running_scene(const std::string& path, double scale) {
  const ScenePtr& scene = director().running_scene();
  Canvas canvas(director().visible_size(), scale);
  canvas.clear(Color4B(0, 0, 0, 255));
  if (scene) canvas.draw(*scene);
  canvas.write_png(path);
}

void clear_image_cache() {
  tint_cache().clear();
  image_cache().clear();
}

}  // namespace engine::render
