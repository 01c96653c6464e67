#pragma once

#include "runtime/display/sprite.hpp"

namespace rt {

class Pointer;
class TextField;

enum class ScaleMode {
  /// Keeps the proportions and shows the whole frame, clipped at its edges.
  ShowAll,
  /// Stretches the frame over the window.
  ExactFit,
  /// Keeps the proportions and fills the window, cutting off what overhangs.
  NoBorder,
  /// One design pixel to a point; the stage is as large as the window.
  NoScale
};

enum class StageAlign { Center, TopLeft, Bottom };
enum class Quality { Low, Medium, High, Best };

/// "showAll", "exactFit", "noBorder" or "noScale".
RT_API std::string_view toString(ScaleMode mode);

/// The root of a window's display tree, where that window's input enters.
class RT_API Stage final : public Sprite {
public:
  /// The frame is the size that the content was designed for, and the window's first size.
  explicit Stage(Size frame);
  ~Stage() override;

  /// The frame's size, or the window's under `NoScale`. RESIZE tells of a change.
  double stageWidth() const { return stageSize().width; }
  double stageHeight() const { return stageSize().height; }
  Size stageSize() const { return _scaleMode == ScaleMode::NoScale ? _windowSize : _frame; }

  ScaleMode scaleMode() const { return _scaleMode; }
  void setScaleMode(ScaleMode mode);
  void setAlign(StageAlign align);
  Quality quality() const { return _quality; }
  void setQuality(Quality quality);
  double frameRate() const { return _frameRate; }
  void setFrameRate(double framesPerSecond);

  /// In points. The window follows a size that is set here, and sets it when the player resizes it.
  Size windowSize() const { return _windowSize; }
  void setWindowSize(Size size);
  /// From the stage's coordinates to the window's points.
  Matrix viewMatrix() const;

  /// Adds a view of the platform, which stays above every ordinary child; `removeChild` takes it away.
  void addNativeView(Ref<DisplayObject> view);

  TextField* focus() const;
  void setFocus(TextField* field);

  Pointer& pointer() const { return *_pointer; }
  /// Raises a key on the focus or the stage, then on the application.
  void pressKey(unsigned keyCode);
  void type(std::string_view text);

private:
  std::size_t topIndex() const override;
  void changeView(const std::function<void()>& change);

  Size _frame;
  Size _windowSize;
  ScaleMode _scaleMode = ScaleMode::ShowAll;
  StageAlign _align = StageAlign::Center;
  Quality _quality = Quality::High;
  double _frameRate = 60;
  std::vector<Weak<DisplayObject>> _nativeViews;
  Weak<TextField> _focus;
  std::unique_ptr<Pointer> _pointer;
};

/// The stage of the application's main window.
RT_API Stage& mainStage();

} // namespace rt
