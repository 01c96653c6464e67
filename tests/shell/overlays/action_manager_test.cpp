/*
 * Feeds action texts to the ActionManager and checks which handlers run, in what order and with
 * which arguments. The handlers note their calls in the fixture's list, while actions that are
 * refused are read from the log in the app's outbox.
 */
#include "shell/overlays/action_manager.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;

class Actions : public testing::Test {
protected:
  /// A handler that notes its label and its arguments.
  rt::Function handler(const std::string& label) {
    // Variadic, so any number of arguments gets through. They follow the label as JSON: none gives
    // go[], and blanks within an argument stay visible.
    return rt::Function::variadic(_owner, [this, label](const rt::List& arguments) {
      _calls.push_back(label + rt::Value(arguments).toJson());
      return rt::Value();
    });
  }

  // Members are built in this order, so the app exists before the manager is asked for and is
  // destroyed last.
  test::TestApp _app;
  rt::Ref<rt::Object> _owner = rt::make<rt::Object>();
  ActionManager& _actions = ActionManager::instance();
  std::vector<std::string> _calls;
};

TEST_F(Actions, RunInOrderAndSkipWhatCannotBeHandled) {
  _actions.registerAction("set", handler("set"), 2);
  _actions.registerAction("go", handler("go"));
  // Semicolons part the actions and commas the arguments, with no trimming or case folding: b
  // keeps its leading blank, while Go, the go after a blank and the empty piece match nothing.
  _actions.doAction("set,a, b;Go; go;;set,a;go");
  EXPECT_THAT(_calls, ElementsAre(R"(set["a"," b"])", "go[]"));
  EXPECT_THAT(_app.outbox().log,
              ElementsAre("Unhandled action: Go", "Unhandled action:  go",
                          "Unhandled action: ", "The action set takes 2 arguments, not 1"));
}

TEST_F(Actions, UnregisteringRemovesOneOccurrenceAndTheDefaultGetsTheWholeText) {
  const auto twice = handler("twice");
  for (const auto& each : {twice, handler("once"), twice})
    _actions.registerAction("go", each);
  _actions.registerAction(ActionManager::DEFAULT, handler("default"));
  // Of twice, once, twice the first twice goes, which leaves once ahead of twice.
  _actions.unregister("go", twice);
  _actions.unregister("unknown", twice);
  _actions.doAction("go;other,1");
  _actions.clear();
  _actions.doAction("go");
  EXPECT_THAT(_calls, ElementsAre("once[]", "twice[]", R"(default["other,1"])"));
}

TEST_F(Actions, AnActionThatRunsItselfIsCutOffAndLaterOnesWork) {
  _actions.registerAction("loop", {_owner, [this] { _actions.doAction("loop;loop"); }});
  _actions.registerAction("go", handler("go"));
  _actions.doAction("loop");
  _actions.doAction("go");
  EXPECT_TRUE(_app.logged("nested too deeply"));
  EXPECT_THAT(_calls, ElementsAre("go[]"));
}

TEST_F(Actions, ThirtyTwoNestedActionsRunAndTheThirtyThirdIsCutOff) {
  int runs = 0;
  _actions.registerAction("down", rt::Function::variadic(_owner, [&](const rt::List& arguments) {
                            ++runs;
                            // Each level nests one deeper. A depth of 33 would need 33 runs, but
                            // the last is refused, so the count is 32 either way.
                            if (const int left = std::stoi(arguments.at(0).toText()); left > 1)
                              _actions.doAction("down," + std::to_string(left - 1));
                            return rt::Value();
                          }));
  for (const auto& [depth, cut] : {std::pair{32, false}, {33, true}}) {
    runs = 0;
    _app.takeOutbox();
    _actions.doAction("down," + std::to_string(depth));
    EXPECT_EQ(runs, 32) << depth;
    EXPECT_EQ(_app.logged("nested too deeply"), cut) << depth;
  }
}

} // namespace
} // namespace shell
