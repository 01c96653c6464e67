#include "shell/services/sdk.hpp"

namespace shell {

rt::Value Sdk::call(const std::string& name, const rt::List& arguments) const {
  return _extension ? _extension->call(name, arguments) : rt::Value();
}

void Sdk::on(rt::Object& owner, std::string_view code,
             std::function<void(const std::string&)> handler) const {
  if (!_extension)
    return;
  owner.listen(_extension, rt::StatusEvent::STATUS,
               [code = std::string(code), handler = std::move(handler)](rt::StatusEvent& event) {
                 if (event.code == code)
                   handler(event.level);
               });
}

} // namespace shell
