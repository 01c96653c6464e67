// A module that makes one of everything a code domain must clean up.

#include "runtime/core/runtime.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/io/load.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/loading/module.hpp"
#include "runtime/tween/tween.hpp"

namespace {

// Counts the calls of describe and is handed out through the module's definition, so a host can
// see how often this copy was started.
int starts = 0;
rt::Function quit;

class Root final : public rt::Sprite {
public:
  Root() {
    listenOnce(this, rt::Event::ADDED_TO_STAGE, &Root::start);
    add<rt::Shape>(rt::Rect{0, 0, 100, 100}, 0xFF0000);
  }

private:
  void start() {
    // This layer hangs on the stage and not under Root, so removing Root would not take it away.
    const auto layer = stage()->add<rt::Sprite>();
    every(0.1, [] { rt::trace("tick"); });
    // Throws from a timer, after the tick at 0.1 and 0.2 seconds, when no code of the module's
    // start is left on the stack.
    after(0.25, [] { throw rt::Error("broken", 7); });
    tween(layer, 1).x(10).repeat(rt::Tween::FOREVER);
    rt::library().sound("muza")->play({.repeats = 9});
    listen(stage(), rt::PointerEvent::CLICK, [] { rt::trace("heard the click on the stage"); });
    listen(this, rt::PointerEvent::CLICK, &Root::quitAndCarryOn);
  }

  void quitAndCarryOn() {
    // The load is begun before quitting, so it is still open when the module is asked to end.
    rt::loadBytes(this, "library/index.json", [](const auto&) { rt::trace("loaded"); });
    quit();
    // From here on the code runs after quit has returned and tries to make new things: a sprite on
    // the main stage, a sound and a timer.
    rt::mainStage().add<rt::Sprite>();
    rt::library().sound("muza")->play();
    every(0.1, [] { rt::trace("tick"); });
    rt::trace("survived with " + std::to_string(children().size()) + " child");
  }
};

// A static reference, which keeps Root alive even when the display list has let it go.
rt::Ref<Root> staticRoot;

struct Singleton {
  rt::Ref<rt::Sprite> sprite = rt::make<rt::Sprite>();
};

void describe(rt::Module& module) {
  ++starts;
  rt::single<Singleton>();
  const auto api = rt::make<rt::DynamicObject>();
  api->field("starts", starts).field("quit", quit).method("twice", [](int number) { return 2 * number; });
  module.definitions["test.Api"] = api;
  module.root = staticRoot = rt::make<Root>();
  module.frameRate = 30;
}

} // namespace

RT_MODULE(describe);
