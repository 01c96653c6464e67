#pragma once

#include "game/ui/message_text_screen.hpp"
#include "runtime/display/clip.hpp"

namespace game {

/// A tutorial that plays one of its layout's clips for as long as it shows.
class AnimatedTutorial : public Tutorial {
protected:
  AnimatedTutorial(std::string_view layoutName, std::string_view clipName)
      : _layoutName(layoutName), _clipName(clipName) {}

private:
  rt::Xml createXml() const override { return loadLayout(_layoutName); }
  void graphicsAdded() override { part<rt::Clip>(_clipName).play(); }

  std::string _layoutName;
  std::string _clipName;
};

/// Explains finding things.
class HoTutorial final : public Tutorial {
public:
  using Tutorial::Tutorial;

private:
  rt::Xml createXml() const override { return loadLayout("tutorial_hidden_object"); }
};

/// Explains hints and pearls.
class HintTutorial final : public AnimatedTutorial {
public:
  HintTutorial() : AnimatedTutorial("tutorial_hint", "hint") {}
};

/// Explains zooming.
class ZoomTutorial final : public AnimatedTutorial {
public:
  ZoomTutorial() : AnimatedTutorial("tutorial_zoom", "panorama") {}
};

/// Says in one line that a zoomed view can be dragged.
class TutorialOnZoom final : public MessageTextScreen {
public:
  TutorialOnZoom() : MessageTextScreen(/*timer=*/false, /*clickThis=*/true) {}

private:
  rt::Xml createXml() const override { return loadLayout("tutorial_drag"); }
};

} // namespace game
