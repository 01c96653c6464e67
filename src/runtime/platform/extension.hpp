#pragma once

#include "runtime/core/event_dispatcher.hpp"
#include "runtime/core/value.hpp"

namespace rt {

/// The way to something outside the application, such as an SDK: calls by name go in, and `StatusEvent`s
/// come back.
class RT_API Extension final : public EventDispatcher {
public:
  using Handler = std::function<Value(const std::string& name, const List& arguments)>;

  /// Null when the extension is absent.
  static Ref<Extension> find(std::string_view id);
  /// Makes an extension present, replacing any of that id. A handler throws for a call that fails.
  static Ref<Extension> install(std::string id, Handler handler);

  const std::string& id() const { return _id; }
  /// Passes on what the other side throws.
  Value call(const std::string& name, const List& arguments = {});
  /// For the other side: raises a status event.
  void emit(std::string code, std::string level = "");

private:
  friend struct Factory;
  Extension(std::string id, Handler handler);

  std::string _id;
  Handler _handler;
};

} // namespace rt
