#pragma once

#include "runtime/display/sprite.hpp"

namespace rt {

struct WebPage;

/// A web view is about to leave for another address; preventing the default keeps it where it is.
class RT_API NavigationEvent final : public Event {
public:
  static constexpr std::string_view LOCATION_CHANGING = "locationChanging";

  explicit NavigationEvent(std::string location) : Event(LOCATION_CHANGING), location(std::move(location)) {}

  std::string location;
};

/// A web page over a rectangle of the stage: HTML, style sheets and pictures, without scripts. It scrolls
/// by dragging and with the wheel, and raises COMPLETE, IO_ERROR and `NavigationEvent`.
class RT_API WebView final : public Sprite {
public:
  /// The id of the IO_ERROR of a page that was refused for its size, or for what laying it out took.
  /// Other failures carry the errno of what failed, and no errno is negative.
  static constexpr int REFUSED = -1;

  explicit WebView(const Rect& viewport);

  /// Also ends the load under way.
  void destroy() override;
  void loadUrl(const std::string& url);
  /// Shows the view above everything else on the stage; `removeFromParent` hides it again.
  void attach(Stage& stage);

  const std::string& location() const { return _location; }
  const std::string& title() const { return _title; }

private:
  void show(const WebPage& page);
  void drag(const PointerEvent& event);
  void scrollTo(double top);
  void followLink(const PointerEvent& event);

  Size _size;
  std::string _location;
  std::string _title;
  Ref<Object> _load;
  double _pageHeight = 0;
  /// Where the pointer went down, and how far the page was scrolled then.
  Point _pressedAt;
  double _pressedScroll = 0;
  bool _dragged = false;
};

} // namespace rt
