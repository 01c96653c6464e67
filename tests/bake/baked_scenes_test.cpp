/*
 * Audits the project's real scenes against the packaged pictures, and reports each fault as a
 * separate failure.
 */
#include "bake/review/reports.hpp"

#include <gtest/gtest.h>

namespace bake {
namespace {

class BakedScenes : public testing::TestWithParam<int> {};

TEST_P(BakedScenes, EveryItemCanBeSeenAndTapped) {
  const auto fromPackage = [](const auto& names) { return loadGallery(PACKAGE_FOLDER, names); };
  for (const auto& fault : auditScene(PROJECT_ROOT, GetParam(), fromPackage))
    ADD_FAILURE() << fault;
}

// Range leaves out its end, so scenes 1 to 10 are audited.
INSTANTIATE_TEST_SUITE_P(All, BakedScenes, testing::Range(1, 11), testing::PrintToStringParamName());

} // namespace
} // namespace bake
