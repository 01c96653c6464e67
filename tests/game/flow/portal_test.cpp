/*
 * Starts the portal edition of the game against a simulated portal extension and checks the
 * handshake between them, then the choice of language. The portal says "ready", the game loads and
 * answers "gameReady", and "begin" then starts it.
 */
#include "game/flow/portal/pellmark_api.hpp"
#include "game/game_fixture.hpp"
#include "gameapi/connection.hpp"

namespace game {
namespace {

constexpr std::string_view KIT = PellmarkAPI::KIT_ID;

TEST(Portal, LoadsTheTextsAndStartsTheGameOnThePortalsSignal) {
  test::TestApp app;
  // The connection is shared by the whole process, so what another test left there is cleared.
  gameapi::Connection::current() = {};
  app.installExtension(std::string(KIT),
                       {{"getParameters", rt::Record{{"language", "pt"}, {"country", "BR"}}}});
  app.stage().add<Main>(Main::Edition::Portal);
  // This comes before "ready" and must not start the game or bring on the answer.
  app.emit(KIT, "begin");
  app.emit(KIT, "ready");
  EXPECT_EQ(globals().LANGUAGE, "en-US") << "the system's language has the last word";
  EXPECT_THAT(app.callsTo(KIT, "gameReady"), testing::IsEmpty());

  app.wait(0.1);
  EXPECT_EQ(app.callsTo(KIT, "gameReady").size(), 1u);
  EXPECT_FALSE(app.shows({.className = "Menu"}));
  // A repeated signal must not start a second game.
  app.emit(KIT, "begin");
  app.emit(KIT, "begin");
  EXPECT_EQ(app.findAll({.className = "Splash"}).size(), 1u);
  EXPECT_THAT(app.outbox().errors, testing::IsEmpty());

  const Language_data& texts = Language_data::instance();
  // The language is looked up at each request, so a change takes effect without loading again.
  globals().LANGUAGE = "de-DE";
  EXPECT_EQ(texts.getCorrectLanguageText("map"), "KARTE");
  EXPECT_EQ(texts.getCorrectLanguageText("no such text"), std::nullopt);
  globals().LANGUAGE = "pl-PL";
  EXPECT_EQ(texts.getCorrectLanguageText("map"), "");
}

TEST(Portal, ItsParametersChooseOneOfSevenLanguages) {
  EXPECT_EQ(PellmarkAPI::languageOf(rt::Record{{"language", "pt"}, {"country", "BR"}}), "pt-BR");
  // The country counts: Portuguese from elsewhere than Brazil falls back to English, while a
  // missing record gives German.
  EXPECT_EQ(PellmarkAPI::languageOf(rt::Record{{"language", "pt"}, {"country", "PT"}}), "en-US");
  EXPECT_EQ(PellmarkAPI::languageOf(nullptr), "de-DE");
}

} // namespace
} // namespace game
