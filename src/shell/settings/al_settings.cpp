/*
 * Reads the descriptor into one shared Settings object and answers the queries from it. The object
 * is built from the running application's descriptor on first use, and loadXML() replaces its
 * contents as a whole. Lookups by key go through getSetting(), on which the number, list and
 * sub-setting readers build.
 */
#include "shell/settings/al_settings.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/single.hpp"
#include "runtime/core/strings.hpp"

#include <map>

namespace shell {
namespace {

struct Settings {
  // The default argument lets rt::single build the object without arguments. The four named fields
  // are trimmed, but the description's texts are kept as they stand, blanks included.
  explicit Settings(const rt::Xml& root = rt::descriptor().xml())
      : applicationId(rt::trim(root.child("id").text())),
        renderMode(rt::trim(root.child("initialWindow").child("renderMode").text())),
        orientation(rt::trim(root.child("initialWindow").child("aspectRatio").text())),
        version(rt::trim(root.child("versionNumber").text())) {
    for (const rt::Xml& text : root.child("description").children("text"))
      byKey[text.attribute("lang")] = text.text();
  }

  std::string applicationId;
  std::string renderMode;
  std::string orientation;
  std::string version;
  // The transparent comparison lets getSetting() search by a string_view without making a string
  // of it.
  std::map<std::string, std::string, std::less<>> byKey;
};

Settings& settings() {
  return rt::single<Settings>();
}

} // namespace

void ALSettings::loadXML(const rt::Xml& descriptor) {
  // Assigns into the existing object, so a reference obtained earlier from applicationId() or its
  // like stays valid but now shows the new text.
  settings() = Settings(descriptor);
}

const std::string& ALSettings::applicationId() {
  return settings().applicationId;
}

const std::string& ALSettings::renderMode() {
  return settings().renderMode;
}

const std::string& ALSettings::orientation() {
  return settings().orientation;
}

const std::string& ALSettings::version() {
  return settings().version;
}

std::optional<std::string> ALSettings::getSetting(std::string_view key) {
  const auto found = settings().byKey.find(key);
  return found == settings().byKey.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> ALSettings::getNumber(std::string_view key) {
  return rt::parseNumber(getSetting(key).value_or(""));
}

std::vector<std::string> ALSettings::getList(std::string_view key) {
  const auto text = getSetting(key);
  return text ? rt::split(*text, ";") : std::vector<std::string>();
}

// In "a,1;b;a,2" the name "a" gives "1". The name "b" gives nothing, just as a missing name does,
// since its item has no value.
std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view sub) {
  for (const std::string& text : getList(key))
    if (const auto item = SettingItem::parse(text); item.name == sub)
      return item.value;
  return std::nullopt;
}

SettingItem SettingItem::parse(std::string_view item) {
  const auto parts = rt::split(item, ",");
  // "a,1" gives the name "a" and the value "1", and "a" alone gives no value. The first part is
  // taken unchecked, so split() must return at least one part even for an empty item.
  return {parts[0], parts.size() > 1 ? std::optional(parts[1]) : std::nullopt};
}

} // namespace shell
