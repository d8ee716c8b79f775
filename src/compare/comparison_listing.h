#pragma once

// A comparison as text a person reads: the differences grouped under their record's name, each on
// one line with both values, and the count at the end.

#include <string>
#include <string_view>
#include <vector>

#include "compare/configuration_comparison.h"

namespace hvt {

// The names of the two sides as the listing calls them ("A.dat", "the radio").
struct ComparedNames {
  std::string A;
  std::string B;
};

// "5  RX Freq (MHz): 446.06875 -> 446.10625", "6  only in A.dat: RX Freq (MHz) 446.08125".
std::string DifferenceLine(const Difference& difference, const ComparedNames& names,
                           const LanguageTexts& texts);

// "No differences." for none.
std::string ComparisonListing(const std::vector<Difference>& differences, const ComparedNames& names,
                              const LanguageTexts& texts);

// "1 difference", "3 differences", "No differences.".
std::string DifferenceCount(std::size_t count, const LanguageTexts& texts);

}  // namespace hvt
