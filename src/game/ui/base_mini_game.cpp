/*
 * Builds a mini-game's scene from its asset list, reusing the part builders of BaseScene but with
 * its own filter, layers and placement. Each asset passes through buildAsset, which either sets it
 * aside as a loose part, builds it, or hands it to unknownType. What comes back without a parent
 * is put into a layer. Labels in the layout are not read, and graphicsAdded runs once all assets
 * are done.
 */
#include "game/ui/base_mini_game.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

namespace game {

void BaseMiniGame::alphaTween(rt::Borrowed<rt::DisplayObject> object, double alpha, double hideTime,
                              double delay, bool autoRemove) {
  rt::Tween& fade = tween(*object, hideTime).alpha(alpha).delay(delay).overwrite(rt::Overwrite::None);
  if (autoRemove)
    fade.then([faded = rt::Weak(object.get())] { faded->removeFromParent(); });
}

void BaseMiniGame::createScene(const rt::Xml& layout) {
  for (const rt::Xml& asset : layout.children("asset")) {
    const auto built = buildAsset(asset);
    if (!built)
      continue;
    if (!built->parent())
      layerFor(asset).addChild(built);
    // Opacity and rotation are not read here, unlike in applyPlacement.
    built->setPosition(positionOf(asset));
    built->setScale(asset.number("sX"), asset.number("sY"));
  }
  graphicsAdded();
}

rt::Ref<Button> BaseMiniGame::prepareMainBtn(const rt::Xml& asset) {
  // Here adjustPos is false unless the layout sets it, while BaseScene takes true.
  auto button =
      rt::make<Button>(rt::library().picture(asset.attribute("name")), flagOf(asset, "adjustPos", false));
  button->setName(asset.attribute("btnName"));
  if (const rt::Xml caption = asset.child("btnText"))
    button->addText(caption.attribute("text"), "textBtn", TextStyle::fromLayout(caption));
  registerPart(button->name(), button);
  return button;
}

rt::Ref<rt::DisplayObject> BaseMiniGame::buildAsset(const rt::Xml& asset) {
  const std::string type = asset.attribute("type");
  if (type == "p") {
    keepLoosePart(asset);
    return nullptr;
  }
  // Keeps out types that buildPart could build, such as switch_btn or mc, so these reach
  // unknownType too.
  if (type != "g" && type != "sb_btn" && type != "bd" && type != "main_btn")
    return unknownType(asset);

  const auto built = buildPart(asset);
  if (!built)
    rt::trace("The art library has no \"" + asset.attribute("name") + "\".");
  else if (type == "g")
    std::static_pointer_cast<rt::Sprite>(built)->setInteractive(true);
  return built;
}

void BaseMiniGame::keepLoosePart(const rt::Xml& asset) {
  const auto sprite = rt::library().sprite(asset.attribute("name"));
  if (!sprite)
    return;
  // Both lists grow together, and missing art adds to neither, so one index finds a part and its
  // place.
  sprite->setName(asset.attribute("name"));
  _partsArr.push_back(sprite);
  _resolvedPosArr.push_back(positionOf(asset));
}

rt::Sprite& BaseMiniGame::layerFor(const rt::Xml& asset) {
  const std::string layer = asset.attribute("layer");
  if (layer == "_decoLayer")
    return *_decoLayer;
  return layer == "_buttonLayer" ? *_buttonLayer : *this;
}

} // namespace game
