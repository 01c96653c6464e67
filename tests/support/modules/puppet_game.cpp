// A hosted game that does what a test tells it to, through the class "test.Puppet", and writes what it hears
// to the debug output. The service `puppet` of the descriptor gives it a quirk.

#include "gameapi/connection.hpp"
#include "gameapi/qv_game_api.hpp"
#include "runtime/core/descriptor.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/loading/module.hpp"

namespace {

using gameapi::QVGameAPI;
using gameapi::QVGameEvent;

/// How often this copy of the code has been started.
int starts = 0;

// The whole service text is compared, so a descriptor gives one quirk at a time: "oldApi noApi"
// would match neither name.
bool hasQuirk(std::string_view quirk) {
  return rt::descriptor().service("puppet") == quirk;
}

class Puppet final : public rt::Sprite {
public:
  // connect() needs stage(), which a sprite has only once it is added; listening once keeps a
  // second adding from connecting again.
  Puppet() { listenOnce(this, rt::Event::ADDED_TO_STAGE, &Puppet::connect); }

private:
  void connect() {
    stage()->add<rt::Sprite>()->setName("puppetLayer");
    QVGameAPI::create(stage(), "test.puppet");
    // One handler serves every type here and writes the event's own type, so a test can look in
    // the debug output for "puppet heard " and that type.
    for (const auto type :
         {QVGameEvent::CONTAINER_READY, QVGameEvent::SETTING_PLATFORM, QVGameEvent::GAME_PAUSING,
          QVGameEvent::GAME_RESUMED, QVGameEvent::GAME_QUITTING, QVGameEvent::MORE_GAMES_SHOWING,
          QVGameEvent::MORE_GAMES_DISMISSED, QVGameEvent::USER_PRESSED_BACK_BUTTON,
          QVGameEvent::REWARD_VIDEO_COMPLETE, QVGameEvent::REWARD_VIDEO_FAIL})
      QVGameAPI::addEventListener(this, type,
                                  [](const rt::Event& event) { rt::trace("puppet heard " + event.type()); });
    // The quirks add a second listener beside the tracing one, so the event is still written out.
    if (hasQuirk("quitsAtOnce"))
      QVGameAPI::addEventListener(this, QVGameEvent::CONTAINER_READY, &QVGameAPI::requestQuit);
    if (hasQuirk("quitsWhenQuitting"))
      QVGameAPI::addEventListener(this, QVGameEvent::GAME_QUITTING, &QVGameAPI::requestQuit);
    // Comes last, so that whatever it sets off finds the listeners above already in place.
    QVGameAPI::gameReady();
  }
};

// The members that a test reaches through "test.Puppet". Some of them hold `root` by reference, so
// it has to outlive the returned object; describe() passes the module's own root. `throwSoon`
// throws from a timer, so the error does not pass through the code that called it.
rt::Ref<rt::DynamicObject> makeStrings(rt::DisplayObject& root) {
  const auto strings = rt::make<rt::DynamicObject>();
  strings->field("starts", starts)
      .method("command",
              [](const std::string& name, const rt::List& arguments) {
                gameapi::Connection::current().containerDispatch(name, "test.puppet", arguments);
              })
      .method("call",
              [](const std::string& name, const rt::List& arguments) {
                return gameapi::Connection::current().apiCall(name, arguments);
              })
      .method("callback",
              [&root](const std::string& label) {
                // The label is captured by value, since the function is called after this method
                // has returned and a reference would dangle.
                return rt::Function(root, [label] { rt::trace("puppet heard " + label); });
              })
      .method("handleBackButton", [] { QVGameAPI::setGameHandlesBackButton(true); })
      .method("throwSoon", [&root] { root.after(0, [] { throw rt::Error("The puppet fell over.", 7); }); });
  return strings;
}

/// An API class from before `wrapperAPI`, `config`, `gameHandlesBackButton` and `__dispose`.
rt::Ref<rt::DynamicObject> makeOldApi() {
  // Static, so both strings last beyond this call and are shared by all objects made here.
  static std::string platform;
  static std::string playerName;
  const auto api = rt::make<rt::DynamicObject>();
  api->field("platform", platform)
      .field("playerName", playerName)
      .method("__containerReady", [] { rt::trace("puppet heard handshake"); })
      .method("__onContainerMessage", [](const std::string& type) { rt::trace("puppet heard " + type); });
  return api;
}

void describe(rt::Module& module) {
  // Counted before makeStrings() reads it, so the first start shows as 1.
  ++starts;
  module.frameRate = 40;
  module.root = rt::make<Puppet>();
  // The root has to exist by now, since makeStrings() takes a reference to it.
  module.definitions["test.Puppet"] = makeStrings(*module.root);
  if (hasQuirk("oldApi"))
    module.definitions[std::string(QVGameAPI::QUALIFIED_NAME)] = makeOldApi();
  else if (!hasQuirk("noApi"))
    QVGameAPI::define(module);
  if (hasQuirk("gpuFramework"))
    module.definitions["gpu.core.Framework"] = rt::make<rt::DynamicObject>();
}

} // namespace

RT_MODULE(describe);
