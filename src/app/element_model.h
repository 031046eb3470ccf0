// SPDX-License-Identifier: MIT
// The elements of the main window, their stacking order and hit-testing.
#pragma once

#include "app/element.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kids {

class ElementModel {
 public:
  /// Adds an element on top of the current stacking order (the canvas stays apart, above all).
  void add(Element element);

  /// The element of that name; the name must exist.
  Element& at(Group group, int index = 0);
  const Element& at(Group group, int index = 0) const;
  Element& at(ElementId id) { return at(id.group, id.index); }
  const Element& at(ElementId id) const { return at(id.group, id.index); }
  /// The element of that name, or nullptr for an index the array does not have.
  Element* find(Group group, int index);
  const Element* find(Group group, int index) const;

  void show(Group group, int index = 0) { at(group, index).visible = true; }
  void hide(Group group, int index = 0) { at(group, index).visible = false; }
  /// Gives `to` the picture of `from`; the picture is shared, not copied.
  void givePicture(ElementId to, ElementId from);
  /// Moves one element to the top of the stacking order.
  void bringToFront(Group group, int index = 0);

  /// The topmost visible element at a point in twips; the canvas lies above all others.
  std::optional<ElementId> hitTest(int x, int y) const;

  /// All elements, in the order they were added.
  const std::vector<Element>& elements() const { return elements_; }
  /// Positions in elements(), from the lowest to the highest; the canvas is not in it.
  const std::vector<int>& stackingOrder() const { return stacking_; }
  /// Place of an element in the stacking order, 0 = lowest (-1 for the canvas).
  int stackPosition(ElementId id) const;
  /// True when `upper` lies above `lower` (the canvas lies above everything).
  bool isAbove(ElementId upper, ElementId lower) const;
  /// Highest existing index of an array (the arrays may have gaps).
  int lastIndex(Group group) const;
  /// Grows whenever an element may have changed (any writable access); the view repaints
  /// only when it has moved on since the last frame.
  std::uint64_t revision() const { return revision_; }

 private:
  int slotOf(Group group, int index) const;

  std::vector<Element> elements_;
  std::vector<int> stacking_;
  std::array<std::vector<int>, GroupCount> slots_;
  std::uint64_t revision_ = 0;  // index -> position in elements_, -1 = absent
};

}  // namespace kids
