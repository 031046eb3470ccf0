// SPDX-License-Identifier: MIT
// The picture store keeps what was shown lately within its budget, lets older pictures go and
// decodes them again, the same, when they are shown once more.
#include "app/picture_store.h"
#include "app/pictures.h"
#include "support/widget_test.h"

#include <QImage>

namespace kids {
namespace {

using PictureStoreTest = test::WidgetTest;

constexpr qint64 kCardBytes = 260 * 175 * 4;

TEST_F(PictureStoreTest, KeepsTheLatestPicturesWithinItsBudgetAndDecodesOthersAgainTheSame) {
  PictureStore store(2 * kCardBytes);
  const QImage first = store.pixmap(pictures::letterCard(0)).toImage();
  for (int letter = 1; letter < 6; ++letter) {
    EXPECT_EQ(store.pixmap(pictures::letterCard(letter)).size(), QSize(260, 175));
    EXPECT_LE(store.bytesHeld(), 2 * kCardBytes);
  }
  EXPECT_EQ(store.bytesHeld(), 2 * kCardBytes);  // the last two are held
  EXPECT_EQ(store.pixmap(pictures::letterCard(0)).toImage(), first);
}

TEST_F(PictureStoreTest, APictureShownAgainIsKeptBeforeOnesNotShownSince) {
  PictureStore store(2 * kCardBytes);
  const QPixmap a = store.pixmap(pictures::letterCard(0));
  store.pixmap(pictures::letterCard(1));
  // Shown again, A is newer than B, so a third picture displaces B and A stays the same pixmap.
  store.pixmap(pictures::letterCard(0));
  store.pixmap(pictures::letterCard(2));
  EXPECT_EQ(store.pixmap(pictures::letterCard(0)).cacheKey(), a.cacheKey());
}

TEST_F(PictureStoreTest, APictureLargerThanTheBudgetIsStillShown) {
  PictureStore store(1024);
  EXPECT_EQ(store.pixmap(pictures::kBackground).size(), QSize(614, 456));
  EXPECT_EQ(store.pixmap(pictures::kBackground).size(), QSize(614, 456));
}

}  // namespace
}  // namespace kids
