// SPDX-License-Identifier: MIT
#include "app/form1_catalogue.h"

#include "app/item_tags.h"
#include "app/pictures.h"

#include <QHash>

#include <array>
#include <cassert>
#include <vector>

namespace kids::form1 {

namespace {

// Shared colours: kBlack is the foreground every label starts with, and the other three are
// backgrounds or overrides used further down.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kRose{255, 128, 128};

// Family names are passed as UTF-8 literals, so Chinese families such as 黑体 and 宋体 arrive intact;
// no call in this file passes bold.
FontSpec font(const char* family, double points, bool bold = false) {
  return {QString::fromUtf8(family), points, bold};
}

// The index is narrowed to int16_t, which holds every index used here (at most 34). Elements start
// hidden unless asked, and an empty key gives an element with no picture, which is what hotspot
// relies on.
Element picture(Group g, int i, Rect rect, QString key = {}, bool visible = false) {
  Element e;
  e.id = {g, static_cast<std::int16_t>(i)};
  e.kind = Kind::Picture;
  e.rect = rect;
  e.picture = std::move(key);
  e.visible = visible;
  return e;
}

/// A transparent hit area: a picture element without a picture.
Element hotspot(Group g, int i, Rect rect, bool visible = false) {
  return picture(g, i, rect, {}, visible);
}

// The foreground is set to black here; callers that need another colour overwrite foreColor on the
// returned copy.
Element label(Group g, int i, Rect rect, FontSpec f, Align align, const char* caption, bool visible) {
  Element e;
  e.id = {g, static_cast<std::int16_t>(i)};
  e.kind = Kind::Label;
  e.rect = rect;
  e.font = std::move(f);
  e.align = align;
  e.caption = QString::fromUtf8(caption);
  e.foreColor = kBlack;
  e.visible = visible;
  return e;
}

// Takes and returns the element by value, so it wraps other builders in one expression, e.g.
// opaque(label(...), kRed).
Element opaque(Element e, Rgb back) {
  e.opaque = true;
  e.backColor = back;
  return e;
}

// Like opaque, these take the element by value so tags and tooltips can be chained onto any
// builder's result.
Element withTag(Element e, const char* tag) {
  e.tag = QString::fromUtf8(tag);
  return e;
}

Element withTooltip(Element e, const char* tip) {
  e.tooltip = QString::fromUtf8(tip);
  return e;
}

// Board tile hotspots Image1(i) and initials hotspots Image27(i): three rows.
constexpr std::array<int, 10> kTileRow1Lefts = {820, 1590, 2360, 3120, 3890, 4650, 5410, 6170, 6950, 7680};
// The second and third rows of board tiles share these lefts, and initialRect uses them for all
// three of its rows. The first row of tiles has its own, slightly shifted lefts.
constexpr std::array<int, 10> kTileLefts = {840, 1560, 2400, 3120, 3840, 4680, 5400, 6240, 6960, 7680};

// Precondition: 0 <= i < 30. Indices 0–9 lie on the row at top 3850 (index 4 at 3855), 10–19 at
// top 4560, and 20–29 at top 5400. Example: i = 23 gives kTileLefts[3] = 3120 and top 5400.
Rect tileRect(int i) {
  if (i < 10) return {kTileRow1Lefts[i], i == 4 ? 3855 : 3850, 615, 615};
  if (i < 20) return {kTileLefts[i - 10], 4560, 615, 615};
  return {kTileLefts[i - 20], 5400, 615, 615};
}

// Column is i % 10 and row is i / 10. Example: i = 22 gives left kTileLefts[2] = 2400 and top
// tops[2] = 5400. It is valid for i below 30, and it is called for 0–22.
Rect initialRect(int i) {
  static constexpr std::array<int, 3> tops = {3840, 4610, 5400};
  return {kTileLefts[i % 10], tops[i / 10], 615, 615};
}

// Index i is FinalHotspot i and lines up with tags::kFinals[i]. The first twenty are two rows of
// ten square tiles, and the last four are wider (975) tiles on a third row.
constexpr std::array<Rect, 24> kFinalRects = {{
    {855, 3840, 615, 615},  {1620, 3840, 615, 615}, {2370, 3840, 615, 615}, {3135, 3840, 615, 615},
    {3915, 3840, 615, 615}, {4695, 3840, 615, 615}, {5430, 3840, 615, 615}, {6225, 3840, 615, 615},
    {6975, 3840, 615, 615}, {7725, 3840, 615, 615}, {855, 4600, 615, 615},  {1620, 4600, 615, 615},
    {2370, 4600, 615, 615}, {3135, 4600, 615, 615}, {3930, 4600, 615, 615}, {4695, 4600, 615, 615},
    {5445, 4600, 615, 615}, {6240, 4600, 615, 615}, {6975, 4600, 615, 615}, {7740, 4600, 615, 615},
    {855, 5340, 975, 615},  {1980, 5340, 975, 615}, {3135, 5340, 975, 615}, {4260, 5340, 975, 615}}};

// Each pair is {left, top}, and entry i is flower i, tagged with tags::kPalette[i]. Entries 0–9
// keep left 120 with top rising to 6240, entries 10–25 keep top 6240 with left rising to 8640, and
// the rest keep left 8640 with top falling back to 1200.
constexpr std::array<std::array<int, 2>, 35> kFlowerPositions = {{
    {120, 1200},  {120, 1800},  {120, 2280},  {120, 2880},  {120, 3360},  {120, 3960},  {120, 4560},
    {120, 5040},  {120, 5640},  {120, 6240},  {720, 6240},  {1200, 6240}, {1800, 6240}, {2280, 6240},
    {2760, 6240}, {3360, 6240}, {3840, 6240}, {4320, 6240}, {4920, 6240}, {5400, 6240}, {6000, 6240},
    {6480, 6240}, {6960, 6240}, {7560, 6240}, {8040, 6240}, {8640, 6240}, {8640, 5640}, {8640, 5160},
    {8640, 4560}, {8640, 3960}, {8640, 3480}, {8640, 2880}, {8640, 2280}, {8640, 1800}, {8640, 1200}}};

// Position i here becomes index i of Image5, Image19 and Image23. The lefts are not in screen
// order: the two competition buttons (4 and 5) sit to the left of the switch-content, options,
// help and close buttons (0–3).
struct ToolbarButton { int left; const char* tooltip; };
constexpr std::array<ToolbarButton, 6> kToolbar = {{
    {6240, "切换内容"}, {6840, "选项"}, {7440, "帮助"}, {8040, "关闭"},
    {5640, "打字母比赛"}, {5040, "字母数字排序比赛"}}};

// Each button has a lit face at litLeft, top 750, 930 by 360, and a sensor label at
// sensorLeft/sensorTop, 975 by 255. The tooltips mean stop, auto, back and forward.
struct PresentationButton { int litLeft; int sensorLeft; int sensorTop; const char* tooltip; };
constexpr std::array<PresentationButton, 4> kPresentation = {{
    {4590, 4560, 800, "停止"}, {5570, 5520, 795, "自动"}, {6540, 6480, 795, "后退"}, {7510, 7440, 800, "前进"}}};

// index is the element index of the lit caption and sensor, not the array position. The last topic
// is 7, which hover_help pairs with page 6. Lit and sensor rectangles differ slightly for each
// topic.
struct HelpTopic { int index; Rect lit; Rect sensor; };
constexpr std::array<HelpTopic, 6> kHelpTopics = {{
    {0, {1560, 4279, 2250, 435}, {1560, 4200, 2295, 495}},
    {1, {3960, 4275, 1800, 435}, {3960, 4320, 1935, 375}},
    {2, {5880, 4270, 1755, 435}, {5880, 4320, 1935, 375}},
    {3, {1560, 4760, 1965, 465}, {1560, 4800, 1935, 375}},
    {4, {3600, 4755, 2160, 480}, {3720, 4800, 1935, 375}},
    {7, {5940, 4750, 2250, 435}, {6000, 4720, 2295, 495}}}};

// Race tiles fill seven columns by four rows. The 26 tiles fill three rows and five cells of the
// fourth.
constexpr std::array<int, 4> kRaceRowTops = {2100, 2970, 3820, 4700};
constexpr std::array<int, 7> kRaceColumnLefts = {1670, 2520, 3410, 4290, 5150, 6020, 6900};

// Column is i % 7 and row is i / 7, except that tile 19 is moved to left 6015. Example: i = 25
// gives column 4 (5150) and row 3 (top 4700). Tiles are 615 wide and 735 tall.
Rect raceTileRect(int i) {
  const int left = i == 19 ? 6015 : kRaceColumnLefts[i % 7];
  return {left, kRaceRowTops[i / 7], 615, 735};
}

// Shared rectangles: the right pane holds the final and initial cards, the board rect holds four
// boards (the numbers board sits 5 further right), and the content rect holds the race board and
// help pages.
constexpr Rect kRightPane{4570, 1120, 3900, 2625};
constexpr Rect kBoardRect{705, 3750, 7770, 2385};
constexpr Rect kContentRect{720, 695, 7770, 5430};

// The order of additions here does not set stacking: makeCatalogue re-sorts everything by
// initialOrderTopDown and pulls out the canvas separately.
std::vector<Element> designElements() {
  std::vector<Element> all;
  auto add = [&all](Element e) { all.push_back(std::move(e)); };

  // Toolbar: face, lit face and hotspot share one rectangle.
  for (int i = 0; i < 6; ++i) {
    // Face, lit face and hotspot share one rectangle. The face and hotspot start visible, and the
    // lit face starts hidden until shown.
    const Rect r{kToolbar[i].left, 120, 465, 465};
    add(picture(Image5, i, r, pictures::toolbarFace(i), true));
    add(picture(Image19, i, r, pictures::toolbarLit(i)));
    add(withTooltip(hotspot(Image23, i, r, true), kToolbar[i].tooltip));
  }

  // Captions of the top strip.
  add(opaque(label(Label2, 0, {120, 120, 2655, 855}, font("Arial", 36), Align::Center, "Apple", true), kRed));
  add(opaque(label(Label3, 0, {2760, 200, 1455, 735}, font("黑体", 36), Align::Left, "苹果", true), kRed));
  // Label14 and Label9 start hidden with empty captions, to be filled in when used.
  add(label(Label14, 0, {120, 240, 4215, 615}, kWindowFont, Align::Center, "", false));
  add(label(Label9, 0, {720, 120, 2055, 495}, font("宋体", 24), Align::Left, "", false));

  // The canvas and the picture stores of the left pane.
  Element canvas = picture(Picture1, 0, {4560, 6480, 3855, 2655}, pictures::letterCard(0), true);
  // Built with picture() for its id and rect, then turned into a PictureBox with an opaque pink
  // background. It starts with letter card 0 as its image.
  canvas.kind = Kind::PictureBox;
  canvas.backColor = {255, 192, 192};
  canvas.opaque = true;
  canvas.font = font("宋体", 9);
  add(canvas);
  // All 26 letter cards share kCardRect; only card 0 starts visible. Each carries its kLetters
  // entry as its tag.
  for (int i = 0; i < 26; ++i)
    add(withTag(picture(Image2, i, kCardRect, pictures::letterCard(i), i == 0), tags::kLetters[i]));
  for (int i = 0; i < 10; ++i)
    add(withTag(picture(Image6, i, {720, 1120, 3915, 2715}, pictures::numberCard(i)), tags::kNumbers[i]));
  // For finals and initials alike, a picture goes in the card rect and a card in the right pane,
  // all hidden. Among the initials, only the Image29 cards carry tags.
  for (int i = 0; i < 24; ++i) {
    add(picture(Image21, i, kCardRect, pictures::finalPicture(i)));
    add(picture(Image22, i, kRightPane, pictures::finalCard(i)));
  }
  for (int i = 0; i < 23; ++i) {
    add(picture(Image28, i, kCardRect, pictures::initialPicture(i)));
    add(withTag(picture(Image29, i, kRightPane, pictures::initialCard(i)), tags::kInitials[i]));
  }

  // The large caption and the sums of the right pane.
  Element big = opaque(label(Label1, 0, {4611, 1130, 3840, 2620}, font("Arial Black", 72), Align::Center, "A", true), kRose);
  // Label1 is the large caption, centred both ways within the right pane's area.
  big.centreVertically = true;
  add(big);
  add(opaque(label(Label6, 0, {5040, 3120, 3015, 615}, kWindowFont, Align::Center, "1+1=2", false), kRose));
  Element sum = opaque(label(Label5, 0, {1920, 1800, 5700, 1215}, font("宋体", 72), Align::Center, "10+1=11", false), kRose);
  sum.foreColor = kWhite;
  add(sum);
  // Label4 is a rose panel with blue text covering the whole upper content area.
  Element panel = opaque(label(Label4, 0, {720, 1130, 7755, 2622}, font("宋体", 72), Align::Center, "", false), kRose);
  panel.foreColor = {0, 0, 255};
  add(panel);

  // Boards and their hotspots.
  add(picture(Image3, 0, kBoardRect, pictures::kBoardSmall));
  add(picture(Image4, 0, {710, 3750, 7770, 2385}, pictures::kBoardNumbers));
  add(picture(Image7, 0, kBoardRect, pictures::kBoardPairs));
  add(picture(Image24, 0, kBoardRect, pictures::kBoardFinals));
  add(picture(Image26, 0, kBoardRect, pictures::kBoardInitials));
  // All 30 tiles are visible hotspots. Tiles 0–9 carry no tag, while tiles 10–29 carry
  // kNumbers[10..29], the numbers 11 to 30; numbers 1 to 10 tag the Image6 cards instead.
  for (int i = 0; i < 30; ++i) {
    Element tile = hotspot(Image1, i, tileRect(i), true);
    if (i >= 10) tile.tag = QString::fromUtf8(tags::kNumbers[i]);
    add(tile);
  }
  // Finals hotspots start hidden and carry their kFinals data. Initials hotspots carry no tag.
  for (int i = 0; i < 24; ++i) add(withTag(hotspot(Image25, i, kFinalRects[i]), tags::kFinals[i]));
  for (int i = 0; i < 23; ++i) add(hotspot(Image27, i, initialRect(i)));

  // Presentation buttons: lit faces and their hover sensors.
  for (int i = 0; i < 4; ++i) {
    const auto& b = kPresentation[i];
    // The lit faces start hidden. The sensors are visible labels with empty captions that act as
    // hover areas for the faces.
    add(withTooltip(picture(Image9, i, {b.litLeft, 750, 930, 360}, pictures::presentationLit(i)), b.tooltip));
    add(label(Label8, i, {b.sensorLeft, b.sensorTop, 975, 255}, kWindowFont, Align::Left, "", true));
  }

  // Palette.
  for (int i = 0; i < 35; ++i) {
    // Flowers are visible hotspots that show the swatch pointer and carry their RRRGGGBBB colour
    // as a tag.
    Element flower = withTag(hotspot(Image8, i, {kFlowerPositions[i][0], kFlowerPositions[i][1], 495, 495}, true),
                             tags::kPalette[i]);
    flower.pointer = Pointer::Swatch;
    add(flower);
  }

  // Sorting competition.
  add(picture(Image10, 0, kContentRect, pictures::kRaceBoard));
  // The three race hotspots start hidden. Race tiles are yellow labels captioned "1" to "26" (i +
  // 1).
  add(hotspot(Image13, 0, {5640, 720, 615, 615}));
  add(hotspot(Image14, 0, {6360, 720, 615, 615}));
  add(hotspot(Image12, 0, {6960, 720, 615, 615}));
  add(picture(Image15, 0, {7510, 795, 630, 660}, pictures::kLeaderboardButton));
  for (int i = 0; i < 26; ++i) {
    Element tile = label(Label7, i, raceTileRect(i), font("Arial Narrow", 36), Align::Center, "", false);
    tile.caption = QString::number(i + 1);
    tile.foreColor = {255, 255, 0};
    tile.centreVertically = true;
    add(tile);
  }
  // Spans the whole top strip, 9180 by 1230, above the toolbar buttons.
  add(picture(Image11, 0, {0, 0, 9180, 1230}, pictures::kStripCover));

  // Letter-typing competition clock.
  Element clock = opaque(label(Label10, 0, {5400, 5400, 3015, 675}, font("宋体", 26.25), Align::Center, "", false),
                         {51, 175, 175});
  clock.centreVertically = true;
  add(clock);

  // Help page.
  add(picture(Image16, 0, {240, 6360, 7770, 5430}, pictures::kHelpIndex));
  for (const auto& t : kHelpTopics) {
    add(picture(Image17, t.index, t.lit, pictures::helpLit(t.index)));
    add(label(Label12, t.index, t.sensor, kWindowFont, Align::Left, "", false));
  }
  for (int p : {0, 1, 2, 3, 4, 6}) add(picture(Image18, p, kContentRect, pictures::helpPage(p)));
  add(picture(Image20, 0, {7440, 720, 990, 735}, pictures::kBackArrowLit));
  add(label(Label13, 0, {7440, 720, 975, 735}, kWindowFont, Align::Left, "", false));
  return all;
}

/// The initial stacking order, from the top down (the canvas lies above all of these).
std::vector<ElementId> initialOrderTopDown() {
  // Names every element except the canvas exactly once, topmost first. makeCatalogue adds them in
  // reverse, so the last entry (Image17 7) ends lowest.
  std::vector<ElementId> order;
  auto put = [&order](Group g, int i = 0) { order.push_back({g, static_cast<std::int16_t>(i)}); };
  auto down = [&put](Group g, int from, int to) { for (int i = from; i >= to; --i) put(g, i); };

  // Several indices are pulled out of their runs: Image2 3, 5, 8 and 25, Image6 6, and Image18 6.
  // The loops further down skip exactly these indices. Keep both sides in step, because the assert
  // in makeCatalogue compares only counts.
  put(Image2, 25); put(Image18, 6);
  for (int i = 22; i >= 0; --i) { put(Image29, i); put(Image28, i); }
  down(Image27, 22, 0); put(Image26);
  put(Image6, 6); put(Image2, 3); put(Image2, 5); put(Label14);
  down(Image22, 23, 0); down(Image21, 23, 0);
  down(Image25, 23, 0); put(Image24);
  put(Label13); put(Image20); down(Image18, 4, 0);
  put(Label12, 4); put(Label12, 3); put(Label12, 2); put(Image17, 4); put(Image17, 3); put(Image17, 2);
  put(Label12, 1); put(Label12, 0); put(Image17, 1); put(Image17, 0); put(Image16); put(Image11);
  put(Image23, 5); put(Image19, 5); put(Image5, 5); put(Label10); put(Image23, 4); put(Image19, 4);
  put(Image5, 4); put(Image23, 0); put(Image23, 3); put(Image23, 2); put(Image23, 1); put(Image19, 3);
  put(Image19, 2); put(Image19, 1); put(Image5, 3); put(Image5, 2); put(Image5, 1); put(Image19, 0);
  down(Image9, 3, 0); put(Image15); put(Image14); put(Image13); put(Image12); down(Label7, 25, 0);
  put(Image10); put(Image5, 0);
  down(Image8, 34, 0);
  put(Image2, 8);
  for (int i = 9; i >= 0; --i) if (i != 6) put(Image6, i);
  // Tiles 26–29 lie above the letter cards 1–24, while tiles 0–25 lie below them.
  down(Image1, 29, 26);
  for (int i = 24; i >= 1; --i) if (i != 8 && i != 5 && i != 3) put(Image2, i);
  down(Image1, 25, 0);
  put(Image3); put(Image4); put(Image7); put(Image2, 0);
  put(Label5); put(Label4); put(Label1); put(Label6); put(Label2); put(Label3);
  for (int i = 0; i < 4; ++i) put(Label8, i);
  put(Label9); put(Label12, 7); put(Image17, 7);
  return order;
}

}  // namespace

ElementModel makeCatalogue() {
  QHash<quint32, Element> byName;
  // Packs the group into the high 16 bits and the index into the low 16. Example: group value 3
  // and index 5 give (3 << 16) | 5 = 196613.
  auto key = [](ElementId id) { return (static_cast<quint32>(id.group) << 16) | static_cast<quint16>(id.index); };
  std::optional<Element> canvas;
  for (Element& e : designElements()) {
    // designElements yields exactly one Picture1, and it is kept out of the hash because the
    // stacking list does not name it.
    if (e.id.group == Picture1) canvas = std::move(e);
    else byName.insert(key(e.id), std::move(e));
  }
  const std::vector<ElementId> order = initialOrderTopDown();
  // The assert checks sizes only, and it is compiled out when NDEBUG is set.
  assert(static_cast<qsizetype>(order.size()) == byName.size() && "stacking order must name every element once");

  ElementModel model;
  // Adds from the bottom of the list up, so each element ends above the ones before it. The
  // canvas, added last, ends above all of them.
  for (auto it = order.rbegin(); it != order.rend(); ++it) model.add(byName.take(key(*it)));
  model.add(std::move(*canvas));
  return model;
}

}  // namespace kids::form1
