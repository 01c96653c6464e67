#include "shell/services/daily_level_file_loader.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/io/checksum.hpp"
#include "runtime/loading/module.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace shell {
namespace {

rt::File sidecarOf(const std::string& name) {
  return {rt::Folder::Storage, rt::File(rt::Folder::Storage, name).name() + ".md5"};
}

/// The content counts as well as the name, since the module loader goes by the bytes alone.
bool isModule(const rt::File& file, const rt::Bytes& bytes) {
  return file.name().ends_with(rt::Module::EXTENSION) || bytes.starts_with("\177ELF");
}

} // namespace

std::string DailyLevelFileLoader::storedVersion(const std::string& name) {
  try {
    return sidecarOf(name).read();
  } catch (const rt::Error&) {
    return "";
  }
}

void DailyLevelFileLoader::startDownload(const std::string& remotePath) {
  if (downloading())
    return;
  const auto localFile = rt::File::tryIn(rt::Folder::Storage, _entry.name);
  if (!localFile)
    return fail("The name would leave the storage folder.");

  // The random query keeps caches from answering with yesterday's file.
  auto request = rt::HttpRequest::get(fmt::format("{}?{:.15f}", remotePath, rt::random()));
  request.onProgress = [this](std::size_t loaded, std::size_t announced) {
    if (const double total = announced > 0 ? static_cast<double>(announced) : _entry.size; total > 0)
      _progress = std::min(1.0, static_cast<double>(loaded) / total);
  };
  _request =
      rt::fetch(this, std::move(request), [this, localFile](const rt::Result<rt::HttpResponse>& response) {
        try {
          store(*localFile, *response);
          _complete = true;
          _progress = 1;
        } catch (const rt::Error& error) {
          fail(error.what());
        }
      });
}

void DailyLevelFileLoader::store(const rt::File& localFile, const rt::HttpResponse& response) const {
  if (isModule(localFile, response.body)) {
    if (!_entry.trusted || !response.trusted)
      throw rt::Error("A module must come over verified HTTPS.");
    if (rt::md5(response.body) != rt::toLower(_entry.md5))
      throw rt::Error("The module does not match its checksum.");
  }
  // The version comes last: a run that is cut short in between downloads the file again.
  localFile.write(response.body);
  sidecarOf(_entry.name).write(_entry.md5);
}

void DailyLevelFileLoader::fail(const std::string& reason) {
  _progress = 1;
  rt::trace(fmt::format("[DailyUpdater] {} failed: {}", _entry.name, reason));
}

} // namespace shell
