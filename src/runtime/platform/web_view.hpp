#pragma once

#include "runtime/display/display_object.hpp"

namespace rt {

/// A web view is about to leave for another address; preventing the default keeps it where it is.
class RT_API NavigationEvent final : public Event {
public:
  static constexpr std::string_view LOCATION_CHANGING = "locationChanging";

  explicit NavigationEvent(std::string location) : Event(LOCATION_CHANGING), location(std::move(location)) {}

  std::string location;
};

/// A web page over a rectangle of the stage: HTML, style sheets and pictures, without scripts. It scrolls
/// by dragging, and raises COMPLETE, IO_ERROR and `NavigationEvent`.
class RT_API WebView final : public DisplayObject {
public:
  explicit WebView(const Rect& viewport);
  ~WebView() override;

  void loadUrl(const std::string& url);
  /// Shows the view above everything else on the stage; `removeFromParent` hides it again.
  void attach(Stage& stage);

  const std::string& location() const;
  const std::string& title() const;

  Rect contentBounds() const override;
  void paint(Canvas& canvas) const override;

private:
  struct Page;
  std::unique_ptr<Page> _page;
};

} // namespace rt
