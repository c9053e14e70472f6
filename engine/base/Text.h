#pragma once

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// The pieces between separators, empty ones included.
inline std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

/// None unless the whole text is a number that the type can hold.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The whole text as a number that the type can hold; otherwise throws a `Fault` made from a sentence that says so.
template <class Number, class Fault = BadFile>
Number numberIn(std::string_view text) {
    const auto value = parseNumber<Number>(text);
    if (!value) throw Fault(fmt::format("\"{}\" is not a number", text));
    return *value;
}

/// Text that a line of the log can show: each byte that is not printable ASCII, as a damaged file's may be, is
/// written \xHH.
inline std::string printable(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code < 0x7f) {
            text += byte;
        } else {
            text += fmt::format("\\x{:02X}", code);
        }
    }
    return text;
}

}  // namespace engine
