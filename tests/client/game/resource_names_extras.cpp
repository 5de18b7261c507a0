#include "tests/client/game/resource_names.h"

namespace client::testing {

ResourceNames extras_resource_names() { return {}; }

}  // namespace client::testing
