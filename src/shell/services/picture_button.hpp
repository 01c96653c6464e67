#pragma once

#include "runtime/display/bitmap.hpp"
#include "runtime/display/sprite.hpp"
#include "runtime/display/text_field.hpp"

#include <string>

namespace shell {

/// Reads a picture of the package at once. One that is missing is reported and gives null.
rt::Ref<rt::Picture> packagedPicture(const std::string& path);

/// A clickable container that shows a picture from the package's folder "shell".
class PictureButton : public rt::Sprite {
public:
  explicit PictureButton(const std::string& fileName);

  /// Lies on top of the stage at the main menu, and is off it in every other state.
  void followGameState(std::string_view gameState);
};

/// The button of a rewards service, with a count on its badge.
class StoreButton final : public PictureButton {
public:
  explicit StoreButton(const std::string& fileName);

  void setBadge(int count) { _storeText->setText(std::to_string(count)); }

private:
  rt::Ref<rt::TextField> _storeText;
};

} // namespace shell
