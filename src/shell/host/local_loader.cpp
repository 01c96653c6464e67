#include "shell/host/local_loader.hpp"

#include "runtime/io/load.hpp"
#include "runtime/io/url.hpp"

namespace shell {

void LocalLoader::load(const std::string& address, Statics statics) {
  if (rt::isWebAddress(address)) {
    after(0, [this] { fail("A module cannot be loaded from a web address."); });
    return;
  }
  rt::loadBytes(this, address, [this, statics](const rt::Result<rt::Bytes>& bytes) {
    if (bytes)
      loadBytes(*bytes, statics);
    else
      fail(bytes.error());
  });
}

void LocalLoader::fail(const std::string& reason) {
  dispatch(rt::ErrorEvent(rt::ErrorEvent::IO_ERROR, reason));
}

} // namespace shell
