// SPDX-License-Identifier: MIT
// Showing and hiding runs of an element array; arrays with gaps skip the missing indices.
#pragma once

#include "app/element_model.h"

namespace kids {

/// Hides the elements first..last of an array that exist.
inline void hideRange(ElementModel& model, Group group, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (Element* element = model.find(group, i)) element->visible = false;
}

/// Shows the elements first..last of an array that exist.
inline void showRange(ElementModel& model, Group group, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (Element* element = model.find(group, i)) element->visible = true;
}

/// Hides every element of an array.
inline void hideAll(ElementModel& model, Group group) { hideRange(model, group, 0, model.lastIndex(group)); }

}  // namespace kids
