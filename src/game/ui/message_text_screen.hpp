#pragma once

#include "game/ui/base_scene.hpp"

namespace game {

/// Marks a popup that its own buttons close; see `PopupManager`.
class IMessageTextScreen {
public:
  virtual ~IMessageTextScreen() = default;
};

/// A popup: a layout scene with pages of text, which holds the clock paused from its opening until it is
/// destroyed.
class MessageTextScreen : public BaseScene {
public:
  /// With `clickThis`, a tap anywhere turns the page, and after the last closes the popup and resumes the
  /// clock.
  explicit MessageTextScreen(bool timer = false, bool clickThis = false);
  void destroy() override;

  /// For the popup's opener; the popup never consults it.
  const bool timer;

protected:
  /// The popup's layout.
  virtual rt::Xml createXml() const { return {}; }
  void setUp() override;
  rt::Ref<rt::DisplayObject> unknownType(const rt::Xml& asset) override;
  /// Closes the popup.
  void btnClick(rt::DisplayObject& button) override;

private:
  using Page = std::vector<rt::Ref<Text>>;

  void onTap();

  std::vector<Page> _txtVec;
  std::size_t _clickCount = 0;
  std::uint64_t _clockHold = 0;
};

/// A picture that teaches something, and goes at the first tap.
class Tutorial : public MessageTextScreen, public IMessageTextScreen {
public:
  explicit Tutorial(bool timer = false, bool clickThis = true) : MessageTextScreen(timer, clickThis) {}
};

} // namespace game
