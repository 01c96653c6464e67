/*
 * Passes calls and status events between the shell and an extension that may be absent. The null
 * check sits in the methods here, so callers need none; require instead turns the absence into an
 * error at once.
 */
#include "shell/services/sdk.hpp"

namespace shell {

Sdk Sdk::require(std::string_view extensionId) {
  Sdk sdk(extensionId);
  return sdk.isPresent() ? sdk : throw rt::Error("The extension " + std::string(extensionId) + " is absent.");
}

rt::Value Sdk::call(const std::string& name, const rt::List& arguments) const {
  return _extension ? _extension->call(name, arguments) : rt::Value();
}

void Sdk::on(rt::Object& owner, std::string_view code,
             std::function<void(const std::string&)> handler) const {
  // The code is copied into the closure, since the view passed in may no longer be valid when an
  // event arrives.
  onEveryStatus(owner,
                [code = std::string(code), handler = std::move(handler)](const rt::StatusEvent& event) {
                  if (event.code == code)
                    handler(event.level);
                });
}

void Sdk::onEveryStatus(rt::Object& owner, std::function<void(const rt::StatusEvent&)> handler) const {
  if (_extension)
    owner.listen(_extension, rt::StatusEvent::STATUS, std::move(handler));
}

} // namespace shell
