/*
 * Plays a hidden-object scene through the screen alone, by reading the panel, matching its entries
 * to the items in the scene and tapping them. begin clears away what covers the scene and keeps
 * the memorise screen's pictures; findNext then checks the panel, takes one wanted item, zooming
 * and dragging if something is in the way, and waits until it has left; solve repeats this until
 * the count is zero. The panel is also tested on the way: an entry that does not look as the list
 * type demands throws an error.
 */
#include "play/hidden_object_solver.hpp"

#include "runtime/core/strings.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/loading/art_library.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace test {
namespace {

using Object = HiddenObjectSolver::Object;

/// The part of the frame that the panel and its time bar leave free.
constexpr rt::Rect VIEW{0, 0, 1024, 490};
constexpr double ZOOM_SECONDS = 0.55;
constexpr double SLOT_SECONDS = 0.45;
constexpr double DRAG_LENGTH = 200;
constexpr int MOST_DRAGS = 8;
/// A fish may be in the way for a while.
constexpr int ATTEMPTS = 4;

// Gives an empty string for anything that is not a text field, so callers can compare without
// checking the kind first.
std::string textOf(const rt::DisplayObject& object) {
  const auto* field = dynamic_cast<const rt::TextField*>(&object);
  return field ? field->text() : "";
}

/// What a player would call the thing in a picture.
std::string wordFor(const std::string& picture) {
  // Pictures whose file name is not the word that the panel shows; a new one of that kind has to
  // be added here, or its entry matches nothing.
  static const std::map<std::string, std::string> UNLIKE_THEIR_FILES{{"antlers_item_1", "animal skull"},
                                                                     {"roll_item_2", "breadroll"},
                                                                     {"rook_item_6", "tower"},
                                                                     {"dress_item_7", "skirt"},
                                                                     {"ship_s_wheel_item_8", "ship's wheel"},
                                                                     {"fleur_de_lis_item_8", "fleur-de-lis"}};
  const auto known = UNLIKE_THEIR_FILES.find(picture);
  // By rule, old_boot_item_3 becomes "old boot". A name without "_item" is kept whole, because
  // substr takes the npos of the failed search as its length.
  return known != UNLIKE_THEIR_FILES.end()
             ? known->second
             : rt::toLower(rt::replaceAll(picture.substr(0, picture.find("_item")), "_", " "));
}

/// What the shapes panel lays over each picture.
const rt::ColorTransform SILHOUETTE = rt::ColorTransform::tint(0x191900, 1);

/// A panel picture of the art, or the item's own picture where the art has none.
std::string panelPicture(const std::string& picture, std::string_view variant) {
  const std::string name = picture + std::string(variant);
  return rt::library().has(name) ? name : picture;
}

/// Each word keeps its length, its first and its last letter, and the letters between.
bool isAnagramOf(const std::string& words, const std::string& shown) {
  // "sihp's wheel" passes for "ship's wheel". A word left as it is passes too, since some are too
  // short to change: with both ends fixed, three letters allow just one order.
  const auto plain = rt::split(words, " ");
  const auto mixed = rt::split(shown, " ");
  const auto sameWord = [](const std::string& a, const std::string& b) {
    return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a.back() == b.back())) &&
           std::ranges::is_permutation(a, b);
  };
  return plain.size() == mixed.size() && std::ranges::equal(plain, mixed, sameWord);
}

/// Whether the entry is what the list type shows for an item of that picture.
bool answers(HiddenObjectSolver::List list, const std::string& picture, const rt::DisplayObject& entry) {
  using List = HiddenObjectSolver::List;
  // The tint is what tells Images from Shapes, as both use the same _hud picture.
  const bool untinted = entry.colorTransform().isIdentity();
  switch (list) {
  case List::Images:
  case List::Memory:
    return entry.art() == panelPicture(picture, "_hud") && untinted;
  case List::Shapes:
    return entry.art() == panelPicture(picture, "_hud") && entry.colorTransform() == SILHOUETTE;
  case List::Negative:
    return entry.art() == panelPicture(picture, "_neg") && untinted;
  case List::Words:
    return entry.art().empty() && textOf(entry) == wordFor(picture);
  case List::Anagram:
    return entry.art().empty() && isAnagramOf(wordFor(picture), textOf(entry));
  // Frenzy lists no entries, so nothing can answer one; wanted deals with that type before it gets
  // here.
  case List::Frenzy:
    break;
  }
  return false;
}

const char* nameOf(HiddenObjectSolver::List list) {
  // Must follow the order of the List enumeration, whose value is the index; at throws if a type
  // is added there and not here.
  constexpr std::array NAMES{"images", "shapes", "words", "anagram", "frenzy", "negative", "memory"};
  return NAMES.at(static_cast<std::size_t>(list));
}

std::string describe(const rt::DisplayObject& entry) {
  if (!entry.art().empty())
    return fmt::format("the picture {}{}", entry.art(),
                       entry.colorTransform().isIdentity() ? "" : ", tinted");
  return fmt::format("the text \"{}\"", textOf(entry));
}

/// An item's picture; null once it has burst.
Object pictureOf(const Object& item) {
  // The children are read anew at each call, so the answer turns null as soon as a tap has burst
  // the item.
  const auto& parts = item->asSprite()->children();
  return !parts.empty() && !parts.front()->art().empty() ? parts.front() : nullptr;
}

} // namespace

HiddenObjectSolver::HiddenObjectSolver(TestApp& app, std::optional<List> list) : _app(app) {
  for (const Object& object : _app.findAll({}))
    if (object->className().starts_with("SceneHO_"))
      _scene = object;
  if (!_scene)
    throw rt::Error("No hidden-object scene is on the screen.");
  // A list type given by the caller is a claim to be tested; otherwise the type is guessed from
  // the panel. A guess cannot tell plain words from scrambled ones, so solve demands a scrambled
  // word in the strict case alone.
  _strict = list.has_value();
  _list = list ? *list : looksLike();
}

void HiddenObjectSolver::solve() {
  begin();
  while (itemsLeft() > 0)
    findNext();
  // The scene counts as over when it is off the stage; _scene keeps the object alive, so it can
  // still be asked.
  if (!_app.waitUntil([this] { return !_scene->stage(); }, 2))
    throw rt::Error("The scene goes on with nothing left to find.");
  if (_strict && _list == List::Anagram && !_sawScrambled)
    throw rt::Error("The anagram panel showed every word as it is written.");
}

void HiddenObjectSolver::begin() {
  // Looked for one after another, so a tutorial that opens when the one before it is tapped away
  // is caught as well.
  for (const char* tutorial : {"HoTutorial", "HintTutorial", "ZoomTutorial"})
    if (_app.shows({.className = tutorial}))
      _app.tap(VIEW.center());

  if (const Object screen = _app.find({.className = "MemoScreen"})) {
    if (_list != List::Memory)
      throw rt::Error("A memorise screen shows in a scene of another list type.");
    // The pictures in the screen's places, not those of its backdrop or its button.
    for (const Object& picture : _app.findAll({.className = "Bitmap"}, screen.get()))
      if (picture->parent()->className() == "Sprite" && picture->parent()->parent() == screen.get())
        _memorised.push_back(picture);
    // The screen must show one picture for each thing that the panel counts.
    if (std::ssize(_memorised) != itemsLeft())
      throw rt::Error(fmt::format("The memorise screen shows {} pictures for {} things.", _memorised.size(),
                                  itemsLeft()));
    // Checked while the screen is still open. The pictures are kept because the panel of a memory
    // scene lists nothing afterwards.
    checkEntries(_memorised);
    _app.tapOn({.name = "close_btn"});
  } else if (_list == List::Memory && _memorised.empty()) {
    // A second call to begin does not end up here, as the pictures from the first are still held.
    throw rt::Error("A memory scene shows no memorise screen.");
  }
}

void HiddenObjectSolver::findNext() {
  checkSlots();
  // Up to four rounds, a second apart, so that something passing in front can move on. The wanted
  // items are gathered anew in each round, and the method returns after one take because the panel
  // may then show other entries.
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    for (const Object& item : wanted())
      if (tryToTake(item) || tryToTakeZoomed(item))
        return;
    _app.wait(1);
  }
  throw rt::Error("Nothing that is asked for can be reached in " + _scene->className() + ".");
}

// Taps all that can be reached without waiting for any to leave. The result counts taps, not
// takes.
int HiddenObjectSolver::tapWanted() {
  int tapped = 0;
  for (const Object& item : wanted()) {
    if (const auto spot = spotOn(*item, pictureOf(item)->stageBounds())) {
      _app.tap(*spot);
      ++tapped;
    }
  }
  return tapped;
}

int HiddenObjectSolver::itemsLeft() const {
  const Object count = _app.find({.name = "items"});
  // A missing counter reads as 0, which also ends the loop in solve once the panel has gone.
  return count ? std::stoi(textOf(*count)) : 0;
}

std::vector<Object> HiddenObjectSolver::wanted() const {
  auto items = _app.findAll({.className = "HoItem"}, _scene.get());
  // In a frenzy anything that has not burst yet is wanted.
  if (_list == List::Frenzy) {
    std::erase_if(items, [](const Object& item) { return !pictureOf(item); });
    return items;
  }
  std::vector<Object> found;
  // The outer loop makes the result follow the order of the panel, and an item whose picture is
  // gone is passed over.
  for (const Object& entry : entries())
    for (const Object& item : items)
      if (const Object picture = pictureOf(item); picture && answers(_list, picture->art(), *entry))
        found.push_back(item);
  return found;
}

void HiddenObjectSolver::toggleZoom() {
  // A spot that hits the scene itself keeps the double tap from landing on an item. The wait lets
  // the zoom finish, as positions read during it would soon be out of date.
  _app.doubleTap(bareSpot());
  _app.wait(ZOOM_SECONDS);
}

void HiddenObjectSolver::drag(rt::Point by) {
  constexpr int STEPS = 10;
  const rt::Point from = bareSpot();
  _app.press(from);
  // The way is split into ten moves with a frame after each, so the scene sees a movement and not
  // a jump: 200 across goes in steps of 20.
  for (int step = 1; step <= STEPS; ++step) {
    _app.move(from + by * (static_cast<double>(step) / STEPS));
    _app.step();
  }
  _app.step();
  _app.release(from + by);
}

std::vector<Object> HiddenObjectSolver::entries() const {
  // One of the two halves is normally empty: a memory scene has no slot entries, and the other
  // types have no memorised pictures.
  std::vector<Object> shown = _memorised;
  std::ranges::copy(slotEntries(), std::back_inserter(shown));
  return shown;
}

std::vector<Object> HiddenObjectSolver::slotEntries() const {
  std::vector<Object> shown;
  for (const Object& slot : _app.findAll({.className = "SlotItem"}))
    for (const Object& child : slot->asSprite()->children())
      if (!child->asSprite())
        shown.push_back(child);
  return shown;
}

/// The list type whose panel looks like the one on the screen. Words that are scrambled may look plain.
HiddenObjectSolver::List HiddenObjectSolver::looksLike() const {
  // Asked first, because behind its screen a memory scene has empty slots and would pass for a
  // frenzy.
  if (_app.shows({.className = "MemoScreen"}))
    return List::Memory;
  const std::vector<Object> shown = slotEntries();
  if (shown.empty())
    return List::Frenzy;
  const rt::DisplayObject& entry = *shown.front();
  // Also the answer for plain words, which is enough to play on, since an unscrambled word passes
  // as its own anagram.
  if (entry.art().empty())
    return List::Anagram;
  if (entry.art().ends_with("_neg"))
    return List::Negative;
  return entry.colorTransform().isIdentity() ? List::Images : List::Shapes;
}

/// The slots of the list types that have them show what the type shows; the others show nothing.
void HiddenObjectSolver::checkSlots() {
  const std::vector<Object> shown = slotEntries();
  if (_list != List::Frenzy && _list != List::Memory)
    checkEntries(shown);
  else if (!shown.empty())
    throw rt::Error(fmt::format("The panel of {} lists {} where it should list nothing.", _scene->className(),
                                describe(*shown.front())));
  // With 5 things left, the text has to be exactly " x 5".
  if (_list == List::Frenzy && !_app.shows({.text = fmt::format(" x {}", itemsLeft())}))
    throw rt::Error("The frenzy panel does not count the things left.");
}

/// Each entry must be what the list type shows for one of the things in the scene.
void HiddenObjectSolver::checkEntries(const std::vector<Object>& shown) {
  const auto items = _app.findAll({.className = "HoItem"}, _scene.get());
  for (const Object& entry : shown) {
    const auto answered = [&](const Object& item) {
      const Object picture = pictureOf(item);
      return picture && answers(_list, picture->art(), *entry);
    };
    const auto item = std::ranges::find_if(items, answered);
    if (item == items.end())
      throw rt::Error(
          fmt::format("The {} panel of {} shows {}, which is not how it shows anything in the scene.",
                      nameOf(_list), _scene->className(), describe(*entry)));
    // A picture entry has no text and so always counts as different, but the flag is read for the
    // anagram list alone. One scrambled word in the whole scene is enough.
    _sawScrambled = _sawScrambled || textOf(*entry) != wordFor(pictureOf(*item)->art());
  }
}

bool HiddenObjectSolver::tryToTake(const Object& item) {
  // The item must still have its picture here, as its bounds are where the search for a spot takes
  // place.
  const auto spot = spotOn(*item, pictureOf(item)->stageBounds());
  if (!spot)
    return false;
  _app.tap(*spot);
  // A tap that took the item removes its picture at once; if the picture is still there, the tap
  // did nothing.
  if (pictureOf(item))
    return false;
  awaitTake(item);
  return true;
}

bool HiddenObjectSolver::tryToTakeZoomed(const Object& item) {
  toggleZoom();
  bool taken = tryToTake(item);
  for (int drags = 0; !taken && drags < MOST_DRAGS; ++drags) {
    // Dragging moves the scene along, so the way from the item to the middle of the view is the
    // way to drag. Each drag is held to 200 along either axis: an offset of (450, -30) starts with
    // (200, -30), and the offset is measured again before the next.
    const rt::Point offset = VIEW.center() - pictureOf(item)->stageBounds().center();
    drag({std::clamp(std::round(offset.x), -DRAG_LENGTH, DRAG_LENGTH),
          std::clamp(std::round(offset.y), -DRAG_LENGTH, DRAG_LENGTH)});
    taken = tryToTake(item);
  }
  _zoomedFinds += taken ? 1 : 0;
  // Zooms back out for the next search. After the last item the scene may already be leaving, and
  // bareSpot would throw for want of a free spot.
  if (itemsLeft() > 0)
    toggleZoom();
  return taken;
}

void HiddenObjectSolver::awaitTake(const Object& item) {
  std::vector<Object> countdowns;
  // Gathered before the wait, while the bars are still on the panel; the references keep a
  // countdown readable after it has been removed.
  for (const Object& bar : _app.findAll({.className = "PlaceItemTimeBar"}))
    countdowns.push_back(_app.find({.className = "Text"}, bar.get()));
  if (!_app.waitUntil([&] { return !item->stage(); }, 2))
    throw rt::Error("A thing that was found does not leave the scene.");
  // The countdown that scored has left the panel, still showing its last value.
  for (const Object& countdown : countdowns)
    if (!countdown->stage())
      _countdownPoints += std::stoi(textOf(*countdown));
  // Gives the slot time to settle before the panel is read again.
  _app.wait(SLOT_SECONDS);
}

/// A point of the area, as near its middle as may be, at which a tap reaches the target.
std::optional<rt::Point> HiddenObjectSolver::spotOn(const rt::DisplayObject& target,
                                                    const rt::Rect& area) const {
  // Keeps taps off the panel and the time bar; an item that lies wholly behind them or outside the
  // frame has no spot.
  const rt::Rect shown = area.intersected(VIEW);
  if (shown.isEmpty())
    return std::nullopt;
  // Tries 25 points, the middle first. In an area of 40 by 20 at (100, 100) that is (120, 110),
  // then (112, 110). The hit must be the target itself, so anything lying over a point rules that
  // point out.
  for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9}) {
    for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9}) {
      const rt::Point point{shown.x + shown.width * across, shown.y + shown.height * down};
      if (&_app.hit(point) == &target)
        return point;
    }
  }
  return std::nullopt;
}

rt::Point HiddenObjectSolver::bareSpot() const {
  // Asks for a point where the scene is hit and no item, popup or other object above it.
  const auto spot = spotOn(*_scene, VIEW);
  return spot ? *spot : throw rt::Error("The scene is covered.");
}

} // namespace test
