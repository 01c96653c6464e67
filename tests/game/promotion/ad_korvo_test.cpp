/*
 * Checks the catalogue of other games: which ads a platform gets, where the list comes from and
 * what a bad reply does. init names platforms and loads the catalogue, onInitComplete tells when
 * that is done, and getAds hands out a platform's list or null. In a plain app the packaged
 * catalogue is there when init returns, while the PromotionOnline tests serve their own and have
 * to wait for the reply.
 */
#include "game/promotion/ad_korvo_utils.hpp"
#include "game/promotion/promotion_fixture.hpp"

namespace {

using game::AdKorvo;
using test::PromotionOnline;
using testing::ElementsAre;
using testing::HasSubstr;

// Throws on a null list, so that a missing list can't pass for an empty one.
std::vector<std::string> titles(const rt::Ref<const game::AdList>& ads) {
  std::vector<std::string> found;
  for (const auto& ad : ads ? *ads : throw rt::Error("There is no list."))
    found.push_back(ad->gameTitle);
  return found;
}

TEST(AdKorvo, ReadsThePackagedCatalogueAtOnceAndHasEveryPicture) {
  const std::map<std::string, std::size_t> counts{{"Apple", 2},         {"Samsung", 2}, {"Wistrel", 5},
                                                  {"WistrelGoogle", 5}, {"Google", 2},  {"Lenovo", 2},
                                                  {"Amazon", 2}};
  test::GameApp app;
  app.startEmpty();
  AdKorvo& promotion = AdKorvo::instance();
  int completions = 0;
  promotion.onInitComplete.add(promotion, [&] { ++completions; });

  for (const auto& [platform, count] : counts) {
    SCOPED_TRACE(platform);
    EXPECT_EQ(promotion.getAds(platform), nullptr);
    promotion.init({platform, "Unlisted"});
    // Lenovo has no active entries: its list exists but stays empty until inactive ones are asked
    // for too.
    EXPECT_EQ(titles(promotion.getAds(platform)).size(), platform == "Lenovo" ? 0 : count);
    EXPECT_EQ(promotion.getAds(platform, false)->size(), count);
    for (const auto& ad : *promotion.getAds(platform, false)) {
      EXPECT_TRUE(
          rt::File::fromAddress(promotion.getGameGraphicPath(platform) + ad->gameGraphicName).exists());
      EXPECT_TRUE(rt::File::fromAddress(promotion.getResourcePath() + ad->playButtonGraphicName).exists());
    }
  }
  EXPECT_EQ(completions, 7);
  promotion.setSystemActivity("Unlisted", true);
  EXPECT_EQ(promotion.getAds("Unlisted"), nullptr);
}

TEST(AdKorvo, NamesALocalFileThatCannotBeRead) {
  test::GameApp app;
  // The second address leads to XML, which fails as JSON; both messages must end with the address
  // tried.
  for (const std::string file : {"app:/adKorvo/none.json", "app:/layouts/advertisement.xml"}) {
    EXPECT_THAT([&] { game::AdKorvoUtils::loadJSON(file); },
                testing::ThrowsMessage<rt::Error>(
                    testing::AllOf(testing::StartsWith("ERROR: ("),
                                   testing::EndsWith(") WHILE TRYING DOWNLOAD FROM: (" + file + ")"))));
  }
}

TEST(AdKorvo, OnlyWhatBeginsAsAWebAddressIsForTheBrowser) {
  for (const char* url : {"https://apps.example.com/game?id=1", "http://a.b", "ftp://my_host-1.example:21/"})
    EXPECT_FALSE(game::AdKorvoUtils::checkIfGameUrlIsExternalFunction(url)) << url;
  for (const char* url : {"", "com.maker.game", "market://details?id=com.maker.game", "HTTP://a.b", "http://",
                          "http://localhost/a.b", "http://a.", "http://.b", "file:///tmp/x#http://a.b"})
    EXPECT_TRUE(game::AdKorvoUtils::checkIfGameUrlIsExternalFunction(url)) << url;
}

TEST_F(PromotionOnline, ZeroMeansActiveAndThisGameIsLeftOut) {
  // Zero as text counts as active like the number, while 1 and null do not. Entry 5 carries this
  // game's own id and is dropped, and the bare 42 becomes an inactive ad without a title. The
  // final 1 switches the whole platform off, so getAds gives null until setSystemActivity turns it
  // on.
  serve({entry(1), entry(2, "active", "0"), entry(3, "active", 1), entry(4, "active", nullptr),
         entry(5, "appId", "brinmoor"), 42},
        1);
  promotion().init({"WistrelGoogle"});
  app.wait(0.1);
  EXPECT_EQ(promotion().getAds("WistrelGoogle"), nullptr);

  promotion().setSystemActivity("WistrelGoogle", true);
  EXPECT_THAT(titles(promotion().getAds("WistrelGoogle")), ElementsAre("Game 1", "Game 2"));
  EXPECT_THAT(titles(promotion().getAds("WistrelGoogle", false)),
              ElementsAre("Game 1", "Game 2", "Game 3", "Game 4", ""));
  EXPECT_EQ(
      promotion().getAds("WistrelGoogle")->front()->toString(),
      "[System: WistrelGoogle, Active: true, Game Title: Game 1, Game Type: Puzzle, Game Graphic: 1.png, "
      "Play Button Graphic: play_now_button.png, Game Link: pkg.1]");
}

TEST_F(PromotionOnline, EachRequestLoadsUntilAListIsThereWhichThenStays) {
  int completions = 0;
  promotion().onInitComplete.add(promotion(), [&] { ++completions; });
  serve({entry(1)});
  promotion().init({"WistrelGoogle"});
  // Asked before the first reply is there, this sends a request of its own, so two completions
  // come from two requests.
  promotion().init({"WistrelGoogle"});
  EXPECT_EQ(completions, 0);
  app.wait(0.1);
  EXPECT_EQ(completions, 2);

  promotion().init({"WistrelGoogle"});
  // With a list in place init completes during the call, even when no platform is named, and no
  // third request follows.
  promotion().init({});
  EXPECT_EQ(completions, 4);
  app.wait(0.1);
  EXPECT_EQ(server.requests(CONFIGURATION).size(), 2);
  EXPECT_EQ(promotion().getResourcePath(), server.url("/AdKorvo/Resources/"));

  setOnline(false);
  promotion().init({"WistrelGoogle", "Google"});
  // The list from the server stays when the connection goes, although the resource path returns to
  // the package.
  EXPECT_THAT(titles(promotion().getAds("WistrelGoogle")), ElementsAre("Game 1"));
  EXPECT_EQ(promotion().getResourcePath(), "app:/adKorvo/Resources/");
}

TEST_F(PromotionOnline, ABadReplyIsAnErrorAndTheNextRequestTriesAgain) {
  bool complete = false;
  promotion().onInitComplete.add(promotion(), [&] { complete = true; });
  const std::pair<test::LoopbackServer::Reply, const char*> cases[] = {
      {{.status = 500}, "Can't load AdKorvoConfiguration.json"},
      {{"{\"adKorvo\": ["}, ""},
      {{"{\"other\": []}"}, "has no list"},
      {{"null"}, "has no list"}};
  for (const auto& [reply, error] : cases) {
    // A failed load leaves no list behind, so each turn sends a new request and reports its own
    // single error.
    server.answer(CONFIGURATION, reply);
    promotion().init({"WistrelGoogle"});
    app.wait(0.1);
    EXPECT_THAT(app.takeOutbox().errors, ElementsAre(HasSubstr(error))) << reply.body;
    EXPECT_FALSE(complete);
  }

  serve({entry(1)});
  promotion().init({"WistrelGoogle"});
  app.wait(0.1);
  EXPECT_TRUE(complete);
}

} // namespace
