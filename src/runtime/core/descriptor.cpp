/*
 * Reads the application's XML descriptor and checks at parse time what the rest relies on: the
 * root element, a non-empty id and a usable window size. Only the size is stored as a value; the
 * other getters look their element up in the kept XML at each call and trim its text.
 */
#include "runtime/core/descriptor.hpp"

#include "runtime/core/environment.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/io/disk.hpp"

#include <fmt/core.h>

namespace rt {
namespace {

constexpr int LONGEST_SIDE = 8192;

// An absent element gives the fallback, but one that is no number counts as 0 and so fails the
// range check.
double readSide(const Xml& window, std::string_view name, double fallback) {
  const Xml element = window.child(name);
  const double side = element ? parseNumber(element.text()).value_or(0) : fallback;
  if (side < 1 || side > LONGEST_SIDE)
    throw Error(fmt::format("The window's {} must be a number from 1 to {}.", name, LONGEST_SIDE));
  return side;
}

} // namespace

Descriptor Descriptor::parse(std::string_view text) {
  Descriptor parsed;
  parsed._xml = Xml::parse(text);
  if (parsed._xml.name() != "application")
    throw Error("The root element must be <application>.");
  if (parsed.id().empty())
    throw Error("The application has no <id>.");
  const Xml window = parsed._xml.child("initialWindow");
  // The fallbacks are the defaults of the fresh object, so a descriptor with only a width of 800
  // gives 800 by 600.
  parsed._windowSize = {readSide(window, "width", parsed._windowSize.width),
                        readSide(window, "height", parsed._windowSize.height)};
  return parsed;
}

Descriptor Descriptor::read(const std::filesystem::path& file) {
  try {
    return parse(readFile(file));
  } catch (const Error& error) {
    // Puts the file's path in front of the message.
    throw Error(fmt::format("cannot use the descriptor {}: {}", file.string(), error.what()));
  }
}

std::string Descriptor::id() const {
  return std::string(trim(_xml.child("id").text()));
}

std::string Descriptor::version() const {
  return std::string(trim(_xml.child("versionNumber").text()));
}

std::string Descriptor::windowOption(std::string_view name) const {
  return std::string(trim(_xml.child("initialWindow").child(name).text()));
}

std::string Descriptor::service(std::string_view name) const {
  return std::string(trim(_xml.child("services").child(name).text()));
}

const Descriptor& descriptor() {
  return Runtime::current().environment().descriptor;
}

} // namespace rt
