// The text form of art keys: "kind|field|field", with '%' and '|' escaped inside fields.
#pragma once

#include "art/bitmap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art::detail {

/// Builds one key field by field.
class KeyWriter {
  public:
    explicit KeyWriter(std::string_view kind);
    KeyWriter& add(std::string_view text);
    KeyWriter& add(Rgb colour);
    KeyWriter& add(int number);
    KeyWriter& add(double number);
    std::string str() const { return out_; }

  private:
    std::string out_;
};

/// The fields of a key, unescaped; field 0 is the kind. Missing or malformed fields read as fallbacks.
class KeyFields {
  public:
    explicit KeyFields(std::string_view key);
    std::string_view kind() const { return text(0); }
    std::string_view text(size_t i) const;
    Rgb colour(size_t i, Rgb fallback) const;
    int number(size_t i, int fallback) const;
    double real(size_t i, double fallback) const;
    size_t size() const { return fields_.size(); }

  private:
    std::vector<std::string> fields_;
};

/// A colour as the parts of arrangements and scenes write it, "#rrggbb", and back; nothing for another word.
std::string hashColour(Rgb colour);
std::optional<Rgb> hashColour(std::string_view word);

} // namespace art::detail
