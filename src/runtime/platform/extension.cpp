/*
 * Keeps extensions in one registry by id and passes calls to their handlers, while status events
 * travel back through the dispatcher.
 */
#include "runtime/platform/extension.hpp"

#include "runtime/core/outside.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"

#include <map>

namespace rt {
namespace {

struct Registry {
  // The transparent comparison lets `find` search by string view without building a string.
  std::map<std::string, Ref<Extension>, std::less<>> byId;
};

} // namespace

Extension::Extension(std::string id, Handler handler) : _id(std::move(id)), _handler(std::move(handler)) {}

Ref<Extension> Extension::find(std::string_view id) {
  const auto& extensions = single<Registry>().byId;
  const auto found = extensions.find(id);
  return found == extensions.end() ? nullptr : found->second;
}

Ref<Extension> Extension::install(std::string id, Handler handler) {
  // The id is copied, as it also serves as the key. A replaced extension lives on for those who
  // still hold it.
  return single<Registry>().byId[id] = make<Extension>(id, std::move(handler));
}

Value Extension::call(const std::string& name, const List& arguments) {
  // Reported before the handler runs, so calls that throw are reported too.
  Runtime::current().outside().extensionCalled(_id, name, arguments);
  return _handler(name, arguments);
}

void Extension::emit(std::string code, std::string level) {
  dispatch(StatusEvent(std::move(code), std::move(level)));
}

} // namespace rt
