#pragma once

#include "game/ui/message_text_screen.hpp"
#include "runtime/display/clip.hpp"

namespace game {

/// Explains finding things.
class HoTutorial final : public Tutorial {
public:
  using Tutorial::Tutorial;

private:
  rt::Xml createXml() const override { return loadLayout("tutorial_hidden_object"); }
};

/// Explains hints and pearls, with a clip that plays for as long as it shows.
class HintTutorial final : public Tutorial {
public:
  using Tutorial::Tutorial;

private:
  rt::Xml createXml() const override { return loadLayout("tutorial_hint"); }
  void graphicsAdded() override { part<rt::Clip>("hint").play(); }
};

/// Explains zooming, with a clip that plays for as long as it shows.
class ZoomTutorial final : public Tutorial {
public:
  using Tutorial::Tutorial;

private:
  rt::Xml createXml() const override { return loadLayout("tutorial_zoom"); }
  void graphicsAdded() override { part<rt::Clip>("panorama").play(); }
};

/// Says in one line that a zoomed view can be dragged.
class TutorialOnZoom final : public MessageTextScreen {
public:
  using MessageTextScreen::MessageTextScreen;

private:
  rt::Xml createXml() const override { return loadLayout("tutorial_drag"); }
};

} // namespace game
