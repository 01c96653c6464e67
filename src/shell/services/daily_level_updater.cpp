/*
 * Fetches the day's list over HTTP, downloads the entries whose version tag differs from the
 * stored one, and hands control back through a completion callback. The constructor starts the
 * fetch, takeList turns the reply into running loaders, and update then polls them once a frame.
 * The loaders in _loading and the byte limit in _room are the shared state: the progress bar, the
 * disk limit and the end of the run are worked out from them. A skip, an error, an empty list and
 * a normal end all pass through finish, which tears the run down before it calls back.
 */
#include "shell/services/daily_level_updater.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/core/xml.hpp"
#include "shell/services/daily_level_updater_ui.hpp"
#include "shell/services/qv_game_data_api.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace shell {
namespace {

/// Far more than the services list in a day: a longer list is an error, not a day's content.
constexpr std::size_t MOST_FILES = 500;
/// What the daily files may take on disk together: all that the services could replace, a few times over.
constexpr std::uintmax_t MOST_STORED = 256 << 20;

// A file that cannot be measured counts as 0, so a version file whose content is gone adds only
// its own size.
std::uintmax_t sizeOf(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

/// What the daily files of earlier runs take, each known by its version beside it, but for those named.
std::uintmax_t storedBesides(const std::set<std::string>& names) {
  const auto folder = rt::File::nativePathOf(rt::Folder::Storage);
  std::uintmax_t total = 0;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    auto file = entry->path();
    if (file.extension() != ".md5" || !entry->is_regular_file(error))
      continue;
    total += sizeOf(file);
    // Dropping the last extension gives the content's path: "a/b.xml.md5" becomes "a/b.xml". For a
    // named file only this content is left out of the total; its version file has already been
    // counted.
    file.replace_extension();
    if (!names.contains(file.lexically_relative(folder).generic_string()))
      total += sizeOf(file);
  }
  return total;
}

} // namespace

DailyLevelUpdater::DailyLevelUpdater(rt::Stage& stage, const std::string& gameName,
                                     std::function<void()> onComplete)
    : _baseURL(QVGameDataAPI::url(fmt::format("daily_level/{}/", gameName))),
      _onComplete(std::move(onComplete)), _ui(stage.add<DailyLevelUpdaterUI>()) {
  listen(_ui, DailyLevelUpdaterUI::EVENT_SKIP, [this] { finish("Skipped"); });
  rt::fetch(this, rt::HttpRequest::get(_baseURL), bound(&DailyLevelUpdater::takeList));
}

void DailyLevelUpdater::destroy() {
  // The list is emptied before the first cancel, so a second destroy finds no loader to cancel.
  for (const auto& loader : std::exchange(_loading, {}))
    loader->cancel();
  _ui->destroy();
  Object::destroy();
}

void DailyLevelUpdater::takeList(const rt::Result<rt::HttpResponse>& response) {
  try {
    // The reply is unwrapped inside the try, so an rt::Error from it ends the run just as one from
    // the parsing does.
    startDownloads(*response);
  } catch (const rt::Error&) {
    return finish("XML Load error");
  }
  if (_loading.empty())
    return finish("No updates");
  rt::trace(fmt::format("[DailyUpdater] Need to update {} files", _loading.size()));
  everyFrame(&DailyLevelUpdater::update);
  // Runs once without waiting for a frame, so a run whose loaders have all failed at once ends
  // here.
  update();
}

void DailyLevelUpdater::startDownloads(const rt::HttpResponse& list) {
  const auto files = rt::Xml::parse(list.body).children("file");
  if (files.size() > MOST_FILES)
    throw rt::Error("The list names more files than a day brings.");
  std::vector<DailyLevelFileLoader::Entry> wanted;
  std::set<std::string> names;
  std::uintmax_t listed = 0;
  for (const auto& file : files) {
    const DailyLevelFileLoader::Entry entry{file.attribute("name"), file.attribute("md5"),
                                            file.integer("size"), list.trusted};
    if (DailyLevelFileLoader::storedVersion(entry.name) == entry.md5)
      continue;
    wanted.push_back(entry);
    // A negative size counts as 0; cast to the unsigned type it would become a huge number.
    listed += static_cast<std::uintmax_t>(std::max(entry.size, 0));
    if (const auto stored = rt::File::tryIn(rt::Folder::Storage, entry.name))
      names.insert(stored->name());
  }
  // Clamped because the subtraction is unsigned: 200 MiB of other files leave 56 MiB, while 300
  // MiB leave 0 instead of wrapping around. Files that are already up to date are not in `names`,
  // so they count as stored.
  _room = MOST_STORED - std::min(MOST_STORED, storedBesides(names));
  // Checked before the first loader is made, so a refused list starts no download.
  if (listed > _room)
    throw rt::Error("The files of the list would take more room than they may.");
  for (const auto& entry : wanted) {
    // The encoding also turns the slashes within a name into %2F; they are put back so that the
    // name still reads as a path on the server.
    const std::string path = rt::replaceAll(rt::percentEncode(entry.name), "%2F", "/");
    // The loader joins _loading before it starts, so its own bytes are part of what its room check
    // adds up.
    _loading.emplace_back(rt::make<DailyLevelFileLoader>(entry, [this] { return received() <= _room; }))
        ->startDownload(_baseURL + path);
  }
}

void DailyLevelUpdater::update() {
  // A list whose sizes were understated is refused as soon as its files pass the room.
  if (received() > _room)
    return finish("XML Load error");
  double sum = 0;
  for (const auto& loader : _loading)
    sum += loader->progress();
  // The list is not empty here, since takeList finishes a run that has nothing to load.
  _ui->setProgress(sum / static_cast<double>(_loading.size()));
  // A failed file is no longer downloading either, so this outcome means that the loaders have
  // stopped, not that each file was stored.
  if (std::ranges::none_of(_loading, &DailyLevelFileLoader::downloading))
    finish("Load complete");
}

std::uintmax_t DailyLevelUpdater::received() const {
  std::uintmax_t total = 0;
  for (const auto& loader : _loading)
    total += loader->received();
  return total;
}

void DailyLevelUpdater::finish(std::string_view outcome) {
  // Keeps the callback to one run, and keeps it from running after destroy was called from
  // outside.
  if (isDestroyed())
    return;
  rt::trace(fmt::format("[DailyUpdater] {}", outcome));
  // Comes before the callback, so the progress screen has been told to go by the time the caller
  // moves on.
  destroy();
  try {
    _onComplete();
  } catch (const std::exception& error) {
    rt::rethrowIfFatal();
    rt::trace(fmt::format("[DailyUpdater] The completion failed: {}", error.what()));
  }
}

} // namespace shell
