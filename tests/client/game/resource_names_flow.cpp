#include "tests/client/game/resource_names.h"

namespace client::testing {

ResourceNames flow_resource_names() { return {}; }

}  // namespace client::testing
