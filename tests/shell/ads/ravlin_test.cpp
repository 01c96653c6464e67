/*
 * Checks the facade that turns each operation into a call of the Ravlin extension. A table drives
 * the first test, which compares the name and arguments of every call; the others cover how
 * answers are converted, and how the facade opens and passes events on. Each test needs a TestApp
 * first and the extension installed before it can get the instance, because getInstance throws
 * while the extension is absent.
 */
#include "shell/ads/mediation/ravlin.hpp"
#include "shell/ads/mediation/ravlin_event.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

const std::string RAVLIN(Ravlin::EXTENSION_ID);

/// An operation of the facade, and what it should give when the library answers `ANSWER`.
struct Operation {
  // Every call in the table test gets this text, so an operation that gives a bool must read a
  // text that is not empty as true.
  static constexpr const char* ANSWER = "an answer";

  // The parameters of the method and the arguments given are deduced separately, so a literal can
  // stand for a parameter of another type. The same arguments are kept twice: as values to compare
  // with the recorded call, and as copies inside the function that makes it. For reportPurchase
  // the recorded list must be "product" and 0.99.
  template <class Result, class... Parameters, class... Arguments>
  Operation(const char* name, Result (Ravlin::*method)(Parameters...), Arguments... given)
      : name(name), arguments{rt::Value(given)...}, run([=](Ravlin& ravlin) {
          // The branch is chosen while compiling, since a void result cannot be compared. A method
          // that returns a number does not fit the last branch, so it cannot be put in the table.
          if constexpr (std::is_void_v<Result>)
            std::invoke(method, ravlin, given...);
          else if constexpr (std::is_same_v<Result, bool>)
            EXPECT_TRUE(std::invoke(method, ravlin, given...));
          else
            EXPECT_EQ(std::invoke(method, ravlin, given...), ANSWER);
        }) {}

  std::string name;
  rt::List arguments;
  std::function<void(Ravlin&)> run;
};

/// Those that the mediation managers do not call; mediation_test.cpp has the rest.
const Operation OPERATIONS[] = {
    {"setNeutralAdsVars", &Ravlin::setNeutralAdsVars, "network", "{}"},
    {"loadSuccessAd", &Ravlin::loadSuccessAd, "achievement", "reward", true},
    {"loadHelperAd", &Ravlin::loadHelperAd, "caption", "enticement", "reward", "button", true},
    {"loadNeutralAd", &Ravlin::loadNeutralAd, "caption", "body", true},
    {"getSuccessAdNetworkType", &Ravlin::getSuccessAdNetworkType, "filter"},
    {"getSuccessAdNetworkTags", &Ravlin::getSuccessAdNetworkTags, "filter"},
    {"getHelperAdNetworkType", &Ravlin::getHelperAdNetworkType, "filter"},
    {"getHelperAdNetworkTags", &Ravlin::getHelperAdNetworkTags, "filter"},
    {"getNeutralAdNetworkType", &Ravlin::getNeutralAdNetworkType, "filter"},
    {"getNeutralAdNetworkTags", &Ravlin::getNeutralAdNetworkTags, "filter"},
    {"promptIncentive", &Ravlin::promptIncentive, "incentive", "text"},
    {"isIncentiveRewardGranted", &Ravlin::isIncentiveRewardGranted, "incentive"},
    {"reportPurchase", &Ravlin::reportPurchase, "product", 0.99},
    {"reportAttribution", &Ravlin::reportAttribution, "vendor", "user type"},
    {"showNewsletter", &Ravlin::showNewsletter},
    {"showPromotion", &Ravlin::showPromotion},
    {"suspendAdsForHours", &Ravlin::suspendAdsForHours, 24},
    {"enableLocalNotification", &Ravlin::enableLocalNotification, "message"},
    {"disableLocalNotification", &Ravlin::disableLocalNotification},
    {"arePushNotificationsAvailable", &Ravlin::arePushNotificationsAvailable},
    {"setPushNotificationsChannel", &Ravlin::setPushNotificationsChannel, "channel"},
    {"enablePushNotifications", &Ravlin::enablePushNotifications},
    {"disablePushNotifications", &Ravlin::disablePushNotifications},
    {"arePushNotificationsEnabled", &Ravlin::arePushNotificationsEnabled},
    {"leaveGameScreen", &Ravlin::leaveGameScreen},
    {"reportGameEventWithValue", &Ravlin::reportGameEventWithValue, "event", "value name", 3},
    {"showMultiplayerWall", &Ravlin::showMultiplayerWall},
    {"updateMultiplayerScore", &Ravlin::updateMultiplayerScore, 10},
    {"completeMultiplayerGame", &Ravlin::completeMultiplayerGame, 20},
    {"cancelMultiplayerGame", &Ravlin::cancelMultiplayerGame},
    {"isAdOverlayReady", &Ravlin::isAdOverlayReady},
    {"isOfferwallReady", &Ravlin::isOfferwallReady},
    {"showOfferwall", &Ravlin::showOfferwall},
    {"isSpecialOfferReady", &Ravlin::isSpecialOfferReady},
    {"showSpecialOffer", &Ravlin::showSpecialOffer, "reward"},
    {"executeCommand", &Ravlin::executeCommand, "command", "parameters"},
    {"logMessage", &Ravlin::logMessage, "module", "message"},
    {"getMarket", &Ravlin::getMarket},
    {"getAppVersionName", &Ravlin::getAppVersionName},
};

TEST(Ravlin, MakesOneCallOfTheSameNameAndArgumentsForEachOperation) {
  test::TestApp app;
  rt::Extension::install(RAVLIN, [](const auto&, const auto&) { return rt::Value(Operation::ANSWER); });
  Ravlin& ravlin = Ravlin::getInstance();
  for (const Operation& operation : OPERATIONS) {
    SCOPED_TRACE(operation.name);
    // Drops the calls of the operation before, and for the first one those made by opening the
    // facade, so that the count below covers this operation alone.
    app.takeOutbox();
    operation.run(ravlin);
    EXPECT_THAT(app.outbox().calls, SizeIs(1));
    EXPECT_THAT(app.callsTo(RAVLIN, operation.name), ElementsAre(operation.arguments));
  }
}

TEST(Ravlin, ReadsEachAnswerAsItsKind) {
  test::TestApp app;
  rt::Value answer;
  // The answer is captured by reference, so each assignment below changes what the library says
  // without installing it again. Until the first one it is an empty value.
  rt::Extension::install(RAVLIN, [&answer](const auto&, const auto&) { return answer; });
  Ravlin& ravlin = Ravlin::getInstance();
  EXPECT_EQ(ravlin.getHelperAdNetworkTags({}), std::nullopt);
  EXPECT_FALSE(ravlin.isOfferwallReady());
  answer = 7;
  EXPECT_EQ(ravlin.getHelperAdNetworkTags({}), "7");
  // A number becomes text for the network tags but not for the market, so the two must not share
  // one conversion.
  EXPECT_EQ(ravlin.getMarket(), std::nullopt);
  EXPECT_EQ(ravlin.getAppVersionCode(), 7);
  // A fraction is not rounded and a text is not parsed: both give 0.
  for (const rt::Value& noWholeNumber : {rt::Value(1.5), rt::Value("7")}) {
    answer = noWholeNumber;
    EXPECT_EQ(ravlin.getAppVersionCode(), 0);
  }
}

TEST(Ravlin, OpensOnceWhenItCanAndReportsToItsLatestDispatcher) {
  test::TestApp app;
  EXPECT_THROW(Ravlin::getInstance(), rt::Error);
  app.installExtension(RAVLIN);
  Ravlin::getInstance();
  // No dispatcher is set yet, so this event must be lost and not kept for the first one; otherwise
  // "first too early" would be among the reports.
  app.emit(RAVLIN, "onSomethingNew", "too early");

  std::vector<std::string> reports;
  for (const std::string name : {"first", "second"}) {
    const auto dispatcher = rt::make<rt::EventDispatcher>();
    app.stage().listen(dispatcher, "onSomethingNew", [&reports, name](const RavlinEvent& event) {
      reports.push_back(name + " " + event.param);
    });
    Ravlin::getInstance().setEventDispatcher(dispatcher);
    app.emit(RAVLIN, "onSomethingNew", "level");
  }
  EXPECT_THAT(reports, ElementsAre("first level", "second level"));
  // The outbox is not emptied in this test, so the count spans the attempt that threw and the
  // three that succeeded: only one of them may initialize the library.
  EXPECT_THAT(app.callsTo(RAVLIN, "initialize"), SizeIs(1));
}

} // namespace
} // namespace shell
