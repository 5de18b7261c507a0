#pragma once
// The activity's configuration: the rule registry and the few constants the Parts share.
#include <cstdint>
#include <map>
#include <string>

#include "engine/math.h"

namespace activity {

// Every rule object is an empty image of this size, so that the layer can hold it as a child.
inline constexpr engine::Size g_content_size{10, 10};

// Where the activity's images lie.
inline constexpr const char* kCommonResDir = "activity/res/common/";
inline constexpr const char* kDrawButtonImage = "btn_bg_select_1.png";
// The folder added to the file search path; module paths are loaded below it.
inline constexpr const char* kActivityFolder = "activity";

// Rule key -> module path of its rule class. A rule class that is built into the module but
// has no entry here is never made and can never run.
using RuleRegistry = std::map<std::string, std::string>;
RuleRegistry& RuleClass();

// "rule_" followed by the prop id in decimal.
std::string rule_key(int64_t prop_id);

// Placeholders for what the client cannot know about the player.
inline constexpr const char* kRealNamePlaceholder = "tav";
inline constexpr const char* kRealNumPlaceholder = "110101199001011234";
inline constexpr int64_t kGameTimePlaceholder = 1234532;

}  // namespace activity
