/*
 * Turns pictures of the package into clickable sprites for the menu. The base constructor decodes
 * its picture at once and adds it as a bitmap, and the derived button lays a centred text field
 * over it for the count. A read or decoding error ends in the helper, which reports it, so it does
 * not stop the construction.
 */
#include "shell/services/picture_button.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/io/file.hpp"
#include "shell/host/protocol.hpp"

#include <fmt/format.h>

namespace shell {
namespace {

constexpr rt::Rect BADGE{65, 70, 40, 34};

} // namespace

rt::Ref<rt::Picture> packagedPicture(const std::string& path) {
  const rt::File file(rt::Folder::Package, path);
  try {
    return rt::Picture::decode(file.read(), file.name());
  } catch (const rt::Error& error) {
    rt::reportError(fmt::format("Missing art {}: {}", file.name(), error.what()));
    return nullptr;
  }
}

PictureButton::PictureButton(const std::string& fileName) {
  add<rt::Bitmap>(packagedPicture("shell/" + fileName));
  // With its children out of play, a click on the picture or the badge text counts as a click on
  // the button.
  setMouseChildren(false);
  setHandCursor(true);
}

void PictureButton::followGameState(std::string_view gameState) {
  if (gameState == protocol::MAIN_MENU)
    rt::mainStage().addChild(rt::ref(this));
  else
    removeFromParent();
}

StoreButton::StoreButton(const std::string& fileName)
    : PictureButton(fileName),
      _storeText(add<rt::TextField>(
          "", rt::TextFormat{
                  .font = "Cooper Black", .size = 20, .color = 0xFFFFFF, .align = rt::Align::Center})) {
  _storeText->setPosition(BADGE.topLeft());
  _storeText->setSize(BADGE.width, BADGE.height);
  _storeText->setSelectable(false);
}

} // namespace shell
