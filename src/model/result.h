#pragma once

// What an operation that may fail returns, in one shape for the whole program: the kind of result,
// the value when it succeeded and, when it failed, the text that explains the failure (a path and
// the system's reason, a record and the value it could not take). The kind's zero enumerator means
// success; the others name the failures a caller tells apart, for instance to pick its message.
// A result compares as its kind, so `result == FileCheck::Ok` reads as the check it is.

#include <string>
#include <utility>
#include <variant>

namespace hvt {

template <typename Kind, typename T = std::monostate>
struct [[nodiscard]] Result {
  Kind What{};
  std::string Detail;  // empty on success
  T Value{};           // set on success

  static Result Success(T value = {}) { return {Kind{}, {}, std::move(value)}; }
  static Result Failure(Kind what, std::string detail) { return {what, std::move(detail), {}}; }

  bool Ok() const { return What == Kind{}; }
  explicit operator bool() const { return Ok(); }
  operator Kind() const { return What; }  // NOLINT(google-explicit-constructor): compares as its kind
};

}  // namespace hvt
