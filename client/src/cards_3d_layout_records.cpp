#include "client/src/cards_3d_layout_records.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/json_scan.h"

namespace client {

const layout_list* layout_file::list(std::string_view name) const {
  for (const auto& [n, l] : lists) {
    if (n == name) return &l;
  }
  return nullptr;
}

const card_3d_art_ptr& layout_art_pool::get(std::string_view file) {
  // Neighbouring entries mostly name the same pictures.
  for (const auto* recent : _recent) {
    if (recent && recent->first == file) return recent->second;
  }
  auto it = _arts.find(file);
  if (it == _arts.end()) it = _arts.emplace(std::string(file), card_3d_art::make(std::string(file))).first;
  _recent[_next++ % _recent.size()] = &*it;
  return it->second;
}

namespace {

// A scalar as the lenient readers take it: a number (as a double, and as a whole number where it is
// one), a text, or anything else.
struct scalar {
  bool is_number = false;
  double number = 0;
  std::optional<int64_t> whole;
  const std::string* text = nullptr;
};

enum class key_kind { other, x, y, zorder, id, ground, card, corner, file, scale, back, direct, items };

key_kind kind_of(std::string_view k) {
  static constexpr std::pair<std::string_view, key_kind> kKeys[] = {
      {"x", key_kind::x},           {"y", key_kind::y},         {"zorder", key_kind::zorder},
      {"id", key_kind::id},         {"ground", key_kind::ground}, {"card", key_kind::card},
      {"corner", key_kind::corner}, {"file", key_kind::file},   {"scale", key_kind::scale},
      {"back", key_kind::back},     {"direct", key_kind::direct}, {"items", key_kind::items}};
  for (const auto& [name, kind] : kKeys) {
    if (name == k) return kind;
  }
  return key_kind::other;
}

// The parts of a picture object ("ground", "card", "corner", "direct") as read so far.
struct image_parts {
  std::string file;
  double x = 0, y = 0, scale = 1;
  std::optional<std::string> back;
  int zorder = 0;
};

// Builds the records from the parser's events. Every object and list the records need has a frame
// of its own; anything else is skipped whole.
class reader {
 public:
  using Json = engine::Json;
  using string_t = Json::string_t;

  reader(bool melds, layout_art_pool& arts) : _melds(melds), _arts(arts) {}

  std::optional<layout_file> take() { return _done ? std::optional(std::move(_file)) : std::nullopt; }

  bool null() { return value(scalar{}); }
  bool boolean(bool) { return value(scalar{}); }
  bool number_integer(Json::number_integer_t v) { return value(scalar{true, static_cast<double>(v), v, nullptr}); }
  // Whole as the JSON readers take a number (engine::json::as_int).
  bool number_unsigned(Json::number_unsigned_t v) {
    return value(scalar{true, static_cast<double>(v), engine::json::as_int(Json(v)), nullptr});
  }
  bool number_float(Json::number_float_t v, const string_t&) {
    return value(scalar{true, v, engine::json::as_int(Json(v)), nullptr});
  }
  bool string(string_t& v) { return value(scalar{false, 0, std::nullopt, &v}); }
  bool binary(Json::binary_t&) { return value(scalar{}); }

  bool key(string_t& k) {
    if (_skip > 0) return true;
    frame& f = _frames.back();
    f.key = kind_of(k);
    if (f.what == frame::root) {
      // A key given again counts as given last: what it gave before goes.
      if (std::find(_root_keys.begin(), _root_keys.end(), k) == _root_keys.end()) {
        _root_keys.push_back(k);
      } else {
        std::erase_if(_file.lists, [&](const auto& l) { return l.first == k; });
      }
      _file.keys = _root_keys.size();
      _list_name = k;
    }
    return true;
  }

  bool start_object(std::size_t) { return open(true); }
  bool start_array(std::size_t) { return open(false); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  struct frame {
    enum kind { root, list, entry, image, meld_items } what;
    key_kind key = key_kind::other;  // the key whose value comes next
    card_3d_entry* tile = nullptr;   // entry: the tile it fills
    card_3d_meld_entry* meld = nullptr;  // entry of a meld file's list: the meld it fills
    std::optional<int64_t>* id = nullptr;  // entry of a list: its id for the position check
    key_kind part = key_kind::other;  // image: which picture of its entry it is
    size_t count = 0;                 // list, meld_items: elements so far
  };

  // A scalar where a value is due.
  bool value(const scalar& v) {
    if (_skip > 0) return true;
    if (_frames.empty()) return false;  // the file is not an object
    frame& f = _frames.back();
    switch (f.what) {
      case frame::root: root_value(f.key, v); break;
      case frame::list: _file.lists.back().second.emplace_back(); break;
      case frame::entry: entry_value(f, v); break;
      case frame::image: image_value(f.key, v); break;
      case frame::meld_items: ++f.count; break;
    }
    return true;
  }

  void root_value(key_kind k, const scalar& v) {
    if (k == key_kind::x) _file.x = v.is_number ? v.number : 0;
    if (k == key_kind::y) _file.y = v.is_number ? v.number : 0;
    if (k == key_kind::zorder) _file.zorder = layout_int(v.whole);
  }

  void entry_value(frame& f, const scalar& v) {
    // A container where a picture or a list is due resets it as well (see open).
    switch (f.key) {
      case key_kind::id:
        f.tile->id = layout_int(v.whole);
        if (f.meld) f.meld->id = f.tile->id;
        if (f.id) *f.id = v.whole;
        break;
      case key_kind::zorder: f.tile->zorder = layout_int(v.whole); break;
      default: reset_part(f, f.key); break;
    }
  }

  void image_value(key_kind k, const scalar& v) {
    switch (k) {
      case key_kind::file: _image.file = v.text ? *v.text : std::string(); break;
      case key_kind::x: _image.x = v.is_number ? v.number : 0; break;
      case key_kind::y: _image.y = v.is_number ? v.number : 0; break;
      case key_kind::scale: _image.scale = v.is_number ? v.number : 1; break;
      case key_kind::back:
        if (v.text) {
          _image.back = *v.text;
        } else {
          _image.back.reset();
        }
        break;
      case key_kind::zorder: _image.zorder = layout_int(v.whole); break;
      default: break;
    }
  }

  // A part of an entry given again, or given as no object: back to its default.
  void reset_part(frame& f, key_kind k) {
    switch (k) {
      case key_kind::id:
        f.tile->id = 0;
        if (f.meld) f.meld->id = 0;
        if (f.id) f.id->reset();
        break;
      case key_kind::ground:
        f.tile->ground = card_3d_image{};
        f.tile->back.reset();
        break;
      case key_kind::card: f.tile->card.reset(); break;
      case key_kind::corner: f.tile->corner.reset(); break;
      case key_kind::direct:
        if (f.meld) {
          f.meld->direct = card_3d_image{};
          f.meld->direct_zorder = 0;
        }
        break;
      case key_kind::items:
        if (f.meld) {
          for (auto& item : f.meld->items) item = card_3d_entry{};
        }
        break;
      default: break;
    }
  }

  bool open(bool object) {
    if (_skip > 0) {
      ++_skip;
      return true;
    }
    if (_frames.empty()) {
      // The file itself: only an object holds a layout.
      if (!object || _done) return false;
      _frames.push_back({frame::root});
      return true;
    }
    frame& f = _frames.back();
    switch (f.what) {
      case frame::root:
        if (f.key == key_kind::x || f.key == key_kind::y || f.key == key_kind::zorder) root_value(f.key, scalar{});
        if (object) break;
        _file.lists.emplace_back(_list_name, layout_list{});
        _frames.push_back({frame::list});
        return true;
      case frame::list: {
        auto& list = _file.lists.back().second;
        list.emplace_back();
        if (!object) break;
        list.back().emplace();
        layout_entry& e = *list.back();
        _meld = card_3d_meld_entry{};
        _frames.push_back({frame::entry, key_kind::other, &e.tile, _melds ? &_meld : nullptr, &e.id});
        return true;
      }
      case frame::entry: {
        const key_kind k = f.key;
        if (k == key_kind::id) {
          reset_part(f, k);
          break;
        }
        if (k == key_kind::zorder) {
          f.tile->zorder = 0;
          break;
        }
        reset_part(f, k);
        const bool picture = k == key_kind::ground || k == key_kind::card || k == key_kind::corner ||
                             (k == key_kind::direct && f.meld);
        if (object && picture) {
          _image = image_parts{};
          _frames.push_back({frame::image, key_kind::other, f.tile, f.meld, nullptr, k});
          return true;
        }
        if (!object && k == key_kind::items && f.meld) {
          _frames.push_back({frame::meld_items, key_kind::other, nullptr, f.meld});
          return true;
        }
        break;
      }
      case frame::image:
        image_value(f.key, scalar{});
        break;
      case frame::meld_items: {
        const size_t k = f.count++;
        if (object && k < 4) {
          _frames.push_back({frame::entry, key_kind::other, &f.meld->items[k]});
          return true;
        }
        break;
      }
    }
    _skip = 1;
    return true;
  }

  bool close() {
    if (_skip > 0) {
      --_skip;
      return true;
    }
    const frame f = _frames.back();
    _frames.pop_back();
    switch (f.what) {
      case frame::root: _done = true; break;
      case frame::entry:
        if (f.meld) {
          // The list entry of a meld file: its meld, read beside its tile.
          _file.lists.back().second.back()->meld = std::make_shared<const card_3d_meld_entry>(std::move(_meld));
        }
        break;
      case frame::image: {
        card_3d_image img{_arts.get(_image.file), _image.x, _image.y, _image.scale};
        if (f.part == key_kind::ground) {
          f.tile->ground = img;
          if (_image.back) f.tile->back = _arts.get(*_image.back);
        } else if (f.part == key_kind::card) {
          f.tile->card = img;
        } else if (f.part == key_kind::corner) {
          f.tile->corner = img;
        } else if (f.part == key_kind::direct) {
          f.meld->direct = img;
          f.meld->direct_zorder = _image.zorder;
        }
        break;
      }
      default: break;
    }
    return true;
  }

  bool _melds;
  layout_art_pool& _arts;
  layout_file _file;
  bool _done = false;
  std::vector<frame> _frames;
  int _skip = 0;  // depth inside a value that is skipped
  std::string _list_name;
  std::vector<std::string> _root_keys;
  image_parts _image;  // the picture being read (pictures do not nest)
  card_3d_meld_entry _meld;  // the meld of the list entry being read (entries of a list do not nest)
};

}  // namespace

std::optional<layout_file> read_layout_file(std::string_view text, bool melds, layout_art_pool& arts) {
  reader r(melds, arts);
  if (!engine::json::scan(text, r)) return std::nullopt;
  return r.take();
}

}  // namespace client
