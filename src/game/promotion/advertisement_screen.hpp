#pragma once

#include "game/ui/message_text_screen.hpp"

namespace game {

/// The "See our other games!" popup, which gets its carousel once the catalogue is ready.
class AdvertisementScreen final : public MessageTextScreen, public IMessageTextScreen {
public:
  /// With `returnToMenu`, closing the popup leads to the menu.
  explicit AdvertisementScreen(bool returnToMenu = false, bool timer = false, bool clickThis = true);

  void destroy() override;

private:
  rt::Xml createXml() const override { return loadLayout("advertisement"); }
  void setUp() override;
  void showCarousel();

  bool _returnToMenu;
};

} // namespace game
