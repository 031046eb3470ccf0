// SPDX-License-Identifier: MIT
// The sorting board: set switches, the deal, right and wrong tile clicks, the cue and the clock.
#include "support/rig.h"

#include "competitions/leaderboard_store.h"
#include "competitions/sorting_race.h"
#include "leaderboard_fixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace kids {
namespace {

using namespace competitions;

// Tile colours: blue for a placed tile, kShuffled after a deal, and kSwitched after a set switch.
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kShuffled{166, 0, 166};
constexpr Rgb kSwitched{156, 0, 156};

// Captions of the 26 race tiles in position order.
QStringList tileTexts(const MainWindow& form) {
  QStringList texts;
  for (int i = 0; i < 26; ++i) texts << form.model.at(RaceTile, i).caption;
  return texts;
}

// The texts of items 1 to 26 of a set, in order, which is the layout a switch must produce.
QStringList itemsInOrder(TileSet set) {
  QStringList texts;
  for (int k = 1; k <= 26; ++k) texts << itemText(set, k);
  return texts;
}

/// A deal from a fixed seed, so every run sees the same board.
UniformSource seeded(std::uint64_t seed) {
  // The generator lives inside the mutable lambda, so each call advances it. The same seed
  // therefore gives the same sequence of draws in [0, 1).
  return [generator = std::mt19937_64(seed)]() mutable {
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
  };
}

// Returns -1 when no tile shows the text.
int positionOf(const MainWindow& form, const QString& text) { return static_cast<int>(tileTexts(form).indexOf(text)); }

// --- set switches ---------------------------------------------------------------------------

struct SwitchCase {
  const char* name;
  TileSet from;
  // Chooses which arrow the test presses.
  bool left;  // SetLeftArrow, else SetRightArrow
  TileSet to;
  // The leaderboard the switch must select for the set it lands on.
  int leaderboard;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SetSwitch : public testing::TestWithParam<SwitchCase> {};

// Position p gets item 26 - p, and then position 0 is overwritten with item 1, because setInPlay
// reads only the first tile. The clock, progress and display are made dirty so the test can show
// that the switch resets them.
TEST_P(SetSwitch, LaysTheNextSetOutInOrderAndStopsTheClock) {
  const SwitchCase& c = GetParam();
  test::Rig rig;
  MainWindow& form = rig.form;
  for (int p = 0; p < 26; ++p) form.model.at(RaceTile, p).caption = itemText(c.from, 26 - p);  // a mixed board
  form.model.at(RaceTile, 0).caption = itemText(c.from, 1);
  form.timers.setEnabled(TimerId::RaceClock, true);
  form.state.raceClock = 57;
  form.state.sortProgress = 9;
  form.model.at(SortingClockDisplay).caption = QStringLiteral("5.7秒");

  c.left ? switchSetLeft(form) : switchSetRight(form);

  // The new set is laid out in order with no shuffle.
  EXPECT_EQ(tileTexts(form), itemsInOrder(c.to));
  for (int p = 0; p < 26; ++p) {
    const Element& tile = form.model.at(RaceTile, p);
    EXPECT_TRUE(tile.visible);
    EXPECT_EQ(tile.foreColor, kSwitched);
    EXPECT_EQ(tile.font.points, 30);
  }
  EXPECT_EQ(form.state.leaderboard, c.leaderboard);
  EXPECT_EQ(form.state.sortProgress, 0);
  EXPECT_EQ(form.state.raceClock, 0);
  EXPECT_FALSE(form.timers.enabled(TimerId::RaceClock));
  EXPECT_TRUE(form.model.at(SortingClockDisplay).caption.isEmpty());
  // A set switch plays no cue.
  EXPECT_TRUE(rig.takeCues().isEmpty());
}

// Pressing left cycles Numbers → Capitals → Smalls → Numbers, and pressing right runs the other
// way. Numbers use leaderboard 1 and both letter sets use 2. The lambda names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Rotation, SetSwitch,
    testing::Values(SwitchCase{"NumbersLeftToCapitals", TileSet::Numbers, true, TileSet::Capitals, 2},
                    SwitchCase{"NumbersRightToSmalls", TileSet::Numbers, false, TileSet::Smalls, 2},
                    SwitchCase{"CapitalsLeftToSmalls", TileSet::Capitals, true, TileSet::Smalls, 2},
                    SwitchCase{"CapitalsRightToNumbers", TileSet::Capitals, false, TileSet::Numbers, 1},
                    SwitchCase{"SmallsLeftToNumbers", TileSet::Smalls, true, TileSet::Numbers, 1},
                    SwitchCase{"SmallsRightToCapitals", TileSet::Smalls, false, TileSet::Capitals, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Only tile 0 decides the set: a capital letter means Capitals, a small letter means Smalls, and
// anything else falls back to Numbers.
TEST(SortingBoard, SetInPlayIsToldByTheFirstTile) {
  test::Rig rig;
  EXPECT_EQ(setInPlay(rig.form), TileSet::Numbers);  // the design captions "1" to "26"
  rig.form.model.at(RaceTile, 0).caption = QStringLiteral("Q");
  EXPECT_EQ(setInPlay(rig.form), TileSet::Capitals);
  rig.form.model.at(RaceTile, 0).caption = QStringLiteral("q");
  EXPECT_EQ(setInPlay(rig.form), TileSet::Smalls);
  rig.form.model.at(RaceTile, 0).caption = QStringLiteral("?");  // code 63 still counts as numbers
  EXPECT_EQ(setInPlay(rig.form), TileSet::Numbers);
}

// --- the deal -------------------------------------------------------------------------------

TEST(Deal, EveryItemLandsOnExactlyOneTileAndTheRaceStarts) {
  // Seeds 1 to 200 rotate the set by seed % 3, and tile 0 is set to that set's item 1 so the deal
  // picks the set. Sorting both lists proves that the deal is a permutation of the 26 items.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    test::Rig rig;
    MainWindow& form = rig.form;
    const TileSet set = seed % 3 == 0 ? TileSet::Numbers : seed % 3 == 1 ? TileSet::Capitals : TileSet::Smalls;
    form.model.at(RaceTile, 0).caption = itemText(set, 1);
    form.state.raceClock = 44;
    form.state.sortProgress = 12;

    shuffleAndStart(form, seeded(seed));

    QStringList texts = tileTexts(form);
    texts.sort();
    QStringList expected = itemsInOrder(set);
    expected.sort();
    ASSERT_EQ(texts, expected) << "seed " << seed;
    for (int p = 0; p < 26; ++p) {
      const Element& tile = form.model.at(RaceTile, p);
      ASSERT_TRUE(tile.visible);
      ASSERT_EQ(tile.foreColor, kShuffled);
      ASSERT_EQ(tile.font.points, 30);
    }
    EXPECT_EQ(form.state.sortProgress, 0);
    EXPECT_EQ(form.state.raceClock, 0);
    // The deal selects leaderboard 1 for numbers and leaderboard 2 for letters.
    EXPECT_EQ(form.state.leaderboard, set == TileSet::Numbers ? 1 : 2);
    EXPECT_TRUE(form.timers.enabled(TimerId::RaceClock));
    // Sound names are matched without regard to case: the first letter cue is the capital.
    EXPECT_EQ(rig.takeCues(), QStringList{set == TileSet::Numbers ? "/Numbers/Han_1.wav" : "/Alphabets/Basic_A.wav"});
  }
}

// A source that always returns 0.0 never yields a new item. The deal must still end with every
// item placed exactly once.
TEST(Deal, FinishesAtOnceEvenFromAStuckSource) {
  test::Rig rig;
  shuffleAndStart(rig.form, [] { return 0.0; });  // draws item 1 for ever
  QStringList texts = tileTexts(rig.form);
  texts.sort();
  QStringList expected = itemsInOrder(TileSet::Numbers);
  expected.sort();
  EXPECT_EQ(texts, expected);
}

// Uses the overload without a source. The 26 distinct captions show that it also deals a
// permutation.
TEST(Deal, TheClockSeededSourceDealsAPermutationToo) {
  for (int round = 0; round < 50; ++round) {
    test::Rig rig;
    shuffleAndStart(rig.form);
    const QStringList texts = tileTexts(rig.form);
    EXPECT_EQ(std::set<QString>(texts.begin(), texts.end()).size(), 26u);
  }
}

// The cases are consistent with drawItem being 1 plus u × 25 rounded half to even. For example,
// 0.999999 × 25 = 24.999975 rounds to 25, which gives item 26.
TEST(Deal, DrawRoundsHalvesToEven) {
  EXPECT_EQ(drawItem(0.0), 1);
  EXPECT_EQ(drawItem(0.5 / 25), 1);   // 0.5 rounds down to 0
  EXPECT_EQ(drawItem(1.5 / 25), 3);   // 1.5 rounds up to 2
  EXPECT_EQ(drawItem(24.5 / 25), 25); // 24.5 rounds down to 24
  EXPECT_EQ(drawItem(0.999999), 26);
}

// With drawItem's rounding, each inner item covers 1/25 of [0, 1) and each end item only half
// that. Expected counts are 20000 and 10000, with a tolerance of 4% (800 and 400).
TEST(Deal, ItemsOneAndTwentySixAreDrawnHalfAsOftenAsTheOthers) {
  constexpr int kDraws = 500000;
  const UniformSource uniform = seeded(2024);
  // Holds 27 slots so items index it directly; slot 0 stays unused.
  std::array<int, 27> counts{};
  for (int n = 0; n < kDraws; ++n) {
    const int item = drawItem(uniform());
    ASSERT_GE(item, 1);
    ASSERT_LE(item, 26);
    ++counts[static_cast<std::size_t>(item)];
  }
  const double inner = kDraws / 25.0;  // 20000 per inner item, 10000 for each end
  for (int item = 1; item <= 26; ++item) {
    const double expected = (item == 1 || item == 26) ? inner / 2 : inner;
    EXPECT_NEAR(counts[static_cast<std::size_t>(item)], expected, expected * 0.04) << "item " << item;
  }
}

// --- tile clicks ----------------------------------------------------------------------------

/// A board dealt from seed 7 (the number set), with the cue of item 1 already taken.
struct DealtBoard : testing::Test {
  // The rig's default tile 0 caption is "1", so the seed-7 deal uses the number set.
  test::Rig rig;
  MainWindow& form = rig.form;
  void SetUp() override {
    shuffleAndStart(form, seeded(7));
    // Discards the start cue for item 1, so each test sees only the cues it causes.
    rig.takeCues();
  }
  // Everything a tile click could change: captions, colours, progress, and whether the cue timer
  // is running. The defaulted operator== compares all of them.
  struct Snapshot {
    QStringList texts;
    std::vector<Rgb> colours;
    int progress;
    bool cueTimer;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };
  Snapshot snapshot() const {
    Snapshot s{tileTexts(form), {}, form.state.sortProgress, form.timers.enabled(TimerId::TargetCue)};
    for (int i = 0; i < 26; ++i) s.colours.push_back(form.model.at(RaceTile, i).foreColor);
    return s;
  }
};

// With progress at 0 the target is "1". Clicking every other tile must leave the board, the clock
// and the race timer untouched, and must open no window.
TEST_F(DealtBoard, AWrongTileChangesNothing) {
  form.state.raceClock = 31;
  const Snapshot before = snapshot();
  for (int i = 0; i < 26; ++i)
    if (form.model.at(RaceTile, i).caption != QStringLiteral("1")) placeTile(form, static_cast<std::int16_t>(i));
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(form.state.raceClock, 31);
  EXPECT_TRUE(form.timers.enabled(TimerId::RaceClock));
  EXPECT_TRUE(rig.takeCues().isEmpty());
  EXPECT_TRUE(rig.windows.opened.empty());
}

// The target's place is the tile indexed by progress, here position 0. The clicked tile swaps with
// it: the target turns blue and the displaced caption keeps kShuffled.
TEST_F(DealtBoard, ARightTileSwapsIntoItsPlaceAndTurnsBlue) {
  const int at = positionOf(form, QStringLiteral("1"));
  ASSERT_NE(at, 0) << "seed 7 must not deal item 1 onto its place";
  const QString displaced = form.model.at(RaceTile, 0).caption;

  placeTile(form, static_cast<std::int16_t>(at));

  EXPECT_EQ(form.model.at(RaceTile, 0).caption, "1");
  EXPECT_EQ(form.model.at(RaceTile, 0).foreColor, kBlue);
  EXPECT_EQ(form.model.at(RaceTile, at).caption, displaced);
  EXPECT_EQ(form.model.at(RaceTile, at).foreColor, kShuffled);
  EXPECT_EQ(form.state.sortProgress, 1);
  EXPECT_TRUE(form.timers.enabled(TimerId::TargetCue));
  EXPECT_TRUE(rig.takeCues().isEmpty()) << "the cue waits for the cue timer";
}

// After switchSetRight tile 0 already holds "a". Clicking it keeps every caption, turns only it
// blue and advances progress.
TEST(SortingBoard, ATargetAlreadyInItsPlaceOnlyTurnsBlue) {
  test::Rig rig;
  switchSetRight(rig.form);  // numbers → small letters, in order
  const QStringList before = tileTexts(rig.form);
  placeTile(rig.form, 0);
  EXPECT_EQ(tileTexts(rig.form), before);
  EXPECT_EQ(rig.form.model.at(RaceTile, 0).foreColor, kBlue);
  EXPECT_EQ(rig.form.model.at(RaceTile, 1).foreColor, kSwitched);
  EXPECT_EQ(rig.form.state.sortProgress, 1);
}

// Tile 5 shows "b". It does not match item 1, but once "A" is placed it is accepted as item 2.
// After the swap, tile 5 holds the "B" that tile 1 had.
TEST(SortingBoard, TextsAreComparedWithTheirCase) {
  test::Rig rig;
  switchSetLeft(rig.form);  // capitals, in order
  rig.form.model.at(RaceTile, 5).caption = QStringLiteral("b");
  placeTile(rig.form, 5);  // item 1 is "1", "a" or "A"
  EXPECT_EQ(rig.form.state.sortProgress, 0);
  placeTile(rig.form, 0);
  placeTile(rig.form, 5);  // item 2 as a small letter is right too
  EXPECT_EQ(rig.form.state.sortProgress, 2);
  EXPECT_EQ(rig.form.model.at(RaceTile, 1).caption, "b");
  EXPECT_EQ(rig.form.model.at(RaceTile, 5).caption, "B");
}

// The cue timer plays once, for the target current when it fires (item 3 after two placements),
// and then disables itself.
TEST_F(DealtBoard, TwoRightClicksWithinOneTickGiveOneCueForTheThenCurrentTarget) {
  placeTile(form, static_cast<std::int16_t>(positionOf(form, QStringLiteral("1"))));
  placeTile(form, static_cast<std::int16_t>(positionOf(form, QStringLiteral("2"))));
  ASSERT_EQ(form.state.sortProgress, 2);
  rig.form.tick(TimerId::TargetCue);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Numbers/Han_3.wav"});
  EXPECT_FALSE(form.timers.enabled(TimerId::TargetCue));
}

// Letter cues always use the small-letter Basic sound and number cues the Han sound, whatever the
// voice options say. Switching to numbers resets progress, so placing tile 0 cues item 2.
TEST(SortingBoard, LetterCuesUseTheSmallLetterWhateverTheVoiceOptions) {
  test::Rig rig;
  rig.form.state.letterVoice = 3;
  rig.form.state.numberVoice = 1;
  switchSetLeft(rig.form);  // capitals in order
  placeTile(rig.form, 0);
  rig.form.tick(TimerId::TargetCue);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_b.wav"});
  switchSetRight(rig.form);  // capitals → numbers
  placeTile(rig.form, 0);
  rig.form.tick(TimerId::TargetCue);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Numbers/Han_2.wav"});
}

// --- the clock ------------------------------------------------------------------------------

struct ClockCase {
  std::int32_t before;
  std::int32_t after;
  const char* shown;
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.before << " tenths"; }

class SortingClock : public testing::TestWithParam<ClockCase> {};

// Each tick adds one tenth. A whole second drops its ".0", as 120 tenths shows "12". The clock
// wraps from 999999 back to 0.
TEST_P(SortingClock, AdvancesOneTenthAndShowsSeconds) {
  const ClockCase& c = GetParam();
  test::Rig rig;
  rig.form.state.raceClock = c.before;
  rig.form.tick(TimerId::RaceClock);
  EXPECT_EQ(rig.form.state.raceClock, c.after);
  EXPECT_EQ(rig.form.model.at(SortingClockDisplay).caption, QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Ticks, SortingClock,
                         testing::Values(ClockCase{0, 1, "0.1秒"}, ClockCase{119, 120, "12秒"},
                                         ClockCase{122, 123, "12.3秒"}, ClockCase{999998, 999999, "99999.9秒"},
                                         ClockCase{999999, 0, "0秒"}));

// --- leaderboard button, presses in paint mode ----------------------------------------------

TEST_F(DealtBoard, TheLeaderboardButtonTakesTheClockButLeavesTheTiles) {
  // The clock is left running at 87 tenths so the test can show that the button stops the timer,
  // zeroes the clock and clears the display.
  form.state.raceClock = 87;
  form.model.at(SortingClockDisplay).caption = QStringLiteral("8.7秒");
  const QStringList texts = tileTexts(form);
  showRaceLeaderboard(form);
  EXPECT_FALSE(form.timers.enabled(TimerId::RaceClock));
  EXPECT_TRUE(form.model.at(SortingClockDisplay).caption.isEmpty());
  EXPECT_EQ(form.state.raceClock, 0);
  EXPECT_EQ(rig.windows.opened, std::vector<WindowId>{WindowId::Leaderboard});
  EXPECT_EQ(tileTexts(form), texts);
  placeTile(form, static_cast<std::int16_t>(positionOf(form, QStringLiteral("1"))));
  // Progress and captions are untouched, so the race can continue without a clock.
  EXPECT_EQ(form.state.sortProgress, 1) << "tiles can still be placed";
}

TEST_F(DealtBoard, ALeftPressInPaintModeColoursTheTileAndTheClickStillPlacesIt) {
  form.state.paintMode = true;
  // Red is taken from the low byte, green from the next and blue from the third, so this pen gives
  // Rgb{0, 128, 255}.
  form.state.penColour = 0x00FF8000;  // blue 255, green 128, red 0
  const int at = positionOf(form, QStringLiteral("1"));
  form.mouseDown({RaceTile, static_cast<std::int16_t>(at)}, MouseButton::Left, 10, 10);
  EXPECT_EQ(form.model.at(RaceTile, at).foreColor, (Rgb{0, 128, 255}));
  // Colour stays with the position: after the swap, position 0 turns blue, while position at keeps
  // the painted colour around its new caption.
  form.click({RaceTile, static_cast<std::int16_t>(at)});
  EXPECT_EQ(form.model.at(RaceTile, 0).foreColor, kBlue);
  EXPECT_EQ(form.model.at(RaceTile, at).foreColor, (Rgb{0, 128, 255}));
  EXPECT_TRUE(form.state.paintMode);
}

TEST_F(DealtBoard, AnotherButtonEndsPaintModeWithoutColouring) {
  form.state.paintMode = true;
  form.state.penColour = 0x000000FF;
  // A right press ends paint mode and colours nothing. The later left press therefore paints
  // nothing either.
  form.mouseDown({RaceTile, 5}, MouseButton::Right, 10, 10);
  EXPECT_FALSE(form.state.paintMode);
  EXPECT_EQ(form.model.at(RaceTile, 5).foreColor, kShuffled);
  form.mouseDown({RaceTile, 5}, MouseButton::Left, 10, 10);  // paint mode is off now
  EXPECT_EQ(form.model.at(RaceTile, 5).foreColor, kShuffled);
}

// --- the end of a race ----------------------------------------------------------------------

/// A leaderboard whose rank 9 stands at 90 seconds.
void installBoard(const test::MediaRig& rig, int number) {
  // Rank k (from 0) gets 10 × (k + 1) seconds, so the times run from 10 to 90.
  Leaderboard entries;
  for (int rank = 0; rank < kRanks; ++rank) entries[static_cast<std::size_t>(rank)] = {"Kid", QString::number(10 * (rank + 1))};
  ASSERT_TRUE(writeLeaderboard(rig.dir.path(), *leaderboardKind(number), entries));
}

/// Clicks every target in turn, wherever it stands.
void placeAll(MainWindow& form, TileSet set) {
  // Each item is looked up afresh because every placement swaps tiles. A failed ASSERT ends only
  // this helper.
  for (int k = 1; k <= 26; ++k) {
    const int at = positionOf(form, itemText(set, k));
    ASSERT_GE(at, 0) << "item " << k;
    placeTile(form, static_cast<std::int16_t>(at));
  }
}

struct FinishCase {
  const char* name;
  TileSet set;
  // Set after the deal, because the deal zeroes the clock.
  std::int32_t clock;  // tenths when the last tile is placed
  int leaderboard;
  bool qualifies;
};
void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

class TimedFinish : public testing::TestWithParam<FinishCase> {};

// 900 tenths is 90 seconds, equal to rank 9, so it qualifies; 901 tenths does not. Once all 26 are
// placed the clock stops at its raw value.
TEST_P(TimedFinish, OffersTheRaceTimeToItsLeaderboard) {
  const FinishCase& c = GetParam();
  test::MediaRig rig;
  installBoard(rig, c.leaderboard);
  rig.form.model.at(RaceTile, 0).caption = itemText(c.set, 1);
  shuffleAndStart(rig.form, seeded(11));
  rig.form.state.raceClock = c.clock;
  placeAll(rig.form, c.set);

  EXPECT_EQ(rig.form.state.sortProgress, 26);
  EXPECT_FALSE(rig.form.timers.enabled(TimerId::RaceClock));
  EXPECT_EQ(rig.form.state.leaderboard, c.leaderboard);
  EXPECT_EQ(rig.form.state.raceQualified, c.qualifies);
  EXPECT_EQ(rig.form.state.raceClock, c.clock) << "the name entry shows the raw clock";
  if (c.qualifies) {
    EXPECT_EQ(rig.windows.opened, std::vector<WindowId>{WindowId::NameEntry});
    EXPECT_TRUE(rig.windows.messages.isEmpty());
  } else {
    EXPECT_TRUE(rig.windows.opened.empty());
    EXPECT_EQ(rig.windows.messages, QStringList{"抱歉，你的成绩没有进入排行榜！"});
  }
  // After the 26th item every click changes nothing.
  const QStringList texts = tileTexts(rig.form);
  for (int i = 0; i < 26; ++i) placeTile(rig.form, static_cast<std::int16_t>(i));
  EXPECT_EQ(tileTexts(rig.form), texts);
  // Further clicks after the finish must add no second window or message: exactly one of the two
  // exists.
  EXPECT_EQ(rig.windows.opened.size() + static_cast<std::size_t>(rig.windows.messages.size()), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Races, TimedFinish,
    testing::Values(FinishCase{"NumbersIn23_4s", TileSet::Numbers, 234, 1, true},
                    FinishCase{"CapitalsIn90s", TileSet::Capitals, 900, 2, true},
                    FinishCase{"SmallsIn12s", TileSet::Smalls, 120, 2, true},
                    FinishCase{"NumbersTooSlow", TileSet::Numbers, 901, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// switchSetLeft leaves the clock stopped at 0. Sorting the board turns every tile blue, and only
// one message comes instead of the name entry, checked by a fragment of its text.
TEST(UntimedFinish, ABoardSortedWithoutAShuffleAsksForNoName) {
  test::MediaRig rig;
  installBoard(rig, 2);
  switchSetLeft(rig.form);  // capitals, in order, clock stopped at 0
  placeAll(rig.form, TileSet::Capitals);
  EXPECT_EQ(rig.form.state.sortProgress, 26);
  for (int i = 0; i < 26; ++i) EXPECT_EQ(rig.form.model.at(RaceTile, i).foreColor, kBlue);
  EXPECT_TRUE(rig.windows.opened.empty());
  ASSERT_EQ(rig.windows.messages.size(), 1);
  EXPECT_TRUE(rig.windows.messages.front().contains(QStringLiteral("没有计时")));
}

// The clock is taken in one of two ways: a typing race disables RaceClock and leaves 37 in the
// shared clock, or the leaderboard button zeroes it. Either way, finishing the board opens nothing
// and gives one message.
TEST(UntimedFinish, ARaceWhoseClockWasTakenAsksForNoName) {
  for (const bool typingRaceInBetween : {false, true}) {
    test::MediaRig rig;
    installBoard(rig, 1);
    shuffleAndStart(rig.form, seeded(5));
    if (typingRaceInBetween) {
      // A typing race stops the sorting clock and leaves its own seconds in the shared clock.
      rig.form.timers.setEnabled(TimerId::RaceClock, false);
      rig.form.state.raceClock = 37;
    } else {
      rig.form.state.raceClock = 150;
      showRaceLeaderboard(rig.form);
      // Forgets the leaderboard window that the button opened, so the check below sees only what
      // the finish opens.
      rig.windows.opened.clear();
    }
    placeAll(rig.form, TileSet::Numbers);
    EXPECT_TRUE(rig.windows.opened.empty()) << typingRaceInBetween;
    EXPECT_EQ(rig.windows.messages.size(), 1) << typingRaceInBetween;
  }
}

}  // namespace
}  // namespace kids
