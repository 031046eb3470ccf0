// SPDX-License-Identifier: MIT
#include "app/catalogue.h"

#include "app/item_tags.h"
#include "app/pictures.h"

#include <QHash>

#include <array>
#include <cassert>
#include <vector>

namespace kids::catalogue {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kRose{255, 128, 128};

// Builds a font from a UTF-8 family name, so that Chinese family names keep their characters. The
// point size may be fractional, as with the 26.25 of the typing clock.
FontSpec font(const char* family, double points, bool bold = false) {
  return {QString::fromUtf8(family), points, bold};
}

/// An element of one kind at its place, shown or not; the builders below fill in the rest.
Element element(Group g, int i, Kind kind, Rect rect, bool visible) {
  // The index is narrowed to int16, so indices must fit in it; the largest used in this file is
  // 34, for the palette flowers.
  Element e;
  e.id = {g, static_cast<std::int16_t>(i)};
  e.kind = kind;
  e.rect = rect;
  e.visible = visible;
  return e;
}

// Unless the caller passes true, a picture starts hidden. Only the elements meant to show on the
// first screen pass it.
Element picture(Group g, int i, Rect rect, QString key = {}, bool visible = false) {
  Element e = element(g, i, Kind::Picture, rect, visible);
  e.picture = std::move(key);
  return e;
}

/// A transparent hit area: a picture element without a picture.
Element hotspot(Group g, int i, Rect rect, bool visible = false) {
  return picture(g, i, rect, {}, visible);
}

// Captions are converted from UTF-8, and the fore colour defaults to black. The builders for the
// large sum, the sum panel and the race tiles then override it.
Element label(Group g, int i, Rect rect, FontSpec f, Align align, const char* caption, bool visible) {
  Element e = element(g, i, Kind::Label, rect, visible);
  e.font = std::move(f);
  e.align = align;
  e.caption = QString::fromUtf8(caption);
  e.foreColor = kBlack;
  return e;
}

// Takes the element by value and returns it, so it wraps a call to label() or picture() directly.
Element opaque(Element e, Rgb back) {
  e.opaque = true;
  e.backColor = back;
  return e;
}

// Chainable in the same way as opaque(); the tag is converted from UTF-8.
Element withTag(Element e, const char* tag) {
  e.tag = QString::fromUtf8(tag);
  return e;
}

Element withTooltip(Element e, const char* tip) {
  e.tooltip = QString::fromUtf8(tip);
  return e;
}

// Board tile hotspots TileHotspot(i) and initials hotspots InitialHotspot(i): three rows.
constexpr std::array<int, 10> kTileRow1Lefts = {820, 1590, 2360, 3120, 3890, 4650, 5410, 6170, 6950, 7680};
// Shared by the second and third rows of board tiles and by all three rows of initials. The first
// tile row has its own lefts in kTileRow1Lefts.
constexpr std::array<int, 10> kTileLefts = {840, 1560, 2400, 3120, 3840, 4680, 5400, 6240, 6960, 7680};

Rect tileRect(int i) {
  // Tiles 0–9 form the first row, 10–19 the second and 20–29 the third. Tile 4 sits five twips
  // lower than its neighbours. For example, i = 23 gives left kTileLefts[3] = 3120 and top 5400.
  // There is no bounds check, so i must be below 30.
  if (i < 10) return {kTileRow1Lefts[i], i == 4 ? 3855 : 3850, 615, 615};
  if (i < 20) return {kTileLefts[i - 10], 4560, 615, 615};
  return {kTileLefts[i - 20], 5400, 615, 615};
}

// Column i % 10 and row i / 10; for example, i = 22 gives left kTileLefts[2] = 2400 and top 5400.
// It is called with 0–22, but any i below 30 stays in range.
Rect initialRect(int i) {
  static constexpr std::array<int, 3> tops = {3840, 4610, 5400};
  return {kTileLefts[i % 10], tops[i / 10], 615, 615};
}

// Indexed by final number: 0–9 and 10–19 fill two rows of 615-wide tiles. 20–23 are wider (975)
// and form a third row.
constexpr std::array<Rect, 24> kFinalRects = {{
    {855, 3840, 615, 615},  {1620, 3840, 615, 615}, {2370, 3840, 615, 615}, {3135, 3840, 615, 615},
    {3915, 3840, 615, 615}, {4695, 3840, 615, 615}, {5430, 3840, 615, 615}, {6225, 3840, 615, 615},
    {6975, 3840, 615, 615}, {7725, 3840, 615, 615}, {855, 4600, 615, 615},  {1620, 4600, 615, 615},
    {2370, 4600, 615, 615}, {3135, 4600, 615, 615}, {3930, 4600, 615, 615}, {4695, 4600, 615, 615},
    {5445, 4600, 615, 615}, {6240, 4600, 615, 615}, {6975, 4600, 615, 615}, {7740, 4600, 615, 615},
    {855, 5340, 975, 615},  {1980, 5340, 975, 615}, {3135, 5340, 975, 615}, {4260, 5340, 975, 615}}};

// The x and y of each of the 35 palette flowers, in index order. The list runs down the left
// column at x = 120, along the bottom at y = 6240, then up the right column at x = 8640.
constexpr std::array<std::array<int, 2>, 35> kFlowerPositions = {{
    {120, 1200},  {120, 1800},  {120, 2280},  {120, 2880},  {120, 3360},  {120, 3960},  {120, 4560},
    {120, 5040},  {120, 5640},  {120, 6240},  {720, 6240},  {1200, 6240}, {1800, 6240}, {2280, 6240},
    {2760, 6240}, {3360, 6240}, {3840, 6240}, {4320, 6240}, {4920, 6240}, {5400, 6240}, {6000, 6240},
    {6480, 6240}, {6960, 6240}, {7560, 6240}, {8040, 6240}, {8640, 6240}, {8640, 5640}, {8640, 5160},
    {8640, 4560}, {8640, 3960}, {8640, 3480}, {8640, 2880}, {8640, 2280}, {8640, 1800}, {8640, 1200}}};

struct ToolbarSlot { int left; const char* tooltip; };
// The slot index is shared by the face, lit face and hotspot of a button. The lefts are not in
// index order: buttons 4 and 5 sit to the left of button 0.
constexpr std::array<ToolbarSlot, 6> kToolbar = {{
    {6240, "切换内容"}, {6840, "选项"}, {7440, "帮助"}, {8040, "关闭"},
    {5640, "打字母比赛"}, {5040, "字母数字排序比赛"}}};

struct PresentationSlot { int litLeft; int sensorLeft; int sensorTop; const char* tooltip; };
// The lit face and its hover sensor sit at slightly different places and sizes. Each therefore has
// its own left, and the sensor also has its own top.
constexpr std::array<PresentationSlot, 4> kPresentation = {{
    {4590, 4560, 800, "停止"}, {5570, 5520, 795, "自动"}, {6540, 6480, 795, "后退"}, {7510, 7440, 800, "前进"}}};

struct HelpTopic { int index; Rect lit; Rect sensor; };
// The index field is the element index, so topics use 0–4 and 7. The lit rectangle and the sensor
// rectangle of a topic differ slightly.
constexpr std::array<HelpTopic, 6> kHelpTopics = {{
    {0, {1560, 4279, 2250, 435}, {1560, 4200, 2295, 495}},
    {1, {3960, 4275, 1800, 435}, {3960, 4320, 1935, 375}},
    {2, {5880, 4270, 1755, 435}, {5880, 4320, 1935, 375}},
    {3, {1560, 4760, 1965, 465}, {1560, 4800, 1935, 375}},
    {4, {3600, 4755, 2160, 480}, {3720, 4800, 1935, 375}},
    {7, {5940, 4750, 2250, 435}, {6000, 4720, 2295, 495}}}};

constexpr std::array<int, 4> kRaceRowTops = {2100, 2970, 3820, 4700};
constexpr std::array<int, 7> kRaceColumnLefts = {1670, 2520, 3410, 4290, 5150, 6020, 6900};

// Seven columns and four rows, taken as i % 7 and i / 7. Tile 19 is five twips left of its column:
// 6015 instead of 6020. For example, i = 25 gives left 5150 and top 4700.
Rect raceTileRect(int i) {
  const int left = i == 19 ? 6015 : kRaceColumnLefts[i % 7];
  return {left, kRaceRowTops[i / 7], 615, 735};
}

constexpr Rect kRightPane{4570, 1120, 3900, 2625};
constexpr Rect kBoardRect{705, 3750, 7770, 2385};
constexpr Rect kContentRect{720, 695, 7770, 5430};

// Builds every element with its place, picture, caption and colours. The order of this vector does
// not matter, because makeCatalogue() reorders it by initialOrderTopDown().
std::vector<Element> designElements() {
  std::vector<Element> all;
  auto add = [&all](Element e) { all.push_back(std::move(e)); };

  // Toolbar: face, lit face and hotspot share one rectangle.
  for (int i = 0; i < 6; ++i) {
    // Only the face and the hotspot start shown; the lit face stays hidden.
    const Rect r{kToolbar[i].left, 120, 465, 465};
    add(picture(ToolbarFace, i, r, pictures::toolbarFace(i), true));
    add(picture(ToolbarLit, i, r, pictures::toolbarLit(i)));
    add(withTooltip(hotspot(ToolbarButton, i, r, true), kToolbar[i].tooltip));
  }

  // Captions of the top strip.
  add(opaque(label(EnglishWord, 0, {120, 120, 2655, 855}, font("Arial", 36), Align::Center, "Apple", true), kRed));
  add(opaque(label(ChineseWord, 0, {2760, 200, 1455, 735}, font("黑体", 36), Align::Left, "苹果", true), kRed));
  add(label(PinyinExample, 0, {120, 240, 4215, 615}, kWindowFont, Align::Center, "", false));
  add(label(SortingClockDisplay, 0, {720, 120, 2055, 495}, font("宋体", 24), Align::Left, "", false));

  // The canvas and the picture stores of the left pane.
  Element canvas = picture(Canvas, 0, {4560, 6480, 3855, 2655}, pictures::letterCard(0), true);
  canvas.kind = Kind::PictureBox;
  canvas.backColor = {255, 192, 192};
  canvas.opaque = true;
  canvas.font = font("宋体", 9);
  add(canvas);
  // Only letter card 0 starts visible. Each card is tagged from tags::kLetters at its own index.
  for (int i = 0; i < 26; ++i)
    add(withTag(picture(LetterCard, i, kCardRect, pictures::letterCard(i), i == 0), tags::kLetters[i]));
  for (int i = 0; i < 10; ++i)
    add(withTag(picture(NumberCard, i, {720, 1120, 3915, 2715}, pictures::numberCard(i)), tags::kNumbers[i]));
  for (int i = 0; i < 24; ++i) {
    add(picture(FinalPicture, i, kCardRect, pictures::finalPicture(i)));
    add(picture(FinalCard, i, kRightPane, pictures::finalCard(i)));
  }
  for (int i = 0; i < 23; ++i) {
    add(picture(InitialPicture, i, kCardRect, pictures::initialPicture(i)));
    add(withTag(picture(InitialCard, i, kRightPane, pictures::initialCard(i)), tags::kInitials[i]));
  }

  // The large caption and the sums of the right pane.
  Element big = opaque(
      label(LargeCaption, 0, {4611, 1130, 3840, 2620}, font("Arial Black", 72), Align::Center, "A", true), kRose);
  // Centres the "A" vertically as well as horizontally.
  big.centreVertically = true;
  add(big);
  add(opaque(label(SmallSum, 0, {5040, 3120, 3015, 615}, kWindowFont, Align::Center, "1+1=2", false), kRose));
  Element sum =
      opaque(label(LargeSum, 0, {1920, 1800, 5700, 1215}, font("宋体", 72), Align::Center, "10+1=11", false), kRose);
  sum.foreColor = kWhite;
  add(sum);
  Element panel = opaque(label(SumPanel, 0, {720, 1130, 7755, 2622}, font("宋体", 72), Align::Center, "", false), kRose);
  panel.foreColor = {0, 0, 255};
  add(panel);

  // Boards and their hotspots.
  add(picture(SmallLetterBoard, 0, kBoardRect, pictures::kBoardSmall));
  // The number board sits five twips right of kBoardRect's left.
  add(picture(NumberBoard, 0, {710, 3750, 7770, 2385}, pictures::kBoardNumbers));
  add(picture(LetterPairBoard, 0, kBoardRect, pictures::kBoardPairs));
  add(picture(FinalsChart, 0, kBoardRect, pictures::kBoardFinals));
  add(picture(InitialsChart, 0, kBoardRect, pictures::kBoardInitials));
  // The first ten tiles get no tag. Tiles 10–29 take the tag of tags::kNumbers at their own index.
  for (int i = 0; i < 30; ++i) {
    Element tile = hotspot(TileHotspot, i, tileRect(i), true);
    if (i >= 10) tile.tag = QString::fromUtf8(tags::kNumbers[i]);
    add(tile);
  }
  for (int i = 0; i < 24; ++i) add(withTag(hotspot(FinalHotspot, i, kFinalRects[i]), tags::kFinals[i]));
  for (int i = 0; i < 23; ++i) add(hotspot(InitialHotspot, i, initialRect(i)));

  // Presentation buttons: lit faces and their hover sensors.
  for (int i = 0; i < 4; ++i) {
    const auto& b = kPresentation[i];
    add(withTooltip(picture(PresentationButton, i, {b.litLeft, 750, 930, 360}, pictures::presentationLit(i)),
                    b.tooltip));
    // The sensor is an empty, visible label used as a hover area beside the hidden lit face.
    add(label(PresentationSensor, i, {b.sensorLeft, b.sensorTop, 975, 255}, kWindowFont, Align::Left, "", true));
  }

  // Palette.
  for (int i = 0; i < 35; ++i) {
    Element flower = withTag(
        hotspot(PaletteFlower, i, {kFlowerPositions[i][0], kFlowerPositions[i][1], 495, 495}, true), tags::kPalette[i]);
    // Flowers get the Swatch pointer instead of the default.
    flower.pointer = Pointer::Swatch;
    add(flower);
  }

  // Sorting competition.
  add(picture(RaceBoard, 0, kContentRect, pictures::kRaceBoard));
  add(hotspot(SetLeftArrow, 0, {5640, 720, 615, 615}));
  add(hotspot(SetRightArrow, 0, {6360, 720, 615, 615}));
  add(hotspot(ShuffleButton, 0, {6960, 720, 615, 615}));
  add(picture(RaceLeaderboardButton, 0, {7510, 795, 630, 660}, pictures::kLeaderboardButton));
  for (int i = 0; i < 26; ++i) {
    // Captions are "1" to "26", in yellow, and the tiles start hidden.
    Element tile = label(RaceTile, i, raceTileRect(i), font("Arial Narrow", 36), Align::Center, "", false);
    tile.caption = QString::number(i + 1);
    tile.foreColor = {255, 255, 0};
    tile.centreVertically = true;
    add(tile);
  }
  add(picture(StripCover, 0, {0, 0, 9180, 1230}, pictures::kStripCover));

  // Letter-typing competition clock.
  Element clock =
      opaque(label(TypingClockDisplay, 0, {5400, 5400, 3015, 675}, font("宋体", 26.25), Align::Center, "", false),
             {51, 175, 175});
  clock.centreVertically = true;
  add(clock);

  // Help page.
  add(picture(HelpIndex, 0, {240, 6360, 7770, 5430}, pictures::kHelpIndex));
  for (const auto& t : kHelpTopics) {
    add(picture(HelpTopicLit, t.index, t.lit, pictures::helpLit(t.index)));
    add(label(HelpTopicSensor, t.index, t.sensor, kWindowFont, Align::Left, "", false));
  }
  // Pages exist for indices 0–4 and 6, which is not the same set as the topic indices.
  for (int p : {0, 1, 2, 3, 4, 6}) add(picture(HelpTopicPage, p, kContentRect, pictures::helpPage(p)));
  add(picture(BackArrowLit, 0, {7440, 720, 990, 735}, pictures::kBackArrowLit));
  add(label(BackArrowSensor, 0, {7440, 720, 975, 735}, kWindowFont, Align::Left, "", false));
  return all;
}

/// The initial stacking order, from the top down (the canvas lies above all of these).
std::vector<ElementId> initialOrderTopDown() {
  // Lists every element except the canvas, topmost first. makeCatalogue() adds them in reverse, so
  // the last one named here ends at the bottom.
  std::vector<ElementId> order;
  auto put = [&order](Group g, int i = 0) { order.push_back({g, static_cast<std::int16_t>(i)}); };
  // Inclusive and descending: down(g, 3, 0) puts indices 3, 2, 1, 0.
  auto down = [&put](Group g, int from, int to) { for (int i = from; i >= to; --i) put(g, i); };

  put(LetterCard, 25); put(HelpTopicPage, 6);
  for (int i = 22; i >= 0; --i) { put(InitialCard, i); put(InitialPicture, i); }
  down(InitialHotspot, 22, 0); put(InitialsChart);
  // These cards are placed out of their runs. The loops further down skip number card 6 and letter
  // cards 3, 5 and 8 so that none is named twice.
  put(NumberCard, 6); put(LetterCard, 3); put(LetterCard, 5); put(PinyinExample);
  down(FinalCard, 23, 0); down(FinalPicture, 23, 0);
  down(FinalHotspot, 23, 0); put(FinalsChart);
  put(BackArrowSensor); put(BackArrowLit); down(HelpTopicPage, 4, 0);
  put(HelpTopicSensor, 4); put(HelpTopicSensor, 3); put(HelpTopicSensor, 2);
  put(HelpTopicLit, 4); put(HelpTopicLit, 3); put(HelpTopicLit, 2);
  put(HelpTopicSensor, 1); put(HelpTopicSensor, 0); put(HelpTopicLit, 1);
  put(HelpTopicLit, 0); put(HelpIndex); put(StripCover);
  put(ToolbarButton, 5); put(ToolbarLit, 5); put(ToolbarFace, 5);
  put(TypingClockDisplay); put(ToolbarButton, 4); put(ToolbarLit, 4);
  put(ToolbarFace, 4); put(ToolbarButton, 0); put(ToolbarButton, 3);
  put(ToolbarButton, 2); put(ToolbarButton, 1); put(ToolbarLit, 3);
  put(ToolbarLit, 2); put(ToolbarLit, 1); put(ToolbarFace, 3);
  put(ToolbarFace, 2); put(ToolbarFace, 1); put(ToolbarLit, 0);
  down(PresentationButton, 3, 0); put(RaceLeaderboardButton); put(SetRightArrow);
  put(SetLeftArrow); put(ShuffleButton); down(RaceTile, 25, 0);
  put(RaceBoard); put(ToolbarFace, 0);
  down(PaletteFlower, 34, 0);
  put(LetterCard, 8);
  for (int i = 9; i >= 0; --i) if (i != 6) put(NumberCard, i);
  // Tile hotspots are split: 29–26 lie above most letter cards, and 25–0 lie below them.
  down(TileHotspot, 29, 26);
  // Letter card 25 is named at the top, 0 near the bottom, and 3, 5 and 8 earlier. This loop
  // therefore covers only the rest of 1–24.
  for (int i = 24; i >= 1; --i) if (i != 8 && i != 5 && i != 3) put(LetterCard, i);
  down(TileHotspot, 25, 0);
  put(SmallLetterBoard); put(NumberBoard); put(LetterPairBoard); put(LetterCard, 0);
  put(LargeSum); put(SumPanel); put(LargeCaption); put(SmallSum); put(EnglishWord); put(ChineseWord);
  for (int i = 0; i < 4; ++i) put(PresentationSensor, i);
  put(SortingClockDisplay); put(HelpTopicSensor, 7); put(HelpTopicLit, 7);
  return order;
}

}  // namespace

ElementModel makeCatalogue() {
  QHash<quint32, Element> byName;
  // The group goes in the high 16 bits and the index in the low 16. The index is cast to quint16
  // so that a negative int16 cannot spill into the group bits. For example, group 2 and index 5
  // give 0x00020005.
  auto key = [](ElementId id) { return (static_cast<quint32>(id.group) << 16) | static_cast<quint16>(id.index); };
  std::optional<Element> canvas;
  for (Element& e : designElements()) {
    // The canvas is kept apart so that it can be added last, above everything in the stacking
    // order.
    if (e.id.group == Canvas) canvas = std::move(e);
    else byName.insert(key(e.id), std::move(e));
  }
  const std::vector<ElementId> order = initialOrderTopDown();
  // Compares counts only, which catches a name missing from the order or one too many. Like any
  // assert, it disappears under NDEBUG.
  assert(static_cast<qsizetype>(order.size()) == byName.size() && "stacking order must name every element once");

  ElementModel model;
  // Walks the order bottom first. take() removes each element from the hash as it is added.
  for (auto it = order.rbegin(); it != order.rend(); ++it) model.add(byName.take(key(*it)));
  // Added last, so the canvas lies on top.
  model.add(std::move(*canvas));
  return model;
}

}  // namespace kids::catalogue

// ---- The design's names ----------------------------------------------------------------------

namespace kids {

namespace {

/// One group of elements: its role in the code, its name in the window's design, and
/// whether it is an array of like elements (named with an index, "Image1(4)").
struct DesignName {
  Group group;
  const char* design;
  bool array;
};

// Indexed directly by the Group value, so row i must describe group i. The static_assert below
// enforces that at compile time.
constexpr std::array<DesignName, GroupCount> kDesignNames = {{
    {TileHotspot,           "Image1",   true},
    {LetterCard,            "Image2",   true},
    {SmallLetterBoard,      "Image3",   false},
    {NumberBoard,           "Image4",   false},
    {ToolbarFace,           "Image5",   true},
    {NumberCard,            "Image6",   true},
    {LetterPairBoard,       "Image7",   false},
    {PaletteFlower,         "Image8",   true},
    {PresentationButton,    "Image9",   true},
    {RaceBoard,             "Image10",  false},
    {StripCover,            "Image11",  false},
    {ShuffleButton,         "Image12",  false},
    {SetLeftArrow,          "Image13",  false},
    {SetRightArrow,         "Image14",  false},
    {RaceLeaderboardButton, "Image15",  false},
    {HelpIndex,             "Image16",  false},
    {HelpTopicLit,          "Image17",  true},
    {HelpTopicPage,         "Image18",  true},
    {ToolbarLit,            "Image19",  true},
    {BackArrowLit,          "Image20",  false},
    {FinalPicture,          "Image21",  true},
    {FinalCard,             "Image22",  true},
    {ToolbarButton,         "Image23",  true},
    {FinalsChart,           "Image24",  false},
    {FinalHotspot,          "Image25",  true},
    {InitialsChart,         "Image26",  false},
    {InitialHotspot,        "Image27",  true},
    {InitialPicture,        "Image28",  true},
    {InitialCard,           "Image29",  true},
    {LargeCaption,          "Label1",   false},
    {EnglishWord,           "Label2",   false},
    {ChineseWord,           "Label3",   false},
    {SumPanel,              "Label4",   false},
    {LargeSum,              "Label5",   false},
    {SmallSum,              "Label6",   false},
    {RaceTile,              "Label7",   true},
    {PresentationSensor,    "Label8",   true},
    {SortingClockDisplay,   "Label9",   false},
    {TypingClockDisplay,    "Label10",  false},
    {HelpTopicSensor,       "Label12",  true},
    {BackArrowSensor,       "Label13",  false},
    {PinyinExample,         "Label14",  false},
    {Canvas,                "Picture1", false},
}};

// Evaluated at compile time. It fails as soon as any row is out of place, for instance after a
// Group is added without adding its row here.
constexpr bool inGroupOrder() {
  for (std::size_t i = 0; i < kDesignNames.size(); ++i)
    if (kDesignNames[i].group != static_cast<Group>(i)) return false;
  return true;
}
static_assert(inGroupOrder(), "one row per group, in the order of Group");

}  // namespace

// Indexes the table by group, which the static_assert keeps correct.
bool isArrayGroup(Group group) { return kDesignNames[group].array; }

// For example, {ToolbarFace, 3} gives "Image5(3)", while {Canvas, 0} gives "Picture1" because the
// canvas is not an array group.
QString elementName(ElementId id) {
  QString name = QString::fromLatin1(kDesignNames[id.group].design);
  if (isArrayGroup(id.group)) name += QStringLiteral("(%1)").arg(id.index);
  return name;
}

}  // namespace kids
