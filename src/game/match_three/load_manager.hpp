#pragma once

#include "runtime/core/value.hpp"
#include "runtime/display/picture.hpp"
#include "runtime/loading/loader.hpp"

namespace game {

/// The sequential loader of the match-three game: one text, or one picture at a time. It raises its events on
/// itself. A file that cannot be read or parsed ends the load without an event, as an uncaught error of the
/// module.
class LoadManager final : public rt::EventDispatcher {
public:
  /// The payload of IMGS_LOADED.
  using Pictures = std::vector<rt::Ref<rt::Picture>>;

  /// The one made last; null once that has been freed.
  static LoadManager* instance();

  LoadManager();
  /// A load under way delivers nothing.
  void destroy() override;

  /// Raises JSON_LOADED with an `rt::Value`.
  void loadJson(const std::string& address);
  /// Raises XML_LOADED with an `rt::Xml`.
  void loadXml(const std::string& address);
  /// Raises IMG_LOADED with the picture.
  void loadSingleGraph(const std::string& address);
  /// Loads the "url" of each entry and raises IMGS_LOADED. An entry without one stands for the picture
  /// that was loaded last, if any.
  void loadImgsVector(rt::List entries);

  const rt::Ref<rt::Loader>& loader() const { return _loader; }

private:
  template <class Parse>
  void loadText(const std::string& address, std::string_view eventType, Parse parse);
  void loadPicture(const std::string& address, std::function<void()> whenLoaded);
  void loadNextImg();
  rt::Ref<rt::Picture> lastPicture() const;

  rt::Ref<rt::Loader> _loader = rt::make<rt::Loader>();
  rt::Task _pendingPicture;
  rt::List _imgsJsonArr;
  Pictures _imgsVector;
};

} // namespace game
