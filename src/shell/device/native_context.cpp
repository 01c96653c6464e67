#include "shell/device/native_context.hpp"

#include <fmt/core.h>

namespace shell {

rt::Value NativeContext::call(const std::string& name, const rt::List& arguments) const {
  if (const auto present = extension())
    return present->call(name, arguments);
  throw rt::Error(fmt::format("The extension {} is not available.", _extensionId));
}

rt::Value NativeContext::tryCall(const std::string& name, const rt::List& arguments) const {
  try {
    return *this ? call(name, arguments) : rt::Value();
  } catch (const std::exception&) {
    rt::rethrowIfFatal();
    return {};
  }
}

std::string NativeContext::text(const std::string& name, std::string_view whenAbsent,
                                std::string_view whenFailing) const {
  if (!*this)
    return std::string(whenAbsent);
  try {
    const rt::Value result = call(name);
    return result.isText() ? result.toText() : "";
  } catch (const std::exception&) {
    rt::rethrowIfFatal();
    return std::string(whenFailing);
  }
}

} // namespace shell
