#include "runtime/display/stage.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/loading/module_loader.hpp"
#include "support/descriptor_limit.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Statics = rt::ModuleLoader::Statics;

class ModuleLoaderTest : public testing::Test {
protected:
  ModuleLoaderTest() {
    for (const auto type : {rt::ErrorEvent::IO_ERROR, rt::ErrorEvent::UNCAUGHT_ERROR})
      loader->listen(loader, type, [this](rt::ErrorEvent& event) { events.push_back(event.type()); });
    loader->listen(loader, rt::Event::COMPLETE, [this](rt::Event& event) { events.push_back(event.type()); });
  }

  rt::Ref<rt::DynamicObject> load(Statics statics = Statics::Fresh) {
    loader->loadBytes(bytes, statics);
    app.step();
    return loader->definition("test.Api");
  }

  test::TestApp app;
  const rt::Bytes bytes = rt::readFile(TEST_MODULE_DIR "/probe.so");
  rt::Ref<rt::ModuleLoader> loader = app.stage().add<rt::ModuleLoader>();
  std::vector<std::string> events;
};

TEST_F(ModuleLoaderTest, AModuleUnloadedInsideItsOwnCallLeavesNothingAndStartsAfresh) {
  const drive::Stats before = app.stats();
  for (int round = 0; round < 3; ++round) {
    {
      const auto api = load();
      ASSERT_TRUE(api);
      EXPECT_EQ(api->get("starts"), rt::Value(1));
      EXPECT_EQ(api->call("twice", {"21"}), rt::Value(42));
      EXPECT_EQ(loader->frameRate(), 30);
      api->set("quit", rt::Function(loader, [this] { loader->unload(); }));
      app.wait(0.2);
      EXPECT_THAT(app.takeOutbox().log, ElementsAre("tick", "tick"));
      EXPECT_EQ(app.stats().channels, 1);

      const rt::Function twice = api->get("twice").function();
      app.tap({50, 50});
      EXPECT_FALSE(api->has("twice"));
      EXPECT_TRUE(twice(1).isNull());
    }
    app.wait(1);
    EXPECT_THAT(app.takeOutbox().log, ElementsAre("survived with 1 child"));
    EXPECT_EQ(app.stage().children().size(), 1U);
    EXPECT_EQ(app.stats(), before);
  }
}

TEST_F(ModuleLoaderTest, SharedLoadsKeepTheirStatics) {
  EXPECT_EQ(load(Statics::Shared)->get("starts"), rt::Value(1));
  EXPECT_EQ(load(Statics::Shared)->get("starts"), rt::Value(2));
  EXPECT_EQ(load(Statics::Fresh)->get("starts"), rt::Value(1));
}

TEST_F(ModuleLoaderTest, AnExceptionInTheModuleIsReportedAndTheModuleGoesOn) {
  load();
  app.wait(0.4);
  EXPECT_THAT(events, ElementsAre("complete", "uncaughtError"));
  EXPECT_THAT(app.outbox().errors, ElementsAre("Uncaught error: broken"));
  EXPECT_EQ(app.outbox().log.size(), 4U);
}

TEST_F(ModuleLoaderTest, WhatIsNoWholeModuleGivesAnErrorEvent) {
  const rt::Bytes otherProgram = rt::readFile("/proc/self/exe");
  for (const rt::Bytes& bad : {rt::Bytes(), rt::Bytes("text"), bytes.substr(0, 20), bytes.substr(0, 5000),
                               bytes.substr(0, bytes.size() - 1), otherProgram}) {
    loader->loadBytes(bad);
    app.step();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("ioError")) << bad.size() << " bytes";
  }
}

TEST_F(ModuleLoaderTest, ALoadKeepsNoDescriptor) {
  // With room to spare for the sanitizers' own checks.
  const test::DescriptorLimit limit(8);
  for (int round = 0; round < 16; ++round) {
    const auto api = load();
    ASSERT_TRUE(api) << "load " << round << ": " << testing::PrintToString(events);
    EXPECT_EQ(api->get("starts"), rt::Value(1));
  }
  EXPECT_THAT(events, testing::Each("complete"));
}

TEST_F(ModuleLoaderTest, AShortageOfDescriptorsIsNamedAsTheCause) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "UBSan checks an object through a pipe of its own, which it cannot make here.";
#endif
  loader->listen(loader, rt::ErrorEvent::IO_ERROR,
                 [this](rt::ErrorEvent& event) { events.push_back(event.text); });
  // Room for the copy and one more, where a trial needs two.
  const test::DescriptorLimit limit(2);
  load();
  EXPECT_THAT(events, ElementsAre("ioError", "Cannot load the module: Too many open files."));
}

} // namespace
