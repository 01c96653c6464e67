/*
 * Checks the address rule on its own, then drives the newsletter screen against a local server. A
 * submitted address is validated on the device, sent to a check request and, if the answer is 0,
 * sent on to an add request. The screen is a shared instance, which the fixture attaches to the
 * main object for each test.
 */
#include "game/screens/email_input.hpp"

#include "game/flow/save_data.hpp"
#include "game/game_fixture.hpp"
#include "support/loopback_server.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(EmailAddress, IsValidated) {
  // The rule is loose in places: an underscore, a digit that starts the ending and two dots in a
  // row all pass.
  for (const char* address : {"a@bc.de", "A.b-c_9@EXAMPLE.CO.UK", "a@b_.9xy", "a@b..cd"})
    EXPECT_TRUE(EmailInput::isValidAddress(address)) << address;
  for (const char* address : {"", "@", "a@", "@bc.de", "a@b.cd", "a@bc.d", "a@bc.d9", "a@bcde", "a@-b.cd",
                              "a b@cd.ef", "a@b@cd.ef", "a@bc.de\n"})
    EXPECT_FALSE(EmailInput::isValidAddress(address)) << address;
}

class Newsletter : public testing::Test {
protected:
  Newsletter() {
    app.startEmpty();
    Main::instance().addChild(EmailInput::instance());
  }

  // Typing adds to what the field holds, so an empty address submits the text left there. The wait
  // gives the requests time to be answered.
  void submit(std::string_view address) {
    app.tapOn({.className = "TextField"});
    app.type(address);
    app.tapOn({.name = "go_btn"});
    app.wait(0.5);
  }

  test::LoopbackServer server;
  test::GameApp app{
      {.services = {{"newsletter", server.url()}, {"socialPage", "https://social.example/us"}}}};
};

TEST_F(Newsletter, ANewAddressIsCheckedAndThenAdded) {
  server.answer("/api/email/check", {"0"});
  server.answer("/api/email/add", {"OK"});
  submit("nonsense");
  EXPECT_TRUE(app.shows({.text = "Sorry! Incorrect email address, try again."}));
  // A malformed address is turned down before anything is sent.
  EXPECT_TRUE(server.requests().empty());

  submit("diver@sea.example");
  ASSERT_EQ(server.requests().size(), 2u);
  EXPECT_THAT(server.requests()[0].fields,
              ElementsAre(Pair("email", "diver@sea.example"), Pair("lang", "pl")));
  // The expected fields stand in order of their names, and ElementsAre admits no further ones.
  EXPECT_THAT(server.requests()[1].fields,
              ElementsAre(Pair("app_name", "Brinmoor"), Pair("confirmation", "0"),
                          Pair("device_resolution", "1024x600"), Pair("email", "diver@sea.example"),
                          Pair("lang", "pl")));
  EXPECT_TRUE(app.shows({.text = "Thanks! Your email address has been added!"}));
  EXPECT_FALSE(app.shows({.name = "go_btn"}));
  EXPECT_FALSE(SaveData::loadData().value().showEmailScreen);
}

TEST_F(Newsletter, AFailedPostCanBeRepeatedAndAKnownAddressIsNotAdded) {
  // No answer has been set for the check yet, so this post fails and the address stays in the
  // field for the next attempt.
  submit("diver@sea.example");
  EXPECT_TRUE(app.shows({.text = "diver@sea.example"}));
  server.answer("/api/email/check", {"1"});
  submit("");
  EXPECT_TRUE(app.shows({.text = "This email address had already been added."}));
  EXPECT_TRUE(server.requests("/api/email/add").empty());
}

TEST_F(Newsletter, ThePromptComesBackAndTheFieldGoesWithTheScreen) {
  app.tapOn({.className = "TextField"});
  EXPECT_FALSE(app.shows({.text = "Enter your email"}));
  app.tapOn({.name = "face_btn"});
  EXPECT_TRUE(app.shows({.text = "Enter your email"}));
  EXPECT_THAT(app.outbox().links, ElementsAre("https://social.example/us"));

  app.send("qvwGamePausing");
  // The text field has left the stage with its screen, while the shared instance lives on for
  // later use.
  EXPECT_EQ(app.stage().children().size(), 1u);
  EXPECT_FALSE(EmailInput::instance()->isDestroyed());
}

TEST_F(Newsletter, ADeviceThatWasDescribedGoesWithTheAddRequest) {
  server.answer("/api/email/check", {"0"});
  EmailInput::instance()->describeDevice(
      {.osName = "Linux", .osVersion = "6", .brand = "Tide", .model = "T2", .maker = "Tideworks"});
  submit("diver@sea.example");
  // Brand and model are joined into one name, "Tide" and "T2" giving "Tide T2". The usual fields
  // are sent as well, hence a superset.
  EXPECT_THAT(server.requests("/api/email/add").at(0).fields,
              testing::IsSupersetOf({Pair("os_name", "Linux"), Pair("os_version", "6"),
                                     Pair("device_name", "Tide T2"), Pair("device_producer", "Tideworks")}));
}

} // namespace
} // namespace game
