/*
 * Checks how a store setting chooses an AppContext and what that context does with links. The
 * first test covers the choice itself, the next two the list of direct links, which is read from
 * directLinks.xml some time after the context is made, and the last one the opening of links.
 * There an outgoing link can show up in three places: the outbox of the system, the calls to an
 * extension, and the statistics requests that the loopback server records.
 */
#include "shell/device/android_os.hpp"
#include "shell/device/wrapper_tools.hpp"
#include "shell/hosted_game.hpp"
#include "shell/store/app_context.hpp"
#include "support/loopback_server.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The list starts with a UTF-8 byte order mark, which the reader must get past, and names "p"
// twice for one platform to show which entry counts.
constexpr std::string_view LINKS = "\xEF\xBB\xBF"
                                   R"(<directLinks>
  <googleplay><link name="p" uri="https://g/?id=1"/><link name="p" uri="https://g/?id=2"/></googleplay>
  <ark><link name="p" uri="ark://p"/></ark></directLinks>)";

TEST(StoreContext, FollowsTheSettingLetterForLetter) {
  struct Case {
    std::string key, platform;
    bool moreGames;
    std::string linkEnd;
  };
  test::TestApp app;
  // The key and the platform's name may differ: "nookhub" gives nook and "mobiroo" gives ark.
  // "Samsung" with its capital matches no store and ends as desktop, the one platform here with
  // testing set.
  for (const Case& row : std::vector<Case>{{"nookhub", "nook", true, "NA"},
                                           {"amazon", "amazon", true, "/gp/mas/dl/android?p="},
                                           {"appebee", "googleplay", true, "/store/apps/details?id="},
                                           {"ark", "ark", false, "NA"},
                                           {"mobiroo", "ark", true, "NA"},
                                           {"mobil8", "mobile8", false, "NA"},
                                           {"opera", "opera", true, "/en_ua/?package="},
                                           {"synapsy", "synapsy", true, "/zbqmobile/apk/"},
                                           {"Samsung", "desktop", true, "/gp/mas/dl/android?p="}}) {
    const auto context = AppContext::forSetting(row.key);
    EXPECT_EQ(context->getPlatformName(), row.platform) << row.key;
    EXPECT_EQ(context->useMoreGames, row.moreGames) << row.key;
    EXPECT_EQ(context->testing, row.platform == "desktop") << row.key;
    EXPECT_EQ(context->localAdURL, "ads/adverts-" + row.platform + ".xml");
    EXPECT_THAT(context->defaultDirectLink, EndsWith(row.linkEnd));
  }
  // Numbers outside the enumeration, above and below it, must give a name too and not index past a
  // table.
  EXPECT_EQ(platformToString(static_cast<PlatformType>(17)), "unknown");
  EXPECT_EQ(platformToString(static_cast<PlatformType>(-1)), "unknown");
}

TEST(StoreContext, TakesTheDirectLinksOfItsPlatform) {
  test::HostedGame app;
  app.replaceFile("directLinks.xml", LINKS);
  const auto google = AppContext::forSetting("appebee");
  const auto mobiroo = AppContext::forSetting("mobiroo");
  const auto nook = AppContext::forSetting("nook");
  // The list is still loading at this point, so a lookup gives null until the wait below has let
  // it arrive.
  EXPECT_EQ(google->findDirectLink("p"), nullptr);
  app.wait(0.1);
  // The first of the two entries wins. Its address already has a query, so the referrer is joined
  // with "&", and the "=" inside its value is escaped as %3D.
  EXPECT_EQ(google->findDirectLink("p")->url, "https://g/?id=1&referrer=utm_source%3Dbrinmoor");
  // This context belongs to the ark platform, so it takes the links under that element.
  EXPECT_EQ(mobiroo->findDirectLink("p")->url, "ark://p");
  EXPECT_THAT(nook->directLinks, IsEmpty());
}

TEST(StoreContext, DoesWithoutADamagedOrMissingList) {
  test::HostedGame app({.settings = {{"dbg", "logcat"}}});
  // Neither element is closed, so the file is found but cannot be parsed; the second half of the
  // test removes it altogether.
  app.replaceFile("directLinks.xml", "<directLinks><desktop>");
  app.launch();
  EXPECT_TRUE(app.logged("Could not parse direct link xml data."));
  app.removeFile("directLinks.xml");
  const auto context = AppContext::forSetting("amazon");
  app.wait(0.1);
  EXPECT_TRUE(app.logged("Error loading direct link XML."));
}

TEST(Links, EachStoreKeepsItsOwnSchemeAndOpensTheRestWhole) {
  struct Case {
    std::string context, link;
    std::string_view extension;
    std::string call, argument;
    std::string recorded;
  };
  const std::string nested = "https://a.example/?next=https://b.example/";
  for (const Case& row : std::vector<Case>{
           {"nook", "nookdetails://42", NookURLHandler::EXTENSION_ID, "showShopPage", "42", "42"},
           {"nabi", "nabidetails://p", WrapperTools::EXTENSION_ID, "launchNabiStore", "p", "p"},
           {"snappcloud", "appplace://p", AndroidOS::EXTENSION_ID, "launchViewIntent", "appplace://p"},
           {"ios", "something://p"},
           {"amazon", "/etc/passwd", {}, {}, {}, "/etc/passwd"}}) {
    // Declared before the application, which needs its address, and so destroyed after it.
    test::LoopbackServer server;
    test::HostedGame app({.services = {{"gameData", server.url()}}});
    app.launch();
    if (!row.call.empty())
      app.installExtension(std::string(row.extension));
    const auto context = AppContext::forSetting(row.context);
    context->openLink(row.link);
    context->openLink(nested);
    EXPECT_THAT(app.outbox().links, ElementsAre(nested)) << row.context;
    if (!row.call.empty()) {
      EXPECT_THAT(app.callsTo(row.extension, row.call), ElementsAre(rt::List{row.argument}));
    }
    app.wait(0.1);
    std::vector<std::string> recorded;
    // Other statistics reach the same path, so only those numbered 6 are compared.
    for (const auto& request : server.requests("/api/logStat"))
      if (request.fields.at("stat") == "6")
        recorded.push_back(request.fields.at("data"));
    if (row.recorded.empty())
      EXPECT_THAT(recorded, IsEmpty()) << row.context;
    else
      EXPECT_THAT(recorded, UnorderedElementsAre(row.recorded, "a.example/?next=https://b.example/"))
          << row.context;
  }
}

} // namespace

} // namespace shell
