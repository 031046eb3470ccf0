// SPDX-License-Identifier: MIT
// Many thousands of random clicks, presses, moves, keys and timer ticks over every screen and
// window, with a fixed seed: the program never crashes and its invariants hold after each event.
#include "support/rig.h"

#include "competitions/leaderboard_file.h"
#include "competitions/leaderboard_store.h"
#include "competitions/leaderboard_window.h"
#include "competitions/name_entry_window.h"
#include "options/options_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace kids {
namespace {

using namespace competitions;

/// Answers every modal window the way a busy child might: random buttons, random names.
class RandomWindows : public Windows {
 public:
  // The windows draw from the test's own generator by reference, so window answers and events come
  // from one seeded sequence, and a run repeats exactly.
  explicit RandomWindows(std::mt19937& random) : random_(random) {}
  // This must be set before any modal window opens, because openModal dereferences it.
  MainWindow* form = nullptr;
  int leaderboardsOpened = 0;
  int namesEntered = 0;

  void messageBox(const QString&) override {}
  bool question(const QString&) override { return pick(2) == 0; }
  void closeProgram() override {}
  // Each modal is handled by calling the same functions the real window uses on the real form, so
  // its effects reach state and files.
  void openModal(WindowId id) override {
    switch (id) {
      case WindowId::Options: {
        options::OptionsWindow window = options::openWindow(*form);
        // Zero to three changes are made: a wider or narrower pen, a shown leaderboard, or new
        // voices (letter 1 to 4, number 1 to 2). Voices are applied at only half of the closings.
        for (int i = pick(4); i > 0; --i) {
          switch (pick(4)) {
            case 0: options::widenPen(*form, window); break;
            case 1: options::narrowPen(*form, window); break;
            case 2: options::showLeaderboard(*form, pick(3)); break;
            default: window.letterVoice = 1 + pick(4); window.numberVoice = 1 + pick(2); break;
          }
        }
        if (pick(2)) options::applyVoices(*form, window);
        break;
      }
      case WindowId::NameEntry: {
        NameEntryWindow window = name_entry::open(*form);
        // The names include empty text, spaces, Chinese, digits beside 秒, an emoji, an embedded CR
        // LF and a long run. Each must still leave a well-formed leaderboard file. Only half the
        // time is the box unlocked and given text; namesEntered counts every closing.
        static const QStringList names = {"", "Lili", "Li Ming", "王小明", "第3名秒", "😀", "a\r\nb", "长长长长长长长长长长长长长长"};
        if (pick(2)) {
          name_entry::unlockBox(window);
          window.text = names[pick(static_cast<int>(names.size()))];
        }
        ++namesEntered;
        name_entry::close(*form, window);
        break;
      }
      case WindowId::Leaderboard:
        ++leaderboardsOpened;
        leaderboard_window::open(*form);
        break;
      case WindowId::TypingStart:
        break;
    }
  }

 private:
  // Gives a uniform value from 0 to n-1, so n must be at least 1.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::mt19937& random_;
};

/// The leaderboard files stay well-formed: a header, nine rank lines, CR LF, GBK.
void expectWellFormed(const QString& folder) {
  // All three leaderboard kinds are checked. A file must parse completely and then format back to
  // the very same bytes, so any stray byte, line or encoding change fails.
  for (int n = 1; n <= 3; ++n) {
    const LeaderboardKind& kind = *leaderboardKind(n);
    QFile file(QDir(folder).filePath(kind.fileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kind.fileName.toStdString();
    const QByteArray bytes = file.readAll();
    const ParsedLeaderboard parsed = parseLeaderboard(bytes, kind.header);
    EXPECT_TRUE(parsed.complete) << kind.fileName.toStdString();
    EXPECT_EQ(bytes, formatLeaderboard(parsed.entries, kind.header)) << kind.fileName.toStdString();
  }
}

// find skips the gaps in a group, where an index up to lastIndex has no element.
int countVisible(const ElementModel& m, Group g) {
  int visible = 0;
  for (int i = 0; i <= m.lastIndex(g); ++i)
    if (const Element* e = m.find(g, i); e && e->visible) ++visible;
  return visible;
}

TEST(RandomEvents, InvariantsHoldThroughTwoHundredThousandEvents) {
  QTemporaryDir media;
  ASSERT_TRUE(media.isValid());
  const QString shipped = qEnvironmentVariable("KIDS_SOURCE_DIR") + QStringLiteral("/assets/media/");
  // The leaderboard files the walk writes, and expectWellFormed reads, are in this temporary copy,
  // not in the shipped assets.
  for (const char* name : {"game1.ini", "game2.ini", "game3.ini"})
    ASSERT_TRUE(QFile::copy(shipped + QLatin1String(name), media.filePath(QLatin1String(name)))) << name;

  // With a fixed seed, a failure reported at event N is at event N on every run.
  std::mt19937 random(20261212);
  auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  test::RecordingSound sound;
  RandomWindows windows(random);
  CuePlayer cue(media.path(), sound);
  MainWindow form(cue, windows);
  windows.form = &form;
  form.start();
  const ElementModel& model = form.model;
  const MouseButton buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
  constexpr int kEvents = 200000;

  for (int event = 0; event < kEvents; ++event) {
    // Coordinates are in twips: 9180 / 15 = 612 and 6825 / 15 = 455, the window's pixel size.
    const int x = pick(9180), y = pick(6825);
    const std::optional<ElementId> hit = model.hitTest(x, y);
    // One time in three the button is right or middle; otherwise it is left.
    const MouseButton button = buttons[pick(3) == 0 ? 1 + pick(2) : 0];
    // Out of 12 draws: clicks take 3, moves 2, keys 1, ticks 3, right answers 2 and the toolbar 3.
    switch (pick(12)) {
      case 0: case 1: case 2:  // a click where the child points
        if (hit) {
          form.mouseDown(*hit, button, 0, 0);
          form.mouseUp(*hit, button, 0, 0);
          // Down and up reach every button, but click follows only a left press.
          if (button == MouseButton::Left) form.click(*hit);
        }
        break;
      case 3: case 4:  // the pointer wanders, sometimes drawing
        if (hit) form.mouseMove(*hit, pick(4) == 0 ? MouseButton::Left : MouseButton::None, pick(4000), pick(3000));
        break;
      case 5: {  // a key: letters, digits, keypad digits, Enter, space
        // The codes are Enter 13, space 32, digits from 48, capitals from 65 and keypad digits
        // from 96. A third of key presses are instead any capital from 65 to 90.
        static const int keys[] = {13, 32, 48, 49, 53, 57, 65, 66, 77, 90, 96, 101, 105};
        form.keyDown(pick(3) == 0 ? 65 + pick(26) : keys[pick(13)]);
        break;
      }
      case 6: case 7: case 8:  // the enabled clocks tick
        for (auto t : {TimerId::RaceClock, TimerId::Presentation, TimerId::TypingClock, TimerId::TargetCue})
          if (form.timers.enabled(t)) form.tick(t);
        break;
      case 9: case 10: {  // a child who knows the answer: the right tile or the right key
        if (form.state.typingRaceOn) form.keyDown(form.state.expectedKey);
        // Visible race tiles are scanned in order until the first hidden one. The tile matching
        // the next step is clicked: with sortProgress 2, that is "3", "c" or "C".
        for (int i = 0; i < 26 && model.at(RaceTile, i).visible; ++i) {
          const QString& text = model.at(RaceTile, i).caption;
          const int p = form.state.sortProgress;
          if (text == QString::number(p + 1) || text == QChar(97 + p) || text == QChar(65 + p)) {
            form.click({RaceTile, static_cast<std::int16_t>(i)});
            break;
          }
        }
        break;
      }
      default:  // the toolbar, most used of all
        // Button 5 comes up 1/3 + 2/3 * 1/6 = 4/9 of the time, so the sorting board is visited
        // often.
        form.click({ToolbarButton, static_cast<std::int16_t>(pick(3) == 0 ? 5 : pick(6))});
        break;
    }

    const MainWindowState& s = form.state;
    // The invariants are checked after every event, and an ASSERT stops at the first failing
    // event, which it names.
    ASSERT_GE(s.screen, 0) << "event " << event;
    ASSERT_LE(s.screen, 5) << "event " << event;
    ASSERT_GE(s.currentItem, -1) << "event " << event;
    ASSERT_LE(countVisible(model, ToolbarLit), 1) << "event " << event;
    ASSERT_LE(countVisible(model, PresentationButton), 1) << "event " << event;
    ASSERT_LE(countVisible(model, HelpTopicLit), 1) << "event " << event;
    ASSERT_GE(s.penWidth, 1);
    ASSERT_LE(s.penWidth, 15);
    ASSERT_TRUE(s.expectedKey == 0 || (s.expectedKey >= 65 && s.expectedKey <= 90)) << "event " << event;
    ASSERT_GE(s.sortProgress, 0);
    ASSERT_LE(s.sortProgress, 26);
  }
  // The counts are printed, showing how far the walk reached into the windows.
  std::printf("names entered %d, leaderboards opened %d, cues %lld\n", windows.namesEntered,
              windows.leaderboardsOpened, static_cast<long long>(sound.played.size()));
  expectWellFormed(media.path());
  // The walk reached the windows that write files, so the check above means something.
  EXPECT_GT(windows.namesEntered, 0);
  // Together with the cue count, these lower bounds make the test fail if the walk seldom reaches
  // the leaderboard and name-entry windows.
  EXPECT_GT(windows.leaderboardsOpened, windows.namesEntered);
  EXPECT_GT(sound.played.size(), 1000);
}

}  // namespace
}  // namespace kids
