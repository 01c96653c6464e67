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

/// The next save replaces a damaged file, so a copy of it is kept for whoever wants to repair it.
void keepDamagedCopy(const std::string& fileName, std::string_view text) {
  writeFileAtomically(pathOf(fileName + ".damaged"), text);
}

Record readStore(const std::string& fileName) {
  const Bytes text = readFile(pathOf(fileName));
  try {
    return Value::fromJson(text).record();
  } catch (const Error&) {
    keepDamagedCopy(fileName, text);
    throw;
  }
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
    _data = readStore(_fileName);
  } catch (const Error& error) {
    if (error.id() != ENOENT)
      platformLog("The store " + _fileName + " starts empty. " + error.what());
  }
}

bool LocalStore::flush() {
  try {
    const std::string text = Value(_data).toJson();
    // What is too large or too deep to be read back would cost the whole store at the next start.
    Value::fromJson(text);
    writeFileAtomically(pathOf(_fileName), text);
    _holdsFileAsRead = false;
    return true;
  } catch (const Error& error) {
    platformLog(error.what());
    return false;
  }
}

void LocalStore::setAside(const std::string& why) {
  if (!std::exchange(_holdsFileAsRead, false))
    return;
  try {
    keepDamagedCopy(_fileName, readFile(pathOf(_fileName)));
    platformLog("The store " + _fileName + " is kept as " + _fileName + ".damaged. " + why);
  } catch (const Error& error) {
    platformLog("The store " + _fileName + " cannot be kept. " + why + " " + error.what());
  }
}

void LocalStore::clear() {
  _holdsFileAsRead = false;
  _data = {};
  std::error_code ignored;
  std::filesystem::remove(pathOf(_fileName), ignored);
}

} // namespace rt
