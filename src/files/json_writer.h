#pragma once

// JSON text built piece by piece: strings escaped, everything else as given.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace hvt {

class JsonWriter {
 public:
  // A string of UTF-8 text; control characters are escaped, so the text stays on its line.
  void String(std::string_view text);
  void Integer(std::int64_t value) { text_ += std::to_string(value); }
  // Text already in JSON form: punctuation, numbers, null, line breaks and indentation.
  void Raw(std::string_view json) { text_ += json; }
  const std::string& Text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace hvt
