/*
 * Checks the widget builders of control_tools by handing each an option record and reading back
 * the widget it returns. The first two tests also read ctype from the record after the call, so
 * they keep it in a named variable. One test loads a client and switches widget classes off in its
 * scripted host to reach the fallback to plain widgets. The last covers labels, the edit box, the
 * scroll view and the child list.
 */
#include <gtest/gtest.h>

#include "tests/client/frame/frame_core_fixture.h"
#include "engine/host_widgets.h"
#include "client/src/g_tools/UILabelEx2.h"
#include "client/src/g_tools/control_tools.h"

namespace ct = client::control_tools;
using engine::Button;

TEST(ControlTools, ImageWithoutOptionsHasNoPictureAndTheRecordGetsCtype0) {
  ct::Options o;
  auto img = ct::newImg(o);
  ASSERT_TRUE(img);
  EXPECT_FALSE(img->picture().frame());
  EXPECT_TRUE(img->picture().name().empty());
  EXPECT_EQ(o.ctype, 0);
  EXPECT_FALSE(img->parent());

  // Designated initializers must follow the order in which Options declares its fields, so a new
  // field goes in at its declared place.
  ct::Options sized{.ctype = 1, .path = "cards_missing.png", .size = engine::Size(40, 30), .opacity = 300,
                    .scale = 0.5, .anchor = engine::Vec2(0, 1)};
  img = ct::newImg(sized);
  EXPECT_EQ(sized.ctype, 1);
  EXPECT_EQ(img->picture().name(), "cards_missing.png");
  EXPECT_TRUE(img->is_scale9_enabled());
  EXPECT_EQ(img->content_size(), engine::Size(40, 30));
  EXPECT_EQ(img->opacity(), 255);  // clamped
  EXPECT_EQ(img->scale_x(), 0.5);
  EXPECT_EQ(img->anchor_point(), engine::Vec2(0, 1));
}

TEST(ControlTools, ButtonStateImagesFollowSmallAndPressed) {
  struct Row {
    ct::Options o;
    bool small;
    const char* normal;
    const char* pressed;
    const char* disabled;
  };
  // With small set, the pressed picture lands in the disabled state and the pressed state stays
  // empty. Without it, n.png and p.png give normal n.png, pressed n.png, disabled p.png. A pressed
  // picture without a normal one sets no state at all.
  Row rows[] = {
      {{.small = true, .normal = "n.png"}, true, "n.png", "", ""},
      {{.small = true, .normal = "n.png", .pressed = "p.png"}, true, "n.png", "", "p.png"},
      {{.normal = "n.png", .pressed = "p.png"}, false, "n.png", "n.png", "p.png"},
      {{.normal = "n.png"}, false, "n.png", "", ""},
      {{.pressed = "p.png"}, false, "", "", ""},
  };
  for (Row& r : rows) {
    auto btn = ct::newBtn(r.o);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::UIButtonExSmall>(btn) != nullptr, r.small);
    EXPECT_EQ(btn->picture(Button::State::normal).name(), r.normal);
    EXPECT_EQ(btn->picture(Button::State::pressed).name(), r.pressed);
    EXPECT_EQ(btn->picture(Button::State::disabled).name(), r.disabled);
    EXPECT_EQ(r.o.ctype, 0);
  }
}

TEST(ControlTools, HostWithoutItsWidgetClassesGetsPlainWidgets) {
  client::testing::LoadedClient client;
  // The flags belong to this client's scripted host, so the client must outlive the builder calls
  // below.
  client.scripted.host.widgets.UIButtonExSmall = false;
  client.scripted.host.widgets.UILabelEx = false;
  EXPECT_FALSE(std::dynamic_pointer_cast<engine::UIButtonExSmall>(ct::newBtn({.small = true, .normal = "n.png"})));
  EXPECT_FALSE(std::dynamic_pointer_cast<engine::UILabelEx>(ct::newLabelEx({})));
  // The flag is read at each call: switched back on, the next label has the extended class again.
  client.scripted.host.widgets.UILabelEx = true;
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::UILabelEx>(ct::newLabelEx({.font = 18})));
}

TEST(ControlTools, LabelsEditBoxAndScrollView) {
  auto label = ct::newLabel({.size = engine::Size(100, 0), .font = 24, .color = engine::Color3B(1, 2, 3),
                             .str = "12"});
  EXPECT_EQ(label->string(), "12");
  EXPECT_EQ(label->system_font_size(), 24);
  EXPECT_EQ(label->color(), engine::Color3B(1, 2, 3));
  EXPECT_EQ(label->dimensions(), engine::Size(100, 0));

  auto ex2 = ct::newLabelEx2({.font = 20, .str = "ignored"});
  EXPECT_EQ(ex2->system_font_size(), 20);
  EXPECT_EQ(ex2->string(), "");

  // An empty record throws, while a path to a missing font still gives a label.
  EXPECT_THROW(ct::newLabelBM({}), engine::RuntimeError);
  auto bm = ct::newLabelBM({.path = "layout3d/fnt/missing.fnt", .str = "9"});
  EXPECT_EQ(bm->string(), "");  // the text is the caller's to set

  auto edit = ct::newEdit({.size = engine::Size(200, 40), .hint = "输入", .font = 22, .str = "abc"});
  EXPECT_EQ(edit->placeholder(), "输入");
  EXPECT_EQ(edit->text(), "abc");

  // size is the visible window and csize the inner container; with no direction given the view
  // scrolls vertically.
  auto scroll = ct::newScroll({.size = engine::Size(300, 200), .csize = engine::Size(300, 800)});
  EXPECT_EQ(scroll->direction(), engine::ScrollDirection::vertical);
  EXPECT_EQ(scroll->content_size(), engine::Size(300, 200));
  EXPECT_EQ(scroll->inner_container_size(), engine::Size(300, 800));

  auto root = engine::Node::create();
  auto a = engine::Node::create();
  auto b = engine::Node::create();
  root->add_child(a);
  root->add_child(b);
  auto list = ct::getAllChild(*root);
  EXPECT_EQ(list, (std::vector<engine::NodePtr>{a, b}));
  // The list is the caller's own copy in the order of adding, so emptying it leaves both children
  // on root.
  list.clear();
  EXPECT_EQ(root->child_count(), 2u);
}
