/*
 * Turns one options record into a widget: a factory creates the object, applies the keys it reads
 * through small shared helpers and ignores the rest without an error. The only shared state is the
 * borrowed record of host widget classes, which decides between a host class and the engine's
 * plain one. It must therefore be set before the widgets that depend on it are made.
 */
#include "client/src/g_tools/control_tools.h"

#include <algorithm>

#include "engine/error.h"
#include "engine/host_widgets.h"
#include "host/host.h"
#include "client/src/g_tools/UILabelEx2.h"

namespace client::control_tools {
namespace {

// Borrowed, not owned: set it back to null before the record is destroyed. While it is null, each
// class counts as offered.
const host::WidgetClasses* g_offered = nullptr;

// Whether the host offers one of its widget classes.
bool host_offers(std::string_view widget_class) { return g_offered == nullptr || g_offered->offers(widget_class); }

// Fills a missing ctype into the caller's record, hence the non-const reference. Only 1 selects
// the atlas; other values mean a file.
engine::TextureResType source_kind(Options& o) {
  if (!o.ctype) o.ctype = CTYPE_FILE;
  return *o.ctype == CTYPE_ATLAS ? engine::TextureResType::plist : engine::TextureResType::local;
}

// Clamps before narrowing: 300 becomes 255, where a bare cast would wrap it to 44, and -5 becomes
// 0.
uint8_t opacity_byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// opacity, scale and anchor, the keys every widget shares, in that order.
void apply_common(engine::Node& node, const Options& o, bool with_scale = true) {
  if (o.opacity) node.set_opacity(opacity_byte(*o.opacity));
  if (with_scale && o.scale) node.set_scale(*o.scale);
  if (o.anchor) node.set_anchor_point(*o.anchor);
}

// `size` turns nine-slice on at that size; then the shared keys.
template <class W>
void apply_scale9_and_common(W& widget, const Options& o) {
  if (o.size) {
    widget.set_scale9_enabled(true);
    widget.set_content_size(*o.size);
  }
  apply_common(widget, o);
}

}  // namespace

void use_host_widgets(const host::WidgetClasses* offered) { g_offered = offered; }

std::shared_ptr<engine::Button> newBtn(Options& o) {
  // Asking for a small button is not enough: a host without that class gets the plain one.
  bool small = o.small.value_or(false) && host_offers("UIButtonExSmall");
  std::shared_ptr<engine::Button> btn = small ? engine::UIButtonExSmall::create() : engine::Button::create();
  engine::TextureResType type = source_kind(o);
  // `pressed` has an effect only together with `normal`; alone it loads nothing.
  if (o.normal) {
    if (o.pressed) {
      // The small button shows no picture of its own while pressed; the plain one keeps `normal`.
      btn->load_textures(*o.normal, small ? std::string() : *o.normal, *o.pressed, type);
    } else {
      btn->load_texture_normal(*o.normal, type);
    }
  }
  apply_scale9_and_common(*btn, o);
  return btn;
}

// The named parameter is an lvalue here, so this reaches the reference overload instead of calling
// itself.
std::shared_ptr<engine::Button> newBtn(Options&& o) { return newBtn(o); }

std::shared_ptr<engine::ImageView> newImg(Options& o) {
  auto img = engine::ImageView::create();
  engine::TextureResType type = source_kind(o);
  if (o.path) img->load_texture(*o.path, type);
  apply_scale9_and_common(*img, o);
  return img;
}

std::shared_ptr<engine::ImageView> newImg(Options&& o) { return newImg(o); }

std::shared_ptr<engine::EditBox> newEdit(const Options& o) {
  auto edit = engine::EditBox::create(o.size.value_or(engine::Size()));
  edit->set_placeholder(o.hint.value_or(""));
  edit->set_font_name("Arial");
  if (o.font) edit->set_font_size(*o.font);
  if (o.color) edit->set_font_color(*o.color);
  if (o.scolor) edit->set_placeholder_font_color(*o.scolor);
  if (o.str) edit->set_text(*o.str);
  // An edit box ignores the record's scale.
  apply_common(*edit, o, false);
  return edit;
}

namespace {
// font, color, size and str of a system-font label, then its opacity and anchor.
void apply_label(engine::Label& label, const Options& o, bool with_size_and_text) {
  if (o.font) label.set_system_font_size(*o.font);
  if (o.color) label.set_color(*o.color);
  if (with_size_and_text && o.size) label.set_dimensions(o.size->width, o.size->height);
  if (with_size_and_text && o.str) label.set_string(*o.str);
  apply_common(label, o, false);
}
}  // namespace

std::shared_ptr<engine::Label> newLabel(const Options& o) {
  auto label = engine::Label::create();
  apply_label(*label, o, true);
  return label;
}

std::shared_ptr<engine::LabelBMFont> newLabelBM(const Options& o) {
  // Checked before creation, because there is no default font file to fall back on.
  if (!o.path) throw engine::RuntimeError("newLabelBM: no font file (path)");
  auto label = engine::LabelBMFont::create("", *o.path);
  apply_common(*label, o);
  return label;
}

std::shared_ptr<engine::Label> newLabelEx(const Options& o) {
  std::shared_ptr<engine::Label> label;
  if (host_offers("UILabelEx")) {
    label = engine::UILabelEx::create();
  } else {
    label = engine::Label::create();
  }
  apply_label(*label, o, false);
  return label;
}

// The record's size and str are not applied: the text goes in afterwards through setTextEx, which
// wraps it at the font size set here.
std::shared_ptr<UILabelEx2> newLabelEx2(const Options& o) {
  auto label = UILabelEx2::create();
  apply_label(*label, o, false);
  return label;
}

std::shared_ptr<engine::ScrollView> newScroll(const Options& o) {
  auto scroll = engine::ScrollView::create();
  scroll->set_direction(o.direction.value_or(engine::ScrollDirection::vertical));
  if (o.size) scroll->set_content_size(*o.size);
  if (o.csize) scroll->set_inner_container_size(*o.csize);
  return scroll;
}

std::vector<engine::NodePtr> getAllChild(const engine::Node& node) { return node.children(); }

}  // namespace client::control_tools
