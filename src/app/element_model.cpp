// SPDX-License-Identifier: MIT
#include "app/element_model.h"

#include <algorithm>
#include <cassert>

namespace kids {

// Each group's table maps index to position in elements_, grown with -1 for gaps: adding index 5
// to an empty group leaves 0..4 absent. The new element goes to the end of stacking_, its top, and
// the canvas is kept out of it.
void ElementModel::add(Element element) {
  auto& table = slots_[element.id.group];
  const auto index = static_cast<std::size_t>(element.id.index);
  if (table.size() <= index) table.resize(index + 1, -1);
  assert(table[index] == -1 && "element added twice");
  const int slot = static_cast<int>(elements_.size());
  table[index] = slot;
  if (element.id.group != Canvas) stacking_.push_back(slot);
  elements_.push_back(std::move(element));
}

int ElementModel::slotOf(Group group, int index) const {
  const auto& table = slots_[group];
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return -1;
  return table[static_cast<std::size_t>(index)];
}

// Bumps revision_ on every call, hit or miss, because the caller may write through the pointer;
// the writable at(), show() and hide() all come through here.
Element* ElementModel::find(Group group, int index) {
  ++revision_;
  const int slot = slotOf(group, index);
  return slot < 0 ? nullptr : &elements_[static_cast<std::size_t>(slot)];
}

const Element* ElementModel::find(Group group, int index) const {
  const int slot = slotOf(group, index);
  return slot < 0 ? nullptr : &elements_[static_cast<std::size_t>(slot)];
}

Element& ElementModel::at(Group group, int index) {
  Element* element = find(group, index);
  assert(element && "no such element");
  return *element;
}

const Element& ElementModel::at(Group group, int index) const {
  const Element* element = find(group, index);
  assert(element && "no such element");
  return *element;
}

// Raising pictureSerial is what makes the canvas drop its strokes, even when the key is unchanged.
void ElementModel::givePicture(ElementId to, ElementId from) {
  Element& target = at(to);
  target.picture = at(from).picture;
  ++target.pictureSerial;
}

// Rotating moves the one slot to the end and shifts those above it down by one, keeping their
// order: [a,b,c,d] with b brought up becomes [a,c,d,b].
void ElementModel::bringToFront(Group group, int index) {
  if (group == Canvas) return;  // always above all the others anyway
  const int slot = slotOf(group, index);
  assert(slot >= 0);
  ++revision_;
  auto it = std::find(stacking_.begin(), stacking_.end(), slot);
  std::rotate(it, it + 1, stacking_.end());
}

// The canvas is tested first because it lies outside stacking_ yet above everything; the rest are
// walked from the top down, and hidden elements never catch a point.
std::optional<ElementId> ElementModel::hitTest(int x, int y) const {
  if (const Element* canvas = find(Canvas, 0); canvas && canvas->visible && canvas->rect.contains(x, y))
    return canvas->id;
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    const Element& element = elements_[static_cast<std::size_t>(*it)];
    if (element.visible && element.rect.contains(x, y)) return element.id;
  }
  return std::nullopt;
}

int ElementModel::stackPosition(ElementId id) const {
  const int slot = slotOf(id.group, id.index);
  auto it = std::find(stacking_.begin(), stacking_.end(), slot);
  return it == stacking_.end() ? -1 : static_cast<int>(it - stacking_.begin());
}

// The canvas is settled first, since its stackPosition of -1 would otherwise rank it lowest.
bool ElementModel::isAbove(ElementId upper, ElementId lower) const {
  if (upper.group == Canvas) return lower.group != Canvas;
  if (lower.group == Canvas) return false;
  return stackPosition(upper) > stackPosition(lower);
}

int ElementModel::lastIndex(Group group) const {
  return static_cast<int>(slots_[group].size()) - 1;
}

}  // namespace kids
