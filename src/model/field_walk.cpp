/*
 * Renders a FieldPath as dotted names, with each array element shown in brackets after its field's
 * name.
 */
#include "model/field_walk.h"

namespace hvt {

std::string FieldPathText(const FieldPath& path) {
  std::string text;
  for (const FieldStep& step : path) {
    if (!text.empty()) text += '.';
    text += step.Name;
    if (step.Element != FieldStep::kWhole) text += "[" + std::to_string(step.Element) + "]";
  }
  return text;
}

}  // namespace hvt
