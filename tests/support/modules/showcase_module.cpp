// A module that shows one of everything that can be drawn, and changes visibly with each kind of input.

#include "runtime/display/bitmap.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/loading/module.hpp"
#include "runtime/platform/application.hpp"
#include "runtime/tween/tween.hpp"

namespace {

// How long each tween here runs; after that the picture stands still, but for what input adds.
constexpr double SECONDS = 0.3;

class Showcase final : public rt::Sprite {
public:
  Showcase() {
    for (const char* plane : {"bg_1_1", "bg_1_2"})
      add<rt::Bitmap>(rt::library().picture(plane))->setY(-84);
    addEffects();
    addButton();
    addEntry();
    // Key input shows as a change of the window's size. Keys other than BACK do nothing here.
    listen(rt::application(), rt::KeyEvent::DOWN, [this](const rt::KeyEvent& key) {
      if (key.keyCode == rt::KeyEvent::BACK)
        rt::mainStage().setWindowSize({640, 480});
    });
  }

private:
  // Returns the logo so that the caller can give it one effect, either through a tween or at once.
  rt::Ref<rt::Bitmap> addLogo(double x, double y) {
    auto logo = add<rt::Bitmap>(rt::library().picture("logo"));
    logo->setScale(0.25);
    logo->setPosition(x, y);
    return logo;
  }

  void addEffects() {
    const auto title = add<rt::TextField>("Brinmoor 0123", rt::TextFormat{"_Call421", 56, 0xFFE9A8});
    title->setAutoSize(rt::TextField::AutoSize::Left);
    title->setFilters({rt::GlowFilter{.color = 0x402000, .strength = 6}, rt::DropShadowFilter{}});
    // The target lies between whole pixels, so the text comes to rest at a fractional position.
    tween(title, SECONDS).position(40.3, 20.6);

    tween(addLogo(30, 140), SECONDS).blur({8, 8});
    tween(addLogo(280, 140), SECONDS).glow({.color = 0xFFFF80, .blurX = 20, .blurY = 20, .quality = 2});
    tween(addLogo(530, 140), SECONDS).tint(0xFF4040, 0.6);
    tween(addLogo(790, 100), SECONDS).rotation(25).alpha(0.7);
    // Each row of five numbers makes one output channel. The first three rows are alike, so red,
    // green and blue all become 0.3 R + 0.6 G + 0.1 B, a grey: pure red of 255 gives about 77 in
    // each. The last row keeps the opacity.
    addLogo(30, 260)->setFilters({rt::ColorMatrixFilter{
        {0.3, 0.6, 0.1, 0, 0, 0.3, 0.6, 0.1, 0, 0, 0.3, 0.6, 0.1, 0, 0, 0, 0, 0, 1, 0}}});
    // The radius is half the height of 70, which makes the ends of the mask half circles.
    addLogo(280, 260)->setMask(
        rt::make<rt::Shape>(rt::Figure{.rect = {320, 255, 140, 70}, .cornerRadius = 35}));
    addLogo(530, 260)->setScrollRect(rt::Rect{200, 0, 500, 160});
    // A negative scale mirrors the logo, so it reaches to the left of x = 1000.
    addLogo(1000, 260)->setScaleX(-0.25);
    // Spans y 380 to 600, where the button and the entry are placed.
    add<rt::Shape>(rt::Rect{0, 380, 1024, 220}, 0x001020, 0.5);
  }

  void addButton() {
    // The gradient runs from y 420 to 490, just the top and bottom of the 70 high shape.
    const auto button =
        add<rt::Shape>(rt::Figure{{400, 420, 224, 70},
                                  rt::LinearGradient{{0, 420}, {0, 490}, {{0, 0xC6E8C4}, {1, 0x276128}}},
                                  18,
                                  rt::Outline{3, 0x1C501B}});
    button->setMouseEnabled(true);
    button->setDoubleClickEnabled(true);
    // Every click adds a further logo that slides to the same place; the earlier ones stay
    // beneath.
    listen(button, rt::PointerEvent::CLICK, [this] { tween(addLogo(0, 600), SECONDS).position(60, 420); });
    // Appears elsewhere and without sliding, so it can be told from what a single click adds.
    listen(button, rt::PointerEvent::DOUBLE_CLICK, [this] { addLogo(740, 420); });
  }

  // Starts empty, so the background and border are what shows until something is typed.
  void addEntry() {
    const auto entry = add<rt::TextField>("", rt::TextFormat{.size = 32});
    entry->setPosition(362, 520);
    entry->setSize(300, 44);
    entry->setBackground(0xFFFFFF);
    entry->setBorder(0x000000);
    entry->setEditable(true);
  }
};

void describe(rt::Module& module) {
  module.root = rt::make<Showcase>();
}

} // namespace

RT_MODULE(describe);
