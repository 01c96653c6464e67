#pragma once

#include "runtime/display/text_field.hpp"

namespace rt {

/// A text whose ranges have formats. Positions count bytes.
class StyledText {
public:
  /// A format that holds from `begin` to the next run.
  struct Run {
    std::size_t begin;
    TextFormat format;

    friend bool operator==(const Run&, const Run&) = default;
  };

  StyledText(std::string_view text, TextFormat format);

  const std::string& text() const { return _text; }
  /// In order, and never none.
  const std::vector<Run>& runs() const { return _runs; }
  std::size_t runAt(std::size_t position) const;

  /// These keep the range within the text.
  void replace(std::size_t begin, std::size_t end, std::string_view text, const TextFormat& format);
  void setFormat(std::size_t begin, std::size_t end, const TextFormat& format);
  void setColor(Color color);

  /// Where the character before a position starts, and where the one at it ends.
  std::size_t previous(std::size_t position) const;
  std::size_t next(std::size_t position) const;

  friend bool operator==(const StyledText&, const StyledText&) = default;

private:
  std::string _text;
  std::vector<Run> _runs;
};

/// The text with a question mark for each byte that is no part of a UTF-8 character.
std::string validUtf8(std::string_view text);
/// Whether a byte is not the first of its character.
constexpr bool continuesCharacter(char byte) {
  return (byte & 0xC0) == 0x80;
}

} // namespace rt
