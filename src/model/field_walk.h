#pragma once

// Two values of one record walked side by side, field by field as HVT_FIELDS declares them, down to
// the integers and texts: what differs is found without naming any field, so a field added to a
// record is compared as soon as it is declared.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/fixed_text.h"
#include "model/gbk_text.h"
#include "model/record.h"
#include "model/text.h"

namespace hvt {

// One step from a record to a field: the field's declared name, then an element of an array.
struct FieldStep {
  static constexpr int kWhole = -1;

  const char* Name = "";
  int Element = kWhole;
};

using FieldPath = std::vector<FieldStep>;

// A record that stands for one number (a word kept high byte first) is compared as that number.
template <class T>
concept WholeValue = requires(const T& value) {
  { value.Value() } -> std::integral;
};

// "Codes[3].Name": the path as declared, elements counted from 0.
std::string FieldPathText(const FieldPath& path);

// A text as far as anyone reads it: up to its first NUL, without trailing blanks. What follows the
// NUL is padding, which differs between a file and a radio that hold the same text.
template <std::size_t N>
constexpr std::string_view ShownText(const FixedText<N>& text) {
  return TextTrim(TextTrim(text.Raw()));
}

// A leaf as its declaration keeps it: an integer's digits, a text without its padding, in UTF-8.
template <class T>
std::string FieldValueText(const T& value) {
  if constexpr (std::is_integral_v<T>) {
    return std::to_string(+value);
  } else if constexpr (WholeValue<T>) {
    return std::to_string(value.Value());
  } else {
    const std::string_view trimmed = ShownText(value);
    return GbkToUtf8(
        std::span(reinterpret_cast<const std::uint8_t*>(trimmed.data()), trimmed.size()));  // NOLINT
  }
}

namespace detail {

template <class T>
constexpr std::size_t FieldCount() {
  T record{};
  std::size_t count = 0;
  T::VisitFields(record, [&count](const char*, auto&) { ++count; });
  return count;
}

template <class T, class Visit>
void WalkDifferences(const T& a, const T& b, FieldPath& path, Visit& visit) {
  if constexpr (IsFixedText<T>::value) {
    if (ShownText(a) != ShownText(b)) visit(std::as_const(path), a, b);
  } else if constexpr (std::is_integral_v<T> || WholeValue<T>) {
    if (!(a == b)) visit(std::as_const(path), a, b);
  } else if constexpr (IsStdArray<T>::value) {
    if (path.empty()) path.push_back({});
    const int whole = path.back().Element;
    for (std::size_t i = 0; i < a.size(); ++i) {
      path.back().Element = static_cast<int>(i);
      WalkDifferences(a[i], b[i], path, visit);
    }
    path.back().Element = whole;
  } else {
    if constexpr (std::equality_comparable<T>) {
      if (a == b) return;
    }
    // Both sides are visited in the same order, so the i-th field of one is the i-th of the other.
    std::array<const void*, FieldCount<T>()> fieldsOfB{};
    std::size_t index = 0;
    T::VisitFields(b, [&](const char*, const auto& field) { fieldsOfB[index++] = &field; });
    index = 0;
    T::VisitFields(a, [&](const char* name, const auto& field) {
      using Field = std::remove_cvref_t<decltype(field)>;
      const auto& other = *static_cast<const Field*>(fieldsOfB[index++]);
      path.push_back({name});
      WalkDifferences(field, other, path, visit);
      path.pop_back();
    });
  }
}

}  // namespace detail

// Calls visit(path, valueInA, valueInB) for every integer or shown text that differs, in declaration
// order; path is relative to the record walked.
template <class T, class Visit>
void ForEachDifference(const T& a, const T& b, Visit&& visit) {
  FieldPath path;
  detail::WalkDifferences(a, b, path, visit);
}

}  // namespace hvt
