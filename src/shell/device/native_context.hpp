#pragma once

#include "runtime/platform/extension.hpp"

namespace shell {

/// A facade's way to its native extension, which may be absent and whose calls may fail.
class NativeContext final {
public:
  constexpr explicit NativeContext(std::string_view extensionId) : _extensionId(extensionId) {}

  /// Null when the extension is absent.
  rt::Ref<rt::Extension> extension() const { return rt::Extension::find(_extensionId); }
  explicit operator bool() const { return extension() != nullptr; }

  /// Throws when the extension is absent or the call fails.
  rt::Value call(const std::string& name, const rt::List& arguments = {}) const;
  /// Answers null in place of throwing.
  rt::Value tryCall(const std::string& name, const rt::List& arguments = {}) const;
  /// The text that a call gives, or one of the two fallbacks. What is not a text counts as the empty one.
  std::string text(const std::string& name, std::string_view whenAbsent, std::string_view whenFailing) const;

private:
  std::string_view _extensionId;
};

} // namespace shell
