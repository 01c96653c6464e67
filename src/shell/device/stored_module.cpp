#include "shell/device/stored_module.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/io/checksum.hpp"
#include "shell/device/file_storage.hpp"

#include <fmt/core.h>

#include <cerrno>

namespace shell {
namespace {

constexpr std::string_view MARK_SUFFIX = ".on-trial";
constexpr std::string_view SET_ASIDE_SUFFIX = ".set-aside";

rt::File besides(const rt::File& copy, std::string_view suffix) {
  return {rt::Folder::Storage, copy.name() + std::string(suffix)};
}

} // namespace

StoredModule::StoredModule(rt::File copy)
    : _copy(std::move(copy)), _mark(besides(_copy, MARK_SUFFIX)),
      _setAside(besides(_copy, SET_ASIDE_SUFFIX)) {}

std::string StoredModule::lookUp(std::string_view name) {
  const std::string address = FileStorage::getFilePath(name);
  const auto stored = at(address);
  if (!stored || !stored->isMarked())
    return address;
  stored->setAside();
  return std::string(name);
}

std::optional<StoredModule> StoredModule::at(std::string_view address) {
  try {
    rt::File file = rt::File::fromAddress(address);
    if (address.starts_with("app-storage:/"))
      return StoredModule(std::move(file));
  } catch (const rt::Error&) {
  }
  return std::nullopt;
}

void StoredModule::mark(std::string_view digest) const {
  try {
    _mark.write(digest);
  } catch (const rt::Error& error) {
    throw rt::Error(fmt::format("{} cannot be marked as on trial, so it is not started. {}", _copy.address(),
                                error.what()));
  }
}

void StoredModule::clearMark() const {
  try {
    _mark.remove();
  } catch (const rt::Error& error) {
    rt::trace(fmt::format("{} keeps its mark: {}", _copy.address(), error.what()));
  }
}

bool StoredModule::isMarked() const {
  std::string digest;
  try {
    digest = _mark.read();
  } catch (const rt::Error& error) {
    return error.id() != ENOENT;
  }
  try {
    if (digest == rt::md5(_copy.read()))
      return true;
  } catch (const rt::Error&) {
    return true;
  }
  // A new copy has been stored since, which has not yet been tried.
  clearMark();
  return false;
}

void StoredModule::setAside() const {
  rt::trace(fmt::format("{} did not run soundly when it was last started, so it is kept as {} and the "
                        "packaged module is used.",
                        _copy.address(), _setAside.address()));
  try {
    _copy.moveTo(_setAside);
    _mark.remove();
  } catch (const rt::Error& error) {
    rt::trace(fmt::format("{} cannot be set aside: {}", _copy.address(), error.what()));
  }
}

} // namespace shell
