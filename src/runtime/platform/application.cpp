/*
 * Keeps the application's state, raises its events and filters the links that leave the program.
 * An act of the player sets a flag, and `openLink` uses it up once a link has been admitted.
 * Closing takes two steps: a request that listeners can stop, then the exit, which raises its
 * event once. Utility windows are only recorded here, for the desktop loop to open.
 */
#include "runtime/platform/application.hpp"

#include "runtime/core/environment.hpp"
#include "runtime/core/outside.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/io/url.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace rt {
namespace {

constexpr std::string_view MAIL = "mailto";
/// The fields of a mail link that only fill in the message. Any other, such as an attachment, is refused.
constexpr std::array<std::string_view, 5> MAIL_FIELDS{"to", "cc", "bcc", "subject", "body"};

/// In lower case; nothing where the address does not begin with one.
std::optional<std::string> schemeOf(std::string_view address) {
  const auto isSchemeCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  };
  const std::string_view scheme = address.substr(0, address.find(':'));
  if (scheme.empty() || scheme.size() == address.size() ||
      !std::isalpha(static_cast<unsigned char>(scheme[0])) || !std::ranges::all_of(scheme, isSchemeCharacter))
    return std::nullopt;
  return toLower(scheme);
}

bool hasOnlyMailFields(std::string_view address) {
  const auto query = address.find('?');
  if (query == address.npos)
    return true;
  return std::ranges::all_of(split(address.substr(query + 1), "&"), [](std::string_view field) {
    // Names are decoded and lowered before the comparison, so "%53ubject" counts as "subject". The
    // empty name left by "&&" is let through.
    const std::string name = toLower(percentDecode(field.substr(0, field.find('='))));
    return name.empty() || std::ranges::find(MAIL_FIELDS, name) != MAIL_FIELDS.end();
  });
}

} // namespace

void Application::exit() {
  // The flag is set before the event goes out, so a listener that calls `exit` again does not
  // raise it twice.
  if (!std::exchange(_exited, true))
    dispatch(EXITING);
}

void Application::requestClose() {
  if (dispatch(CLOSING))
    exit();
}

void Application::setActive(bool active) {
  _active = active;
  // Comes before the event, so that a listener of ACTIVATE may already open a link.
  if (active)
    notePlayerAct();
  dispatch(active ? ACTIVATE : DEACTIVATE);
}

void Application::openLink(const std::string& address) {
  const std::optional<std::string> scheme = schemeOf(address);
  // Mail goes by its fields alone, whatever schemes were admitted.
  const bool admitted =
      scheme && (*scheme == MAIL ? hasOnlyMailFields(address)
                                 : std::ranges::find(_admittedSchemes, *scheme) != _admittedSchemes.end());
  if (!admitted)
    platformLog("Not opening the link \"" + address + "\": only web, store and mail links are opened.");
  else if (!std::exchange(_mayOpenLink, false))
    platformLog("Not opening the link \"" + address + "\": one act of the player opens one link at most.");
  else
    Runtime::current().outside().openLink(address);
}

// Schemes already in the list are skipped, so admitting them again does not make it grow.
void Application::admitLinkSchemes(std::span<const std::string_view> schemes) {
  for (const std::string_view scheme : schemes)
    if (std::ranges::find(_admittedSchemes, scheme) == _admittedSchemes.end())
      _admittedSchemes.emplace_back(scheme);
}

bool Application::supportsOrientationChange() const {
  return descriptor().windowOption("autoOrients") == "true";
}

bool Application::supportsWindows() const {
  return descriptor().windowOption("utilityWindows") == "true";
}

Ref<Stage> Application::openUtilityWindow(std::string title, Size size) {
  auto stage = make<Stage>(size);
  stage->setScaleMode(ScaleMode::NoScale);
  stage->setAlign(StageAlign::TopLeft);
  // Append only: the desktop pairs its windows with these entries by position.
  _windows.push_back({std::move(title), stage});
  return stage;
}

const std::string& Application::language() const {
  return Runtime::current().environment().language;
}

Application& application() {
  return single<Application>();
}

} // namespace rt
