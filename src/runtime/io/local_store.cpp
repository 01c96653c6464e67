#include "runtime/io/local_store.hpp"

#include "runtime/core/environment.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"
#include "runtime/io/checksum.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/io/url.hpp"

#include <map>

namespace rt {
namespace {

constexpr std::size_t LONGEST_READABLE_NAME = 120;

struct OpenStores {
  std::map<std::string, std::unique_ptr<LocalStore>> byName;
};

std::string fileNameFor(const std::string& storeName) {
  const std::string escaped = percentEncode(storeName);
  // No escaped name holds a "+", so a hashed name cannot be another store's.
  return (escaped.size() <= LONGEST_READABLE_NAME ? escaped : "+" + md5(storeName)) + ".json";
}

std::filesystem::path pathOf(const std::string& fileName) {
  return Runtime::current().environment().dataDir / "stores" / fileName;
}

} // namespace

LocalStore& LocalStore::open(const std::string& name) {
  auto& store = single<OpenStores>().byName[name];
  if (!store)
    store.reset(new LocalStore(name));
  return *store;
}

LocalStore::LocalStore(const std::string& name) : _fileName(fileNameFor(name)) {
  try {
    _data = Value::fromJson(readFile(pathOf(_fileName))).record();
  } catch (const Error& error) {
    if (error.id() != ENOENT)
      platformLog("The store " + _fileName + " starts empty. " + error.what());
  }
}

bool LocalStore::flush() {
  try {
    writeFileAtomically(pathOf(_fileName), Value(_data).toJson());
    return true;
  } catch (const Error& error) {
    platformLog(error.what());
    return false;
  }
}

void LocalStore::clear() {
  _data = {};
  std::error_code ignored;
  std::filesystem::remove(pathOf(_fileName), ignored);
}

} // namespace rt
