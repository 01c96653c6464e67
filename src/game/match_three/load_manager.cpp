/*
 * Loads texts and pictures and reports each result as an event on the manager itself. Pictures
 * share a single loader and therefore come one after another, with loadNextImg called again after
 * each until the list is complete.
 */
#include "game/match_three/load_manager.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/custom_events.hpp"
#include "runtime/core/xml.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/io/load.hpp"

#include <fmt/format.h>

namespace game {
namespace {

// The handle is weak, so it does not keep a manager alive.
rt::Weak<LoadManager>& latest() {
  return rt::single<rt::Weak<LoadManager>>();
}

std::string fullAddress(const std::string& address) {
  return std::string(Constants::APPLICATION_URL) + address;
}

} // namespace

LoadManager* LoadManager::instance() {
  return latest().get();
}

LoadManager::LoadManager() {
  latest() = this;
  listen(_loader, rt::ErrorEvent::IO_ERROR, [](rt::ErrorEvent& error) {
    throw rt::Error("A match-three picture cannot be loaded: " + error.text);
  });
}

void LoadManager::destroy() {
  _loader->unload();
  rt::EventDispatcher::destroy();
}

template <class Parse>
void LoadManager::loadText(const std::string& address, std::string_view eventType, Parse parse) {
  rt::loadText(this, fullAddress(address), [=, this](const rt::Result<std::string>& text) {
    // Only reading and parsing stand inside the try, so an error thrown by a listener of the event
    // is not reported as a failed load.
    const auto parsed = [&] {
      try {
        return parse(*text);
      } catch (const rt::Error& error) {
        throw rt::Error(fmt::format("\"{}\" cannot be loaded: {}", address, error.what()));
      }
    }();
    dispatch(CustomEvents(eventType, parsed));
  });
}

void LoadManager::loadJson(const std::string& address) {
  loadText(address, CustomEvents::JSON_LOADED, &rt::Value::fromJson);
}

void LoadManager::loadXml(const std::string& address) {
  loadText(address, CustomEvents::XML_LOADED, &rt::Xml::parse);
}

void LoadManager::loadSingleGraph(const std::string& address) {
  loadPicture(address, [this] { dispatch(CustomEvents(CustomEvents::IMG_LOADED, lastPicture())); });
}

void LoadManager::loadImgsVector(rt::List entries) {
  _imgsJsonArr = std::move(entries);
  _imgsVector.clear();
  loadNextImg();
}

void LoadManager::loadPicture(const std::string& address, std::function<void()> whenLoaded) {
  // The loader is shared, so a listener left from an earlier load would otherwise answer the
  // completion of this one.
  _pendingPicture.cancel();
  _pendingPicture = listenOnce(_loader, rt::Event::COMPLETE, std::move(whenLoaded));
  _loader->load(fullAddress(address));
}

void LoadManager::loadNextImg() {
  // The number of pictures collected is also the index of the next entry. Entries with urls a,
  // none, b yield the pictures a, a, b. An empty list raises the event at once.
  while (_imgsVector.size() < _imgsJsonArr.size()) {
    const rt::Value& url = _imgsJsonArr[_imgsVector.size()]["url"];
    if (url.toBool()) {
      loadPicture(url.toText(), [this] {
        _imgsVector.push_back(lastPicture());
        loadNextImg();
      });
      return;
    }
    _imgsVector.push_back(lastPicture());
  }
  dispatch(CustomEvents(CustomEvents::IMGS_LOADED, _imgsVector));
}

rt::Ref<rt::Picture> LoadManager::lastPicture() const {
  // Content that is not a bitmap, or none at all, gives null, which is stored like a picture.
  const auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(_loader->content());
  return bitmap ? bitmap->picture() : nullptr;
}

} // namespace game
