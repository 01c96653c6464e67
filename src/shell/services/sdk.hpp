#pragma once

#include "runtime/platform/extension.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace shell {

/// The shell's end of an outside service's extension. Where the build lacks the extension, calls do
/// nothing and answer null, and no report ever comes.
class Sdk final {
public:
  explicit Sdk(std::string_view extensionId) : _extension(rt::Extension::find(extensionId)) {}

  /// For a service that is of no use without its extension: throws when that is absent.
  static Sdk require(std::string_view extensionId);

  bool isPresent() const { return _extension != nullptr; }

  /// Passes on what the other side throws.
  rt::Value call(const std::string& name, const rt::List& arguments = {}) const;

  /// Hands the level of every status event with that code to the handler.
  void on(rt::Object& owner, std::string_view code, std::function<void(const std::string&)> handler) const;
  void onEveryStatus(rt::Object& owner, std::function<void(const rt::StatusEvent&)> handler) const;

private:
  rt::Ref<rt::Extension> _extension;
};

} // namespace shell
