#include "runtime/loading/module_loader.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/io/checksum.hpp"
#include "runtime/loading/module.hpp"
#include "runtime/loading/module_image.hpp"

namespace rt {
namespace {

struct SharedImages {
  std::map<std::string, const ModuleEntry*> byDigest;
};

const ModuleEntry& mapShared(const Bytes& bytes) {
  const ModuleEntry*& entry = single<SharedImages>().byDigest[md5(bytes)];
  if (!entry)
    entry = &mapModule(bytes);
  return *entry;
}

} // namespace

ModuleLoader::ModuleLoader() {
  setMouseEnabled(false);
}

ModuleLoader::~ModuleLoader() {
  if (_moduleDomain)
    _moduleDomain->unload();
}

void ModuleLoader::destroy() {
  unload();
  Sprite::destroy();
}

void ModuleLoader::loadBytes(Bytes bytes, Statics statics) {
  unload();
  auto load = [this, bytes = std::move(bytes), statics] {
    try {
      start(bytes, statics);
    } catch (const FatalError&) {
      throw;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& error) {
      unload();
      dispatch(ErrorEvent(ErrorEvent::IO_ERROR, error.what()));
    }
    if (_module)
      dispatch(Event::COMPLETE);
  };
  _pending = Runtime::current().scheduler().addTimer(*this, 0, false, std::move(load), Job::Kind::Request);
}

void ModuleLoader::unload() {
  _pending.cancel();
  releaseLater(std::exchange(_module, nullptr));
  if (const auto domain = std::exchange(_moduleDomain, nullptr))
    domain->unload();
}

Ref<DynamicObject> ModuleLoader::definition(std::string_view qualifiedName) const {
  if (!_module)
    return nullptr;
  const auto found = _module->definitions.find(qualifiedName);
  return found == _module->definitions.end() ? nullptr : found->second;
}

double ModuleLoader::frameRate() const {
  return _module ? _module->frameRate : 0;
}

void ModuleLoader::start(const Bytes& bytes, Statics statics) {
  const auto domain = _moduleDomain = Runtime::current().createDomain();
  const auto module = _module = std::make_shared<Module>();
  domain->onUncaughtError = [this](const Error& error) {
    dispatch(ErrorEvent(ErrorEvent::UNCAUGHT_ERROR, error.what(), error.id()));
  };
  {
    const CodeDomain::Scope scope(domain);
    const ModuleEntry& entry = statics == Statics::Shared ? mapShared(bytes) : mapModule(bytes);
    if (statics == Statics::Fresh)
      domain->onFreed = entry.destroyStatics;
    entry.start(domain, *module);
  }
  if (module->root)
    addChild(module->root);
}

} // namespace rt
