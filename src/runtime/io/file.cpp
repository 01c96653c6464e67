/*
 * Turns a folder and a relative name into a native path and works on the file there. Every name
 * given to the constructor passes through normalise, also by way of tryIn and fromAddress, so
 * later methods join it to the folder without checking again. Calls that change files refuse the
 * package before they touch the disk.
 */
#include "runtime/io/file.hpp"

#include "runtime/core/environment.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/io/disk.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace rt {
namespace {

/// By `Folder`.
constexpr std::array<std::string_view, 3> SCHEMES{"app:/", "app-storage:/", "app-documents:/"};

// "/a//./b" becomes "a/b". Any ".." step is refused, even in "a/../b", which would stay inside,
// while "..a" is an ordinary name. A name with no steps left throws too.
std::string normalise(std::string_view name) {
  std::vector<std::string> steps = split(name, "/");
  std::erase_if(steps, [](const std::string& step) { return step.empty() || step == "."; });
  const bool climbs = std::ranges::find(steps, "..") != steps.end();
  if (steps.empty() || climbs || name.find('\0') != name.npos || contains(name, "\\"))
    throw Error(fmt::format("The file name \"{}\" is not allowed.", name));
  return join(steps, "/");
}

} // namespace

File::File(Folder folder, std::string_view name) : _folder(folder), _name(normalise(name)) {}

std::optional<File> File::tryIn(Folder folder, std::string_view name) {
  try {
    return File(folder, name);
  } catch (const Error&) {
    return std::nullopt;
  }
}

File File::fromAddress(std::string_view address) {
  // The index doubles as the Folder value, so SCHEMES must keep the enum's order.
  for (std::size_t i = 0; i < SCHEMES.size(); ++i)
    if (address.starts_with(SCHEMES[i]))
      return {static_cast<Folder>(i), address.substr(SCHEMES[i].size())};
  // An unknown scheme is no error here: "file:/a" becomes a packaged name.
  return {Folder::Package, address};
}

std::string File::address() const {
  return std::string(SCHEMES[static_cast<std::size_t>(_folder)]) + _name;
}

std::filesystem::path File::nativePath() const {
  return nativePathOf(_folder) / _name;
}

std::filesystem::path File::nativePathOf(Folder folder) {
  const Environment& environment = Runtime::current().environment();
  if (folder == Folder::Package)
    return environment.packageDir;
  return environment.dataDir / (folder == Folder::Storage ? "storage" : "documents");
}

// False for a folder, and also when the lookup fails.
bool File::exists() const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(nativePath(), ignored);
}

Bytes File::read() const {
  return readFile(nativePath());
}

void File::write(std::string_view content) const {
  if (_folder == Folder::Package)
    throw Error("The package cannot be written.");
  writeFileAtomically(nativePath(), content);
}

void File::remove() const {
  std::error_code error;
  // Removing a file that is not there succeeds, as only a set error code counts as failure.
  if (_folder == Folder::Package || (!std::filesystem::remove(nativePath(), error) && error))
    throw Error(fmt::format("Cannot delete {}.", address()));
}

void File::moveTo(const File& other) const {
  std::error_code error;
  if (_folder == Folder::Package || other._folder == Folder::Package)
    throw Error("The package cannot be written.");
  // Unlike write, this makes no folders, so a missing target folder throws.
  std::filesystem::rename(nativePath(), other.nativePath(), error);
  if (error)
    throw Error(fmt::format("Cannot move {} to {}: {}.", address(), other.address(), error.message()),
                error.value());
}

} // namespace rt
