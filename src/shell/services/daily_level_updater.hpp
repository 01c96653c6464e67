#pragma once

#include "runtime/display/stage.hpp"
#include "shell/services/daily_level_file_loader.hpp"

#include <functional>
#include <string>
#include <vector>

namespace shell {

class DailyLevelUpdaterUI;

/// Brings the picker's files up to date from the game-data service, behind a progress screen. What it
/// stores is found by the file lookup in place of the packaged files.
class DailyLevelUpdater final : public rt::Object {
public:
  /// Starts at once. `onComplete` runs exactly once, however the run ends; what it throws is swallowed.
  DailyLevelUpdater(rt::Stage& stage, const std::string& gameName, std::function<void()> onComplete);

  /// Abandons the run without completing it.
  void destroy() override;

private:
  void takeList(const rt::Result<rt::HttpResponse>& response);
  void startDownloads(const rt::HttpResponse& list);
  void update();
  /// What this run's files have brought so far.
  std::uintmax_t received() const;
  void finish(std::string_view outcome);

  std::string _baseURL;
  std::function<void()> _onComplete;
  rt::Ref<DailyLevelUpdaterUI> _ui;
  std::vector<rt::Ref<DailyLevelFileLoader>> _loading;
  /// What this run's files may take on disk.
  std::uintmax_t _room = 0;
};

} // namespace shell
