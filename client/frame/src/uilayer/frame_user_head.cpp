/*
 * Builds a fixed tree of images and labels once in the constructor; after that only textures,
 * strings, positions and visibility change. A user record enters through set_user_data(), which
 * copies it into the members, lets draw_noble() settle the badge and then has redraw() show the
 * rest from those members. The frame events either fetch the bound user's record again or start a
 * short rising label over the avatar. m_userid_ decides which events concern this head, and -1
 * means that no user is bound.
 */
#include "client/frame/src/uilayer/frame_user_head.h"

#include <cmath>
#include <limits>

#include "engine/actions.h"
#include "engine/host_widgets.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "host/host.h"
#include "client/src/g_tools/game_tools.h"

namespace client {
namespace {

using engine::Json;
using engine::TextureResType;
using game_tools::number_text;

constexpr const char* kFont = "frame_config/sorvik_jbsz.fnt";
constexpr const char* kClick = "frame/sound/click.mp3";
constexpr double kAvatarSize = 95;

std::shared_ptr<engine::ImageView> empty_view(engine::Node& parent, double x = 0, double y = 0, int z = 0) {
  auto view = engine::ImageView::create();
  view->set_position(x, y);
  parent.add_child(view, z);
  return view;
}

std::shared_ptr<engine::ImageView> frame_view(engine::Node& parent, const std::string& name) {
  auto view = engine::ImageView::create(name, TextureResType::plist);
  parent.add_child(view);
  return view;
}

// Without a current module the answer is yes, so the custom avatar widget is also used when there
// is no host to ask.
bool host_offers_avatar() {
  client_module* module = client_module::current();
  return module == nullptr || module->host().widgets.UICustomImage;
}

// Face ids and sexes go to the avatar widget as ints; one beyond that range is no face.
int small_int(int64_t value) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

}  // namespace

std::shared_ptr<frame_user_head> frame_user_head::create() { return std::make_shared<frame_user_head>(); }

frame_user_head::frame_user_head() {
  head_bg_ = empty_view(*this);

  if (host_offers_avatar()) {
    auto avatar = engine::UICustomImage::create();
    // A plain pointer kept beside the owning head_, since the avatar calls need the derived type.
    // It stays null in the other branch, and redraw() and on_tap() test it for that reason.
    custom_head_ = avatar.get();
    head_ = avatar;
  } else {
    head_ = engine::ImageView::create();
    head_->ignore_content_adapt_with_size(false);
    head_->set_content_size(engine::Size(kAvatarSize, kAvatarSize));
  }
  head_bg_->add_child(head_);
  head_->set_touch_enabled(true);
  head_->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType type) {
    if (type == engine::TouchEventType::ended) on_tap();
  });

  img_charm_up_ = frame_view(*head_, "frame_userinfo_gift_charm.png");
  img_charm_up_->set_anchor_point(0.5, 0);
  img_charm_up_->set_cascade_opacity(true);
  img_charm_up_->set_visible(false);
  label_charm_up_ = engine::Label::create();
  label_charm_up_->set_system_font_size(20);
  label_charm_up_->set_position(5, 2);
  img_charm_up_->add_child(label_charm_up_);

  gold_up_label_ = engine::LabelBMFont::create("", kFont);
  gold_up_label_->set_scale(1.6);
  gold_up_label_->set_anchor_point(0.5, 0);
  gold_up_label_->set_visible(false);
  head_->add_child(gold_up_label_);

  head_fg_ = frame_view(*head_bg_, "frame_userinfo_head_bg.png");

  const engine::Vec2 corners[4] = {{-40, -40}, {-40, 40}, {40, 40}, {40, -40}};
  for (size_t i = 0; i < img_corner_.size(); ++i) {
    img_corner_[i] = empty_view(*head_bg_, corners[i].x, corners[i].y, 100);
    img_corner_[i]->set_visible(false);
  }

  name_bg_ = empty_view(*this, 0, -70);
  name_label_ = UILabelEx3::create();
  name_label_->set_system_font_size(20);
  name_bg_->add_child(name_label_);

  gold_bg_ = empty_view(*this, 0, -100);
  gold_img_ = frame_view(*gold_bg_, "frame_userinfo_gift_gold.png");
  gold_img_->set_scale(0.6);
  gold_label_ = engine::LabelBMFont::create("", kFont);
  gold_label_->set_anchor_point(0, 0.5);
  gold_bg_->add_child(gold_label_);

  listen();
}

// Slots count from 1 and the array from 0: slot 4 is img_corner_[3], the one draw_noble() uses.
// Slots 0 and 5 give null.
engine::ImageView* frame_user_head::img_corner(int slot) const {
  if (slot < 1 || slot > static_cast<int>(img_corner_.size())) return nullptr;
  return img_corner_[static_cast<size_t>(slot - 1)].get();
}

void frame_user_head::listen() {
  frame_tools& tools = get_frame_tools();
  // The bodies below capture a bare this, so the check on this weak pointer has to come before any
  // of them runs.
  std::weak_ptr<int> alive = alive_;
  // Each listener runs only while the head exists and asks to be removed afterwards.
  auto guarded = [alive](auto body) {
    return [alive, body](const Json& data, const Json&) -> std::optional<int64_t> {
      if (alive.expired()) return -1;
      body(data);
      return std::nullopt;
    };
  };
  tools.add_event_listen("update_user_data", guarded([this](const Json& data) {
                           auto id = engine::json::as_int(data);
                           // The event carries a user id, or -1 for everybody. A head bound to
                           // user 7 reacts to 7 and -1 but not to 8; an unbound head ignores them
                           // all, as does any head when the payload is no integer.
                           if (!id || (*id != -1 && *id != m_userid_) || m_userid_ == -1) return;
                           if (auto record = get_frame_logic().get_user_data_with_userid(m_userid_)) {
                             set_user_data(*record);
                           }
                         }));
  tools.add_event_listen("update_vip", guarded([this](const Json&) {
                           if (auto record = get_frame_logic().get_user_data_with_userid(m_userid_)) {
                             draw_noble(*record);
                           }
                         }));
  tools.add_event_listen("update_gift_charm", guarded([this](const Json& data) { on_gift_charm(data); }));
  tools.add_event_listen("oracle_gold_ani", guarded([this](const Json& data) { on_oracle_gold(data); }));
}

void frame_user_head::set_head_scale(std::optional<double> scale) {
  m_head_scale_ = scale.value_or(1);
  head_bg_->set_scale(m_head_scale_);
}

void frame_user_head::set_userid(int64_t userid) {
  if (auto record = get_frame_logic().get_user_data_with_userid(userid)) set_user_data(*record);
}

void frame_user_head::set_user_data(const Json& user_data) {
  m_userid_ = engine::json::get_int(user_data, "user_id");
  m_faceid_ = engine::json::get_int(user_data, "face_id");
  m_gold_ = engine::json::get_int(user_data, "gold");
  m_chair_id_ = engine::json::get_int(user_data, "chair_id", -1);
  // A head_frame of 5 becomes 3005, which redraw() turns into the file prop_3005.png. The addition
  // saturates because the value comes from the record and could lie near the integer limit.
  m_head_frame_id_ = engine::saturating_add(engine::json::get_int(user_data, "head_frame"), 3000);
  if (get_frame_tools().is_score_kind()) {
    gold_img_->load_texture("frame/image/frame_user_head_score.png", TextureResType::local);
    // From here on m_gold_ holds the score, so gold() and the amount label both give the score in
    // such a room.
    m_gold_ = engine::json::get_int(user_data, "socre");
  }
  m_name_ = engine::json::get_string(user_data, "nickname");
  m_sex_ = engine::json::get_int(user_data, "sex");
  draw_noble(user_data);
  redraw();
}

void frame_user_head::draw_noble(const Json& user_data) {
  frame_tools& tools = get_frame_tools();
  m_vip_ = engine::json::get_int(user_data, "member");
  int64_t now = tools.get_epoch_seconds();
  // Only the own user's real end time is looked up. For others the record has just an activated
  // bit, so a set bit is turned into an end time 1,000,000 seconds ahead and a clear one into 0,
  // which lets the test below treat both cases alike.
  if (engine::json::get_int(user_data, "user_id") == tools.get_self_user_id()) {
    m_vip_time_ = tools.get_status_time_by_id(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_NOBLE_ACTIVE);
  } else if ((engine::json::get_int(user_data, "master_right") & MASTER_RIGHT_MASK::UMR_MASK_NOBLE_ACTIVATED) != 0) {
    m_vip_time_ = engine::saturating_add(now, 1000000);
  } else {
    m_vip_time_ = 0;
  }
  engine::ImageView& badge = *img_corner_[3];
  std::optional<double> show_noble = get_frame_logic().is_show_noble();
  // The badge needs a level above 0 and a noble setting that is present and positive. Level 3 then
  // loads frame_userinfo_vip3.png while active and frame_userinfo_unable_vip3.png once the end
  // time is reached; an end time equal to now already counts as over.
  if (m_vip_ > 0 && show_noble && *show_noble > 0) {
    bool active = m_vip_time_ > 0 && m_vip_time_ > now;
    std::string level = std::to_string(m_vip_);
    badge.load_texture(active ? "frame_userinfo_vip" + level + ".png" : "frame_userinfo_unable_vip" + level + ".png",
                       TextureResType::plist);
    badge.set_visible(true);
  } else {
    badge.set_visible(false);
  }
}

void frame_user_head::redraw() {
  name_label_->setTextEx(m_name_, m_name_length_);
  if (custom_head_ != nullptr) {
    custom_head_->set_head(kAvatarSize, kAvatarSize, m_userid_, small_int(m_faceid_), small_int(m_sex_));
  }
  if (get_frame_logic().is_show_head_frame() > 0 && m_head_frame_id_) {
    head_fg_->load_texture("../5000/prop_" + std::to_string(*m_head_frame_id_) + ".png", TextureResType::local);
  }
  gold_label_->set_string(gold_text(m_gold_));
  // Has to follow set_string(), because the layout is worked out from the label's new width.
  place_amount();
}

// Sets icon and amount side by side as one group centred on x = -3. With an icon 30 wide after
// scaling and a text 60 wide, the icon's centre is at -33 and the text starts at 30 - 45 - 3 =
// -18, just where the icon ends.
void frame_user_head::place_amount() {
  // content_size() does not include the scale, so 0.6 repeats the icon scale set in the
  // constructor; the two must change together.
  double wi = gold_img_->content_size().width * 0.6;
  double wl = gold_label_->content_size().width;
  gold_img_->set_position(-wl / 2 - 3, 7);
  gold_label_->set_position(wi - (wi + wl) / 2 - 3, 6);
}

// Integer division does the cutting: 12345678 gives 1234万, 123456 gives 12.3万 and 120000 gives
// 12万. Negative amounts pass no threshold and are written out in full.
std::string frame_user_head::gold_text(int64_t a) {
  if (a >= 10000000) return std::to_string(a / 10000) + "万";
  if (a >= 100000) {
    int64_t d = (a % 10000) / 1000;
    return std::to_string(a / 10000) + (d == 0 ? "" : "." + std::to_string(d)) + "万";
  }
  if (a >= 10000) {
    // dd holds the two decimals as 0 to 99. 15000 gives 50, shortened to 1.5万; 10500 gives 5,
    // which needs the leading zero to read 1.05万 and not 1.5万.
    int64_t dd = (a % 10000) / 100;
    std::string w = std::to_string(a / 10000);
    if (dd == 0) return w + "万";
    if (dd % 10 == 0) return w + "." + std::to_string(dd / 10) + "万";
    return w + "." + (dd < 10 ? "0" : "") + std::to_string(dd) + "万";
  }
  return std::to_string(a);
}

void frame_user_head::rise(engine::Node& label) {
  // A second award may arrive while the first is still rising; the old actions are dropped so that
  // they cannot move or hide the restarted label.
  label.stop_all_actions();
  label.set_position(0, 0);
  label.set_opacity(0);
  label.set_visible(true);
  double top = head_->content_size().height / 2 + 5;
  // The two sequences run side by side and share the 1.5 second wait, so the label fades in as it
  // starts to move. It stops after 2 seconds, stays for 2 more, fades and is hidden at about 4.1
  // seconds.
  label.run_action(engine::Sequence::create({engine::DelayTime::create(1.5), engine::FadeIn::create(0.1)}));
  label.run_action(engine::Sequence::create({engine::DelayTime::create(1.5), engine::MoveTo::create(0.5, {0, top}),
                                             engine::DelayTime::create(2), engine::FadeOut::create(0.1),
                                             engine::Hide::create()}));
}

void frame_user_head::rise_charm(double charm) {
  label_charm_up_->set_string(charm > 0 ? "+" + number_text(charm) : number_text(charm));
  rise(*img_charm_up_);
}

void frame_user_head::rise_gold(double gold) {
  // Written as a negation so that NaN is turned away along with zero and negative amounts.
  if (!(gold > 0)) return;
  gold_up_label_->set_string(number_text(gold));
  rise(*gold_up_label_);
}

void frame_user_head::on_gift_charm(const Json& data) {
  if (!data.is_object()) return;
  const Json& charm = engine::json::get(data, "charm");
  if (!charm.is_number() || charm.get<double>() == 0) return;
  double value = charm.get<double>();
  // The same event reads differently on two heads: with a charm of -5 the head of "userid" shows
  // +5, while the head of "touserid" shows the signed value. When both ids are this user, the
  // first branch wins.
  if (engine::json::as_int(engine::json::get(data, "userid")) == m_userid_) {
    rise_charm(std::fabs(value));
  } else if (engine::json::as_int(engine::json::get(data, "touserid")) == m_userid_) {
    rise_charm(value);
  }
}

void frame_user_head::on_oracle_gold(const Json& data) {
  frame_tools& tools = get_frame_tools();
  if (m_userid_ != tools.get_self_user_id()) return;
  // The animation plays for any payload; only the rising amount needs a number.
  tools.play_oracle_gold_ani(convert_to_world_space_ar(engine::Vec2(0, 0)));
  if (data.is_number()) rise_gold(data.get<double>());
}

void frame_user_head::on_tap() {
  frame_tools& tools = get_frame_tools();
  tools.playEffect(std::string(kClick));
  if (m_userid_ > 0) {
    // The open panel is looked up and closed by chair, but a new window is opened by user id, so
    // both members must come from the same record.
    if (tools.is_user_info_win_open(m_chair_id_)) {
      tools.close_other_user_info_win(m_chair_id_);
    } else {
      tools.open_user_info_win_with_userid(m_userid_);
    }
  }
  if (tools.get_version() > 500 && custom_head_ != nullptr) custom_head_->updata_head();
}

}  // namespace client
