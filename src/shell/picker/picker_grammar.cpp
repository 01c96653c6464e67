/*
 * Turns the names of the picker movie's children into behaviour. parseChildren and parseChild walk
 * the display tree and sort each child by its name: text fields go to PlayerName, events to the
 * overlays, content becomes an advert or a web view, and buttons get a command from commandFor.
 * The walk goes down only into first children and visible pages, so a hidden page further back
 * waits until showPageNumber shows and parses it. A name that lacks a needed part is logged
 * through require and has no effect.
 */
#include "runtime/core/descriptor.hpp"
#include "runtime/io/url.hpp"
#include "runtime/loading/module.hpp"
#include "shell/console/stage_button_adapter.hpp"
#include "shell/device/stored_module.hpp"
#include "shell/host/protocol.hpp"
#include "shell/overlays/overlay_manager.hpp"
#include "shell/picker/multi_app_controller.hpp"
#include "shell/picker/start_game_command.hpp"
#include "shell/startup/debug_log.hpp"

#include <fmt/core.h>

#include <cmath>

namespace shell {
namespace {

/// Halves go up.
double rounded(double number) {
  // 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
  return std::floor(number + 0.5);
}

} // namespace

MultiAppController::ChildName::ChildName(const std::string& name) {
  std::vector<std::string> parts = rt::split(name, "_");
  // Pads short names with empty parts and drops what follows the third: "page_2" gets an empty
  // argument, and "btn_loadgame_my_game" keeps only "my" as its argument.
  parts.resize(3);
  kind = parts[0];
  subKind = parts[1];
  argument = parts[2];
}

void MultiAppController::parseChildren(const rt::Sprite& container) {
  const auto children = container.children();
  textDebug(fmt::format("children in combo picker: {}", children.size()));
  for (const auto& child : children)
    parseChild(child, child == children.front());
}

void MultiAppController::parseChild(const rt::Ref<rt::DisplayObject>& child, bool isFirst) {
  textDebug("child name: " + child->name());
  const ChildName name(child->name());
  // A visible page becomes _currentPage, so that showPageNumber can hide it when it moves to
  // another.
  const bool isShownPage = name.kind == "page" && child->visible();
  if (isShownPage)
    _currentPage = child;
  // Of the children "back", a visible "page_1" and a hidden "page_2", the walk enters the first
  // two if they are sprites and leaves "page_2" alone. Entering a child does not end its own
  // handling: its name is still matched below.
  if (const rt::Sprite* container = child->asSprite(); container && (isFirst || isShownPage)) {
    if (isFirst)
      textDebug("We look deeper into initial levels, in case something is buried. " + child->name());
    parseChildren(*container);
  }

  const auto field = std::dynamic_pointer_cast<rt::TextField>(child);
  if (field && field->name() == "txt_playerName") {
    _playerName->useNameField(field);
  } else if (field && field->name() == "txt_deviceId") {
    _playerName->useDeviceIdField(field);
  } else if (name.kind == "event" && name.subKind == "reportGameState" && !name.argument.empty()) {
    // An argument cannot hold the "_" of the state's real name.
    OverlayManager::instance().checkOverlaysWithGameLocation(
        name.argument == "mainMenu" ? std::string(protocol::MAIN_MENU) : name.argument);
  } else if (name.kind == "content") {
    parseContent(*child, name);
  } else if (name.kind == "btn") {
    // A button without a command gets neither an adapter nor the hand cursor.
    if (const auto command = commandFor(*child, name)) {
      StageButtonAdapter(child, command);
      child->setHandCursor(true);
    }
  }
}

void MultiAppController::parseContent(const rt::DisplayObject& child, const ChildName& name) {
  if (!require(name.subKind, child, " is a content type but does not have additional parameters"))
    return;
  // Only the direct parent is asked. Content is placed directly on its page, and a page that is
  // the first child is parsed even while hidden, so this test keeps its adverts and web view from
  // appearing.
  const bool isShown = child.parent()->visible();
  if (name.subKind == "ad300x250") {
    // The name is checked before the visibility, so a missing type is logged on a hidden page too.
    if (require(name.argument, child,
                " is an game ad but does not have all the needed information.  Format should be "
                "content_ad300x250_{type}") &&
        isShown)
      onShowAd(rt::toInt(rounded(child.x())), rt::toInt(rounded(child.y())), name.argument);
  } else if (name.subKind == "webview") {
    if (!require(name.argument, child,
                 " is a web view but its feed name is missing.  Format should be content_webview_{feed}"))
      return;
    const std::string address =
        rt::joinUrl(rt::descriptor().service("gameData"),
                    fmt::format("/newsfeed/{}/{}", context()->getPlatformName(), name.argument));
    log("Opening newsfeed to " + address);
    // The web view's y also takes the context's offset: a child at y 120.5 with an offset of 40 is
    // shown at 121 + 40 = 161.
    if (isShown)
      onShowWebView({rounded(child.x()), rounded(child.y()) + context()->yOffset, rounded(child.width()),
                     rounded(child.height())},
                    address);
  }
}

// Each type that needs an argument tests for it in its own condition. If the argument is missing,
// hasArgument logs it, no later type matches and the end of the method returns null. An unknown
// type gets there without a log entry.
rt::Ref<ICommand> MultiAppController::commandFor(const rt::DisplayObject& child, const ChildName& name) {
  const std::string& type = name.subKind;
  const auto hasArgument = [&](std::string_view complaint) {
    return require(name.argument, child, complaint);
  };
  // Wraps a method of this controller, with its arguments stored by value, since the command runs
  // long after `name` is gone.
  const auto command = [this](std::string label, auto method, auto... args) -> rt::Ref<ICommand> {
    return rt::make<InlineCommand>(std::move(label), bound(method), std::move(args)...);
  };

  if (!require(type, child, " is a btn type but does not have additional parameters"))
    return nullptr;
  if (type == "showNextAd")
    return command("showNextAd", &MultiAppController::onShowNextAd);
  if (type == "moregames")
    return command("showMoreGames", [this] { showMoreGames(); });
  if (type == "quit")
    return command("onGameQuit", &MultiAppController::quitApp);
  if (type == "showpage" && hasArgument(" is btn of type showpage but does not have a page number.  Format "
                                        "should be btn_showpage_[pageNum]"))
    return command("showPageNumber", &MultiAppController::showPageNumber, name.argument);
  if (type == "moregamescategory" &&
      hasArgument(" is btn of type moregamescategory but does not have the category name.  Format should be "
                  "btn_moregamescategory_[categoryname]"))
    return command("showMoreGamesCategory", &MultiAppController::showMoreGamesCategory, name.argument);
  if (type == "openapppurchasepage" &&
      hasArgument(" is btn of type openAppPurchasePage but does not have the app name.  Format should be "
                  "btn_openapppurchasepage_[appname]"))
    return command("openAppPurchasePage", &MultiAppController::onOpenAppPurchasePage, name.argument);
  // "btn_loadgame_chess" looks up "chess" plus the module extension; the command then loads that
  // game and hides the picker.
  if (type == "loadgame" && hasArgument(" is btn of type loadgame but does not have the game's name.  Format "
                                        "should be btn_loadgame_[file name without its extension]"))
    return rt::make<StartGameCommand>(
        StoredModule::lookUp(name.argument + std::string(rt::Module::EXTENSION)), *this);
  return nullptr;
}

bool MultiAppController::require(const std::string& part, const rt::DisplayObject& child,
                                 std::string_view complaint) const {
  // The child's full name comes first, so each complaint starts with a space: a child named "btn"
  // logs "Error: btn is a btn type but does not have additional parameters".
  if (part.empty())
    log(fmt::format("Error: {}{}", child.name(), complaint));
  return !part.empty();
}

} // namespace shell
