#include "runtime/io/disk.hpp"
#include "runtime/io/file.hpp"
#include "runtime/io/local_store.hpp"
#include "runtime/loading/module_loader.hpp"
#include "support/descriptor_limit.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

namespace {

TEST(File, NoNameLeadsOutOfItsFolder) {
  test::TestApp app;
  using namespace std::string_view_literals;
  for (const auto name : {""sv, ".."sv, "../a"sv, "a/../../b"sv, "a\\..\\b"sv, "a\0b"sv, "./"sv})
    EXPECT_FALSE(rt::File::tryIn(rt::Folder::Storage, name)) << name;
  EXPECT_THROW(rt::File::fromAddress("app:/../x"), rt::Error);
  EXPECT_THROW(rt::File(rt::Folder::Package, "x").write(""), rt::Error);

  const rt::File file(rt::Folder::Storage, "/etc//name");
  file.write("content");
  EXPECT_EQ(file.nativePath(), app.dataDir() / "storage/etc/name");
  EXPECT_EQ(rt::File::fromAddress(file.address()).read(), "content");
}

TEST(LocalStore, AnyNameIsAStoreOfItsOwnThatSurvivesTheRun) {
  const test::TempDir data;
  const std::string names[] = {
      "", "..", "../../up", "a/b", "a%2Fb", std::string(500, 'x'), std::string(501, 'x')};
  for (const bool writing : {true, false}) {
    test::TestApp app({.dataDir = data.path() / "inner"});
    for (const std::string& name : names) {
      rt::LocalStore& store = rt::LocalStore::open(name);
      EXPECT_EQ(store.data()["name"], writing ? rt::Value() : rt::Value(name));
      store.data().set("name", name);
      EXPECT_TRUE(store.flush());
    }
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path() / "inner/stores"), {}),
            std::ssize(names));
}

TEST(LocalStore, KeepsACopyOfADamagedFileAndSavesNothingItCouldNotRead) {
  for (const char* damaged : {R"({"stars": 4)", "[4]"}) {
    test::TestApp app;
    const auto folder = app.dataDir() / "stores";
    rt::writeFileAtomically(folder / "game.json", damaged);
    rt::LocalStore& store = rt::LocalStore::open("game");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(rt::readFile(folder / "game.json.damaged"), damaged);

    store.data().set("deep", rt::Value::fromJson(std::string(101, '[') + std::string(101, ']')));
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(rt::readFile(folder / "game.json"), "{}");
  }
}

TEST(LocalStore, AFileThatIsThereButCannotBeReadIsLeftAsItIsAndReadWhenNextOpened) {
  test::TestApp app;
  const auto file = app.dataDir() / "stores/game.json";
  rt::writeFileAtomically(file, R"({"stars":3})");
  // The sanitizers look at an object's type through a pipe the first time they meet it, so the store is
  // given the same work once before the descriptors run out.
  std::filesystem::create_directory(file.parent_path() / "warm.json");
  rt::LocalStore::open("warm");
  rt::LocalStore* store = nullptr;
  {
    const test::DescriptorLimit none(0);
    store = &rt::LocalStore::open("game");
  }
  EXPECT_TRUE(store->isUnreadable());
  EXPECT_TRUE(app.logged("Too many open files"));
  store->data().set("stars", 0);
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(rt::readFile(file), R"({"stars":3})");
  EXPECT_EQ(rt::LocalStore::open("game").data()["stars"], rt::Value(3));
}

TEST(LocalStore, WhatIsNoPlainFileHoldsNoDataAndIsReplacedWithItsReasonLogged) {
  test::TestApp app;
  const auto file = app.dataDir() / "stores/game.json";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  rt::LocalStore& store = rt::LocalStore::open("game");
  EXPECT_FALSE(store.isUnreadable());
  EXPECT_TRUE(app.logged("game.json starts empty"));
  store.data().set("stars", 1);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(rt::readFile(file), R"({"stars":1})");
}

/// Saves in a child process whose files may not grow past `limit`: the write fails there, or kills it.
/// Answers whether the save was reported as done.
bool saveWithLimit(rt::LocalStore& store, rlim_t limit, bool kill) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit size{limit, limit};
    setrlimit(RLIMIT_FSIZE, &size);
    if (kill)
      signal(
          SIGXFSZ, +[](int) { raise(SIGKILL); });
    _exit(store.flush() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status == 0;
}

TEST(LocalStore, AWriteThatFailsOrIsKilledAtAnyByteLeavesTheOldData) {
  for (const bool kill : {false, true}) {
    const test::TempDir data;
    bool saved = false;
    for (rlim_t limit = 0;; ++limit) {
      test::TestApp app({.dataDir = data.path()});
      rt::LocalStore& store = rt::LocalStore::open("game");
      if (limit == 0) {
        store.data().set("state", "old");
        ASSERT_TRUE(store.flush());
      }
      ASSERT_EQ(store.data()["state"], rt::Value(saved ? "the new one" : "old")) << "at byte " << limit;
      if (saved) {
        EXPECT_GT(limit, 20U);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path() / "stores"), {}), 1);
        break;
      }
      store.data().set("state", "the new one");
      saved = saveWithLimit(store, limit, kill);
    }
  }
}

/// What each way of writing made of a limit on file sizes, in a child process that starts with the signal
/// for that as a fresh process has it.
std::string writesUnderASizeLimit() {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_DFL);
    test::TestApp app;
    rt::writeFileAtomically(app.dataDir() / "stores/game.json", std::string(100, '{'));
    const rlimit size{64, 64};
    setrlimit(RLIMIT_FSIZE, &size);

    std::string said;
    try {
      rt::writeFileAtomically(app.dataDir() / "big", std::string(100, 'x'));
    } catch (const rt::Error& error) {
      said += std::to_string(error.id() == EFBIG) + " ";
    }
    rt::LocalStore::open("game");
    said += std::to_string(!exists(app.dataDir() / "stores/game.json.damaged")) + " ";
    const auto loader = app.stage().add<rt::ModuleLoader>();
    loader->listen(loader, rt::ErrorEvent::IO_ERROR, [&](rt::ErrorEvent& event) { said += event.text; });
    loader->loadBytes(rt::readFile(TEST_MODULE_DIR "/probe.so"));
    app.step();
    (void)!write(ends[1], said.data(), said.size());
    _exit(EXIT_SUCCESS);
  }
  close(ends[1]);
  std::string said;
  char buffer[256];
  for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<std::size_t>(count));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? said : "killed by signal " + std::to_string(WTERMSIG(status));
}

TEST(Disk, AWriteBeyondTheLimitOnFileSizesIsThatWritesError) {
  EXPECT_EQ(writesUnderASizeLimit(), "1 1 Cannot copy the module: File too large.");
}

} // namespace
