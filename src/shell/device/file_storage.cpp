#include "shell/device/file_storage.hpp"

namespace shell {

std::string FileStorage::getFilePath(std::string_view name) {
  const auto copy = rt::File::tryIn(getStorageDirectory(), flatName(name));
  return copy && copy->exists() ? copy->address() : std::string(name);
}

void FileStorage::storeFile(std::string_view name, std::string_view bytes) {
  rt::File(getStorageDirectory(), flatName(name)).write(bytes);
}

std::string FileStorage::flatName(std::string_view name) {
  return rt::replaceFirst(rt::replaceFirst(name, "/", "_"), "\\", "_");
}

} // namespace shell
