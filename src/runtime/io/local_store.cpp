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

/// What a failure to read a store's file says of what it holds.
enum class Absence { NoFile, NoData, Unknown };

Absence absenceFrom(const Error& error, const std::filesystem::path& path) {
  std::error_code ignored;
  // A link whose target is missing may lead to a drive that is not there just now.
  if (error.id() == ENOENT && std::filesystem::is_symlink(path, ignored))
    return Absence::Unknown;
  if (error.id() == ENOENT || error.id() == ENOTDIR)
    return Absence::NoFile;
  return readFileRefused(error) ? Absence::NoData : Absence::Unknown;
}

std::string linkNote(const std::filesystem::path& path) {
  std::error_code error;
  const auto target = std::filesystem::read_symlink(path, error);
  return error ? "" : " It is a link to " + target.string() + ".";
}

} // namespace

LocalStore& LocalStore::open(const std::string& name) {
  auto& store = single<OpenStores>().byName[name];
  if (!store)
    store.reset(new LocalStore(name));
  else if (store->_unreadable)
    store->read();
  return *store;
}

LocalStore::LocalStore(const std::string& name) : _fileName(fileNameFor(name)) {
  read();
}

void LocalStore::read() {
  _data = {};
  _unreadable = false;
  _holdsFileAsRead = true;
  _copyWanted.reset();
  const auto path = pathOf(_fileName);
  Bytes text;
  try {
    text = readFile(path);
  } catch (const Error& error) {
    switch (absenceFrom(error, path)) {
    case Absence::NoFile:
      break;
    case Absence::NoData:
      platformLog("The store " + _fileName + " starts empty, since what is in its place holds no data. " +
                  error.what());
      break;
    case Absence::Unknown:
      _unreadable = true;
      platformLog("The store " + _fileName + " cannot be read, and nothing is saved over it until it can. " +
                  error.what() + linkNote(path));
      break;
    }
    return;
  }
  try {
    Value stored = Value::fromJson(text);
    if (!stored.isRecord())
      throw Error("It holds no record.");
    _data = stored.record();
  } catch (const Error& error) {
    setAside(error.what());
  }
}

bool LocalStore::flush() {
  if (_unreadable) {
    platformLog("The store " + _fileName + " is not saved, since its file could not be read.");
    return false;
  }
  if (_copyWanted && !keepCopy())
    return false;
  try {
    const std::string text = Value(_data).toJson();
    // What is too large or too deep to be read back would cost the whole store at the next start.
    Value::fromJson(text);
    // A player may keep the file on another drive, through a link.
    writeFileAtomically(pathOf(_fileName), text, AtLink::WriteTarget);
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
  _copyWanted = why;
  keepCopy();
}

bool LocalStore::keepCopy() {
  const std::string copy = _fileName + ".damaged";
  try {
    writeFileAtomically(pathOf(copy), readFile(pathOf(_fileName)));
    platformLog("The store " + _fileName + " is kept as " + copy + ". " + *_copyWanted);
  } catch (const Error& error) {
    // What is gone has nothing left to lose.
    if (error.id() != ENOENT) {
      platformLog("The store " + _fileName + " cannot be kept as " + copy +
                  ", and is not replaced until it can. " + *_copyWanted + " " + error.what());
      return false;
    }
  }
  _copyWanted.reset();
  return true;
}

void LocalStore::clear() {
  _holdsFileAsRead = false;
  _unreadable = false;
  _copyWanted.reset();
  _data = {};
  std::error_code ignored;
  std::filesystem::remove(pathOf(_fileName), ignored);
}

} // namespace rt
