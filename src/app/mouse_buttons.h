// SPDX-License-Identifier: MIT
// Qt mouse buttons to the main window's button codes.
#pragma once

#include "app/event_router.h"

#include <Qt>

namespace kids {

inline MouseButton toMouseButton(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= static_cast<int>(MouseButton::Left);
  if (buttons & Qt::RightButton) code |= static_cast<int>(MouseButton::Right);
  if (buttons & Qt::MiddleButton) code |= static_cast<int>(MouseButton::Middle);
  return static_cast<MouseButton>(code);
}

}  // namespace kids
