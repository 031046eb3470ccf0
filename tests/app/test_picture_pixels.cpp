// SPDX-License-Identifier: MIT
// Packed pictures unpack to exactly the pixels packed, and damaged ones are refused whole.
#include "app/picture_pixels.h"

#include <gtest/gtest.h>

#include <functional>

namespace kids::pixels {
namespace {

/// A 3 x 2 picture of distinct pixels.
QByteArray samplePixels() {
  // Each byte is i * 37 + 1 cut to 8 bits. Because 37 is odd, the 24 values all differ (1, 38, 75,
  // ...), so a byte that is lost, moved or swapped shows in the comparison.
  QByteArray bytes;
  for (int i = 0; i < 3 * 2 * 4; ++i) bytes.append(static_cast<char>(i * 37 + 1));
  return bytes;
}
// The round trip passes only if bytes() of this header is 3 * 2 * 4 = 24, the length of
// samplePixels.
constexpr Header kSample{3, 2, 4};

TEST(PicturePixels, UnpackGivesBackThePixelsAndHeaderPacked) {
  const QByteArray pixels = samplePixels();
  const QByteArray packed = pack(kSample, pixels);
  Header header;
  ASSERT_TRUE(readHeader(packed, header));
  EXPECT_EQ(header.width, 3u);
  EXPECT_EQ(header.height, 2u);
  EXPECT_EQ(header.format, 4u);
  // The buffer is sized from the header read back, so unpack is given exactly the size that header
  // states.
  QByteArray out(header.bytes(), '\0');
  ASSERT_TRUE(unpack(packed, out.data(), out.size()));
  EXPECT_EQ(out, pixels);
}

struct Damage {
  const char* name;
  std::function<void(QByteArray&)> apply;
};
// gtest uses PrintTo to name a failing parameter by its damage rather than by raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedPixels : public testing::TestWithParam<Damage> {};

// Each case damages a fresh packing of the sample and unpacks into a buffer of the right size, so
// a refusal can only come from the damage.
TEST_P(DamagedPixels, AreRefused) {
  QByteArray packed = pack(kSample, samplePixels());
  GetParam().apply(packed);
  QByteArray out(kSample.bytes(), '\0');
  EXPECT_FALSE(unpack(packed, out.data(), out.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedPixels,
    testing::Values(Damage{"empty", [](QByteArray& b) { b.clear(); }},
                    Damage{"not ours", [](QByteArray& b) { b[0] = 'P'; }},
                    Damage{"cut short", [](QByteArray& b) { b.chop(4); }},
                    Damage{"taller than its pixels", [](QByteArray& b) { b[8] = 3; }},
                    Damage{"compressed bytes changed", [](QByteArray& b) { b[b.size() - 6] ^= 0x55; }}),
    [](const testing::TestParamInfo<Damage>& info) {
      // gtest parameter names allow no spaces, so "cut short" becomes the test name suffix
      // cut_short.
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(PicturePixels, AnUnpackingBufferOfTheWrongSizeIsRefused) {
  const QByteArray packed = pack(kSample, samplePixels());
  // The buffer is 28 bytes where the header calls for 24: extra room is refused too, so unpack
  // requires the exact size, not just enough.
  QByteArray out(kSample.bytes() + 4, '\0');
  EXPECT_FALSE(unpack(packed, out.data(), out.size()));
}

}  // namespace
}  // namespace kids::pixels
