#pragma once

#include "runtime/core/event_dispatcher.hpp"
#include "runtime/core/xml.hpp"
#include "runtime/loading/loader.hpp"

namespace game {

/// Loads the portal edition's data files, one at a time. A load that fails is not reported.
class DataManager final : public rt::EventDispatcher {
public:
  DataManager();
  /// The one made last; throws when there is none.
  static DataManager& instance();
  void destroy() override;

  /// Raises `XML_LOADED`, with the document, when it has arrived.
  void loadXml(std::string_view address);
  /// Fetches a file and does nothing with it.
  void loadJson(std::string_view address);

  const rt::Xml& dataXml() const { return _dataXml; }
  /// For pictures and movies.
  rt::Loader& loader() const { return *_loader; }

private:
  void load(std::string_view address, std::function<void(const std::string&)> onArrival);

  rt::Xml _dataXml;
  rt::Ref<rt::Loader> _loader = rt::make<rt::Loader>();
  rt::Task _load;
};

} // namespace game
