/*
 * Turns a layout into a live screen and keeps its parts findable by name. For each asset
 * createScene asks buildPart, falls back to unknownType, then places the result in a plane or the
 * scene; labels follow, and graphicsAdded comes last, when the registry is full. The planes are
 * children of the scene, but the two layers hang on the stage and have to be removed separately.
 * The swaying is a chain of tweens on the front plane that the other two follow.
 */
#include "game/ui/base_scene.hpp"

#include "game/flow/constants.hpp"
#include "game/ui/switch_button.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

namespace game {
namespace {

constexpr rt::GlowFilter CAPTION_GLOW{.color = 0xFFFFFF, .blurX = 2, .blurY = 2};
constexpr rt::DropShadowFilter CAPTION_SHADOW{.distance = 2, .color = 0x075063, .blurX = 5, .blurY = 5};

constexpr double SWING_SECONDS = 4;
constexpr double SWING_HEIGHT = 20;
/// How much of the front plane's sway the two behind it take.
constexpr double BACK_SWAY = 0.15;
constexpr double MIDDLE_SWAY = 0.3;

constexpr int BUBBLE_COUNT = 5;
constexpr double BUBBLE_MARGIN = 50;

// An empty name means that no picture is wanted, so the library is not asked.
rt::Ref<rt::Picture> pictureIfAny(std::string_view name) {
  return name.empty() ? nullptr : rt::library().picture(name);
}

} // namespace

BaseScene::BaseScene()
    : _decoLayer(rt::mainStage().add<rt::Sprite>()), _buttonLayer(rt::mainStage().add<rt::Sprite>()) {
  _decoLayer->setInteractive(false);
  // Added before any layout part, so whatever goes straight into the scene lies above the planes.
  for (auto& plane : _plansArr) {
    plane = add<rt::Sprite>();
    plane->setMouseEnabled(false);
  }
}

BaseScene::~BaseScene() {
  // Covers a scene that is dropped without destroy; the layers are the stage's children and would
  // otherwise stay there.
  removeLayers();
}

void BaseScene::destroy() {
  // The planes are emptied first, because removeChildren below only detaches the planes
  // themselves.
  for (const auto& plane : _plansArr)
    plane->removeChildren();
  removeChildren();
  // From here on findPart gives null and part throws.
  _graphDic.clear();
  IScene::destroy();
  removeLayers();
}

void BaseScene::createScene(const rt::Xml& layout) {
  for (const rt::Xml& asset : layout.children("asset")) {
    auto built = buildPart(asset);
    // Also reached by a known type whose art is missing, so an override cannot take the type for a
    // new one.
    if (!built)
      built = unknownType(asset);
    if (built && !built->parent()) {
      applyPlacement(*built, asset);
      containerFor(asset).addChild(built);
    }
  }
  for (const rt::Xml& label : layout.children("label"))
    addLabel(label);
  graphicsAdded();
}

// The button is registered under its btnName, not under the name of its picture. An asset that
// leaves out windowToDestroy gets true, and one that leaves out removeListener gets false.
rt::Ref<Button> BaseScene::prepareMainBtn(const rt::Xml& asset) {
  auto button = rt::make<Button>(pictureIfAny(asset.attribute("name")), flagOf(asset, "adjustPos", true));
  button->setName(asset.attribute("btnName"));
  button->sceneNum = asset.integer("sceneNum");
  button->windowToDestroy = flagOf(asset, "windowToDestroy", true);
  button->removeListener = flagOf(asset, "removeListener", false);
  button->buttonData = {.showDialog = asset.integer("showDialog"),
                        .hoType = asset.integer("hoType"),
                        .memoCount = asset.integer("memoCount")};
  if (const rt::Xml caption = asset.child("btnText")) {
    TextStyle style = TextStyle::fromLayout(caption);
    style.filters = {CAPTION_GLOW, CAPTION_SHADOW};
    button->addText(caption.attribute("text"), "textBtn", style);
  }
  registerPart(button->name(), button);
  return button;
}

rt::Ref<rt::DisplayObject> BaseScene::buildPart(const rt::Xml& asset) {
  const std::string type = asset.attribute("type");
  // Virtual, so a subclass's own button builder serves here as well.
  if (type == "main_btn")
    return prepareMainBtn(asset);
  if (type == "switch_btn")
    return buildSwitch(asset);
  return buildArt(asset);
}

void BaseScene::registerPart(std::string_view key, rt::Ref<rt::DisplayObject> part) {
  _graphDic.insert_or_assign(std::string(key), std::move(part));
}

rt::Sprite& BaseScene::containerFor(const rt::Xml& asset) {
  const int plane = asset.integer("planLayer", -1);
  // Planes 0 to 2 are valid; a missing planLayer reads as -1 and, like 3, leads to the scene
  // itself.
  return plane >= 0 && plane < std::ssize(_plansArr) ? *_plansArr[plane] : *this;
}

void BaseScene::applyPlacement(rt::DisplayObject& part, const rt::Xml& asset) {
  part.setPosition(positionOf(asset));
  part.setScale(asset.number("sX"), asset.number("sY"));
  part.setAlpha(asset.number("alpha"));
  part.setRotation(asset.number("rot"));
}

void BaseScene::prepareWaves() {
  _plansArr[0]->setScale(Constants::WAVES_PLAN1_SCALE);
  _plansArr[1]->setScale(Constants::WAVES_PLAN2_SCALE);
  _plansArr[2]->setScale(Constants::WAVES_PLAN3_SCALE);
  swing(true);
}

void BaseScene::stopWaves() {
  // Only the front plane has a tween. Ending it stops the other two, which move in its update, and
  // also the chain that would start the next swing.
  rt::Tween::killTweensOf(_plansArr[2]);
}

void BaseScene::prepareFishBall() {
  for (int index = 0; index < BUBBLE_COUNT; ++index) {
    const auto bubble = rt::library().clip("bomble");
    if (!bubble)
      return;
    bubble->setX(Constants::getRandom(BUBBLE_MARGIN, Constants::SCENE_WIDTH - BUBBLE_MARGIN));
    bubble->setY(Constants::getRandom(Constants::SCENE_HEIGHT / 2, Constants::SCENE_HEIGHT));
    // The lower a bubble starts, the larger it is: half size at mid-height, nearly full size at
    // the bottom.
    bubble->setScale(bubble->y() / Constants::SCENE_HEIGHT);
    bubble->setInteractive(false);
    _plansArr[1]->addChild(bubble);
    // Bubble 0 starts within the first second, bubble 1 within the second, and so on, so they
    // never all start together.
    after(index + Constants::getRandom(0, 1), [bubble] { bubble->play(); });
  }
}

rt::Ref<rt::DisplayObject> BaseScene::buildArt(const rt::Xml& asset) {
  const std::string type = asset.attribute("type");
  const std::string art = asset.attribute("name");
  if (type == "bd") {
    auto bitmap = rt::make<rt::Bitmap>(rt::library().picture(art));
    if (!bitmap->picture())
      return nullptr;
    // Without a bdName the bitmap is registered under its art name.
    registerPart(asset.attribute("bdName", art), bitmap);
    return bitmap;
  }

  const bool isButton = type == "sb_btn" || type == "sp_btn" || type == "mc_btn";
  if (!isButton && type != "g" && type != "mc")
    return nullptr;
  // The prefix covers both mc and mc_btn, which need a clip; the other types get a plain sprite.
  const rt::Ref<rt::Sprite> sprite =
      type.starts_with("mc") ? rt::library().clip(art) : rt::library().sprite(art);
  if (!sprite)
    return nullptr;
  sprite->setName(isButton ? asset.attribute("btnName") : art);
  sprite->setInteractive(isButton);
  sprite->setHandCursor(isButton);
  // The handler holds a plain pointer, since a counted reference inside the sprite's own listener
  // could keep the sprite alive.
  if (isButton)
    listen(sprite, rt::PointerEvent::CLICK, [this, button = sprite.get()] { btnClick(*button); });
  registerPart(sprite->name(), sprite);
  return sprite;
}

rt::Ref<rt::DisplayObject> BaseScene::buildSwitch(const rt::Xml& asset) {
  auto toggle =
      rt::make<SwitchButton>(pictureIfAny(asset.attribute("up")), pictureIfAny(asset.attribute("down")));
  toggle->setName(asset.attribute("btnName"));
  registerPart(toggle->name(), toggle);
  return toggle;
}

void BaseScene::addLabel(const rt::Xml& label) {
  std::vector<std::string> lines;
  for (const rt::Xml& line : label.children("line"))
    lines.push_back(line.text());
  TextStyle style = TextStyle::fromLayout(label);
  style.bold = flagOf(label, "bold", false);

  // The text attribute wins; without it the line elements are joined, so "A" and "B" become two
  // rows of one label.
  const auto text = add<Text>(label.attribute("text", rt::join(lines, "\n")), style);
  text->setName(label.attribute("name"));
  text->setPosition(positionOf(label));
  // Lets taps through to a button under the label.
  text->setMouseEnabled(false);
  registerPart(text->name(), text);
}

void BaseScene::swing(bool outwards) {
  rt::Point to;
  if (outwards) {
    // For a scale above 1 this is negative. At a width of 1000 and a scale of 1.1 it is -100,
    // which brings the right edge of a scene-wide plane to the screen's edge. The way back ends at
    // 0, 0.
    to.x = Constants::SCENE_WIDTH * (1 - Constants::WAVES_PLAN3_SCALE);
    to.y = Constants::getRandom(-SWING_HEIGHT, SWING_HEIGHT);
  }
  tween(_plansArr[2], SWING_SECONDS)
      .position(to)
      .ease(rt::Ease::QuadInOut)
      .onUpdate([this] {
        // With the front plane at x = -100 the back one stands at -15 and the middle one at -30,
        // which gives the depth.
        _plansArr[0]->setPosition(_plansArr[2]->position() * BACK_SWAY);
        _plansArr[1]->setPosition(_plansArr[2]->position() * MIDDLE_SWAY);
      })
      .then([this, outwards] { swing(!outwards); });
}

void BaseScene::removeLayers() {
  _decoLayer->removeFromParent();
  _buttonLayer->removeFromParent();
}

} // namespace game
