// SPDX-License-Identifier: MIT
#include "competitions/sorting_race.h"

#include "app/form1.h"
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
  TileSet afterLeft;   // Image13
  TileSet afterRight;  // Image14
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

/// Leaderboard of a set: 1 for numbers, 2 for letters of either case.
int leaderboardOf(TileSet set) { return set == TileSet::Numbers ? 1 : 2; }

void layTile(Form1& form, int position, const QString& text, Rgb colour) {
  Element& tile = form.model.at(Label7, position);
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

void switchSet(Form1& form, TileSet next) {
  form.timers.setEnabled(TimerId::Timer1, false);
  form.model.at(Label9).caption.clear();
  form.state.gameTime = 0;
  for (int p = 0; p < kTiles; ++p) layTile(form, p, itemText(next, p + 1), kSwitched);
  form.state.SortProgress = 0;
  form.state.WhichGame = leaderboardOf(next);
}

/// The 26th item is placed. Only a race the clock timed from a shuffle goes to the
/// leaderboard: a board laid out in order, or one whose clock was stopped (leaderboard
/// button, typing race), would ask for a name and then record nothing, or record the
/// seconds of a typing race as tenths.
void finishRace(Form1& form, TileSet lastSet) {
  const bool timed = form.timers.enabled(TimerId::Timer1) && form.state.gameTime > 0;
  form.timers.setEnabled(TimerId::Timer1, false);
  if (!timed) {
    form.windows.messageBox(kUntimedNote);
    return;
  }
  finishFlow(form, leaderboardOf(lastSet), form.state.gameTime / 10.0);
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

TileSet setInPlay(const Form1& form) {
  const QString& first = form.model.at(Label7, 0).caption;
  const int code = first.isEmpty() ? 0 : first.at(0).unicode();
  if (code <= 63) return TileSet::Numbers;
  return code < 97 ? TileSet::Capitals : TileSet::Smalls;
}

QString clockText(std::int32_t tenths) {
  const QString seconds = QString::number(tenths / 10);
  const std::int32_t fraction = tenths % 10;
  return (fraction == 0 ? seconds : seconds + QLatin1Char('.') + QString::number(fraction)) + QStringLiteral("秒");
}

void Image12_Click(Form1& form, const UniformSource& uniform) {
  const TileSet set = setInPlay(form);
  form.state.WhichGame = leaderboardOf(set);
  form.state.SortProgress = 0;
  std::bitset<kTiles + 1> used;
  for (int p = 0; p < kTiles; ++p) {
    const int item = drawFreeItem(uniform, used);
    layTile(form, p, itemText(set, item), kShuffled);
    used.set(static_cast<std::size_t>(item));
  }
  form.PlayCue(set == TileSet::Numbers ? sounds::numberHan(1) : sounds::letterName(QStringLiteral("A")));
  form.timers.setEnabled(TimerId::Timer1, true);
  form.state.gameTime = 0;
}

void Image12_Click(Form1& form) { Image12_Click(form, clockSeededSource()); }

void Image13_Click(Form1& form) { switchSet(form, rotationOf(setInPlay(form)).afterLeft); }

void Image14_Click(Form1& form) { switchSet(form, rotationOf(setInPlay(form)).afterRight); }

void Image15_Click(Form1& form) {
  form.timers.setEnabled(TimerId::Timer1, false);
  form.model.at(Label9).caption.clear();
  form.state.gameTime = 0;
  form.windows.openModal(FormId::Leaderboard);
}

void Label7_Click(Form1& form, std::int16_t Index) {
  const int progress = form.state.SortProgress;
  if (Index < 0 || Index >= kTiles || progress >= kTiles) return;
  Element& clicked = form.model.at(Label7, Index);
  const std::optional<TileSet> set = matchedSet(clicked.caption, progress);
  if (!set) return;
  Element& place = form.model.at(Label7, progress);
  const QString taken = place.caption;
  place.caption = itemText(*set, progress + 1);
  place.foreColor = kPlaced;
  clicked.caption = taken;
  form.state.SortProgress = progress + 1;
  form.timers.setEnabled(TimerId::Timer4, true);
  if (form.state.SortProgress == kTiles) finishRace(form, *set);
}

void Label7_MouseDown(Form1& form, std::int16_t Index, MouseButton Button) {
  if (Button != MouseButton::Left) {
    drawing::endPaintMode(form);
    return;
  }
  if (drawing::paintModeOn(form)) form.model.at(Label7, Index).foreColor = drawing::toRgb(form.state.PenColor);
}

void Timer1_Timer(Form1& form) {
  std::int32_t& clock = form.state.gameTime;
  clock = clock >= kClockLimit ? 0 : clock + 1;
  form.model.at(Label9).caption = clockText(clock);
}

void Timer4_Timer(Form1& form) {
  const int progress = form.state.SortProgress;
  if (progress < kTiles) {
    const bool letters = setInPlay(form) != TileSet::Numbers;
    form.PlayCue(letters ? sounds::letterName(QChar(97 + progress)) : sounds::numberHan(progress + 1));
  }
  form.timers.setEnabled(TimerId::Timer4, false);
}

void connectSortingRace(EventRouter& events) {
  events.onClick(Image12, [](Form1& form, std::int16_t) { Image12_Click(form); });
  events.onClick(Image13, [](Form1& form, std::int16_t) { Image13_Click(form); });
  events.onClick(Image14, [](Form1& form, std::int16_t) { Image14_Click(form); });
  events.onClick(Image15, [](Form1& form, std::int16_t) { Image15_Click(form); });
  events.onClick(Label7, Label7_Click);
  events.onMouseDown(Label7, [](Form1& form, std::int16_t index, MouseButton button, double, double) {
    Label7_MouseDown(form, index, button);
  });
  events.onTimer(TimerId::Timer1, Timer1_Timer);
  events.onTimer(TimerId::Timer4, Timer4_Timer);
}

}  // namespace kids::competitions
