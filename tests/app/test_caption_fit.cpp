// SPDX-License-Identifier: MIT
// Every caption the program can show is readable whole: in the fonts the program really uses,
// each fits the width of its label, and nothing of it is cut at the label's edges; and every
// character of the program's own texts is drawn from its own cuts of the CJK faces, never from
// the large installed ones.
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
#include "options/options_dialog.h"

#include "support/widget_test.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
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
  bool ownTexts = true;  ///< only the program's own texts, no names made up by the test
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
    {"leaderboards and name entry", smallWindows, false},
};

QString programFolder() { return qEnvironmentVariable("KIDS_PROGRAM_DIR"); }

class CaptionFit : public test::WidgetTest {
 protected:
  void SetUp() override {
    installFontSubstitutions();
    static const int cuts = addOwnFaces(programFolder() + QStringLiteral("/fonts"));
    ASSERT_EQ(cuts, 2) << "the program's own cuts of Noto Serif and Sans CJK SC in " << programFolder().toStdString();
  }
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

namespace kids {
namespace {

/// A text a small window shows, with the font it is drawn in.
struct Shown {
  QString text;
  QFont font;
};

std::vector<Shown> shownTexts(QWidget& window) {
  window.ensurePolished();
  std::vector<Shown> shown;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    widget->ensurePolished();
    if (auto* label = qobject_cast<QLabel*>(widget)) shown.push_back({label->text(), label->font()});
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown.push_back({button->text(), button->font()});
    else if (auto* frame = qobject_cast<QGroupBox*>(widget)) shown.push_back({frame->title(), frame->font()});
    else if (auto* box = qobject_cast<QLineEdit*>(widget)) shown.push_back({box->text(), box->font()});
  }
  return shown;
}

/// The family of `font`'s list that draws `c`: the first that has it; empty when none has.
QString familyDrawing(const QFont& font, char32_t c) {
  // Kept, like the application, until the program ends: no font outlives the font database.
  static auto& faces = *new std::map<std::pair<QString, bool>, QRawFont>;
  for (const QString& family : font.families()) {
    auto face = faces.find({family, font.bold()});
    if (face == faces.end()) {
      QFont alone = font;
      alone.setFamilies({family});
      face = faces.emplace(std::make_pair(family, font.bold()), QRawFont::fromFont(alone)).first;
    }
    if (face->second.familyName() == family && face->second.supportsCharacter(c)) return family;
  }
  return {};
}

/// One of the large installed faces, or none of the font's (a fallback Qt would look for).
bool largeFace(const QString& family) {
  if (family.startsWith(kOwnFacePrefix)) return false;
  return family.isEmpty() || family.contains(QLatin1String("CJK")) || family.contains(QLatin1String("UKai"));
}

/// Each character of `text` that a large installed CJK face would draw.
void expectDrawnFromOwnCuts(const QString& where, const QString& text, const QFont& font) {
  for (const char32_t c : text.toUcs4()) {
    if (c < 0x80) continue;
    const QString family = familyDrawing(font, c);
    EXPECT_FALSE(largeFace(family)) << where.toStdString() << ": " << QString::fromUcs4(&c, 1).toStdString()
                                    << " from " << (family.isEmpty() ? "a fallback" : family.toStdString());
  }
}

TEST_F(CaptionFit, EveryCharacterOfTheProgramsTextsIsInItsOwnCuts) {
  PictureStore pictures;
  for (const Source& source : kSources) {
    if (!source.ownTexts) continue;
    SCOPED_TRACE(source.name);
    test::Rig rig;
    std::vector<Drawn> drawn;
    source.collect(rig, pictures, drawn);
    for (const Drawn& d : drawn) expectDrawnFromOwnCuts(d.where, d.text, d.font);
  }
  // The small windows, the leaderboards with the names the program ships in them.
  test::Rig rig;
  QTemporaryDir boards;
  for (int board = 1; board <= 3; ++board) {
    const QString name = QStringLiteral("game%1.ini").arg(board);
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("KIDS_SOURCE_DIR") + "/assets/media/" + name, boards.filePath(name)));
  }
  rig.form.setLeaderboardFolder(boards.path());
  std::vector<std::pair<const char*, std::unique_ptr<QWidget>>> windows;
  for (int board = 1; board <= 3; ++board) {
    rig.form.state.leaderboard = board;
    windows.emplace_back("leaderboard", std::make_unique<competitions::LeaderboardDialog>(rig.form, pictures, nullptr));
  }
  windows.emplace_back("name entry", std::make_unique<competitions::NameEntryDialog>(rig.form, pictures, nullptr));
  windows.emplace_back("options", std::make_unique<options::OptionsDialog>(rig.form, pictures, nullptr));
  for (auto& [name, window] : windows) {
    const std::vector<Shown> shown = shownTexts(*window);
    EXPECT_FALSE(shown.empty()) << name;
    for (const Shown& s : shown) expectDrawnFromOwnCuts(QString::fromLatin1(name) + " \"" + s.text + "\"", s.text, s.font);
  }
}

TEST_F(CaptionFit, ACharacterTheCutsLackIsDrawnFromTheInstalledFace) {
  const QFont font = toQFont(FontSpec{QStringLiteral("宋体"), 48});
  ASSERT_TRUE(font.families().constFirst().startsWith(kOwnFacePrefix));
  EXPECT_EQ(familyDrawing(font, U'小'), kOwnFacePrefix + QStringLiteral("Noto Serif CJK SC"));
  // A name a child typed: a character no text of the program has.
  EXPECT_EQ(familyDrawing(font, U'鑫'), QStringLiteral("Noto Serif CJK SC"));
}

}  // namespace
}  // namespace kids
