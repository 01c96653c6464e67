/*
 * Checks how an install is reported to two destinations on a loopback server. Each start is a
 * complete run of the application that ends before the call returns. The saved folder and the
 * server carry over, so a later run knows what was already accepted and the request lists add up
 * over the runs. The extension's answers supply the reported fields.
 */
#include "runtime/platform/extension.hpp"
#include "shell/device/referral_extension.hpp"
#include "shell/hosted_game.hpp"
#include "support/loopback_server.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

const std::string INSTALL_LOG = "/api/logInstall";
const std::string APPEBEE = "/web_services/google_play_notification.php";

class Referral : public testing::Test {
protected:
  /// One run of the application, with an extension unless the handler is null.
  void startWith(rt::Extension::Handler extension) {
    // Local on purpose: leaving this method ends the run, and only what was written to the saved
    // folder reaches the next one.
    test::HostedGame app({.settings = {{"ctx", "googleplay"}},
                          .services = {{"gameData", server.url("/")}, {"appebee", server.url("")}},
                          .dataDir = _saved.path()});
    // Has to be in place before the launch, as the report is made from its answers during the
    // start.
    if (extension)
      rt::Extension::install(std::string(ReferralExtension::EXTENSION_ID), std::move(extension));
    app.launch();
    app.wait(0.1);
  }

  void start(const std::string& tag) {
    const rt::Record answers{{"getReferralTag", tag},
                             {"getDeviceID", "d 1"},
                             {"getPackageName", "air.brinmoor"},
                             {"getReferral", rt::List{"raw_referrer", "a=1&b=(é)!", "utm_source", "x y"}}};
    startWith([answers](const std::string& name, const rt::List&) { return answers[name]; });
  }

  test::LoopbackServer server;

private:
  test::TempDir _saved;
};

TEST_F(Referral, TheNamedFieldsAreEncodedTwice) {
  start("null");
  const auto report = server.requests(INSTALL_LOG).at(0);
  EXPECT_EQ(report.method, "POST");
  EXPECT_EQ(report.headers.at("content-type"), "application/x-www-form-urlencoded");
  // These are the fields after the server has undone the form encoding. The named ones still carry
  // one more layer, so "d 1" arrives as "d%201", while the "ref_" ones arrive plain. The tag
  // "null" is sent as empty text.
  EXPECT_THAT(report.fields,
              UnorderedElementsAre(Pair("package_name", "air.brinmoor"), Pair("device_id", "d%201"),
                                   Pair("referral_tag", ""), Pair("referral_data", "a%3D1%26b%3D(%C3%A9)!"),
                                   Pair("context", "googleplay"), Pair("ref_raw_referrer", "a=1&b=(é)!"),
                                   Pair("ref_utm_source", "x y")));
  EXPECT_THAT(server.requests(APPEBEE), IsEmpty());
}

TEST_F(Referral, EachDestinationIsToldUntilItAccepts) {
  // The install log accepts only with a good status and the exact body "true". The 500, the stall
  // and the page that merely contains "true" are each tried again, the fourth run succeeds and the
  // fifth sends nothing: four requests. The other destination takes any body, so the first run
  // settles it.
  server.answer(INSTALL_LOG, {"true", 500});
  server.answer(APPEBEE, {"anything"});
  start("appebee");
  server.stall(INSTALL_LOG);
  start("appebee");
  server.answer(INSTALL_LOG, {"<html>true</html>"});
  start("appebee");
  server.answer(INSTALL_LOG, {"true"});
  start("appebee");
  start("appebee");
  EXPECT_THAT(server.requests(INSTALL_LOG), SizeIs(4));
  EXPECT_THAT(server.requests(APPEBEE), SizeIs(1));
}

TEST_F(Referral, NoExtensionSendsNothingAndAFailingOneItsFallbacks) {
  startWith(nullptr);
  EXPECT_THAT(server.requests(INSTALL_LOG), IsEmpty());
  startWith([](const std::string&, const rt::List&) -> rt::Value { throw rt::Error("broken"); });
  // The run without an extension sent nothing, so entry 0 belongs to the run whose extension
  // throws. Its fields are fixed fallbacks, and "ref_transmitted" stands in for the referral
  // pairs.
  EXPECT_THAT(server.requests(INSTALL_LOG).at(0).fields,
              UnorderedElementsAre(Pair("package_name", "unknown(2)"), Pair("device_id", "x100000-00000000"),
                                   Pair("referral_tag", "unknown(2)"), Pair("referral_data", ""),
                                   Pair("context", "googleplay"), Pair("ref_transmitted", "false")));
}

} // namespace

} // namespace shell
