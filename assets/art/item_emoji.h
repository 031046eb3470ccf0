// SPDX-License-Identifier: MIT
// Which emoji pictures each learning item is drawn with.
#pragma once

#include <array>

namespace kids::art {

/// An emoji by its codepoints as Twemoji names its file, drawn `count` times.
struct ItemEmoji {
  const char* code;
  int count = 1;
};

/// The picture words of the letters A to Z (Apple ... Zebra).
extern const std::array<ItemEmoji, 26> kLetterEmoji;
/// The things counted on the number cards 1 to 10.
extern const std::array<const char*, 10> kNumberEmoji;
/// The example words of the 24 finals (啊 ... 龙).
extern const std::array<ItemEmoji, 24> kFinalEmoji;
/// The example words of the 23 initials (笔 ... 王).
extern const std::array<ItemEmoji, 23> kInitialEmoji;

}  // namespace kids::art
