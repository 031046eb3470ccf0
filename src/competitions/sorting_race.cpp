// SPDX-License-Identifier: MIT
#include "competitions/sorting_race.h"

#include "app/main_window.h"
#include "competitions/finish_flow.h"
#include "drawing/paint_mode.h"
#include "drawing/strokes.h"
#include "sound/sound_names.h"

#include <array>
#include <bitset>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>

namespace kids::competitions {

namespace {

constexpr int kTiles = 26;
constexpr std::int32_t kClockLimit = 999999;
constexpr double kTilePoints = 30;

constexpr Rgb kPlaced{0, 0, 255};
constexpr Rgb kShuffled{166, 0, 166};
constexpr Rgb kSwitched{156, 0, 156};

/// A stuck source (a broken generator, a constant in a test) must not hang the deal:
/// after this many redraws for one place the first free item is taken. A sound generator
/// never gets here (the chance is below e^-400).
constexpr int kMaxRedraws = 10000;

/// Told to a child who put the tiles in order without a shuffle: there is no time to record.
const QString kUntimedNote = QStringLiteral("排好了！这一局没有计时，先点右上角的洗牌按钮再开始比赛吧！");

struct Rotation {
  TileSet from;
  TileSet afterLeft;   // SetLeftArrow
  TileSet afterRight;  // SetRightArrow
};

constexpr std::array<Rotation, 3> kRotations{{
    {TileSet::Numbers, TileSet::Capitals, TileSet::Smalls},
    {TileSet::Capitals, TileSet::Smalls, TileSet::Numbers},
    {TileSet::Smalls, TileSet::Numbers, TileSet::Capitals},
}};

const Rotation& rotationOf(TileSet set) {
  for (const Rotation& r : kRotations)
    if (r.from == set) return r;
  return kRotations[0];
}

/// Leaderboard of a set: number sorting for numbers, letter sorting for letters of either case.
int leaderboardOf(TileSet set) { return set == TileSet::Numbers ? NumberSorting : LetterSorting; }

void layTile(MainWindow& form, int position, const QString& text, Rgb colour) {
  Element& tile = form.model.at(RaceTile, position);
  tile.caption = text;
  tile.visible = true;
  tile.foreColor = colour;
  tile.font.points = kTilePoints;
}

/// Draws until the item is not yet on the board (see kMaxRedraws).
int drawFreeItem(const UniformSource& uniform, const std::bitset<kTiles + 1>& used) {
  for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
    const int item = drawItem(uniform());
    if (!used[static_cast<std::size_t>(item)]) return item;
  }
  int item = 1;
  while (used[static_cast<std::size_t>(item)]) ++item;
  return item;
}

/// The target of a click, tried as number, small letter and capital, in that order.
std::optional<TileSet> matchedSet(const QString& text, int progress) {
  for (TileSet set : {TileSet::Numbers, TileSet::Smalls, TileSet::Capitals})
    if (text == itemText(set, progress + 1)) return set;
  return std::nullopt;
}

void switchSet(MainWindow& form, TileSet next) {
  form.timers.setEnabled(TimerId::RaceClock, false);
  form.model.at(SortingClockDisplay).caption.clear();
  form.state.raceClock = 0;
  for (int p = 0; p < kTiles; ++p) layTile(form, p, itemText(next, p + 1), kSwitched);
  form.state.sortProgress = 0;
  form.state.leaderboard = leaderboardOf(next);
}

/// The 26th item is placed. Only a race the clock timed from a shuffle goes to the
/// leaderboard: a board laid out in order, or one whose clock was stopped (leaderboard
/// button, typing race), would ask for a name and then record nothing, or record the
/// seconds of a typing race as tenths.
void finishRace(MainWindow& form, TileSet lastSet) {
  const bool timed = form.timers.enabled(TimerId::RaceClock) && form.state.raceClock > 0;
  form.timers.setEnabled(TimerId::RaceClock, false);
  if (!timed) {
    form.windows.messageBox(kUntimedNote);
    return;
  }
  finishFlow(form, leaderboardOf(lastSet), form.state.raceClock / 10.0);
}

}  // namespace

UniformSource clockSeededSource() {
  const auto seed = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return [generator = std::mt19937_64(seed)]() mutable {
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
  };
}

int drawItem(double u) {
  // nearbyint rounds in the current mode, which is to nearest with halves to even.
  return static_cast<int>(std::nearbyint(u * 25)) + 1;
}

QString itemText(TileSet set, int k) {
  switch (set) {
    case TileSet::Numbers: return QString::number(k);
    case TileSet::Capitals: return QChar(64 + k);
    case TileSet::Smalls: return QChar(96 + k);
  }
  return {};
}

TileSet setInPlay(const MainWindow& form) {
  const QString& first = form.model.at(RaceTile, 0).caption;
  const int code = first.isEmpty() ? 0 : first.at(0).unicode();
  if (code <= 63) return TileSet::Numbers;
  return code < 97 ? TileSet::Capitals : TileSet::Smalls;
}

QString clockText(std::int32_t tenths) {
  const QString seconds = QString::number(tenths / 10);
  const std::int32_t fraction = tenths % 10;
  return (fraction == 0 ? seconds : seconds + QLatin1Char('.') + QString::number(fraction)) + QStringLiteral("秒");
}

void shuffleAndStart(MainWindow& form, const UniformSource& uniform) {
  const TileSet set = setInPlay(form);
  form.state.leaderboard = leaderboardOf(set);
  form.state.sortProgress = 0;
  std::bitset<kTiles + 1> used;
  for (int p = 0; p < kTiles; ++p) {
    const int item = drawFreeItem(uniform, used);
    layTile(form, p, itemText(set, item), kShuffled);
    used.set(static_cast<std::size_t>(item));
  }
  form.PlayCue(set == TileSet::Numbers ? sounds::numberHan(1) : sounds::letterName(QStringLiteral("A")));
  form.timers.setEnabled(TimerId::RaceClock, true);
  form.state.raceClock = 0;
}

void shuffleAndStart(MainWindow& form) { shuffleAndStart(form, clockSeededSource()); }

void switchSetLeft(MainWindow& form) { switchSet(form, rotationOf(setInPlay(form)).afterLeft); }

void switchSetRight(MainWindow& form) { switchSet(form, rotationOf(setInPlay(form)).afterRight); }

void showRaceLeaderboard(MainWindow& form) {
  form.timers.setEnabled(TimerId::RaceClock, false);
  form.model.at(SortingClockDisplay).caption.clear();
  form.state.raceClock = 0;
  form.windows.openModal(WindowId::Leaderboard);
}

void placeTile(MainWindow& form, std::int16_t index) {
  const int progress = form.state.sortProgress;
  if (index < 0 || index >= kTiles || progress >= kTiles) return;
  Element& clicked = form.model.at(RaceTile, index);
  const std::optional<TileSet> set = matchedSet(clicked.caption, progress);
  if (!set) return;
  Element& place = form.model.at(RaceTile, progress);
  const QString taken = place.caption;
  place.caption = itemText(*set, progress + 1);
  place.foreColor = kPlaced;
  clicked.caption = taken;
  form.state.sortProgress = progress + 1;
  form.timers.setEnabled(TimerId::TargetCue, true);
  if (form.state.sortProgress == kTiles) finishRace(form, *set);
}

void pressRaceTile(MainWindow& form, std::int16_t index, MouseButton button) {
  if (button != MouseButton::Left) {
    drawing::endPaintMode(form);
    return;
  }
  if (drawing::paintModeOn(form)) form.model.at(RaceTile, index).foreColor = drawing::toRgb(form.state.penColour);
}

void tickRaceClock(MainWindow& form) {
  std::int32_t& clock = form.state.raceClock;
  clock = clock >= kClockLimit ? 0 : clock + 1;
  form.model.at(SortingClockDisplay).caption = clockText(clock);
}

void cueNextTarget(MainWindow& form) {
  const int progress = form.state.sortProgress;
  if (progress < kTiles) {
    const bool letters = setInPlay(form) != TileSet::Numbers;
    form.PlayCue(letters ? sounds::letterName(QChar(97 + progress)) : sounds::numberHan(progress + 1));
  }
  form.timers.setEnabled(TimerId::TargetCue, false);
}

void connectSortingRace(EventRouter& events) {
  events.onClick(ShuffleButton, [](MainWindow& form, std::int16_t) { shuffleAndStart(form); });
  events.onClick(SetLeftArrow, [](MainWindow& form, std::int16_t) { switchSetLeft(form); });
  events.onClick(SetRightArrow, [](MainWindow& form, std::int16_t) { switchSetRight(form); });
  events.onClick(RaceLeaderboardButton, [](MainWindow& form, std::int16_t) { showRaceLeaderboard(form); });
  events.onClick(RaceTile, placeTile);
  events.onMouseDown(RaceTile, [](MainWindow& form, std::int16_t index, MouseButton button, double, double) {
    pressRaceTile(form, index, button);
  });
  events.onTimer(TimerId::RaceClock, tickRaceClock);
  events.onTimer(TimerId::TargetCue, cueNextTarget);
}

}  // namespace kids::competitions
