// SPDX-License-Identifier: MIT
// The finish flow, the name entry and the leaderboard window on real files in a temporary
// media folder: what is recorded, what is left byte for byte alone, and failed writes.
#include "competitions/finish_flow.h"
#include "competitions/leaderboard_file.h"
#include "competitions/leaderboard_store.h"
#include "competitions/leaderboard_window.h"
#include "competitions/name_entry_window.h"
#include "leaderboard_fixtures.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace kids::competitions {
namespace {

using test::MediaRig;

// File names under which leaderboards 1 and 3 are kept in the media folder; the tests install
// fixtures under these names and read them back by the same names.
const QString kGame1 = QStringLiteral("game1.ini");
const QString kGame3 = QStringLiteral("game3.ini");

/// While the name entry is open: optionally type a name, then close it as the view would.
void nameEntryTypes(MediaRig& rig, std::optional<QString> typed) {
  // The callback is queued on whileOpen, and the rig runs it while a window is open. The name
  // entry must be queued before the leaderboard so that each opened window finds its own callback.
  // rig is captured by reference, so the rig must outlive finishFlow. With nullopt the box is
  // neither unlocked nor given text, so the name entry closes with its own default.
  rig.windows.whileOpen.push_back([&rig, typed](WindowId) {
    NameEntryWindow window = name_entry::open(rig.form);
    if (typed) {
      name_entry::unlockBox(window);
      window.text = *typed;
    }
    name_entry::close(rig.form, window);
  });
}

/// While the leaderboard is open: remember what it shows.
void leaderboardShows(MediaRig& rig, LeaderboardWindow& shown) {
  // shown is captured by reference and is filled only when the flow opens the leaderboard, so the
  // caller's variable must stay alive until finishFlow returns.
  rig.windows.whileOpen.push_back([&rig, &shown](WindowId) { shown = leaderboard_window::open(rig.form); });
}

TEST(FinishFlow, AQualifyingRaceIsRecordedUnderTheTypedName) {
  MediaRig rig;
  ASSERT_TRUE(rig.install("standard.ini", kGame1));
  rig.form.state.raceClock = 300;  // 30 seconds: equal to rank 9
  LeaderboardWindow shown;
  nameEntryTypes(rig, QStringLiteral("Li Ming"));
  leaderboardShows(rig, shown);

  // Leaderboard 1 with 30.0 seconds, which matches the 300 tenths set on raceClock above.
  finishFlow(rig.form, 1, 30.0);

  EXPECT_TRUE(rig.form.state.raceQualified);
  EXPECT_EQ(rig.form.state.leaderboard, 1);
  // The name entry closes first and the leaderboard opens after it. No message appears because the
  // race qualified.
  EXPECT_EQ(rig.windows.opened, (std::vector<WindowId>{WindowId::NameEntry, WindowId::Leaderboard}));
  EXPECT_TRUE(rig.windows.messages.isEmpty());
  EXPECT_EQ(shown.title, "列数字游戏排行榜");
  // Index 7 is rank 8. The typed space is shown as a middle dot, so the stored name holds no space
  // that would split the space-separated line. A new time equal to an existing 30 goes ahead of
  // it, which pushes 芳芳 to rank 9.
  EXPECT_EQ(shown.entries[7], "Li·Ming 用时30秒");
  EXPECT_EQ(shown.entries[8], "芳芳 用时30秒");
  // The file is rewritten in GBK with CRLF line ends: the header, nine ranked lines and a closing
  // blank line. Other entries keep their stored text as it was, such as "12.5" and "23.50", and
  // are not reformatted.
  EXPECT_EQ(rig.bytes(kGame1),
            encodeGbk(u"[123]\r\n第1名 阳阳 10秒\r\n第2名 星星 12.5秒\r\n第3名 月月 15秒\r\n第4名 康康 18秒\r\n"
                      u"第5名 晨晨 20秒\r\n第6名 悦悦 23.50秒\r\n第7名 安安 25秒\r\n第8名 Li·Ming 30秒\r\n"
                      u"第9名 芳芳 30秒\r\n\r\n"));

  // The next look shows the same name.
  rig.form.state.raceClock = 0;
  // With the clock at 0, opening again only reads the file, and the stored name comes back.
  EXPECT_EQ(leaderboard_window::open(rig.form).entries[7], "Li·Ming 用时30秒");
}

// Closing the box without typing records the raw clock in tenths, "234", as the name. The seconds
// go in as 23.4.
TEST(FinishFlow, EnterAtOnceRecordsTheClockDigits) {
  MediaRig rig;
  ASSERT_TRUE(rig.install("standard.ini", kGame1));
  rig.form.state.raceClock = 234;
  LeaderboardWindow shown;
  nameEntryTypes(rig, std::nullopt);
  leaderboardShows(rig, shown);

  finishFlow(rig.form, 1, 23.4);

  EXPECT_EQ(rig.form.state.winnerName, "234");
  EXPECT_EQ(shown.entries[5], "234 用时23.4秒");
  // 23.4 beats 23.50, so 悦悦 drops to index 6, and its stored text "23.50" survives the rewrite
  // unchanged.
  EXPECT_EQ(parseLeaderboard(rig.bytes(kGame1), u"[123]").entries[6], (LeaderboardEntry{"悦悦", "23.50"}));
}

// 30.1 seconds is slower than every ranked time in standard.ini. No window opens, only the
// not-qualified message appears, and the file is left byte for byte.
TEST(FinishFlow, ASlowRaceOnlyGetsTheMessage) {
  MediaRig rig;
  ASSERT_TRUE(rig.install("standard.ini", kGame1));
  finishFlow(rig.form, 1, 30.1);
  EXPECT_FALSE(rig.form.state.raceQualified);
  EXPECT_TRUE(rig.windows.opened.empty());
  EXPECT_EQ(rig.windows.messages, QStringList{"抱歉，你的成绩没有进入排行榜！"});
  EXPECT_EQ(rig.bytes(kGame1), test::fixtureBytes("standard.ini"));
}

// A clock of 0 still opens both windows, but the typed "Tom" is never stored and the file stays
// byte for byte.
TEST(FinishFlow, ARaceAtClockZeroAsksForANameButRecordsNothing) {
  MediaRig rig;
  ASSERT_TRUE(rig.install("tie_first.ini", kGame3));
  rig.form.state.raceClock = 0;
  LeaderboardWindow shown;
  nameEntryTypes(rig, QStringLiteral("Tom"));
  leaderboardShows(rig, shown);
  finishFlow(rig.form, 3, 0);
  EXPECT_EQ(rig.windows.opened, (std::vector<WindowId>{WindowId::NameEntry, WindowId::Leaderboard}));
  EXPECT_EQ(shown.entries[0], "阳阳 用时40秒");
  EXPECT_EQ(rig.bytes(kGame3), test::fixtureBytes("tie_first.ini"));
}

// Each odd fixture is opened with clock 0. Comparing lastModified as well as the bytes catches a
// rewrite that happens to reproduce the same content.
TEST(LeaderboardWindow, LookingLeavesEvenAnOddFileByteForByte) {
  for (const char* fixture : {"shuffled.ini", "damaged.ini", "not_gbk.ini"}) {
    MediaRig rig;
    ASSERT_TRUE(rig.install(QString::fromLatin1(fixture), QStringLiteral("game2.ini")));
    const QFileInfo before(rig.path("game2.ini"));
    rig.form.state.leaderboard = 2;
    rig.form.state.raceClock = 0;
    const LeaderboardWindow shown = leaderboard_window::open(rig.form);
    EXPECT_EQ(shown.title, "列字母游戏排行榜");
    EXPECT_EQ(rig.bytes("game2.ini"), test::fixtureBytes(QString::fromLatin1(fixture))) << fixture;
    EXPECT_EQ(QFileInfo(rig.path("game2.ini")).lastModified(), before.lastModified());
  }
}

// No fixture is installed, so the file is absent. Every shown entry is the placeholder, and merely
// looking must not create the file.
TEST(LeaderboardWindow, AMissingFileShowsPlaceholdersAndIsNotCreatedByLooking) {
  MediaRig rig;
  rig.form.state.leaderboard = 3;
  const LeaderboardWindow shown = leaderboard_window::open(rig.form);
  EXPECT_EQ(shown.title, "打字母游戏排行榜");
  for (const QString& entry : shown.entries) EXPECT_EQ(entry, "无名 用时9999秒");
  EXPECT_FALSE(QFile::exists(rig.path(kGame3)));
}

// A nonzero clock with a preset winnerName makes opening the window record that result, without a
// name entry. The damaged file is read as far as it goes and then rewritten whole.
TEST(LeaderboardWindow, ADamagedFileIsReplacedByAWellFormedOneAtTheNextResult) {
  MediaRig rig;
  ASSERT_TRUE(rig.install("damaged.ini", kGame1));
  rig.form.state.leaderboard = 1;
  rig.form.state.raceClock = 1000;  // 100 seconds: beats only the placeholders
  rig.form.state.winnerName = QStringLiteral("小红");
  leaderboard_window::open(rig.form);
  const ParsedLeaderboard written = parseLeaderboard(rig.bytes(kGame1), u"[123]");
  EXPECT_TRUE(written.complete);
  // The readable 30 and 40 entries survive the rewrite. The clock of 1000 tenths is stored as
  // "100".
  EXPECT_EQ(written.entries[6], (LeaderboardEntry{"芳芳", "30"}));
  EXPECT_EQ(written.entries[7], (LeaderboardEntry{"LeLe", "40"}));
  EXPECT_EQ(written.entries[8], (LeaderboardEntry{"小红", "100"}));
  EXPECT_TRUE(rig.windows.messages.isEmpty());
}

// One parameter: a label for the test output and the raw bytes that stand in the file before the
// result is written.
struct KeptCase {
  const char* what;
  QByteArray bytes;
};

// Makes gtest print only the label, instead of dumping the parameter's bytes.
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.what; }

class FileThatHoldsResults : public testing::TestWithParam<KeptCase> {};

// The bytes are written directly rather than installed, so each variant reaches the reader exactly
// as given. A clock of 110 tenths (11 seconds) lands between 10 and 12.5.
TEST_P(FileThatHoldsResults, KeepsThemWhenTheNextResultIsWrittenInGbk) {
  MediaRig rig;
  QFile file(rig.path(kGame1));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(GetParam().bytes), GetParam().bytes.size());
  file.close();
  rig.form.state.leaderboard = 1;
  rig.form.state.raceClock = 110;
  rig.form.state.winnerName = QStringLiteral("小红");
  leaderboard_window::open(rig.form);

  bool gbk = false;
  // The gbk flag reports whether the rewritten bytes decode cleanly as GBK, whatever encoding the
  // file had before.
  const QString written = decodeGbk(rig.bytes(kGame1), &gbk);
  EXPECT_TRUE(gbk);
  EXPECT_TRUE(written.startsWith(u"[123]\r\n第1名 阳阳 10秒\r\n第2名 小红 11秒\r\n第3名 星星 12.5秒\r\n"))
      << written.left(80).toStdString();
  EXPECT_TRUE(rig.windows.messages.isEmpty());
}

// 2 << 20 is 2,097,152 bytes of 'x' before the header. The reader must search past them and find
// the entries, which is still well under the 64 MiB cap checked below.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileThatHoldsResults,
    testing::Values(KeptCase{"re-saved as UTF-8", decodeGbk(test::fixtureBytes("standard.ini")).toUtf8()},
                    KeptCase{"re-saved as UTF-8 with BOM", "\xef\xbb\xbf" + decodeGbk(test::fixtureBytes("standard.ini")).toUtf8()},
                    KeptCase{"2 MiB of notes before the header",
                             QByteArray(2 << 20, 'x') + "\r\n" + test::fixtureBytes("standard.ini")}));

// kSize is 67,108,865 bytes, one more than 64 MiB. The resize keeps the fixture at the start and
// pads the rest, so the prefix check at the end shows nothing was rewritten.
TEST(LeaderboardWindow, AFileAbove64MiBIsRefusedAndNeverOverwritten) {
  MediaRig rig;
  ASSERT_TRUE(rig.install("standard.ini", kGame1));
  constexpr qint64 kSize = (qint64{64} << 20) + 1;
  ASSERT_TRUE(QFile::resize(rig.path(kGame1), kSize));  // sparse: no 64 MiB written
  rig.form.state.leaderboard = 1;
  rig.form.state.raceClock = 110;
  const LeaderboardWindow shown = leaderboard_window::open(rig.form);
  // Rank 2 is a placeholder because the oversized file was read as if it held no entries.
  EXPECT_EQ(shown.entries[1], "无名 用时9999秒");  // read like an unreadable file
  EXPECT_EQ(rig.windows.messages, QStringList{"抱歉，排行榜没能保存！"});
  EXPECT_EQ(QFileInfo(rig.path(kGame1)).size(), kSize);
  EXPECT_TRUE(rig.bytes(kGame1).startsWith(test::fixtureBytes("standard.ini")));
}

/// Makes every write past `bytes` fail, as a full disk would; root is not exempt.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored so that a write past the limit fails with an error instead of killing the
  // test process. Only the soft limit is lowered; the hard limit keeps its saved value.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the saved limits first and then the saved signal handler.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  // The limits in force before construction, restored by the destructor.
  rlimit saved_{};
  // The SIGXFSZ handler that was in place before, restored by the destructor.
  void (*previous_)(int) = nullptr;
};

TEST(LeaderboardWindow, AFailedWriteKeepsTheOldFileAndTellsTheChild) {
  MediaRig rig;
  ASSERT_TRUE(rig.install("standard.ini", kGame1));
  rig.form.state.leaderboard = 1;
  rig.form.state.raceClock = 100;
  rig.form.state.winnerName = QStringLiteral("Tom");
  LeaderboardWindow shown;
  {
    // The 64-byte limit lasts only for this block. The checks below read and compare files with no
    // limit in force.
    FileSizeLimit full(64);
    shown = leaderboard_window::open(rig.form);
  }
  EXPECT_EQ(rig.windows.messages, QStringList{"抱歉，排行榜没能保存！"});
  EXPECT_EQ(rig.bytes(kGame1), test::fixtureBytes("standard.ini"));
  EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::Files), QStringList{kGame1});  // no temporary left
}

TEST(LeaderboardWindow, AMediaFolderThatIsAFileMakesTheWriteFailGently) {
  MediaRig rig;
  QFile plain(rig.path("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  // The cue player's media path points at a plain file. A leaderboard path under it can be neither
  // read nor written.
  CuePlayer cue(rig.path("plain"), rig.sound);
  MainWindow form(cue, rig.windows);
  form.state.leaderboard = 1;
  form.state.raceClock = 100;
  const LeaderboardWindow shown = leaderboard_window::open(form);
  // Nothing could be read, so rank 1 shows the result itself: an empty winner name and 100 tenths
  // shown as 10 seconds.
  EXPECT_EQ(shown.entries[0], " 用时10秒");
  EXPECT_EQ(rig.windows.messages, QStringList{"抱歉，排行榜没能保存！"});
}

TEST(LeaderboardWindow, AFileThatCannotBeReadIsNeverOverwritten) {
  MediaRig rig;
  // A directory takes the leaderboard's name. The fixture is placed inside it so the test can
  // check that its content survives.
  ASSERT_TRUE(QDir(rig.dir.path()).mkdir(kGame1));  // there, but not readable as a file
  ASSERT_TRUE(rig.install("standard.ini", kGame1 + QStringLiteral("/keep.ini")));
  rig.form.state.leaderboard = 1;
  rig.form.state.raceClock = 100;
  leaderboard_window::open(rig.form);
  EXPECT_EQ(rig.windows.messages, QStringList{"抱歉，排行榜没能保存！"});
  EXPECT_TRUE(QFileInfo(rig.path(kGame1)).isDir());
  EXPECT_EQ(rig.bytes(kGame1 + QStringLiteral("/keep.ini")), test::fixtureBytes("standard.ini"));
}

TEST(LeaderboardWindow, RanksOneToThreeAreRedTheRestBlue) {
  // Checks every rank index below kRanks: the first three are red and all later ones are blue.
  for (int k = 0; k < kRanks; ++k) {
    EXPECT_EQ(leaderboard_window::rankColour(k), k < 3 ? (Rgb{255, 0, 0}) : (Rgb{0, 0, 255})) << k;
  }
  EXPECT_EQ(leaderboard_window::kRankCaptions[0], "第一名");
  EXPECT_EQ(leaderboard_window::kRankCaptions[8], "第九名");
}

}  // namespace
}  // namespace kids::competitions
