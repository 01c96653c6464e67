#pragma once

#include "runtime/core/strings.hpp"
#include "runtime/core/xml.hpp"
#include "runtime/display/sprite.hpp"
#include "runtime/display/text_field.hpp"

#include <optional>
#include <string>
#include <vector>

namespace shell {

/// The drawing of one `item` of an overlay's menu: a text, a picture or a rectangle, with its shadows.
class MenuItemBase : public rt::Sprite {
public:
  explicit MenuItemBase(rt::Xml data) : _myData(std::move(data)) {}

  /// Fills in the text's placeholders anew.
  void updateText();
  void updateFilters() { applyFilters(); }

  /// A plain drawing holds nothing to release, claims no click and exports no pictures.
  void dispose() {}
  bool registerClick(double /*clickX*/, double /*clickY*/) const { return false; }
  std::vector<rt::Bytes> exportPNG() const { return {}; }

protected:
  void setUp() override;

  virtual void getDefaultValues() { pullValuesFromNode(_myData); }
  /// An attribute that the node lacks leaves its value as it is.
  virtual void pullValuesFromNode(const rt::Xml& xmlNode);
  virtual void create();
  virtual void applyFilters() { buildFilters(false); }
  /// With `rollover`, the attributes of the filter's child of that name replace the filter's own.
  virtual rt::DropShadowFilter getBitmapFilter(const rt::Xml& fData, bool rollover) const;
  virtual void createText();
  virtual void setText();
  /// The text to show, before its placeholders are filled.
  virtual std::string getBaseText() const { return _myText; }
  /// Turns each written "\n" into a line break.
  virtual std::string fixXMLNewlines(const std::string& text) const;

  void buildFilters(bool rollover);
  /// Does nothing for an item that is no text.
  void colorText(bool rollover);

  const std::string& myAction() const { return _myAction; }

private:
  void createPicture();

  rt::Xml _myData;
  std::string _myAction = "undefined";
  rt::Color _myColor = 0x000000;
  rt::Color _myRolloverColor = 0xFF0000;
  std::string _myText = "default text";
  double _myFontSize = 10;
  std::string _myAlign = "left";
  double _myAlpha = 1;

  rt::Ref<rt::TextField> _textField;
  std::optional<std::string> _lastText;
};

/// An item that runs its `action` when the pointer is released over it.
class CustomButton final : public MenuItemBase {
public:
  CustomButton(std::string overlayName, rt::Xml data)
      : MenuItemBase(std::move(data)), _overlayName(std::move(overlayName)) {}

  /// Whether the object and all its ancestors are visible and not wholly transparent.
  static bool isVisible(const rt::DisplayObject& object);

private:
  void create() override;
  void applyFilters() override { buildFilters(_mouseIsOver); }

  void hover(bool over);
  void buttonClick(rt::Event& event);

  std::string _overlayName;
  bool _mouseIsOver = false;
};

} // namespace shell
