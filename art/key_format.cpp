/*
 * Writes art keys as a kind followed by fields between bars, and reads them back. KeyWriter turns
 * each value into text and escapes it in one place, so colours and numbers take the same path as
 * strings. KeyFields splits on the bars first and unescapes each piece afterwards; its typed
 * readers accept a field only as a whole and otherwise return the caller's fallback.
 */
#include "art/key_format.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace art::detail {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "rrggbb".
std::optional<Rgb> sixDigits(std::string_view t) {
    if (t.size() != 6) return std::nullopt;
    int v[6];
    for (int k = 0; k < 6; ++k)
        if ((v[k] = hexDigit(t[k])) < 0) return std::nullopt;
    return Rgb{static_cast<uint8_t>(v[0] * 16 + v[1]), static_cast<uint8_t>(v[2] * 16 + v[3]),
               static_cast<uint8_t>(v[4] * 16 + v[5])};
}

// Turns "%7C" back into a bar; a percent sign without two hex digits after it is kept as it
// stands, so "5%" stays "5%".
std::string unescape(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && i + 2 < field.size()) {
            int hi = hexDigit(field[i + 1]), lo = hexDigit(field[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(field[i]);
    }
    return out;
}

} // namespace

// The kind goes in unescaped, so it must hold no bar or percent sign.
KeyWriter::KeyWriter(std::string_view kind) : out_(kind) {}

// Escaping the percent sign too lets text that already looks escaped survive: "a%7Cb" is stored as
// "a%257Cb" and reads back unchanged.
KeyWriter& KeyWriter::add(std::string_view text) {
    out_.push_back('|');
    for (char c : text) {
        if (c == '%')
            out_ += "%25";
        else if (c == '|')
            out_ += "%7C";
        else
            out_.push_back(c);
    }
    return *this;
}

KeyWriter& KeyWriter::add(Rgb colour) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", colour.r, colour.g, colour.b);
    return add(std::string_view(buffer));
}

KeyWriter& KeyWriter::add(int number) {
    return add(std::string_view(std::to_string(number)));
}

KeyWriter& KeyWriter::add(double number) {
    char buffer[32];
    // Six significant digits: 33.33333333 is written as 33.3333, and 50.0 as 50.
    std::snprintf(buffer, sizeof buffer, "%g", number);
    return add(std::string_view(buffer));
}

KeyFields::KeyFields(std::string_view key) {
    size_t start = 0;
    while (true) {
        size_t bar = key.find('|', start);
        // The last piece is added even when empty, so an empty key has one field and "a|" has two.
        fields_.push_back(unescape(key.substr(start, bar == std::string_view::npos ? bar : bar - start)));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
}

// The view points into this object and must not outlive it; an index past the end gives an empty
// view.
std::string_view KeyFields::text(size_t i) const {
    return i < fields_.size() ? std::string_view(fields_[i]) : std::string_view();
}

Rgb KeyFields::colour(size_t i, Rgb fallback) const {
    return sixDigits(text(i)).value_or(fallback);
}

std::string hashColour(Rgb colour) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return buffer;
}

std::optional<Rgb> hashColour(std::string_view word) {
    if (word.size() != 7 || word[0] != '#') return std::nullopt;
    return sixDigits(word.substr(1));
}

int KeyFields::number(size_t i, int fallback) const {
    std::string_view t = text(i);
    int value = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Parsing stops at the first unusable character, so the end check turns "12px" into the
    // fallback; a number too large for int sets the error.
    return error == std::errc() && end == t.data() + t.size() && !t.empty() ? value : fallback;
}

double KeyFields::real(size_t i, double fallback) const {
    std::string t(text(i));
    // Without this, an empty field would pass the end check below and read as 0.
    if (t.empty()) return fallback;
    char* end = nullptr;
    double value = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() ? value : fallback;
}

} // namespace art::detail
