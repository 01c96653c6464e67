#include "runtime/io/checksum.hpp"
#include "runtime/io/file_sink.hpp"
#include "runtime/io/http.hpp"
#include "runtime/io/load.hpp"
#include "runtime/io/reachability.hpp"
#include "support/loopback_server.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using rt::HttpRequest;
using testing::ElementsAre;

class HttpTest : public testing::Test {
protected:
  rt::Task send(HttpRequest request) {
    return rt::fetch(owner, std::move(request), [this](const rt::Result<rt::HttpResponse>& reply) {
      outcomes.push_back(reply ? reply->body : "failed");
      trusted = reply && reply->trusted;
    });
  }

  test::LoopbackServer server;
  test::TestApp app;
  rt::Ref<rt::Object> owner = rt::make<rt::Object>();
  std::vector<std::string> outcomes;
  bool trusted = false;
};

TEST_F(HttpTest, SendsBodiesAndHeadersAndFollowsRedirects) {
  server.answer("/form", {.status = 302, .headers = {{"Location", "/done"}}});
  server.answer("/done", {.body = std::string("a\0b", 3)});
  auto request = HttpRequest::postForm(server.url("/form"), {{"k", "a&b"}});
  request.headers.emplace_back("x-id", "1\r\nx-injected: 2");
  std::pair<std::size_t, std::size_t> progress;
  request.onProgress = [&](std::size_t received, std::size_t expected) { progress = {received, expected}; };
  send(request);
  EXPECT_THAT(outcomes, testing::IsEmpty());
  app.step();

  EXPECT_THAT(outcomes, ElementsAre(std::string("a\0b", 3)));
  EXPECT_TRUE(trusted);
  EXPECT_THAT(progress, testing::Pair(3, 3));
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_EQ(seen[0].method + " " + seen[0].body + ", " + seen[1].method, "POST k=a%26b, GET");
  EXPECT_FALSE(seen[0].headers.contains("x-injected"));
}

TEST_F(HttpTest, HeadersDoNotFollowARedirectToAnotherServer) {
  test::LoopbackServer other;
  server.answer("/", {.status = 307, .headers = {{"Location", "/near"}}});
  server.answer("/near", {.status = 307, .headers = {{"Location", other.url()}}});
  auto request = HttpRequest::postForm(server.url(), {{"k", "v"}});
  request.headers.emplace_back("x-device", "1");
  send(request);
  app.step();

  EXPECT_TRUE(server.requests("/near").at(0).headers.contains("x-device"));
  EXPECT_FALSE(other.requests().at(0).headers.contains("x-device"));
  EXPECT_EQ(other.requests().at(0).fields.at("k"), "v");
}

TEST_F(HttpTest, EveryKindOfTroubleIsAFailureOnALaterFrame) {
  server.answer("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
  server.answer("/file", {.status = 302, .headers = {{"Location", "file:///etc/hostname"}}});
  server.answer("/huge", {.body = std::string((64 << 20) + 1, 'x')});
  // At the bounds: eight redirects from the first hop, and a reply of 64 MB.
  for (int hop = 0; hop < 9; ++hop)
    server.answer("/hop" + std::to_string(hop),
                  {.status = 302, .headers = {{"Location", "/hop" + std::to_string(hop + 1)}}});
  server.answer("/hop9", {.body = "there"});
  server.answer("/large", {.body = std::string(64 << 20, 'x')});
  for (const std::string& url : {server.url("/hop1"), server.url("/large")}) {
    send(HttpRequest::get(url));
    rt::awaitRequests(60);
    app.step();
    EXPECT_THAT(std::exchange(outcomes, {}), testing::ElementsAre(testing::Ne("failed"))) << url;
  }

  for (const std::string& url : {server.url("/missing"), server.url("/loop"), server.url("/file"),
                                 server.url("/huge"), server.url("/hop0"), std::string("http://127.0.0.1:1/"),
                                 std::string("file:///etc/hostname"), std::string()}) {
    send(HttpRequest::get(url));
    EXPECT_THAT(outcomes, testing::IsEmpty());
    // The harness's own patience is too short for the huge reply on a busy machine.
    rt::awaitRequests(60);
    app.step();
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("failed")) << url;
  }
}

TEST_F(HttpTest, ARequestEndsWithItsOwnerOrItsTask) {
  server.stall("/");
  send(HttpRequest::get(server.url())).cancel();
  send(HttpRequest::get(server.url()));
  rt::Runtime::current().advance(1);
  EXPECT_EQ(app.stats().requests, 1);
  owner->destroy();
  server.answer("/", {});
  app.wait(1);
  EXPECT_EQ(app.stats().requests, 0);
  EXPECT_THAT(outcomes, testing::IsEmpty());
}

TEST_F(HttpTest, AReplyThatTricklesEndsAtTheRequestsDeadline) {
  server.answer("/", {.body = std::string(1000, 'x'), .bytesPerSecond = 2});
  send(HttpRequest::get(server.url()));
  rt::Runtime::current().advance(299);
  EXPECT_THAT(outcomes, testing::IsEmpty());
  rt::Runtime::current().advance(1);
  EXPECT_THAT(outcomes, ElementsAre("failed"));
  EXPECT_EQ(app.stats().requests, 0);
}

TEST_F(HttpTest, ABatchOfPicturesArrivesWholeOrFails) {
  server.answer("/good", {.body = rt::Picture::compose({3, 2})->encodePng()});
  server.answer("/bad", {.body = "<html>"});
  for (const char* second : {"/good", "/bad"}) {
    rt::loadPictures(owner, {server.url("/good"), server.url(second)}, [this](const auto& pictures) {
      outcomes.push_back(pictures ? std::to_string(pictures->size()) : "failed");
    });
    app.wait(0.1);
  }
  EXPECT_THAT(outcomes, ElementsAre("2", "failed"));
}

TEST_F(HttpTest, AFewRequestsAtATimeGoToEachServerAndSomeMoreInAll) {
  std::vector<std::unique_ptr<test::LoopbackServer>> servers;
  for (int i = 0; i < 3; ++i) {
    servers.push_back(std::make_unique<test::LoopbackServer>());
    servers.back()->stall("/");
    for (int request = 0; request < 10; ++request)
      send(HttpRequest::get(servers.back()->url("/?" + std::to_string(i * 10 + request))));
  }
  rt::awaitRequests(0.5);
  std::vector<std::size_t> arrived;
  for (const auto& server : servers)
    arrived.push_back(server->requests().size());
  EXPECT_THAT(arrived, ElementsAre(6, 6, 4));

  for (const auto& server : servers)
    server->handle("/", [](const auto& request) { return test::LoopbackServer::Reply{request.target}; });
  for (int frame = 0; frame < 20 && outcomes.size() < 30; ++frame)
    app.step();
  ASSERT_EQ(outcomes.size(), 30U);
  EXPECT_EQ(outcomes.front(), "/?0");
  EXPECT_EQ(app.stats().requests, 0);
}

TEST_F(HttpTest, LargeRepliesWaitForRoomInMemoryAndArriveWhole) {
  const std::string body(30 << 20, 'x');
  server.answer("/", {body});
  for (int i = 0; i < 5; ++i)
    send(HttpRequest::get(server.url()));
  for (int frame = 0; frame < 20 && outcomes.size() < 5; ++frame)
    app.step();
  ASSERT_EQ(outcomes.size(), 5U);
  for (const auto& outcome : outcomes)
    EXPECT_TRUE(outcome == body);
}

class Download : public HttpTest {
protected:
  std::shared_ptr<rt::FileSink> download(const std::string& path) {
    auto request = HttpRequest::get(server.url(path));
    request.saveTo = target;
    std::shared_ptr<rt::FileSink> file;
    rt::fetch(owner, request, [&](const rt::Result<rt::HttpResponse>& reply) {
      file = reply ? reply->file : nullptr;
      failure = reply ? "" : reply.error();
    });
    app.step();
    return file;
  }

  /// The names in the target's folder.
  std::vector<std::string> folder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(target.nativePath().parent_path()))
      names.push_back(entry.path().filename().string().substr(0, 10));
    std::ranges::sort(names);
    return names;
  }

  rt::File target{rt::Folder::Storage, "daily/file"};
  rt::File sidecar{rt::Folder::Storage, "daily/file.md5"};
  std::string failure;
};

TEST_F(Download, TheBodyGoesToDiskAsItArrivesAndIntoPlaceOnlyWhenKept) {
  const std::string body = "\177ELF" + std::string(3 << 20, 'y');
  server.answer("/moved", {.body = "not this", .status = 302, .headers = {{"Location", "/file"}}});
  server.answer("/file", {body});
  target.write("old");
  auto file = download("/moved");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->size(), body.size());
  EXPECT_EQ(file->md5(), rt::md5(body));
  EXPECT_EQ(file->head(), body.substr(0, rt::FileSink::HEAD_SIZE));
  EXPECT_EQ(target.read(), "old");
  EXPECT_THAT(folder(), ElementsAre(".arriving-", "file"));

  std::optional<rt::Result<rt::File>> kept;
  file->keep(*owner, {{sidecar, "v2"}}, [&](const rt::Result<rt::File>& result) { kept = result; });
  file.reset();
  EXPECT_FALSE(kept);
  app.step();
  ASSERT_TRUE(kept && *kept);
  EXPECT_TRUE(target.read() == body);
  EXPECT_EQ(sidecar.read(), "v2");
  EXPECT_THAT(folder(), ElementsAre("file", "file.md5"));
}

TEST_F(Download, TheLoopGoesOnWhileTheDiskIsHeldUp) {
  server.answer("/file", {"new"});
  auto file = download("/file");
  ASSERT_TRUE(file);
  // Every whole write takes its folder's lock first, and so waits while it is held.
  const int folder = open(target.nativePath().parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(flock(folder, LOCK_EX), 0);
  bool kept = false;
  file->keep(*owner, {{sidecar, "v2"}}, [&](const rt::Result<rt::File>& result) { kept = bool(result); });
  app.allowRequests(0);
  app.wait(1);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(sidecar.exists());
  close(folder);
  app.allowRequests(2);
  app.step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(sidecar.read(), "v2");
}

TEST_F(Download, NothingIsLeftOfAReplyThatFailsOrIsNotKept) {
  server.answer("/file", {"new"});
  EXPECT_FALSE(download("/missing"));
  EXPECT_EQ(failure, "The server answered with status 404");
  EXPECT_TRUE(download("/file"));
  app.step();
  EXPECT_THAT(folder(), testing::IsEmpty());

  target.write("in the way");
  target = rt::File(rt::Folder::Storage, "daily/file/inside");
  EXPECT_FALSE(download("/file"));
  EXPECT_THAT(failure, testing::StartsWith("Cannot write"));
}

TEST_F(HttpTest, TheMonitorTellsOfChangesOnly) {
  const auto monitor = rt::make<rt::ReachabilityMonitor>(server.url(), 1);
  owner->listen(monitor, rt::StatusEvent::STATUS,
                [this](rt::StatusEvent& event) { outcomes.push_back(event.code); });
  monitor->start();
  app.wait(3);
  server.answer("/", {});
  app.wait(3);
  EXPECT_THAT(outcomes, ElementsAre("Service.unavailable", "Service.available"));
}

} // namespace
