// SPDX-License-Identifier: MIT
// Every caption the program can show is readable whole: in the fonts the program really uses,
// each fits the width of its label, and nothing of it is cut at the label's edges.
#include "support/rig.h"

#include "app/element_painter.h"
#include "app/fonts.h"
#include "app/picture_store.h"
#include "app/toolbar.h"
#include "competitions/leaderboard_dialog.h"
#include "competitions/leaderboard_store.h"
#include "competitions/name_entry_dialog.h"
#include "competitions/sorting_race.h"
#include "competitions/typing_race.h"
#include "learning/pinyin_chart.h"
#include "learning/tiles.h"

#include "support/widget_test.h"

#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace kids {
namespace {

/// A caption as drawn: the text, the font it is drawn in, its label's box, and the label painted
/// alone on a transparent image of that box.
struct Drawn {
  QString where;
  QString text;
  QFont font;
  int width;
  Align align;
  QImage image;
};

/// Every visible label of the main window with a caption, painted the way the window paints it.
void collectLabels(const MainWindow& form, PictureStore& pictures, std::vector<Drawn>& out) {
  for (const Element& element : form.model.elements()) {
    if (element.kind != Kind::Label || !element.visible || element.caption.isEmpty()) continue;
    Element alone = element;
    alone.opaque = false;
    const QRect box = toPixels(element.rect);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-box.topLeft());
    paintElement(painter, alone, pictures);
    painter.end();
    out.push_back({elementName(element.id) + " \"" + element.caption + "\"", element.caption, captionFont(element),
                   box.width(), element.align, image});
  }
}

/// Every label of a small window, painted alone.
void collectLabels(const QWidget& window, std::vector<Drawn>& out) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    out.push_back({"label \"" + label->text() + "\"", label->text(), label->font(), label->contentsRect().width(),
                   Align::Left, image});
  }
}

bool inkInColumn(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y)
    if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

/// What can be shown, screen by screen: each row drives the program's own handlers and collects
/// the captions after every step.
struct Source {
  const char* name;
  std::function<void(test::Rig&, PictureStore&, std::vector<Drawn>&)> collect;
};

/// Switches to content mode `mode` with the toolbar's switch button, as a child would.
void switchTo(MainWindow& form, int mode) {
  for (int i = 0; i < 6 && form.state.screen != mode; ++i) toolbar::pressToolbarButton(form, 0);
}

/// Shows each item of the current screen in turn with `show`.
auto everyItem(int mode, int count, void (*show)(MainWindow&, std::int16_t)) {
  return [=](test::Rig& rig, PictureStore& pictures, std::vector<Drawn>& out) {
    switchTo(rig.form, mode);
    ASSERT_EQ(rig.form.state.screen, mode);
    for (int i = 0; i < count; ++i) {
      show(rig.form, static_cast<std::int16_t>(i));
      collectLabels(rig.form, pictures, out);
    }
  };
}

void sortingBoards(test::Rig& rig, PictureStore& pictures, std::vector<Drawn>& out) {
  toolbar::pressToolbarButton(rig.form, 5);
  for (int set = 0; set < 3; ++set) {  // numbers, then the two letter sets
    competitions::shuffleAndStart(rig.form, [] { return 0.96; });
    collectLabels(rig.form, pictures, out);
    competitions::switchSetLeft(rig.form);
  }
  rig.form.state.raceClock = 999998;  // the longest clock
  competitions::tickRaceClock(rig.form);
  collectLabels(rig.form, pictures, out);
}

void typingRace(test::Rig& rig, PictureStore& pictures, std::vector<Drawn>& out) {
  rig.form.model.show(TypingClockDisplay);
  rig.form.state.raceClock = 999998;  // the longest clock
  competitions::tickTypingClock(rig.form);
  collectLabels(rig.form, pictures, out);
}

/// The leaderboard with the longest entries a name can make, and the name-entry window.
void smallWindows(test::Rig& rig, PictureStore& pictures, std::vector<Drawn>& out) {
  QTemporaryDir boards;
  competitions::Leaderboard longest;
  const QString names[] = {QStringLiteral("一二三四五六七八九十"), QStringLiteral("第１名·?·ABCD"),
                           QStringLiteral("WWWWWWWWWW"), QStringLiteral("小明")};
  for (int k = 0; k < competitions::kRanks; ++k)
    longest[k] = {names[k % 4], k % 2 ? QStringLiteral("2") : QStringLiteral("99999.9")};
  for (int board = 1; board <= 3; ++board)
    ASSERT_TRUE(competitions::writeLeaderboard(boards.path(), *competitions::leaderboardKind(board), longest));
  rig.form.setLeaderboardFolder(boards.path());
  for (int board = 1; board <= 3; ++board) {
    rig.form.state.leaderboard = board;
    collectLabels(competitions::LeaderboardDialog(rig.form, pictures, nullptr), out);
  }
  collectLabels(competitions::NameEntryDialog(rig.form, pictures, nullptr), out);
}

const Source kSources[] = {
    {"small letters", everyItem(1, 26, learning::selectItem)},
    {"numbers and sums", everyItem(2, 30, learning::selectItem)},
    {"capital letters", everyItem(3, 26, learning::selectItem)},
    {"letter pairs", everyItem(4, 26, learning::selectItem)},
    {"pinyin finals", everyItem(5, 24, learning::selectFinal)},
    {"pinyin initials", everyItem(0, 23, learning::selectInitial)},
    {"sorting boards", sortingBoards},
    {"typing race", typingRace},
    {"leaderboards and name entry", smallWindows},
};

class CaptionFit : public test::WidgetTest {
 protected:
  void SetUp() override { installFontSubstitutions(); }
};

TEST_F(CaptionFit, EveryCaptionFitsItsLabel) {
  PictureStore pictures;
  for (const Source& source : kSources) {
    SCOPED_TRACE(source.name);
    test::Rig rig;
    std::vector<Drawn> drawn;
    source.collect(rig, pictures, drawn);
    ASSERT_FALSE(drawn.empty());
    std::set<QString> seen;
    for (const Drawn& d : drawn) {
      if (!seen.insert(d.where + d.font.toString()).second) continue;
      const std::string where = d.where.toStdString();
      const QFontMetrics metrics(d.font);
      for (const QString& line : d.text.split(QLatin1Char('\n')))
        EXPECT_LE(metrics.horizontalAdvance(line), d.width) << where << " in " << d.font.toString().toStdString();
      // Text cut by the label's edge leaves ink in the edge's column.
      const bool rightEdgeFree = !inkInColumn(d.image, d.image.width() - 1);
      const bool leftEdgeFree = !inkInColumn(d.image, 0);
      if (d.align != Align::Left) EXPECT_TRUE(leftEdgeFree) << where << ": cut on the left";
      if (d.align != Align::Right) EXPECT_TRUE(rightEdgeFree) << where << ": cut on the right";
    }
  }
}

}  // namespace
}  // namespace kids
