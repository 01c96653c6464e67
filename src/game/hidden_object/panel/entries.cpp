/*
 * Builds what the panel shows for an item, chosen by the list type: its text, its text as an
 * anagram, or one of its pictures. The pictures come from the art library under the item's name
 * plus a suffix. Shapes reuse the panel picture and paint it over in a single colour.
 */
#include "game/hidden_object/panel/entries.hpp"

#include "game/ui/text.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/loading/art_library.hpp"

namespace game {
namespace {

constexpr rt::Color SILHOUETTE_COLOR = 0x191900;

rt::Ref<Text> wordEntry(std::string_view text) {
  return rt::make<Text>(text, TextStyle{.font = face::CALL, .size = 24, .width = 140, .color = 0x392D22});
}

/// The item's own picture stands in for a variant that the art lacks.
rt::Ref<rt::Bitmap> pictureEntry(const BaseItem& item, const char* variant) {
  const std::string name = item.name() + variant;
  return rt::make<rt::Bitmap>(rt::library().picture(rt::library().has(name) ? name : item.name()));
}

std::string scrambled(const std::string& word) {
  // Words this short have no inner letters, and the check also keeps `front()` and `back()` off an
  // empty word.
  if (word.size() < 3)
    return word;
  std::string inner = word.substr(1, word.size() - 2);
  std::string result(1, word.front());
  while (!inner.empty()) {
    // Each letter is drawn once and then removed. For "pearl" the inner part is "ear", and the
    // picks 2, 0, 0 give "preal". The draw may also give back the word unchanged.
    const int pick = Constants::getRandom(1, static_cast<double>(inner.size())) - 1;
    result += inner[pick];
    inner.erase(pick, 1);
  }
  return result + word.back();
}

} // namespace

rt::Ref<rt::DisplayObject> makePanelEntry(const BaseItem& item, HoType hoType) {
  switch (hoType) {
  case HoType::WORDS:
    return wordEntry(item.getPanelText());
  case HoType::ANAGRAM:
    return wordEntry(anagramOf(item.getPanelText()));
  case HoType::IMAGES:
  case HoType::MEMORY:
    return pictureEntry(item, "_hud");
  case HoType::NEGATIVE:
    return pictureEntry(item, "_neg");
  case HoType::SHAPES: {
    auto silhouette = pictureEntry(item, "_hud");
    silhouette->setColorTransform(rt::ColorTransform::tint(SILHOUETTE_COLOR, 1));
    return silhouette;
  }
  case HoType::FRENZY:
    break;
  }
  return nullptr;
}

std::string anagramOf(std::string_view text) {
  auto words = rt::split(rt::toLower(text), " ");
  for (std::string& word : words)
    word = scrambled(word);
  return rt::join(words, " ");
}

} // namespace game
