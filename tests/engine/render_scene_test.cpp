// Pixel tests of the renderer: each scene is small, and each test reads the pixels where a fault
// in placement, order, blending or clipping would show.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/button.h"
#include "engine/error.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/progress.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "engine/file_utils.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::render::Canvas;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// Within a small tolerance per channel: edges are antialiased and blending rounds.
::testing::AssertionResult near(Color4B got, Color4B want, int tol = 3) {
  auto d = [](int a, int b) { return std::abs(a - b); };
  if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol && d(got.a, want.a) <= tol) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "pixel (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                       << int(got.a) << ") wanted (" << int(want.r) << "," << int(want.g) << ","
                                       << int(want.b) << "," << int(want.a) << ")";
}

std::shared_ptr<LayerColor> rect(Color4B c, double w, double h, double x, double y) {
  auto r = LayerColor::create(c, w, h);
  r->set_position(x, y);
  return r;
}

class RenderTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::FileUtils::instance().add_search_path(dir.string() + "/", true);
    engine::render::clear_image_cache();
    root = Node::create();
    root->set_content_size(200, 100);
  }
  void TearDown() override {
    engine::render::clear_image_cache();
    std::filesystem::remove_all(dir);
    EngineFixture::TearDown();
  }
  // A picture of four quadrants: red top left, green top right, blue bottom left, white bottom
  // right, so that every flip and turn shows.
  std::string quadrants(const std::string& name, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    auto fill = [&](double x, double y, double r, double g, double b) {
      cairo_rectangle(cr, x, y, w / 2.0, h / 2.0);
      cairo_set_source_rgb(cr, r, g, b);
      cairo_fill(cr);
    };
    fill(0, 0, 1, 0, 0);
    fill(w / 2.0, 0, 0, 1, 0);
    fill(0, h / 2.0, 0, 0, 1);
    fill(w / 2.0, h / 2.0, 1, 1, 1);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, (dir / name).c_str());
    cairo_surface_destroy(s);
    return name;
  }
  Canvas draw(double w = 200, double h = 100) {
    Canvas c(engine::Size(w, h));
    c.clear(kBlack);
    c.draw(*root);
    return c;
  }
  std::filesystem::path dir;
  std::shared_ptr<Node> root;
};

TEST_F(RenderTest, ChildIsPlacedFromItsParentsAnchorPoint) {
  auto parent = rect(kBlue, 40, 40, 100, 50);
  parent->set_anchor_point(0.5, 0.5);  // lower left corner at (80, 30), anchor point at (100, 50)
  auto child = rect(kRed, 10, 10, 0, 0);
  parent->add_child(child);
  root->add_child(parent);
  Canvas c = draw();
  EXPECT_TRUE(near(c.pixel(105, 55), kRed));  // child from the anchor point: 100..110, 50..60
  EXPECT_TRUE(near(c.pixel(85, 35), kBlue));  // not from the parent's corner
  EXPECT_TRUE(near(c.pixel(125, 75), kBlack));
  // A scaled parent scales its child about its anchor point.
  parent->set_scale(2);
  Canvas c2 = draw();
  EXPECT_TRUE(near(c2.pixel(118, 68), kRed));  // 100..120, 50..70
  EXPECT_TRUE(near(c2.pixel(65, 15), kBlue));  // parent now 60..140, 10..90
}

TEST_F(RenderTest, ZOrderDecidesOverlapAndNegativeChildrenGoBehindTheParent) {
  auto a = rect(kRed, 40, 40, 10, 10);
  auto b = rect(kGreen, 40, 40, 30, 30);
  root->add_child(a, 2);
  root->add_child(b, 1);
  auto back = rect(kBlue, 20, 20, -10, -10);
  a->add_child(back, -1);  // behind its parent a, so hidden where a covers it
  Canvas c = draw();
  EXPECT_TRUE(near(c.pixel(40, 40), kRed));   // overlap: a has the higher z-order
  EXPECT_TRUE(near(c.pixel(60, 60), kGreen));
  EXPECT_TRUE(near(c.pixel(5, 5), kBlue));    // the part of `back` outside a
  EXPECT_TRUE(near(c.pixel(15, 15), kRed));   // the part inside a is covered by a
  b->set_local_z_order(3);
  Canvas c2 = draw();
  EXPECT_TRUE(near(c2.pixel(40, 40), kGreen));
}

TEST_F(RenderTest, OpacityBlendsAndCascadesOnlyWhenAsked) {
  auto under = rect(kBlue, 100, 100, 0, 0);
  auto half = rect(kRed, 50, 50, 0, 0);
  half->set_opacity(128);
  auto child = rect(kGreen, 20, 20, 60, 0);
  half->add_child(child);
  under->add_child(half);
  root->add_child(under);
  Canvas c = draw();
  EXPECT_TRUE(near(c.pixel(10, 10), Color4B(128, 0, 127, 255)));
  EXPECT_TRUE(near(c.pixel(70, 10), kGreen));  // no cascade: the child stays opaque
  half->set_cascade_opacity(true);
  Canvas c2 = draw();
  EXPECT_TRUE(near(c2.pixel(70, 10), Color4B(0, 128, 127, 255)));
  half->set_opacity(0);
  Canvas c3 = draw();
  EXPECT_TRUE(near(c3.pixel(10, 10), kBlue));
  EXPECT_TRUE(near(c3.pixel(70, 10), kBlue));
  // Invisible hides the whole subtree.
  half->set_opacity(255);
  half->set_visible(false);
  Canvas c4 = draw();
  EXPECT_TRUE(near(c4.pixel(70, 10), kBlue));
}

TEST_F(RenderTest, ClippingLayoutCutsItsDescendantsAtItsEdge) {
  auto panel = engine::Layout::create();
  panel->set_content_size(engine::Size(50, 50));
  panel->set_position(20, 20);
  panel->set_clipping_enabled(true);
  auto inner = engine::Node::create();
  inner->set_position(10, 10);
  auto big = rect(kRed, 100, 100, 0, 0);  // reaches far past the panel
  inner->add_child(big);
  panel->add_child(inner);
  root->add_child(panel);
  auto sibling = rect(kGreen, 10, 10, 100, 80);  // not under the panel: not clipped
  root->add_child(sibling);
  Canvas c = draw();
  EXPECT_TRUE(near(c.pixel(60, 60), kRed));
  EXPECT_TRUE(near(c.pixel(75, 60), kBlack));  // right of the panel's edge at 70
  EXPECT_TRUE(near(c.pixel(60, 75), kBlack));
  EXPECT_TRUE(near(c.pixel(105, 85), kGreen));
  panel->set_clipping_enabled(false);
  Canvas c2 = draw();
  EXPECT_TRUE(near(c2.pixel(75, 60), kRed));
}

TEST_F(RenderTest, RotationTurnsClockwiseAboutTheAnchorPoint) {
  auto img = engine::ImageView::create(quadrants("quad.png", 40, 40));
  img->set_position(100, 50);
  root->add_child(img);
  Canvas c = draw();
  EXPECT_TRUE(near(c.pixel(90, 60), kRed));    // top left
  EXPECT_TRUE(near(c.pixel(110, 60), kGreen));  // top right
  EXPECT_TRUE(near(c.pixel(90, 40), kBlue));
  img->set_rotation(90);  // clockwise: the top left quadrant goes to the top right
  Canvas c2 = draw();
  EXPECT_TRUE(near(c2.pixel(110, 60), kRed));
  EXPECT_TRUE(near(c2.pixel(110, 40), kGreen));
  EXPECT_TRUE(near(c2.pixel(90, 60), kBlue));
  // A rotated node's child turns with it.
  auto marker = rect(kGreen, 4, 4, -20, 16);  // from the centre: the image's top left corner
  img->add_child(marker);
  Canvas c3 = draw();
  EXPECT_TRUE(near(c3.pixel(118, 68), kGreen));  // now at the top right corner
}

TEST_F(RenderTest, FlipTintAndStretchOfPictures) {
  auto img = engine::ImageView::create(quadrants("quad.png", 20, 20));
  img->set_position(50, 50);
  img->set_flipped_x(true);
  root->add_child(img);
  auto tinted = engine::Sprite::create("quad.png");
  tinted->set_position(150, 50);
  tinted->set_color(Color3B(255, 0, 0));  // white becomes red, green becomes black
  root->add_child(tinted);
  auto wide = engine::ImageView::create("quad.png");
  wide->ignore_content_adapt_with_size(false);
  wide->set_content_size(engine::Size(60, 10));
  wide->set_position(100, 90);
  root->add_child(wide);
  Canvas c = draw();
  EXPECT_TRUE(near(c.pixel(45, 55), kGreen));  // mirrored: green on the left
  EXPECT_TRUE(near(c.pixel(55, 55), kRed));
  EXPECT_TRUE(near(c.pixel(155, 45), kRed));   // the white quadrant tinted
  EXPECT_TRUE(near(c.pixel(155, 55), kBlack));
  EXPECT_TRUE(near(c.pixel(75, 92), kRed));    // stretched to 70..130
  EXPECT_TRUE(near(c.pixel(125, 87), Color4B(255, 255, 255, 255)));
}

TEST_F(RenderTest, NineSliceKeepsCornersAndStretchesTheCentre) {
  // 30 by 30: the quadrant picture's corners; caps of 10 leave a 10 by 10 centre.
  auto img = engine::ImageView::create(quadrants("quad30.png", 30, 30));
  img->set_scale9_enabled(true);
  img->set_cap_insets(engine::Rect(10, 10, 10, 10));
  img->set_content_size(engine::Size(120, 60));
  img->set_position(100, 50);  // 40..160, 20..80
  root->add_child(img);
  Canvas c = draw();
  EXPECT_TRUE(near(c.pixel(45, 75), kRed));     // top-left corner stays red
  EXPECT_TRUE(near(c.pixel(155, 25), Color4B(255, 255, 255, 255)));
  // The top edge is stretched from a piece that is half red and half green: its left half
  // stays red far beyond the 10-point corner.
  EXPECT_TRUE(near(c.pixel(80, 75), kRed));
  EXPECT_TRUE(near(c.pixel(120, 75), kGreen));
}

TEST_F(RenderTest, NineSlicePiecesMeetWithoutASeamBetweenPixels) {
  // A plain white picture stretched so that every cut between its pieces falls inside a pixel: the
  // black below must not show through along the cuts.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 30);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, (dir / "white30.png").c_str());
  cairo_surface_destroy(s);
  auto img = engine::ImageView::create("white30.png");
  img->set_scale9_enabled(true);
  img->set_cap_insets(engine::Rect(10, 10, 10, 10));
  img->set_content_size(engine::Size(97.3, 53.6));
  img->set_anchor_point(0, 0);
  img->set_position(40.45, 20.7);  // cuts at x 50.45 and 127.75, y 30.7 and 64.3
  root->add_child(img);
  Canvas c = draw();
  for (int x = 42; x <= 136; ++x) EXPECT_TRUE(near(c.pixel(x, 47), Color4B(255, 255, 255, 255), 0)) << x;
  for (int y = 22; y <= 72; ++y) EXPECT_TRUE(near(c.pixel(88, y), Color4B(255, 255, 255, 255), 0)) << y;
}

TEST_F(RenderTest, MissingArtIsABoxWithItsNameAndLabelsDrawInTheirBox) {
  engine::log::Capture capture;
  auto atlas = dir / "bare.plist";
  {
    std::FILE* f = std::fopen(atlas.c_str(), "w");
    std::fputs(R"({"frames": {"no_sheet.png": {"w": 60, "h": 40}}})", f);
    std::fclose(f);
  }
  ASSERT_TRUE(engine::SpriteFrameCache::instance().add_sprite_frames("bare.plist"));
  auto missing = engine::ImageView::create("no_sheet.png", engine::TextureResType::plist);
  missing->set_position(50, 50);
  root->add_child(missing);
  auto label = engine::Label::create_with_system_font("东南西北", "Arial", 20);
  label->set_position(150, 50);
  root->add_child(label);
  Canvas c = draw();
  // The box: a frame line at its edge (20..80, 30..70), something drawn inside.
  EXPECT_GT(c.pixel(20, 50).r, 200);
  EXPECT_GT(c.pixel(50, 69).b, 200);
  EXPECT_TRUE(near(c.pixel(10, 50), kBlack));
  // The label's ink stays within the width the text metrics gave it (4 em = 80 points).
  int ink_in = 0, ink_out = 0;
  for (int y = 30; y < 70; ++y) {
    for (int x = 100; x < 200; ++x) {
      if (c.pixel(x, y).r > 128) (x >= 110 && x < 190 ? ink_in : ink_out)++;
    }
  }
  EXPECT_GT(ink_in, 100);
  EXPECT_EQ(ink_out, 0);
}

// Glyphs come from their place in the font's sheet, one advance apart from the label's left edge; a
// font without a sheet draws its characters in the system font, each in its cell.
TEST_F(RenderTest, BitmapFontLabelsDrawTheirGlyphsFromTheSheet) {
  quadrants("digits.png", 40, 40);
  auto write = [&](const char* name, const char* text) {
    std::FILE* f = std::fopen((dir / name).c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
  };
  // "1" is the red quarter of the sheet, "2" the white one.
  write("sheet.fnt", R"({"size": 20, "line_height": 20, "texture": "digits.png", "glyphs": {
      "1": {"advance": 20, "x": 0, "y": 0, "w": 20, "h": 20},
      "2": {"advance": 20, "x": 20, "y": 20, "w": 20, "h": 20}}})");
  write("bare.fnt", R"({"size": 30, "glyphs": {"8": {"advance": 30}}})");
  auto label = engine::LabelBMFont::create("121", "sheet.fnt");
  label->set_anchor_point(0, 0);
  label->set_position(10, 10);
  root->add_child(label);
  auto bare = engine::LabelBMFont::create("88", "bare.fnt");
  bare->set_anchor_point(0, 0);
  bare->set_position(120, 40);
  root->add_child(bare);
  Canvas c = draw();
  EXPECT_TRUE(near(c.pixel(20, 20), kRed));
  EXPECT_TRUE(near(c.pixel(40, 20), Color4B(255, 255, 255, 255)));
  EXPECT_TRUE(near(c.pixel(60, 20), kRed));
  EXPECT_TRUE(near(c.pixel(75, 20), kBlack));  // nothing past the third advance
  int left = 0, right = 0;
  for (int y = 40; y < 70; ++y) {
    for (int x = 120; x < 180; ++x) {
      if (c.pixel(x, y).r > 128) (x < 150 ? left : right)++;
    }
  }
  EXPECT_GT(left, 30);
  EXPECT_GT(right, 30);
}

// The font engine sizes a face up to 65535 pixels: a text larger than that on the canvas, by its
// own size or by its node's scale, is not drawn (asked of it, it warns and loses memory for every
// such size). Next to it, the same text at a size it takes is drawn.
TEST_F(RenderTest, TextLargerThanTheFontEngineSizesIsNotDrawn) {
  auto write = [&](const char* name, const char* text) {
    std::FILE* f = std::fopen((dir / name).c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
  };
  write("huge.fnt", R"({"size": 70000, "line_height": 40, "glyphs": {"8": {"advance": 40}}})");
  write("small.fnt", R"({"size": 30, "line_height": 40, "glyphs": {"8": {"advance": 40}}})");
  struct Case {
    const char* what;
    std::function<std::shared_ptr<Node>()> make;
    double scale;
    bool drawn;
  };
  const Case cases[] = {
      {"system font at 70000", [] { return engine::Label::create_with_system_font("88", "Arial", 70000); }, 1, false},
      {"system font at 30 scaled by 3000", [] { return engine::Label::create_with_system_font("88", "Arial", 30); },
       3000, false},
      {"system font at 30 scaled by -3000", [] { return engine::Label::create_with_system_font("88", "Arial", 30); },
       -3000, false},
      {"bitmap font without a sheet at 70000", [] { return engine::LabelBMFont::create("8", "huge.fnt"); }, 1, false},
      {"system font at 30", [] { return engine::Label::create_with_system_font("88", "Arial", 30); }, 1, true},
      {"bitmap font without a sheet at 30", [] { return engine::LabelBMFont::create("8", "small.fnt"); }, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    root->remove_all_children();
    auto label = c.make();
    label->set_position(100, 50);
    label->set_scale(c.scale);
    root->add_child(label);
    ::testing::internal::CaptureStderr();
    Canvas canvas = draw();
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings, "");
    int ink = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 200; ++x) ink += canvas.pixel(x, y).r > 128;
    }
    if (c.drawn) {
      EXPECT_GT(ink, 50);
    } else {
      EXPECT_EQ(ink, 0);
    }
  }
}

TEST_F(RenderTest, ProgressTimerShowsItsSweepAndBar) {
  auto sprite = engine::Sprite::create(quadrants("quad.png", 40, 40));
  auto timer = engine::ProgressTimer::create(sprite);
  timer->set_position(50, 50);
  timer->set_percentage(25);  // radial, clockwise from 12 o'clock: the top right quarter
  root->add_child(timer);
  auto bar = engine::ProgressTimer::create(engine::Sprite::create("quad.png"));
  bar->set_type(engine::ProgressTimerType::bar);
  bar->set_midpoint(engine::Vec2(0, 0.5));
  bar->set_bar_change_rate(engine::Vec2(1, 0));
  bar->set_percentage(50);
  bar->set_position(150, 50);
  root->add_child(bar);
  Canvas c = draw();
  EXPECT_TRUE(near(c.pixel(60, 60), kGreen));
  EXPECT_TRUE(near(c.pixel(40, 60), kBlack));
  EXPECT_TRUE(near(c.pixel(60, 40), kBlack));
  EXPECT_TRUE(near(c.pixel(135, 60), kRed));   // the left half of the bar is shown
  EXPECT_TRUE(near(c.pixel(165, 60), kBlack));
}

// A picture written reads back pixel for pixel: opaque (written as RGB) and with see-through parts
// (RGBA, the colours taken back from their premultiplied form).
TEST_F(RenderTest, PngHoldsEveryPixelOfTheCanvas) {
  root->add_child(rect(kRed, 60, 40, 10, 10));
  auto half = rect(Color4B(40, 200, 90, 255), 50, 50, 40, 30);
  half->set_opacity(128);
  root->add_child(half);
  auto quad = engine::Sprite::create(quadrants("quad.png", 30, 30));
  quad->set_position(150, 50);
  quad->set_rotation(30);
  root->add_child(quad);
  for (bool opaque : {true, false}) {
    SCOPED_TRACE(opaque);
    Canvas c(engine::Size(200, 100));
    c.clear(opaque ? kBlack : Color4B(0, 0, 0, 0));
    c.draw(*root);
    const auto path = dir / (opaque ? "opaque.png" : "clear.png");
    c.write_png(path.string());
    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_format(back), opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    ASSERT_EQ(cairo_image_surface_get_width(back), 200);
    ASSERT_EQ(cairo_image_surface_get_height(back), 100);
    const unsigned char* data = cairo_image_surface_get_data(back);
    const int stride = cairo_image_surface_get_stride(back);
    int differing = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 200; ++x) {
        uint32_t p;
        std::memcpy(&p, data + (99 - y) * stride + 4 * x, 4);
        const unsigned a = opaque ? 255 : p >> 24;
        // Read back premultiplied: compare premultiplied, as both sides round the same way.
        const Color4B want = c.pixel(x, y);
        auto pre = [&](unsigned v) { return (v * want.a + 127) / 255; };
        const bool same = a == want.a && (p >> 16 & 255) == pre(want.r) && (p >> 8 & 255) == pre(want.g) &&
                          (p & 255) == pre(want.b);
        differing += !same;
      }
    }
    EXPECT_EQ(differing, 0);
    cairo_surface_destroy(back);
  }
}

TEST_F(RenderTest, CanvasRefusesSizesAndPixelsOutsideIt) {
  EXPECT_THROW(Canvas{engine::Size(0, 10)}, engine::RuntimeError);
  EXPECT_THROW(Canvas{engine::Size(1e6, 10)}, engine::RuntimeError);
  Canvas c(engine::Size(10, 10));
  EXPECT_THROW(c.pixel(10, 0), engine::RuntimeError);
  EXPECT_THROW(c.pixel(0, -1), engine::RuntimeError);
  EXPECT_THROW(c.write_png((dir / "no_such_dir" / "x.png").string()), engine::RuntimeError);
}

}  // namespace
