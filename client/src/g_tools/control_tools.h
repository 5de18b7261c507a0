#pragma once
// `control_tools`: factories that make the common widgets from one options record, in which the
// caller names only what differs from the widget's defaults. Every key is applied only when
// present, after the widget is made; each factory returns the new widget unattached.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/edit_box.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/math.h"
#include "engine/scroll_view.h"

namespace host {
struct WidgetClasses;
}

namespace client {

class UILabelEx2;

namespace control_tools {

// The host's widget classes the factories may make: the module object of a loaded client hands its
// host's record here and takes it back (null) when it goes. Without one (tools, tests of single
// widgets) the engine's own classes stand in for the host's.
void use_host_widgets(const host::WidgetClasses* offered);

// Image source kinds of `ctype`.
inline constexpr int CTYPE_FILE = 0;   // an image file
inline constexpr int CTYPE_ATLAS = 1;  // a named image of a loaded atlas

struct Options {
  std::optional<bool> small;           // newBtn: the host's small button with the enlarged touch area
  std::optional<int> ctype;            // newBtn, newImg: source kind of the images (0 when absent)
  std::optional<std::string> normal;   // newBtn
  std::optional<std::string> pressed;  // newBtn
  std::optional<std::string> path;     // newImg: the image; newLabelBM: the font file
  std::optional<engine::Size> size;    // nine-slice size (newBtn, newImg), box size (newEdit), label size, visible size
  std::optional<engine::Size> csize;   // newScroll: size of the scrolled content
  std::optional<int> opacity;          // 0 to 255
  std::optional<double> scale;
  std::optional<engine::Vec2> anchor;
  std::optional<std::string> hint;     // newEdit: placeholder text
  std::optional<double> font;          // font size
  std::optional<engine::Color3B> color;
  std::optional<engine::Color3B> scolor;  // newEdit: placeholder colour
  std::optional<std::string> str;      // text
  std::optional<engine::ScrollDirection> direction;  // newScroll, vertical when absent
};

// The factories that take `ctype` write the default 0 back into the caller's record.
std::shared_ptr<engine::Button> newBtn(Options& options);
std::shared_ptr<engine::Button> newBtn(Options&& options);
std::shared_ptr<engine::ImageView> newImg(Options& options);
std::shared_ptr<engine::ImageView> newImg(Options&& options = {});
std::shared_ptr<engine::EditBox> newEdit(const Options& options);
std::shared_ptr<engine::Label> newLabel(const Options& options);
// Needs `path`, the font file (RuntimeError without it); the text is set afterwards.
std::shared_ptr<engine::LabelBMFont> newLabelBM(const Options& options);
// The host's width-limited label; a plain label when the host lacks that class.
std::shared_ptr<engine::Label> newLabelEx(const Options& options);
std::shared_ptr<UILabelEx2> newLabelEx2(const Options& options);
std::shared_ptr<engine::ScrollView> newScroll(const Options& options);

// A new list of the node's children, in their order.
std::vector<engine::NodePtr> getAllChild(const engine::Node& node);

}  // namespace control_tools
}  // namespace client
