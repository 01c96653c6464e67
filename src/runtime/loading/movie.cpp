/*
 * Turns an archive into a tree of display objects and switches the visibility of its children
 * frame by frame. `Movie::parse` makes a reader for one archive, which parses movie.xml and then
 * walks its elements recursively. The reader's running totals limit the movie as a whole, not each
 * group. A group becomes a movie with frames of its own. Whatever the reader rejects raises an
 * exception, so a caller gets a complete tree or none.
 */
#include "runtime/loading/movie.hpp"

#include "runtime/core/xml.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/loading/asset_package.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace rt {
namespace {

constexpr std::size_t LONGEST_DEFINITION = 256 << 10;
/// Each child may need offscreen pixels as large as the window.
constexpr int MOST_CHILDREN = 300;
/// In bytes, for all texts together: wrapping a long word takes quadratic time.
constexpr std::size_t MOST_TEXT = 4000;
constexpr double LARGEST_TEXT_SIZE = 400;

// Only the exact word "true" counts. The fallback applies to a missing attribute, not to an odd
// value: `visible="yes"` hides a child whose fallback is true.
bool flag(const Xml& element, std::string_view name, bool fallback = false) {
  return element.has(name) ? element.attribute(name) == "true" : fallback;
}

// The mask drops everything above the low 24 bits, so 0xFF336699 becomes 0x336699.
Color color(const Xml& element, std::string_view name) {
  return static_cast<Color>(element.integer(name)) & 0xFFFFFF;
}

Rect area(const Xml& element) {
  return {0, 0, element.number("width"), element.number("height")};
}

/// Sorted, for searching.
std::vector<std::string> names(const Xml& element, std::string_view attribute) {
  auto list = split(element.attribute(attribute), " ");
  // Two spaces in a row leave an empty entry, which would match a child whose name is empty.
  std::erase(list, "");
  std::ranges::sort(list);
  return list;
}

Ref<DisplayObject> readText(const Xml& element) {
  auto field =
      make<TextField>(element.attribute("text"),
                      TextFormat{.font = element.attribute("font", "_sans"),
                                 .size = std::clamp(element.number("size", 16), 1.0, LARGEST_TEXT_SIZE),
                                 .color = color(element, "color"),
                                 .bold = flag(element, "bold"),
                                 .italic = flag(element, "italic"),
                                 .align = parseAlign(element.attribute("align")),
                                 .leading = element.number("leading")});
  // This one attribute decides between two kinds of field: an input line that does not wrap, or a
  // wrapping label that takes no mouse input.
  const bool editable = flag(element, "editable");
  field->setSize(element.number("width", 100), element.number("height", 100));
  field->setWordWrap(!editable);
  field->setEditable(editable);
  field->setSelectable(editable);
  field->setMouseEnabled(editable);
  // Without the lower bound, -1 would turn into the largest `std::size_t`.
  field->setMaxChars(static_cast<std::size_t>(std::max(0, element.integer("maxChars"))));
  if (element.has("shadow"))
    field->setFilters(
        {DropShadowFilter{.distance = 2, .color = color(element, "shadow"), .blurX = 3, .blurY = 3}});
  return field;
}

// Must run before the enclosing group shows its first frame: it sets the names that frames look
// up, and a frame's choice then overrides the `visible` given here.
void place(DisplayObject& child, const Xml& element) {
  child.setName(element.attribute("name"));
  child.setPosition(element.number("x"), element.number("y"));
  child.setScale(element.number("scale", 1));
  child.setRotation(element.number("rotation"));
  child.setAlpha(element.number("alpha", 1));
  child.setVisible(flag(element, "visible", true));
}

} // namespace

/// Builds a movie's tree from its definition and the archive's art.
class MovieReader {
public:
  MovieReader(const Bytes& archive, const PictureBudget::Charger& charge)
      : _archive(std::make_shared<AssetPackage>(AssetPackage::parse(archive))) {
    // Art is optional. Without an index `_art` stays empty, and the first <art> element ends the
    // load. The function captures the shared pointer rather than `this`, so a copy of it does not
    // depend on the reader.
    if (_archive->find("library/index.json"))
      _art.emplace([files = _archive](const std::string& name) { return part(*files, "library/" + name); },
                   charge);
  }

  Ref<Movie> read() {
    const Bytes& definition = part(*_archive, "movie.xml");
    if (definition.size() > LONGEST_DEFINITION)
      throw Error("The movie's definition is too long.");
    const Xml root = Xml::parse(definition);
    if (root.name() != "movie")
      throw Error("A movie's root element must be <movie>.");
    auto movie = readGroup(root);
    // Moves the root's area into the nominal size. A root of 600 by 400 reports that size but no
    // content bounds of its own, while nested groups keep their area.
    movie->_size = std::exchange(movie->_area, {}).size();
    return movie;
  }

private:
  // A conditional with a throw on one side still yields a reference, so nothing is copied, and the
  // result is valid only as long as the archive.
  static const Bytes& part(const AssetPackage& archive, const std::string& name) {
    const auto* found = archive.find(name);
    return found ? found->bytes : throw Error(fmt::format("The movie has no file {}.", name));
  }

  Ref<Movie> readGroup(const Xml& element) {
    auto group = make<Movie>();
    group->_area = area(element);
    addChildren(*group, *group, element);
    for (const Xml& frame : element.children("frame"))
      group->_frames.push_back({names(frame, "show"), names(frame, "hide")});
    // Needs both the children and the frames in place. Without it the children would keep their
    // `visible` attributes until the first change of frame.
    group->showFrame(1);
    return group;
  }

  void addChildren(Sprite& container, Movie& timeline, const Xml& parent) {
    for (const Xml& element : parent.children()) {
      // `readGroup` collects these itself. Here they would count as children and be refused as
      // unknown elements.
      if (element.name() == "frame")
        continue;
      const auto child = readChild(timeline, element);
      place(*child, element);
      container.addChild(child);
      if (element.has("goto")) {
        child->setHandCursor(true);
        // The click moves the timeline that holds the child, not the child: `goto="3"` on a nested
        // group sends its parent to frame 3.
        timeline.listen(child, PointerEvent::CLICK,
                        [&timeline, frame = element.integer("goto")] { timeline.gotoAndStop(frame); });
      }
    }
  }

  Ref<DisplayObject> readChild(Movie& timeline, const Xml& element) {
    // Counted before anything is built, at every depth: child 300 passes and child 301 throws.
    // This also bounds how deep the recursion can go.
    _text += element.attribute("text").size();
    if (++_children > MOST_CHILDREN || _text > MOST_TEXT)
      throw Error("The movie holds too much.");
    if (element.name() == "group")
      return readGroup(element);
    if (element.name() == "text")
      return readText(element);
    if (element.name() == "rect")
      return make<Shape>(Figure{area(element), SolidFill{color(element, "color")}, element.number("radius")});
    if (element.name() != "art")
      throw Error(fmt::format("A movie cannot hold a <{}>.", element.name()));

    const std::string source = element.attribute("source");
    const auto sprite = _art && _art->has(source) ? _art->sprite(source) : nullptr;
    // A movie without a library and a source that the library lacks both end here.
    if (!sprite)
      throw Error(fmt::format("The movie has no art {}.", source));
    if (const auto clip = std::dynamic_pointer_cast<Clip>(sprite))
      clip->play();
    sprite->setMouseChildren(false);
    // Children of art hang from its sprite but still belong to the enclosing group's timeline,
    // since art starts no movie of its own.
    addChildren(*sprite, timeline, element);
    return sprite;
  }

  Ref<const AssetPackage> _archive;
  std::optional<ArtLibrary> _art;
  int _children = 0;
  std::size_t _text = 0;
};

Ref<Movie> Movie::parse(const Bytes& archive, const PictureBudget::Charger& charge) {
  return MovieReader(archive, charge).read();
}

// A movie without frames counts as having one, which is why `showFrame` has to accept a frame when
// the list is empty.
int Movie::totalFrames() const {
  return std::max(1, static_cast<int>(_frames.size()));
}

void Movie::showFrame(int frame) {
  if (_frames.empty())
    return;
  // Frames count from 1, so frame 1 reads entry 0. The caller must stay within `totalFrames`, as
  // frame 0 would wrap to a huge index.
  const auto& [shows, hides] = _frames[static_cast<std::size_t>(frame - 1)];
  // A child in neither list stays as it was, so the result depends on the frames shown before: if
  // frame 2 shows "b" without hiding "a", an "a" from frame 1 stays visible. A name in both lists
  // is hidden.
  for (const auto& child : children()) {
    if (std::ranges::binary_search(hides, child->name()))
      child->setVisible(false);
    else if (std::ranges::binary_search(shows, child->name()))
      child->setVisible(true);
  }
}

} // namespace rt
