#include "runtime/io/http.hpp"
#include "runtime/io/load.hpp"
#include "runtime/io/reachability.hpp"
#include "support/loopback_server.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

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
