// SPDX-License-Identifier: MIT
// Sound names find their files whatever the letter case of folder and file name.
#include "sound/media_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kids {
namespace {

// One lookup: `asked` is appended to the temporary folder's path, and an empty `found` means the
// lookup must return an empty string.
struct LookupCase {
  const char* asked;  // relative to the media folder
  const char* found;  // "" = no file
};

// Gives gtest the asked path as the readable label of each parameter.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.asked; }

class FindIgnoringCase : public testing::TestWithParam<LookupCase> {
 protected:
  // Each case gets a fresh temporary folder holding one empty file, Alphabets/Basic_B.wav; the
  // file only has to exist, so nothing is written to it.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Alphabets")));
    QFile file(folder.filePath(QStringLiteral("Alphabets/Basic_B.wav")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QTemporaryDir folder;
};

TEST_P(FindIgnoringCase, FindsTheStoredName) {
  const LookupCase& c = GetParam();
  const QString found = findIgnoringCase(folder.path() + QLatin1String(c.asked));
  // An expected path keeps the stored spelling, not the asked one.
  const QString expected = *c.found ? folder.path() + QLatin1String(c.found) : QString();
  EXPECT_EQ(found, expected);
}

// Folder, file and extension case may all differ; another letter, a cut-short name, an absent
// folder or a folder itself find nothing.
INSTANTIATE_TEST_SUITE_P(Names, FindIgnoringCase,
                         testing::Values(LookupCase{"/Alphabets/Basic_B.wav", "/Alphabets/Basic_B.wav"},
                                         LookupCase{"/Alphabets/Basic_b.wav", "/Alphabets/Basic_B.wav"},
                                         LookupCase{"/alphabets/BASIC_b.WAV", "/Alphabets/Basic_B.wav"},
                                         LookupCase{"/Alphabets/Basic_C.wav", ""},
                                         LookupCase{"/Alphabets/Basic_.wav", ""},
                                         LookupCase{"/Numbers/Basic_1.wav", ""},
                                         LookupCase{"/Alphabets", ""}));

TEST(FindIgnoringCaseFolder, MissingMediaFolderFindsNothing) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // An empty path finds nothing as well.
  EXPECT_EQ(findIgnoringCase(folder.filePath(QStringLiteral("gone/Alphabets/Basic_A.wav"))), QString());
  EXPECT_EQ(findIgnoringCase(QString()), QString());
}

}  // namespace
}  // namespace kids
