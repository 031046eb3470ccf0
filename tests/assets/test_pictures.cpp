// SPDX-License-Identifier: MIT
// The pictures compiled into the program: every picture of the list at 1x and 2x, and every
// drawn tile, flower and button lying under the hotspot that answers for it.
#include "app/catalogue.h"
#include "app/picture_store.h"
#include "app/pictures.h"
#include "art_colours.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace kids {
namespace {

class Pictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_pictures";
    static char* argv[] = {name, nullptr};
    app_ = new QGuiApplication(argc, argv);
    store_ = new PictureStore;  // registers the resources
  }
  static QGuiApplication* app_;
  static PictureStore* store_;
  const ElementModel form_ = catalogue::makeCatalogue();
};
QGuiApplication* Pictures::app_ = nullptr;
PictureStore* Pictures::store_ = nullptr;

QImage picture(const QString& key, int scale) { return PictureStore::decode(key, scale); }

QRectF pixels(const Rect& r) { return {r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0}; }

/// An element's rectangle in pixels of a picture whose corner lies at `origin` (twips).
QRectF inPicture(const Rect& element, QPoint origin) { return pixels(element).translated(-QPointF(origin) / 15.0); }

/// The colour is the expected one, give or take the rounding of the painter.
::testing::AssertionResult sameColour(QRgb actual, QRgb expected) {
  const int d = std::max({std::abs(qRed(actual) - qRed(expected)), std::abs(qGreen(actual) - qGreen(expected)),
                          std::abs(qBlue(actual) - qBlue(expected))});
  if (d <= 3 && qAlpha(actual) == 255) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << QColor::fromRgba(actual).name(QColor::HexArgb).toStdString() << " instead of "
                                       << QColor(expected).name().toStdString();
}

QRgb at(const QImage& image, QPointF logical, int scale) {
  return image.pixel(static_cast<int>(logical.x() * scale), static_cast<int>(logical.y() * scale));
}

/// Points well inside a tile near its four corners: a tile drawn a few pixels off its
/// hotspot shows the board's ground at one of them.
std::array<QPointF, 4> insideCorners(const QRectF& r, double inset = 5) {
  return {r.topLeft() + QPointF(inset, inset), r.topRight() + QPointF(-inset, inset),
          r.bottomLeft() + QPointF(inset, -inset), r.bottomRight() + QPointF(-inset, -inset)};
}

TEST_F(Pictures, EveryPictureOfTheListIsCompiledInAtItsSizeAndAtDoubleSize) {
  ASSERT_GT(pictures::all().size(), 170u);
  for (const auto& info : pictures::all()) {
    const QSize size(info.width, info.height);
    EXPECT_EQ(picture(info.key, 1).size(), size) << info.key.toStdString();
    EXPECT_EQ(picture(info.key, 2).size(), size * 2) << info.key.toStdString() << "@2x";
  }
}

TEST_F(Pictures, TheStoreServesTheDrawnPictureNotAStandIn) {
  const QPixmap& card = store_->pixmap(pictures::letterCard(0));
  EXPECT_EQ(card.size(), QSize(260, 175));
  EXPECT_EQ(card.toImage().convertToFormat(QImage::Format_RGB32),
            picture(pictures::letterCard(0), 1).convertToFormat(QImage::Format_RGB32));
}

struct BoardCase {
  QString key;
  Group picture;  // the element the picture is shown on; TileHotspot stands for the whole window
  Group hotspots;
  int count;
};

TEST_F(Pictures, EveryTileOfEveryBoardLiesUnderItsHotspot) {
  const BoardCase boards[] = {{pictures::kBackground, TileHotspot, TileHotspot, 26},
                              {pictures::kBoardSmall, SmallLetterBoard, TileHotspot, 26},
                              {pictures::kBoardNumbers, NumberBoard, TileHotspot, 30},
                              {pictures::kBoardPairs, LetterPairBoard, TileHotspot, 26},
                              {pictures::kBoardFinals, FinalsChart, FinalHotspot, 24},
                              {pictures::kBoardInitials, InitialsChart, InitialHotspot, 23}};
  for (const BoardCase& board : boards) {
    const Rect& frame = form_.at(board.picture).rect;
    const QPoint origin = board.key == pictures::kBackground ? QPoint(0, 0) : QPoint(frame.left, frame.top);
    for (int scale : {1, 2}) {
      const QImage image = picture(board.key, scale);
      for (int i = 0; i < board.count; ++i) {
        const QRectF tile = inPicture(form_.at(board.hotspots, i).rect, origin);
        for (QPointF p : insideCorners(tile)) {
          EXPECT_TRUE(sameColour(at(image, p, scale), art::tileFace(i)))
              << board.key.toStdString() << " x" << scale << " tile " << i << " at " << p.x() << "," << p.y();
        }
      }
    }
  }
}

TEST_F(Pictures, EveryFlowerShowsItsOwnColourUnderItsHotspot) {
  for (int scale : {1, 2}) {
    const QImage background = picture(pictures::kBackground, scale);
    for (int i = 0; i <= form_.lastIndex(PaletteFlower); ++i) {
      const Element& flower = form_.at(PaletteFlower, i);
      const QString& tag = flower.tag;
      const QRgb colour = qRgb(tag.mid(0, 3).toInt(), tag.mid(3, 3).toInt(), tag.mid(6, 3).toInt());
      EXPECT_TRUE(sameColour(at(background, pixels(flower.rect).center(), scale), colour))
          << "flower " << i << " x" << scale;
    }
  }
}

TEST_F(Pictures, ThePresentationButtonsLieUnderTheirHoverSensors) {
  for (int scale : {1, 2}) {
    const QImage background = picture(pictures::kBackground, scale);
    for (int i = 0; i < 4; ++i) {
      const QRectF sensor = pixels(form_.at(PresentationSensor, i).rect);
      for (QPointF p : {QPointF(sensor.left() + 10, sensor.center().y()), QPointF(sensor.right() - 10, sensor.center().y())})
        EXPECT_TRUE(sameColour(at(background, p, scale), art::kNavigationTeal)) << "button " << i << " x" << scale;
    }
  }
}

TEST_F(Pictures, TheCompetitionBoardHasASlotBehindEveryTileAndItsButtonsUnderTheirHotspots) {
  const Rect& board = form_.at(RaceBoard).rect;
  const QPoint origin(board.left, board.top);
  for (int scale : {1, 2}) {
    const QImage image = picture(pictures::kRaceBoard, scale);
    for (int i = 0; i <= form_.lastIndex(RaceTile); ++i) {
      for (QPointF p : insideCorners(inPicture(form_.at(RaceTile, i).rect, origin), 4))
        EXPECT_TRUE(sameColour(at(image, p, scale), art::kRaceSlot)) << "slot " << i << " x" << scale;
    }
    for (Group button : {SetLeftArrow, SetRightArrow, ShuffleButton}) {
      const QRectF r = inPicture(form_.at(button).rect, origin);
      // The rim of the round button, above the glyph in its middle.
      EXPECT_TRUE(sameColour(at(image, r.center() - QPointF(0, 15), scale), art::kRaceButton))
          << elementName({button, 0}).toStdString() << " x" << scale;
    }
  }
}

TEST_F(Pictures, EachHelpPageHasItsGreenBackArrowUnderTheBackHotspot) {
  const Rect& index = form_.at(RaceBoard).rect;  // where the pages are shown
  const QPointF arrow = inPicture(form_.at(BackArrowSensor).rect, {index.left, index.top}).center();
  for (int scale : {1, 2}) {
    for (int page : {0, 1, 2, 3, 4, 6})
      EXPECT_TRUE(sameColour(at(picture(pictures::helpPage(page), scale), arrow, scale), art::kBackArrow))
          << "page " << page << " x" << scale;
    const QRectF lit = inPicture(form_.at(BackArrowLit).rect, {index.left, index.top});
    EXPECT_TRUE(sameColour(at(picture(pictures::kBackArrowLit, scale), arrow - lit.topLeft(), scale), art::kBackArrowLit));
  }
}

TEST_F(Pictures, EachHelpTopicCaptionIsWrittenUnderItsHotspot) {
  const Rect& index = form_.at(RaceBoard).rect;
  const QImage image = picture(pictures::kHelpIndex, 1);
  for (int topic : {0, 1, 2, 3, 4, 7}) {
    const QRectF hot = inPicture(form_.at(HelpTopicSensor, topic).rect, {index.left, index.top}) & QRectF(image.rect());
    int ink = 0;  // the caption's dark blue letters
    for (int y = int(hot.top()); y < int(hot.bottom()); ++y)
      for (int x = int(hot.left()); x < int(hot.right()); ++x)
        ink += qBlue(image.pixel(x, y)) > 120 && qRed(image.pixel(x, y)) < 90 ? 1 : 0;
    EXPECT_GT(ink, 60) << "topic " << topic;
  }
}

TEST_F(Pictures, TheSmallWindowsDrawTheirButtonsUnderTheirClickAreas) {
  for (int scale : {1, 2}) {
    // Typing start: the click area at (2040, 2950, 2415, 495); the button's pink left end.
    const QRectF start = pixels({2040, 2950, 2415, 495});
    EXPECT_TRUE(sameColour(at(picture(pictures::kTypingStartBackground, scale), {start.left() + 12, start.center().y()}, scale),
                           art::kStartButton));
    // Name entry: the click area at (3600, 720, 1215, 1215); the emblem's round button near its top.
    const QRectF confirm = pixels({3600, 720, 1215, 1215});
    EXPECT_TRUE(sameColour(at(picture(pictures::kNameEntryBackground, scale), confirm.center() - QPointF(0, 33), scale),
                           art::kEmblemButton));
  }
}

TEST_F(Pictures, ThePencilsPointWithTheirTipsAtTheirPointersHotSpots) {
  // The window's view sets the swatch pointer's hot spot at (1, 30) and the paint pointer's at
  // the centre: the pencils' leads must be there, and nothing of them beyond the tip.
  struct Case { QString key; QPoint tip, beyond, body; };
  const Case pencils[] = {{pictures::kWindowIcon, {1, 30}, {4, 31}, {16, 15}},
                          {pictures::kPaintPointer, {16, 16}, {11, 21}, {22, 10}}};
  for (const Case& c : pencils) {
    for (int scale : {1, 2}) {
      const QImage image = picture(c.key, scale);
      const auto alpha = [&](QPoint p) { return qAlpha(at(image, QPointF(p) + QPointF(0.5, 0.5), scale)); };
      EXPECT_GT(alpha(c.tip), 128) << c.key.toStdString() << " x" << scale;
      EXPECT_EQ(alpha(c.beyond), 0) << c.key.toStdString() << " x" << scale;
      EXPECT_EQ(alpha(c.body), 255) << c.key.toStdString() << " x" << scale;
    }
  }
}

}  // namespace
}  // namespace kids
