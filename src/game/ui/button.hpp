#pragma once

#include "game/ui/text.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/display/sprite.hpp"

namespace game {

/// A picture with captions that posts `BUTTON_CLICKED`, with itself, when it is tapped.
class Button final : public rt::Sprite {
public:
  /// What a button carries for whoever answers it.
  struct Data {
    int showDialog = 0;
    int hoType = 0;
    /// How many things there are to memorise at this map point.
    int memoCount = 0;
    /// What a map point opens: a mode, "_" and a number.
    std::string gameType;
  };

  /// With `adjustPos` the origin is the picture's centre, otherwise its top-left corner.
  explicit Button(rt::Ref<rt::Picture> picture = nullptr, bool adjustPos = true);

  /// Adds a bold caption in the middle; call it before scaling or turning the button.
  void addText(std::string_view text, std::string_view txtName, TextStyle style, double rotation = 0);
  rt::Ref<Text> getTextByName(std::string_view name) const { return childByName<Text>(name); }
  /// The caption added last, and the picture; either may be null.
  const rt::Ref<Text>& text() const { return _text; }
  const rt::Ref<rt::Bitmap>& texture() const { return _texture; }
  /// Shows the new picture in the place of the old, beneath the captions.
  void setTexture(rt::Ref<rt::Picture> picture);

  /// Destroys the button and lets go of its picture and captions.
  void destory();

  Data buttonData;
  /// The map point that it opens.
  int sceneNum = 0;
  /// It answers one tap only.
  bool removeListener = false;
  /// A tap closes the popup that it sits in, if that is an `IMessageTextScreen`.
  bool windowToDestroy = true;

private:
  void onClick();

  rt::Ref<rt::Bitmap> _texture;
  rt::Ref<Text> _text;
  bool _adjustPos;
};

} // namespace game
