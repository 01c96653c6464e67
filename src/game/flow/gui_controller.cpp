/*
 * Runs the main menu and leads from it into a mode. Taps arrive in `btnClick` by button name and
 * open a screen, call the host or choose a mode. A choice first writes the difficulty or the mode
 * to `globals()`, since loading the record and `startMode` depend on them. Entering a mode goes
 * through `ControllerManager::changeTo`, which ends this controller.
 */
#include "game/flow/gui_controller.hpp"

#include "game/flow/controller_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/save_data.hpp"
#include "game/screens/email_input.hpp"
#include "game/screens/front_end.hpp"
#include "game/screens/popups.hpp"
#include "gameapi/qv_game_api.hpp"
#include "runtime/tween/tween.hpp"

namespace game {
namespace {

using gameapi::QVGameAPI;

// The main menu's buttons.
constexpr std::string_view PLAY = "0";
constexpr std::string_view CREDITS = "2";
constexpr std::string_view MORE_GAMES = "3";
constexpr std::string_view QUIT = "4";

// While this is false, `startMenu` opens no sign-up, whatever `showMail` says.
constexpr bool OFFERS_NEWSLETTER = false;
constexpr double SPLASH_SECONDS = 4;
constexpr double SPLASH_FADE_SECONDS = 2;
constexpr std::string_view ASHCOMBE_STORE_ID = "com.wistrel.ashcombe";

// Pairs the name for `changeTo` with the `GameInfo` method that clears the mode's progress.
struct Mode {
  std::string_view controller;
  void (GameInfo::*reset)();
};

/// In the order of `GameMode`.
constexpr std::array<Mode, 3> MODES{{{ControllerManager::STORY, &GameInfo::resetStoryMode},
                                     {"ArcadeModeController", &GameInfo::resetArcadeMode},
                                     {ControllerManager::MATCH_MODE, &GameInfo::resetMatchMode}}};

} // namespace

// The menu is built first, so that the splash lies on top and uncovers a finished menu as it
// fades.
GuiController::GuiController(bool showInputEmail, bool showSplash) {
  startMenu(showInputEmail);
  if (showSplash)
    startSplash();
}

// Shared taps such as `onPause` come here too after the base class has handled them, and match no
// branch.
void GuiController::btnClick(const CustomEvents& event) {
  const std::string name = event.buttonName();
  if (name == PLAY)
    startModeChoice();
  else if (name == CREDITS)
    startCredits();
  else if (name == MORE_GAMES)
    QVGameAPI::showMoreGames();
  else if (name == QUIT)
    QVGameAPI::requestQuit();
  else if (name == "StoryMode")
    chooseDifficulty(DifficultLevel::NORMAL);
  else if (name == "CasualMode")
    chooseDifficulty(DifficultLevel::CASUAL);
  else if (name == "MatchThreeMode")
    onPlayClickMatchThree();
  else if (name == "btn_common_menu")
    startMenu();
  else if (name == "NewGame" || name == "Continue")
    startMode(name == "NewGame");
  else if (name == "ashcombeBtn")
    QVGameAPI::openAppPurchasePage(ASHCOMBE_STORE_ID);
}

void GuiController::startMenu(bool showMail) {
  // `showScene` only replaces the reference, so the old scene has to be destroyed here.
  closeScene();
  showScene(rt::make<Menu>());
  QVGameAPI::reportGameState(QVGameAPI::GAMESTATE_MAIN_MENU);
  if (OFFERS_NEWSLETTER && showMail && gameInfo().showEmailScreen)
    Main::instance().addChild(EmailInput::instance());
}

void GuiController::startSplash() {
  const auto splash = Main::instance().add<Splash>();
  // Waits 4 seconds, fades for 2 and then destroys the splash, about 6 seconds after it was added.
  splash->tween(splash, SPLASH_FADE_SECONDS).delay(SPLASH_SECONDS).alpha(0).then(splash, &Splash::destroy);
}

void GuiController::startCredits() {
  Main::instance().add<CreditsScene>();
}

void GuiController::awaitIntro() {
  listenOnce(bus(), CustomEvents::MOVIE_ANIMATION_STOP, &GuiController::startModeChoice);
}

void GuiController::startModeChoice() {
  Main::instance().add<GameModeScreen>();
}

void GuiController::chooseDifficulty(DifficultLevel difficulty) {
  // Set before `onPlayClickStory`, whose `load` picks the saved game by this value.
  globals().DIFFICULT_LEVEL = difficulty;
  onPlayClickStory();
}

void GuiController::onPlayClickStory() {
  // Loaded before the change of controller, so that the story finds the right record while it is
  // being built.
  GameManager::instance().load();
  globals().gameMode = GameMode::STORY;
  ControllerManager::changeTo(ControllerManager::STORY);
  QVGameAPI::reportGameState(QVGameAPI::GAMESTATE_LEVEL_SELECT);
}

void GuiController::onPlayClickMatchThree() {
  // Set before the question is asked, because `startMode` reads it when the answer comes.
  globals().gameMode = GameMode::MATCH_THREE;
  if (SaveData::exist())
    Main::instance().add<ContinueNewGameScreen>();
  else
    ControllerManager::changeTo("MathModeController");
}

void GuiController::onPlayClickArcade() {
  globals().DIFFICULT_LEVEL = DifficultLevel::CASUAL;
  ControllerManager::changeTo("ArcadeModeControllerTraining");
}

void GuiController::startMode(bool anew) {
  // `MATCH_THREE` has the value 2 and so picks the third row. A new game then sets
  // `matchThreeCount` to 0, while `Continue` leaves the record as it is. The reset comes before
  // `changeTo`, so that the new controller starts from the cleared record.
  const Mode& mode = MODES.at(static_cast<std::size_t>(globals().gameMode));
  if (anew)
    (gameInfo().*mode.reset)();
  ControllerManager::changeTo(mode.controller);
}

} // namespace game
