#pragma once

#include "runtime/core/object.hpp"

#include <any>

namespace game {

/// The game's event: one of the names below and at most one payload, an object or a plain value.
class CustomEvents final : public rt::Event {
public:
  // Posted on the bus.
  static constexpr std::string_view BUTTON_CLICKED = "button_clicked";
  static constexpr std::string_view SCENE_FINISHED = "SCENE_FINISHED";
  static constexpr std::string_view TIME_END = "time_end";
  static constexpr std::string_view CHANGE_CONTROLLER = "change_controller";
  static constexpr std::string_view GAME_PAUSING = "game_pausing";
  static constexpr std::string_view GAME_RESUMED = "game_resumed";
  static constexpr std::string_view REWARD_VIDEO_COMPLETE = "reward_video_complete";
  static constexpr std::string_view REWARD_VIDEO_FAIL = "reward_video_fail";
  static constexpr std::string_view ADD_EXTRA_SECONDS = "add_extra_seconds";
  static constexpr std::string_view MEMO_SCREEN_TIME_END = "memo_screen_time_end";
  static constexpr std::string_view PEARL_TAKED = "pearl_taked";
  static constexpr std::string_view MOVIE_ANIMATION_STOP = "movie_animation_stop";

  // Raised on their source.
  static constexpr std::string_view TIME_TICK = "time_tick";
  static constexpr std::string_view CUTSCENE_FINISHED = "cutscene_finished";
  static constexpr std::string_view ITEM_TAKEN = "item_taken";
  static constexpr std::string_view ITEM_CLICKED = "item_clicked";
  static constexpr std::string_view INITED = "inited";
  static constexpr std::string_view JSON_LOADED = "json_loaded";
  static constexpr std::string_view XML_LOADED = "xml_loaded";
  static constexpr std::string_view IMG_LOADED = "img_loaded";
  static constexpr std::string_view IMGS_LOADED = "imgs_loaded";
  static constexpr std::string_view GEM_MOVED = "gem_moved";
  static constexpr std::string_view DESTROY_GEMS = "destroy_gems";
  static constexpr std::string_view SCALE_TWEEN_COMPLETE = "scale_tween_complete";

  explicit CustomEvents(std::string_view type) : Event(type) {}
  CustomEvents(std::string_view type, rt::Borrowed<rt::Object> object) : Event(type), _data(object.get()) {}
  template <class T>
    requires(!std::convertible_to<const T&, rt::Borrowed<const rt::Object>> && std::copy_constructible<T>)
  CustomEvents(std::string_view type, const T& value) : Event(type), _data(value) {}

  /// The payload that is a plain value. Throws when it is of another type.
  template <class T>
  const T& data() const {
    return std::any_cast<const T&>(_data);
  }

  /// The payload that is an object; null when there is none of that class.
  template <std::derived_from<rt::Object> T>
  T* object() const {
    const auto* held = std::any_cast<rt::Object*>(&_data);
    return held ? dynamic_cast<T*>(*held) : nullptr;
  }

  /// The name of the tapped button of a `BUTTON_CLICKED`.
  std::string buttonName() const;

private:
  std::any _data;
};

} // namespace game
