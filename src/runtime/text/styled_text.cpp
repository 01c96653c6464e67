/*
 * Keeps a text together with its list of runs, which is sorted and starts at 0. `replace` rebuilds
 * that list for each edit and merges neighbours of equal format, and `setFormat` is a `replace` of
 * a range by its own text. Positions are bytes, so `previous` and `next` step over whole UTF-8
 * characters.
 */
#include "runtime/text/styled_text.hpp"

#include <algorithm>
#include <glib.h>

namespace rt {

StyledText::StyledText(std::string_view text, TextFormat format)
    : _text(text), _runs{{0, std::move(format)}} {}

// Finds the first run that begins after the position and goes back one. With runs at 0 and 5,
// position 4 gives 0 and position 5 gives 1.
std::size_t StyledText::runAt(std::size_t position) const {
  return static_cast<std::size_t>(std::ranges::upper_bound(_runs, position, {}, &Run::begin) -
                                  _runs.begin()) -
         1;
}

void StyledText::replace(std::size_t begin, std::size_t end, std::string_view text,
                         const TextFormat& format) {
  end = std::min(end, _text.size());
  begin = std::min(begin, end);

  std::vector<Run> runs;
  const auto add = [&](std::size_t from, const TextFormat& next) {
    if (runs.empty() || runs.back().format != next)
      runs.push_back({from, next});
  };
  for (const Run& run : _runs)
    if (run.begin < begin)
      add(run.begin, run.format);
  // Removing a part needs no run of its own, but removing everything does, since the list must not
  // become empty.
  if (!text.empty() || end - begin == _text.size())
    add(begin, format);
  // Later runs move with their text. With runs at 0 and 4, replacing bytes 1 to 3 of "abcdef" by
  // "xyz" makes the rest begin at 4 and moves the second run to 5.
  if (end < _text.size())
    for (std::size_t i = runAt(end); i < _runs.size(); ++i)
      add(std::max(_runs[i].begin, end) - end + begin + text.size(), _runs[i].format);

  _text.replace(begin, end - begin, text);
  _runs = std::move(runs);
}

void StyledText::setFormat(std::size_t begin, std::size_t end, const TextFormat& format) {
  if (begin < std::min(end, _text.size()))
    replace(begin, end, _text.substr(begin, end - begin), format);
}

void StyledText::setColor(Color color) {
  for (Run& run : _runs)
    run.format.color = color;
}

std::size_t StyledText::previous(std::size_t position) const {
  while (position > 0 && continuesCharacter(_text[--position])) {
  }
  return position;
}

// At the end this reads the string's terminating zero, which continues no character, so the loop
// stops there.
std::size_t StyledText::next(std::size_t position) const {
  while (position < _text.size() && continuesCharacter(_text[++position])) {
  }
  return position;
}

std::string validUtf8(std::string_view text) {
  std::string valid(text);
  const char* const end = valid.data() + valid.size();
  // Each pass resumes at the byte just replaced. The length stays the same, so byte positions do
  // too.
  for (const char* at = valid.data(); !g_utf8_validate(at, end - at, &at);)
    valid[static_cast<std::size_t>(at - valid.data())] = '?';
  return valid;
}

} // namespace rt
