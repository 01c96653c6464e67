#include "shell/services/daily_level_updater.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/core/xml.hpp"
#include "shell/services/daily_level_updater_ui.hpp"
#include "shell/services/qv_game_data_api.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace shell {

DailyLevelUpdater::DailyLevelUpdater(rt::Stage& stage, const std::string& gameName,
                                     std::function<void()> onComplete)
    : _baseURL(QVGameDataAPI::url(fmt::format("daily_level/{}/", gameName))),
      _onComplete(std::move(onComplete)), _ui(stage.add<DailyLevelUpdaterUI>()) {
  listen(_ui, DailyLevelUpdaterUI::EVENT_SKIP, [this] { finish("Skipped"); });
  rt::fetch(this, rt::HttpRequest::get(_baseURL), bound(&DailyLevelUpdater::takeList));
}

void DailyLevelUpdater::destroy() {
  for (const auto& loader : std::exchange(_loading, {}))
    loader->cancel();
  _ui->destroy();
  Object::destroy();
}

void DailyLevelUpdater::takeList(const rt::Result<rt::HttpResponse>& response) {
  try {
    startDownloads(*response);
  } catch (const rt::Error&) {
    return finish("XML Load error");
  }
  if (_loading.empty())
    return finish("No updates");
  rt::trace(fmt::format("[DailyUpdater] Need to update {} files", _loading.size()));
  everyFrame(&DailyLevelUpdater::update);
  update();
}

void DailyLevelUpdater::startDownloads(const rt::HttpResponse& list) {
  for (const auto& file : rt::Xml::parse(list.body).children("file")) {
    const DailyLevelFileLoader::Entry entry{file.attribute("name"), file.attribute("md5"),
                                            file.integer("size"), list.trusted};
    if (DailyLevelFileLoader::storedVersion(entry.name) == entry.md5)
      continue;
    const std::string path = rt::replaceAll(rt::percentEncode(entry.name), "%2F", "/");
    _loading.emplace_back(rt::make<DailyLevelFileLoader>(entry))->startDownload(_baseURL + path);
  }
}

void DailyLevelUpdater::update() {
  double sum = 0;
  for (const auto& loader : _loading)
    sum += loader->progress();
  _ui->setProgress(sum / static_cast<double>(_loading.size()));
  if (std::ranges::none_of(_loading, &DailyLevelFileLoader::downloading))
    finish("Load complete");
}

void DailyLevelUpdater::finish(std::string_view outcome) {
  if (isDestroyed())
    return;
  rt::trace(fmt::format("[DailyUpdater] {}", outcome));
  destroy();
  try {
    _onComplete();
  } catch (const std::exception& error) {
    rt::rethrowIfFatal();
    rt::trace(fmt::format("[DailyUpdater] The completion failed: {}", error.what()));
  }
}

} // namespace shell
