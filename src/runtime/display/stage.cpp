/*
 * Maps a fixed design frame onto a window of another size, and sends keys and typed text to the
 * focused field. Most setters run through changeView, which compares stageSize() before and after
 * the change to decide on RESIZE. Native views and the focus are weak references beside the child
 * list, so both are checked against live objects at each use.
 */
#include "runtime/display/stage.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/single.hpp"
#include "runtime/display/pointer.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/platform/application.hpp"

#include <algorithm>

namespace rt {
namespace {

constexpr double SLOWEST_FRAME_RATE = 1;
constexpr double FASTEST_FRAME_RATE = 240;

struct MainStage {
  Ref<Stage> stage = make<Stage>(descriptor().windowSize());
};

} // namespace

std::string_view toString(ScaleMode mode) {
  constexpr std::array NAMES{"showAll", "exactFit", "noBorder", "noScale"};
  return NAMES[static_cast<std::size_t>(mode)];
}

Stage::Stage(Size frame) : _frame(frame), _windowSize(frame), _pointer(std::make_unique<Pointer>(*this)) {}

Stage::~Stage() = default;

void Stage::setScaleMode(ScaleMode mode) {
  changeView([&] { _scaleMode = mode; });
}

void Stage::setAlign(StageAlign align) {
  changeView([&] { _align = align; });
}

void Stage::setQuality(Quality quality) {
  changeView([&] { _quality = quality; });
}

// Zero, negative and NaN rates keep the old one; 0.5 becomes 1 and 1000 becomes 240.
void Stage::setFrameRate(double framesPerSecond) {
  if (framesPerSecond > 0)
    _frameRate = std::clamp(framesPerSecond, SLOWEST_FRAME_RATE, FASTEST_FRAME_RATE);
}

void Stage::setWindowSize(Size size) {
  if (size.width >= 1 && size.height >= 1 && size != _windowSize)
    changeView([&] { _windowSize = size; });
}

Matrix Stage::viewMatrix() const {
  double scaleX = _windowSize.width / _frame.width;
  double scaleY = _windowSize.height / _frame.height;
  if (_scaleMode == ScaleMode::ShowAll)
    scaleX = scaleY = std::min(scaleX, scaleY);
  else if (_scaleMode == ScaleMode::NoBorder)
    scaleX = scaleY = std::max(scaleX, scaleY);
  else if (_scaleMode == ScaleMode::NoScale)
    scaleX = scaleY = 1;

  // Negative where the content overhangs. A frame of 800 x 600 in a window of 1000 x 600 leaves
  // 200 x 0 under ShowAll, so centring shifts x by 100; NoBorder scales by 1.25 and leaves 0 x
  // -150, so y shifts by -75.
  const Point spare{_windowSize.width - _frame.width * scaleX, _windowSize.height - _frame.height * scaleY};
  Point offset = _align == StageAlign::TopLeft ? Point{} : spare * 0.5;
  if (_align == StageAlign::Bottom)
    offset.y = spare.y;
  return {scaleX, 0, 0, scaleY, offset.x, offset.y};
}

void Stage::addNativeView(Ref<DisplayObject> view) {
  // Drops expired entries and an earlier one for the same view, so adding a view again lists it
  // once.
  std::erase_if(_nativeViews, [&](const auto& known) { return !known || known.get() == view.get(); });
  addChild(view);
  _nativeViews.emplace_back(view);
}

TextField* Stage::focus() const {
  // A field taken off this stage stays in _focus but does not count until it is back.
  return _focus && contains(*_focus) ? _focus.get() : nullptr;
}

void Stage::setFocus(TextField* field) {
  if (field == _focus.get())
    return;
  // The new focus is stored before FOCUS_OUT goes out, so a listener may move it again; the check
  // below then skips FOCUS_IN for a field that has already lost it.
  if (const auto previous = std::exchange(_focus, field))
    previous->dispatch(Event::FOCUS_OUT);
  if (field && field == _focus.get())
    field->dispatch(Event::FOCUS_IN);
}

void Stage::pressKey(unsigned keyCode) {
  application().notePlayerAct();
  KeyEvent event(keyCode);
  DisplayObject* target = focus();
  (target ? target : this)->dispatch(event);
  if (!event.isPropagationStopped())
    application().dispatch(event);
  // Asked anew, as listeners may have moved the focus: the key edits the field that has it now.
  if (!event.isDefaultPrevented() && focus())
    focus()->pressKey(keyCode);
}

void Stage::type(std::string_view text) {
  if (focus())
    focus()->type(text);
}

std::size_t Stage::topIndex() const {
  const auto isNativeView = [this](const Ref<DisplayObject>& child) {
    return std::ranges::find(_nativeViews, child.get(), &Weak<DisplayObject>::get) != _nativeViews.end();
  };
  return static_cast<std::size_t>(std::ranges::find_if(children(), isNativeView) - children().begin());
}

// Under ShowAll a new window size raises no RESIZE, since stageSize() stays the frame's.
void Stage::changeView(const std::function<void()>& change) {
  const Size before = stageSize();
  change();
  contentChanged();
  if (stageSize() != before)
    dispatch(Event::RESIZE);
}

Stage& mainStage() {
  return *single<MainStage>().stage;
}

} // namespace rt
