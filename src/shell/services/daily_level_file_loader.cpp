/*
 * Downloads one daily file into the storage folder and keeps its checksum beside it as the stored
 * version. startDownload fetches the file, store decides whether it may be kept, and fail ends the
 * attempt. Progress reaches 1 on success and failure alike; only a kept file sets _complete.
 */
#include "shell/services/daily_level_file_loader.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/io/file_sink.hpp"
#include "runtime/loading/module.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace shell {
namespace {

rt::File sidecarOf(const std::string& name) {
  return {rt::Folder::Storage, rt::File(rt::Folder::Storage, name).name() + ".md5"};
}

/// The content counts as well as the name, since the module loader goes by the bytes alone.
bool isModule(const rt::File& file, const rt::Bytes& head) {
  // A file named "level.dat" that begins with the ELF signature is therefore held to the module
  // rules in store.
  return file.name().ends_with(rt::Module::EXTENSION) || head.starts_with("\177ELF");
}

} // namespace

std::string DailyLevelFileLoader::storedVersion(const std::string& name) {
  try {
    return sidecarOf(name).read();
  } catch (const rt::Error&) {
    // A missing or unreadable sidecar reads as an empty version, not as an error.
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
  request.saveTo = localFile;
  request.onProgress = [this](std::size_t loaded, std::size_t announced) {
    _received = loaded;
    // Without an announced size the entry's own size is used: 500 bytes of 2000 give 0.25. The cap
    // holds if more arrives than expected, and with neither size known the progress stays as it
    // is.
    if (const double total = announced > 0 ? static_cast<double>(announced) : _entry.size; total > 0)
      _progress = std::min(1.0, static_cast<double>(loaded) / total);
  };
  _request =
      rt::fetch(this, std::move(request), [this, localFile](const rt::Result<rt::HttpResponse>& response) {
        // The refusals in store are thrown as rt::Error and end in fail here.
        try {
          store(*localFile, *response);
        } catch (const rt::Error& error) {
          fail(error.what());
        }
      });
}

void DailyLevelFileLoader::store(const rt::File& localFile, const rt::HttpResponse& response) {
  // Every check comes before keep, so a refused file is not kept and gets no new version.
  if (!_hasRoom())
    throw rt::Error("The daily files would take more room than they may.");
  if (isModule(localFile, response.file->head())) {
    if (!_entry.trusted || !response.trusted)
      throw rt::Error("A module must come over verified HTTPS.");
    // Only the entry's checksum is lowered, so it may be written in either case.
    if (response.file->md5() != rt::toLower(_entry.md5))
      throw rt::Error("The module does not match its checksum.");
  }
  // The version comes last: a run that is cut short in between downloads the file again.
  _request = response.file->keep(*this, {{sidecarOf(_entry.name), _entry.md5}},
                                 [this](const rt::Result<rt::File>& kept) {
                                   if (!kept)
                                     return fail(kept.error());
                                   // Set only once the file is kept, not when the download ends.
                                   _complete = true;
                                   _progress = 1;
                                 });
}

void DailyLevelFileLoader::fail(const std::string& reason) {
  _progress = 1;
  rt::trace(fmt::format("[DailyUpdater] {} failed: {}", _entry.name, reason));
}

} // namespace shell
