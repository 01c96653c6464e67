#include "shell/host/local_loader.hpp"

#include "runtime/io/checksum.hpp"
#include "runtime/io/load.hpp"
#include "runtime/io/url.hpp"

namespace shell {

void LocalLoader::load(const std::string& address, Statics statics) {
  if (rt::isWebAddress(address)) {
    after(0, [this] { fail("A module cannot be loaded from a web address."); });
    return;
  }
  _stored = StoredModule::at(address);
  rt::loadBytes(this, address, [this, statics](const rt::Result<rt::Bytes>& bytes) {
    if (!bytes)
      return fail(bytes.error());
    if (_stored)
      _digest = rt::md5(*bytes);
    loadBytes(*bytes, statics);
  });
}

void LocalLoader::starting() {
  if (_stored)
    _stored->mark(_digest);
}

void LocalLoader::onShown() {
  if (_stored)
    after(StoredModule::SOUND_AFTER_SECONDS, [this] { _stored->clearMark(); });
}

void LocalLoader::destroy() {
  const bool ranToTheEnd = _stored && isRunning();
  ModuleLoader::destroy();
  // Whoever destroys the loader has told the game that it is quitting, which runs its code, so the mark goes
  // only after that and the unloading. A copy that failed to start is not running, and keeps its mark.
  if (ranToTheEnd)
    _stored->clearMark();
}

void LocalLoader::fail(const std::string& reason) {
  dispatch(rt::ErrorEvent(rt::ErrorEvent::IO_ERROR, reason));
}

} // namespace shell
