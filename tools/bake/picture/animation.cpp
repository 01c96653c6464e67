/*
 * Makes a still out of an animated or many-look SVG by editing its tree. `freezeAnimations` walks
 * the elements, has `apply` write each animation's value at the given time into its parent, and
 * removes the animation. `valueAt` finds the two key values around that time and `blend` mixes
 * them, number by number or as colours. `chooseLook` is separate and hides what does not belong to
 * the wanted look.
 */
#include "bake/picture/animation.hpp"

#include "bake/base/xml.hpp"
#include "bake/picture/image.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace bake {
namespace {

/// A value taken apart: `words[i]` stands before `numbers[i]`, and one more word ends it.
struct Pattern {
  std::vector<std::string> words;
  std::vector<double> numbers;
};

// "M0 0L10 5" gives the numbers 0, 0, 10, 5 and the words "M", "", "L", "", "". Blanks and commas
// are dropped, so "1,2" and "1 2" have the same form.
Pattern takeApart(std::string_view value) {
  Pattern pattern{.words = {""}};
  const char* end = value.data() + value.size();
  for (const char* at = value.data(); at != end;) {
    double number = 0;
    const auto [next, failure] = std::from_chars(at, end, number);
    // from_chars also accepts "inf" and "nan"; the finite test leaves such letters to the words.
    if (failure == std::errc() && std::isfinite(number)) {
      pattern.numbers.push_back(number);
      pattern.words.emplace_back();
      at = next;
    } else if (const char letter = *at++; letter != ' ' && letter != ',') {
      pattern.words.back() += letter;
    }
  }
  return pattern;
}

std::string blendColours(Colour from, Colour to, double share) {
  // Channels run from 0 to 1, so halfway from black to white is 127.5, rounded to 128, which gives
  // "#808080".
  const auto channel = [&](double a, double b) { return std::lround(255 * std::lerp(a, b, share)); };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(from.red, to.red), channel(from.green, to.green),
                     channel(from.blue, to.blue));
}

std::string blend(const std::string& from, const std::string& to, double share) {
  // Colours come first, because `takeApart` would read the digits of "#102030" as ordinary
  // numbers.
  if (from.starts_with('#') && to.starts_with('#'))
    return blendColours(Colour::parse(from), Colour::parse(to), share);
  const Pattern first = takeApart(from), second = takeApart(to);
  // What cannot be mixed, such as a keyword or a url() reference, keeps its value until the next
  // key time.
  if (first.numbers.empty() || from.starts_with("url("))
    return from;
  // Equal words also mean equally many numbers, which keeps the indexing of `second.numbers` below
  // in range.
  if (first.words != second.words)
    throw std::runtime_error(fmt::format("cannot blend \"{}\" into \"{}\": they differ in form", from, to));
  std::string value;
  for (size_t i = 0; i < first.numbers.size(); ++i)
    value += fmt::format("{}{}{:g}", first.words[i], i > 0 ? " " : "",
                         std::lerp(first.numbers[i], second.numbers[i], share));
  return value + first.words.back();
}

std::vector<double> keyTimesOf(pugi::xml_node animation, size_t count, bool discrete) {
  std::vector<double> times;
  if (const auto given = animation.attribute("keyTimes")) {
    for (const auto& time : split(given.value(), ";"))
      times.push_back(parseNumber(time));
    if (times.size() != count || !std::ranges::is_sorted(times))
      throw std::runtime_error(
          fmt::format("keyTimes=\"{}\" must rise and give one time for each value", given.value()));
    return times;
  }
  // Three blended values stand at 0, 0.5 and 1. Three discrete ones stand at 0, 1/3 and 2/3, so
  // that the last is also held for a while. A single value counts as one span, which avoids
  // dividing by zero.
  const size_t spans = discrete || count == 1 ? count : count - 1;
  for (size_t i = 0; i < count; ++i)
    times.push_back(double(i) / double(spans));
  return times;
}

std::string valueAt(pugi::xml_node animation, double time) {
  const auto values = split(textOf(animation, "values"), ";");
  const std::string_view mode = animation.attribute("calcMode").as_string("linear");
  if (values.empty())
    throw std::runtime_error("an animation has no values");
  if (mode != "linear" && mode != "discrete" && mode != "spline")
    throw std::runtime_error(fmt::format("there is no calcMode \"{}\"", mode));

  const auto times = keyTimesOf(animation, values.size(), mode == "discrete");
  // `next` is the first key after `time`, so a time that falls exactly on a key already takes that
  // key's value.
  const size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0)
    return values.front();
  if (next == values.size() || mode == "discrete")
    return values[next - 1];
  // The divisor is above zero even if key times repeat, since times[next - 1] <= time <
  // times[next]. With keys at 0, 0.5 and 1, time 0.75 gives a share of 0.5.
  const double share = (time - times[next - 1]) / (times[next] - times[next - 1]);
  // Spline mode uses one fixed curve that starts and ends gently: a share of 0.25 becomes about
  // 0.156.
  return blend(values[next - 1], values[next], mode == "spline" ? share * share * (3 - 2 * share) : share);
}

void apply(pugi::xml_node animation, double time) {
  const auto target = animation.parent();
  const bool transforms = animation.name() == std::string_view("animateTransform");
  const std::string name = transforms ? animation.attribute("attributeName").as_string("transform")
                                      : textOf(animation, "attributeName");
  const auto base = target.attribute(name.c_str());
  // Without an attribute to add to, a sum is treated as a plain replacement.
  const bool adds = base && animation.attribute("additive").value() == std::string_view("sum");

  std::string value = valueAt(animation, time);
  if (transforms)
    value = fmt::format("{}{}{}({})", adds ? base.value() : "", adds ? " " : "",
                        animation.attribute("type").as_string("translate"), value);
  else if (adds)
    value = fmt::format("{:g}", parseNumber(base.value()) + parseNumber(value));
  setAttribute(target, name.c_str(), value);
}

} // namespace

void freezeAnimations(pugi::xml_node svg, double time) {
  for (auto element : childElements(svg)) {
    const std::string_view name = element.name();
    if (name == "animate" || name == "animateTransform") {
      apply(element, time);
      svg.remove_child(element);
    } else if (name == "animateMotion" || name == "set") {
      // These would change the picture, so they are refused rather than silently ignored.
      throw std::runtime_error(fmt::format("<{}> is not supported", name));
    } else {
      freezeAnimations(element, time);
    }
  }
}

void chooseLook(pugi::xml_node svg, std::string_view look) {
  // Elements without `data-look` appear in every look. One that lists "over" and "down" is hidden
  // when the look is "up".
  for (const auto element : allElements(svg))
    if (const auto looks = element.attribute("data-look");
        looks && std::ranges::count(split(looks.value()), look) == 0)
      setAttribute(element, "display", "none");
}

} // namespace bake
