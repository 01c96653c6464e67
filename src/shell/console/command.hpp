#pragma once

#include <functional>
#include <string>

namespace shell {

/// A labelled action that can be bound to something clickable.
class ICommand {
public:
  virtual ~ICommand() = default;
  virtual std::string getLabel() const = 0;
  virtual void execute() = 0;
};

/// A command that calls a function with fixed arguments.
class InlineCommand final : public ICommand {
public:
  template <class Callback, class... Args>
  InlineCommand(std::string label, Callback fnCallback, Args... args)
      : _label(std::move(label)), _call(std::bind_front(std::move(fnCallback), std::move(args)...)) {}

  std::string getLabel() const override { return _label; }
  void execute() override { _call(); }

private:
  std::string _label;
  std::function<void()> _call;
};

} // namespace shell
