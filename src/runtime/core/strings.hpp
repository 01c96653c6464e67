#pragma once

#include "runtime/core/api.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Raw bytes: the content of a file or of a reply.
using Bytes = std::string;

/// The pieces between the separators, empty ones included: an empty text gives one empty piece.
RT_API std::vector<std::string> split(std::string_view text, std::string_view separator);
RT_API std::string join(const std::vector<std::string>& pieces, std::string_view separator);
RT_API std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
RT_API std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
RT_API bool contains(std::string_view text, std::string_view part);
RT_API std::string_view trim(std::string_view text);
RT_API std::string_view withoutByteOrderMark(std::string_view text);
/// Changes ASCII letters only.
RT_API std::string toLower(std::string_view text);
RT_API std::string toUpper(std::string_view text);

/// The text as one line of a log: control characters, line breaks among them, and bytes that are no part
/// of a UTF-8 character become escapes such as "\x1b", so that the text can neither steer a terminal nor
/// begin a line of its own.
RT_API std::string escapeControls(std::string_view text);

/// Reads a whole text, blanks aside, as a finite decimal number or as "0x" and hexadecimal digits.
RT_API std::optional<double> parseNumber(std::string_view text);
/// The shortest text that reads back as the number: "3", "0.25".
RT_API std::string formatNumber(double number);
/// Cuts toward zero and wraps into 32 bits; what is not finite gives 0.
RT_API int toInt(double number);

} // namespace rt
