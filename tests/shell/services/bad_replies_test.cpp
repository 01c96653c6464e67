/*
 * Feeds the shell damaged replies from the coins and subscription services and checks that it
 * keeps running and reports each call at most once. Every round mutates the valid replies below
 * anew and makes the same calls in a new application.
 */
#include "shell/hosted_game.hpp"
#include "support/loopback_server.hpp"
#include "support/mutation.hpp"

#include <gmock/gmock.h>

namespace {

// The game makes none of these calls, so the play-throughs with mutated replies never reach them.
TEST(BadReplies, OfTheCoinsAndSubscriptionServicesUpsetNeitherShellNorGame) {
  const std::string balance =
      R"([{"currency_id": "gold", "amount": 5}, {"currency_id": "gem", "amount": 1}])";
  const std::map<std::string, std::string> replies{
      {"loginFromDevice", R"({"auth_hash": "h", "username": "Ann", "device_id": 7, "error": null})"},
      {"getCurrencySchemas", R"([{"currency": "gold", "prefix": "$", "suffix": ""}])"},
      {"balance", balance},
      {"getInstalledApps", R"([{"app_id": "other"}])"},
      {"grantAppInstall", R"({"apps": [{"app_id": "app"}], "balance": )" + balance + "}"},
      {"grantCurrency", R"({"amount": 3, "error": null})"},
      {"spendCurrency", R"({"error": "poor"})"},
      {"subscribe", R"({"result": 1})"}};

  test::LoopbackServer server;
  test::forEachRound(10, [&](test::Chance& chance) {
    for (const auto& [name, body] : replies)
      server.answer("/api/" + name, {test::mutated(body, chance)});
    test::HostedGame app({.services = {{"coins", server.url()}, {"gameData", server.url()}}});
    app.launch();
    app.call("coinsInit", {"app"});
    app.call("gamedataSubscribeEmail", {"a@b.example", "Ann", app.callback("end"), app.callback("end")});
    app.wait(0.3);
    // With the subscription there are three calls, and each passes "end" for both of its
    // callbacks. More than three would mean that some call reported twice.
    for (const char* transfer : {"coinsGrant", "coinsSpend"})
      app.call(transfer, {"gold", 1, "", "", app.callback("end"), app.callback("end")});
    app.wait(0.3);
    // A reply that is not JSON ends its call without a word.
    EXPECT_THAT(app.heard(), testing::Contains("end").Times(testing::Le(3)));
    EXPECT_TRUE(app.call("coinsGetUsername").isText());
  });
  // Looks at all rounds together: had no spend request ever reached the server, its mutated
  // replies would have tested nothing.
  EXPECT_FALSE(server.requests("/api/spendCurrency").empty());
}

} // namespace
