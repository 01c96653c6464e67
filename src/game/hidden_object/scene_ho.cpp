/*
 * Looks up a scene's fish and eyes by its number and builds the scene from a random layout. The
 * fish go in at one of two moments, as the data's `made` value says: when the graphics are there,
 * or when the scene has been added.
 */
#include "game/hidden_object/scene_ho.hpp"

#include <fmt/format.h>

namespace game {
namespace {

rt::Xml lifeOf(int number) {
  for (const rt::Xml& scene : loadLayout("scenes/life").children("scene"))
    if (scene.integer("number") == number)
      return scene;
  // A number that is not listed gives an empty element, without fish.
  return {};
}

} // namespace

SceneHO::SceneHO(int number) : _number(number), _life(lifeOf(number)) {
  setName(fmt::format("scenaHO_{}", number));
}

std::string SceneHO::className() const {
  return fmt::format("SceneHO_{}", _number);
}

void SceneHO::setUp() {
  // The draw of 0 or 1 becomes list 1 or 2.
  createScene(loadLayout(fmt::format("scenes/scene_{}_list_{}", _number, Constants::getRandom(0, 1) + 1)));
}

void SceneHO::graphicsAdded() {
  if (_life.attribute("made") == "built")
    addSeaLife();
  if (const auto eyes = findPart<rt::Clip>(_life.attribute("eyes")))
    eyes->play();
}

void SceneHO::isAdded() {
  BaseHO::isAdded();
  if (_life.attribute("made") == "entered")
    addSeaLife();
}

void SceneHO::addSeaLife() {
  prepareFishBall();
  for (const rt::Xml& fish : _life.children("fish"))
    _fishArr.add(*this, fish.attribute("name"), flagOf(fish, "clickable", true), fish.integer("planLayer"));
}

} // namespace game
