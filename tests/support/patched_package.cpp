#include "support/patched_package.hpp"

#include "runtime/core/environment.hpp"
#include "runtime/io/disk.hpp"

namespace test {
namespace fs = std::filesystem;
namespace {

void linkEntries(const fs::path& from, const fs::path& into) {
  for (const auto& entry : fs::directory_iterator(from))
    fs::create_symlink(entry.path(), into / entry.path().filename());
}

} // namespace

PatchedPackage::PatchedPackage() {
  linkEntries(rt::Environment::findPackage(), path());
}

std::string PatchedPackage::original(const fs::path& file) {
  return rt::readFile(rt::Environment::findPackage() / file);
}

void PatchedPackage::replace(const fs::path& file, const std::optional<std::string>& text) {
  const fs::path built = rt::Environment::findPackage();
  fs::path folder;
  // Each folder on the way becomes a real one, so that the change stays out of the built package.
  for (const fs::path& part : file.parent_path()) {
    folder /= part;
    if (fs::is_symlink(path() / folder)) {
      fs::remove(path() / folder);
      fs::create_directory(path() / folder);
      linkEntries(built / folder, path() / folder);
    }
  }
  fs::remove(path() / file);
  if (text)
    rt::writeFileAtomically(path() / file, *text);
}

} // namespace test
