#include "runtime/loading/module_loader.hpp"

#include "runtime/core/rehearsal.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/io/checksum.hpp"
#include "runtime/loading/module.hpp"
#include "runtime/loading/module_image.hpp"

#include <fmt/core.h>

#include <cstring>

namespace rt {
namespace {

/// The entries of modules mapped for shared loads, by the digest of their bytes.
struct SharedImages {
  std::map<std::string, const ModuleEntry*> byDigest;
};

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

void ModuleLoader::loadBytes(const Bytes& bytes, Statics statics) {
  unload();
  if (statics == Statics::Shared) {
    const auto& shared = single<SharedImages>().byDigest;
    if (const auto found = shared.find(md5(bytes)); found != shared.end())
      return startLater(*found->second, statics);
  }
  tryOut(bytes, statics);
}

void ModuleLoader::unload() {
  _pending.cancel();
  _image = nullptr;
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

void ModuleLoader::tryOut(const Bytes& bytes, Statics statics) {
  try {
    _image = std::make_shared<ModuleImage>(bytes);
  } catch (const Error& error) {
    return fail(error.what());
  }
  const std::string digest = statics == Statics::Shared ? md5(bytes) : "";
  // The trial ends before the image does, since unloading cancels it first.
  const auto open = [image = _image.get()] { image->open(); };
  const auto decide = [this, statics, digest](bool survived) {
    if (!survived) {
      _image = nullptr;
      dispatch(ErrorEvent(ErrorEvent::IO_ERROR, "The module is damaged."));
      return;
    }
    startNow(
        [this, &digest]() -> const ModuleEntry& {
          const ModuleEntry& entry = _image->map();
          if (!digest.empty())
            single<SharedImages>().byDigest[digest] = &entry;
          return entry;
        },
        statics);
  };
  try {
    _pending = rehearse(*this, open, decide, REHEARSAL_MEMORY, MODULE_TRIAL_SECONDS);
  } catch (const Error& error) {
    _image = nullptr;
    fail(fmt::format("Cannot load the module: {}.", std::strerror(error.id())));
  }
}

void ModuleLoader::startLater(const ModuleEntry& entry, Statics statics) {
  _pending = Runtime::current().scheduler().addTimer(
      *this, 0, false,
      [this, &entry, statics] { startNow([&]() -> const ModuleEntry& { return entry; }, statics); },
      Job::Kind::Request);
}

void ModuleLoader::startNow(const std::function<const ModuleEntry&()>& mapped, Statics statics) {
  try {
    starting();
    const auto domain = _moduleDomain = Runtime::current().createDomain();
    const auto module = _module = std::make_shared<Module>();
    domain->onUncaughtError = [this](const Error& error) {
      dispatch(ErrorEvent(ErrorEvent::UNCAUGHT_ERROR, error.what(), error.id()));
    };
    {
      const CodeDomain::Scope scope(domain);
      const ModuleEntry& entry = mapped();
      _image = nullptr;
      if (statics == Statics::Fresh)
        domain->onFreed = entry.destroyStatics;
      entry.start(domain, *module);
    }
    if (module->root)
      addChild(module->root);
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
}

void ModuleLoader::fail(const std::string& reason) {
  _pending = Runtime::current().scheduler().addTimer(
      *this, 0, false, [this, reason] { dispatch(ErrorEvent(ErrorEvent::IO_ERROR, reason)); },
      Job::Kind::Request);
}

} // namespace rt
