/*
 * Turns differences into plain text. DifferenceLine writes one difference and DifferenceCount
 * writes the closing count. ComparisonListing prints a record's name each time the record changes
 * and indents the lines under it.
 */
#include "compare/comparison_listing.h"

#include <optional>

#include "i18n/fill_in.h"

namespace hvt {

std::string DifferenceLine(const Difference& difference, const ComparedNames& names,
                           const LanguageTexts& texts) {
  // An entry, when there is one, leads the line and is set off by two spaces.
  std::string line = difference.Entry.empty() ? std::string() : difference.Entry + "  ";
  if (difference.Present == Presence::Both)
    return line + difference.Field + ": " + difference.A + " -> " + difference.B;
  const bool inA = difference.Present == Presence::OnlyInA;
  // A difference on one side only names that side through CompareOnlyIn, filled with its display
  // name, and shows that side's value.
  line += FillIn(texts.BuiltIn(BuiltInText::CompareOnlyIn), {inA ? names.A : names.B});
  if (!difference.Field.empty()) line += ": " + difference.Field + " " + (inA ? difference.A : difference.B);
  return line;
}

std::string DifferenceCount(std::size_t count, const LanguageTexts& texts) {
  if (count == 0) return std::string(texts.BuiltIn(BuiltInText::CompareNoDifferences));
  if (count == 1) return std::string(texts.BuiltIn(BuiltInText::CompareDifferenceOne));
  return FillIn(texts.BuiltIn(BuiltInText::CompareDifferences), {std::to_string(count)});
}

std::string ComparisonListing(const std::vector<Difference>& differences, const ComparedNames& names,
                              const LanguageTexts& texts) {
  std::string listing;
  std::optional<ComparedRecord> record;
  for (const Difference& difference : differences) {
    // Grouping depends on the order given: if a record's differences are not adjacent, its name is
    // printed again.
    if (difference.Record != record) {
      record = difference.Record;
      listing += ComparedRecordName(*record, texts) + "\n";
    }
    listing += "  " + DifferenceLine(difference, names, texts) + "\n";
  }
  // The blank line comes only after a list, so no differences gives just the count line.
  if (!differences.empty()) listing += "\n";
  return listing + DifferenceCount(differences.size(), texts) + "\n";
}

}  // namespace hvt
