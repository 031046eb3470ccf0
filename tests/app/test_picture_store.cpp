// SPDX-License-Identifier: MIT
// The picture store keeps what was shown lately within its budget, lets older pictures go and
// decodes them again, the same, when they are shown once more; once the main window is painted
// whole it keeps only what that screen shows.
#include "support/rig.h"

#include "app/main_window_view.h"
#include "app/picture_store.h"
#include "app/pictures.h"
#include "app/toolbar.h"
#include "support/widget_test.h"

#include <QImage>
#include <QPainter>

#include <vector>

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

struct LetGoCase {
  const char* what;
  std::vector<int> askedBefore, askedSince, kept;  // letter cards
};

TEST_F(PictureStoreTest, LetsGoOfThePicturesNotAskedForSinceTheMark) {
  const LetGoCase cases[] = {
      {"only those asked for again stay", {0, 1, 2}, {1}, {1}},
      {"a picture first asked for since the mark stays", {0}, {3}, {3}},
      {"nothing asked for since: every picture goes", {0, 1}, {}, {}},
  };
  for (const LetGoCase& c : cases) {
    SCOPED_TRACE(c.what);
    PictureStore store;
    for (int letter : c.askedBefore) store.pixmap(pictures::letterCard(letter));
    const quint64 mark = store.mark();
    std::vector<qint64> shown;
    for (int letter : c.askedSince) shown.push_back(store.pixmap(pictures::letterCard(letter)).cacheKey());
    store.letGoOfPicturesNotAskedSince(mark);
    EXPECT_EQ(store.bytesHeld(), qint64(c.kept.size()) * kCardBytes);
    for (std::size_t i = 0; i < c.askedSince.size(); ++i)  // kept, not decoded again
      EXPECT_EQ(store.pixmap(pictures::letterCard(c.askedSince[i])).cacheKey(), shown[i]);
  }
}

TEST_F(PictureStoreTest, TheMainWindowPaintedWholeKeepsOnlyThePicturesOfItsScreen) {
  test::Rig rig;
  PictureStore store;
  MainWindowView view(rig.form, store);
  QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
  const auto paintWhole = [&] {
    QPainter painter(&target);
    view.render(&painter);
  };
  paintWhole();  // the small-letter screen
  const qint64 letterBoard = store.pixmap(pictures::kBoardSmall).cacheKey();
  toolbar::pressToolbarButton(rig.form, 0);  // on to the number screen
  view.sync();
  paintWhole();
  const qint64 heldForNumbers = store.bytesHeld();
  const qint64 background = store.pixmap(pictures::kBackground).cacheKey();
  const qint64 numberBoard = store.pixmap(pictures::kBoardNumbers).cacheKey();
  paintWhole();  // the same screen again: nothing decoded, nothing let go
  EXPECT_EQ(store.bytesHeld(), heldForNumbers);
  EXPECT_EQ(store.pixmap(pictures::kBackground).cacheKey(), background);
  EXPECT_EQ(store.pixmap(pictures::kBoardNumbers).cacheKey(), numberBoard);
  EXPECT_NE(store.pixmap(pictures::kBoardSmall).cacheKey(), letterBoard);  // let go, decoded again
}

}  // namespace
}  // namespace kids
