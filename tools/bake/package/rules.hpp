#pragma once

#include "bake/package/bundle.hpp"
#include "bake/package/catalogue.hpp"

namespace bake {

/// Adds to `package` what the `package.xml` files under `content/` list.
void applyPackagingRules(Catalogue& catalogue, Bundle& package, Problems& problems);

} // namespace bake
