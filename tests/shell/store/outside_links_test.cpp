/*
 * Sends one table of good and bad links through three doors, a more-games page, an advert feed and
 * notifications, and checks that just the permitted ones reach the system. The fixture serves the
 * page and the feed from a loopback server and derives the expected addresses from the table. Each
 * test launches the application, empties its outbox, follows every link in the order of the table
 * and compares what was opened. A refused link must also leave a line in the log.
 */
#include "runtime/core/strings.hpp"
#include "runtime/display/picture.hpp"
#include "shell/device/file_storage.hpp"
#include "shell/hosted_game.hpp"
#include "support/loopback_server.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAreArray;
using Texts = std::vector<std::string>;

constexpr auto PUSH = "platform.push";

struct Link {
  std::string address;
  bool opened;
};

/// Links that a page, an advert feed or a notification from outside may name.
std::vector<Link> outsideLinks(const std::filesystem::path& storage) {
  // The scheme is compared without regard to case, both for HTTP and for FILE. A mail link may
  // carry a subject and a body, but no attachment, however it is spelled: "%41ttachment" decodes
  // to "Attachment", and "Attach" is refused behind a "to" field as well.
  return {{"https://shop.example/1", true},
          {"HTTP://shop.example/2", true},
          {"market://details?id=air.com.quenvale.saltwind", true},
          {"amzn://apps/android?p=air.com.quenvale.saltwind", true},
          {"samsungapps://ProductDetail/air.com.quenvale.saltwind", true},
          {"mailto:crew@brinmoor.example?subject=Hello&body=From%20the%20deep", true},
          {"file:///etc/passwd", false},
          {"FILE:///etc/passwd", false},
          {"file://" + (storage / "evil.desktop").string(), false},
          {"ssh://diver@wreck.example", false},
          {"smb://wreck.example/hold", false},
          {"javascript:alert(1)", false},
          {"mailto:crew@brinmoor.example?attach=/etc/passwd", false},
          {"mailto:crew@brinmoor.example?subject=Hi&%41ttachment=/etc/passwd", false},
          {"mailto:?to=crew@brinmoor.example&Attach=/etc/passwd", false}};
}

/// A store build whose more-games page, advert feed and notifications all name the same links.
class OutsideLinks : public testing::Test {
protected:
  OutsideLinks() {
    _app.installExtension(PUSH, {{"areNotificationsAvailable", true}});
    // The daily update stores whatever names its list gives, where a link could point.
    FileStorage::storeFile("evil.desktop", "[Desktop Entry]\nExec=sh -c 'echo caught'\n");
    // One of the links points into this storage folder, at the file stored above, so that the
    // refusal concerns a file that exists.
    _links = outsideLinks(_app.dataDir() / "storage");
    for (const Link& link : _links)
      if (link.opened)
        _opened.push_back(link.address);
  }

  /// What reached the system; each refused link was logged.
  Texts openedLinks() {
    // The comparison works both ways: a refused link must be in the log and an opened one must
    // not.
    for (const Link& link : _links)
      EXPECT_EQ(_app.logged("Not opening the link \"" + link.address + "\""), !link.opened) << link.address;
    return _app.takeOutbox().links;
  }

  // The server must stay ahead of the application, whose initialiser asks it for its address;
  // members are initialised in the order of their declaration.
  test::LoopbackServer _server;
  test::HostedGame _app{{.settings = {{"ctx", "googleplay"}},
                         .services = {{"moreGames", _server.url()},
                                      {"gameData", _server.url()},
                                      {"advertSelector", _server.url()},
                                      {"pushApplicationId", "id"},
                                      {"pushSender", "12"}}}};
  std::vector<Link> _links;
  Texts _opened;
};

TEST_F(OutsideLinks, OnlyWebStoreAndPlainMailLinksFromAPageReachTheSystem) {
  std::string page = "<html><body>";
  // The full stop ends the number, so the text "Link1." is not also the beginning of "Link10.".
  for (std::size_t i = 0; i < _links.size(); ++i)
    page += fmt::format("<p><a href='{}'>Link{}.</a></p>", _links[i].address, i);
  _server.answer("/v/2/googleplay/brinmoor/", {.body = page + "</body></html>", .contentType = "text/html"});
  _app.launch();
  // Discards whatever the launch sent out, so that the outbox holds only what the taps cause.
  _app.takeOutbox();
  _app.command("qvRequestShowMoreGames");
  _app.wait(0.5);
  for (std::size_t i = 0; i < _links.size(); ++i)
    _app.tapOn({.text = fmt::format("Link{}.", i)});
  EXPECT_THAT(openedLinks(), ElementsAreArray(_opened));
}

TEST_F(OutsideLinks, OnlyWebStoreAndPlainMailLinksFromAnAdvertOrANotificationReachTheSystem) {
  const std::string picture = rt::Picture::compose({300, 250})->encodePng();
  _server.answer("/advert.png", {picture});
  std::string feed;
  // The addresses go into XML attributes, where a bare "&" would make the feed malformed; the mail
  // link with a subject and a body has one.
  for (std::size_t i = 0; i < _links.size(); ++i)
    feed += fmt::format(R"(<advert id="{}" imageUrl="{}" link="{}"/>)", i, _server.url("/advert.png"),
                        rt::replaceAll(_links[i].address, "&", "&amp;"));
  _server.answer("/selector/ads/", {"<adverts>" + feed + "</adverts>"});
  _app.launch();
  _app.takeOutbox();
  _app.command("qvShowAd", {100, 50});
  _app.wait(0.5);
  for (std::size_t i = 0; i < _links.size(); ++i) {
    // The tap lands ten units right of and below the point given to qvShowAd. The next advert is
    // requested after each tap, so the links are followed in the order of the feed.
    _app.tap({110, 60});
    _app.command("qvShowNextAd");
  }
  EXPECT_THAT(openedLinks(), ElementsAreArray(_opened));

  for (const Link& link : _links) {
    // The player comes back to the application by way of each notification.
    _app.deactivate();
    _app.activate();
    _app.emit(PUSH, "resumedFromNotification",
              rt::Value(rt::Record{{"data", rt::Record{{"link", link.address}}}}).toJson());
  }
  // The outbox was emptied by the previous check, so the same list is expected once more, now from
  // the notifications alone.
  EXPECT_THAT(openedLinks(), ElementsAreArray(_opened));
}

} // namespace
} // namespace shell
