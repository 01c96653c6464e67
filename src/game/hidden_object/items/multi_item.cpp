/*
 * Puts the parts of one item into the scene and turns their separate taps and removals into events
 * of the whole. A part's first tap lowers `_untapped` and is passed on with that part. Once none
 * is left untapped, the next part that reports itself taken makes the item announce the same, a
 * single time.
 */
#include "game/hidden_object/items/multi_item.hpp"

#include "game/flow/custom_events.hpp"
#include "game/hidden_object/base_ho.hpp"
#include "runtime/loading/art_library.hpp"

#include <fmt/format.h>

namespace game {

MultiItem::MultiItem(const rt::Xml& asset, BaseHO& scene) : _scene(&scene) {
  setName(asset.attribute("name"));
  for (const rt::Xml& element : asset.children("multi")) {
    const auto part = scene.add<HoItem>(rt::library().picture(element.attribute("name")));
    part->setActive(true);
    BaseScene::applyPlacement(*part, element);
    listenOnce(part, CustomEvents::ITEM_CLICKED, [this, tapped = part.get()] { onPartClicked(*tapped); });
    listen(part, CustomEvents::ITEM_TAKEN, &MultiItem::onPartTaken);
    _parts.push_back(part);
    ++_untapped;
  }
}

void MultiItem::setItemsActive(bool value) {
  if (value)
    for (const auto& part : _parts)
      part->setClickable(true);
}

bool MultiItem::taken() const {
  // `all_of` holds for an empty list, so an item without parts counts as taken.
  return std::ranges::all_of(_parts, &HoItem::taken);
}

void MultiItem::setTaken(bool taken) {
  for (const auto& part : _parts)
    part->setTaken(taken);
}

std::string MultiItem::getPanelText() const {
  return fmt::format("{} x {}", name(), _untapped);
}

BaseItem* MultiItem::getItem() {
  const auto open = std::ranges::find(_parts, false, &HoItem::taken);
  return open == _parts.end() ? nullptr : open->get();
}

void MultiItem::onPartClicked(HoItem& part) {
  --_untapped;
  dispatch(CustomEvents(CustomEvents::ITEM_CLICKED, part));
  _scene->addPanelListeners();
}

void MultiItem::onPartTaken() {
  // `_done` is needed because several parts may report after the last tap.
  if (_untapped == 0 && !std::exchange(_done, true))
    dispatch(CustomEvents(CustomEvents::ITEM_TAKEN, this));
}

} // namespace game
