/*
 * Opens a message popup at once and fills it with a carousel of other games when the shared
 * catalogue reports that it is ready. A tap on a tile opens the purchase page of its game. If the
 * catalogue has nothing for the shown platform, the popup stays without tiles.
 */
#include "game/promotion/advertisement_screen.hpp"

#include "game/flow/controller_manager.hpp"
#include "game/promotion/ad_korvo.hpp"
#include "game/promotion/ad_korvo_slots_container_x4.hpp"
#include "game/promotion/ad_korvo_utils.hpp"
#include "gameapi/qv_game_api.hpp"

namespace game {
namespace {

constexpr const char* SHOWN_PLATFORM = "WistrelGoogle";
constexpr rt::Point CAROUSEL_POSITION{155, 165};
constexpr double CAROUSEL_SCALE = 0.7;

void openPage(const std::string& id) {
  gameapi::QVGameAPI::openAppPurchasePage(id);
}

} // namespace

AdvertisementScreen::AdvertisementScreen(bool returnToMenu, bool timer, bool clickThis)
    : MessageTextScreen(timer, clickThis), _returnToMenu(returnToMenu) {}

void AdvertisementScreen::setUp() {
  MessageTextScreen::setUp();
  // Registered before `init`, so that a catalogue which completes during that call is not missed.
  AdKorvo::instance().onInitComplete.addOnce(this, &AdvertisementScreen::showCarousel);
  AdKorvo::instance().init({"Wistrel", SHOWN_PLATFORM, "Samsung", "Google"});
}

void AdvertisementScreen::destroy() {
  // The flag is cleared before the change, so a `destroy()` that the change itself causes does not
  // ask for the menu again.
  if (std::exchange(_returnToMenu, false))
    ControllerManager::changeTo(ControllerManager::MENU);
  MessageTextScreen::destroy();
}

void AdvertisementScreen::showCarousel() {
  const auto ads = AdKorvo::instance().getAds(SHOWN_PLATFORM);
  if (!ads)
    return;
  std::vector<AdKorvoSlot::Handler> actions;
  // Actions are matched to ads by position, so both must keep the same order. Each delegate holds
  // its own copy of the address.
  for (const auto& ad : *ads)
    actions.emplace_back(AdKorvoUtils::createDelegate(openPage, ad->gameUrl));

  const auto carousel = add<AdKorvoSlotsContainerX4>(*ads, std::move(actions));
  carousel->setPosition(CAROUSEL_POSITION);
  carousel->setScale(CAROUSEL_SCALE);
  // A tap that reached the popup could close it.
  listen(carousel, rt::PointerEvent::CLICK, [](rt::Event& click) { click.stopImmediatePropagation(); });
}

} // namespace game
