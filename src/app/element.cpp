// SPDX-License-Identifier: MIT
#include "app/element.h"

#include <array>

namespace kids {

namespace {
// Indexed by Group, so these names must stay in the enum's order; a name added or dropped here
// without the enum shifts every later name.
constexpr std::array<const char*, GroupCount> kGroupNames = {
    "Image1",  "Image2",  "Image3",  "Image4",  "Image5",  "Image6",  "Image7",  "Image8",
    "Image9",  "Image10", "Image11", "Image12", "Image13", "Image14", "Image15", "Image16",
    "Image17", "Image18", "Image19", "Image20", "Image21", "Image22", "Image23", "Image24",
    "Image25", "Image26", "Image27", "Image28", "Image29", "Label1",  "Label2",  "Label3",
    "Label4",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9",  "Label10", "Label12",
    "Label13", "Label14", "Picture1"};
}  // namespace

bool isArrayGroup(Group group) {
  switch (group) {
    case Image1: case Image2: case Image5: case Image6: case Image8: case Image9:
    case Image17: case Image18: case Image19: case Image21: case Image22: case Image23:
    case Image25: case Image27: case Image28: case Image29: case Label7: case Label8:
    case Label12:
      return true;
    default:
      return false;
  }
}

// Array groups get their index in brackets, so index 3 gives the group's name followed by "(3)";
// single elements get the bare name.
QString elementName(ElementId id) {
  QString name = QString::fromLatin1(kGroupNames[id.group]);
  if (isArrayGroup(id.group)) name += QStringLiteral("(%1)").arg(id.index);
  return name;
}

}  // namespace kids
