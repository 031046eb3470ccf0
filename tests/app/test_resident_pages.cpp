// SPDX-License-Identifier: MIT
// Pages the program has read from files go back once used: the packed form of a picture once
// it is unpacked, a font file's pages once painted with. Either is mapped again, the same, when
// it is read once more.
#include "app/picture_store.h"
#include "app/pictures.h"
#include "app/resident_pages.h"
#include "support/widget_test.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QResource>

#include <cstdint>
#include <unistd.h>

namespace kids {
namespace {

using ResidentPagesTest = test::WidgetTest;

/// Bytes of `begin` .. `end` mapped into this process now (the page table's present bit).
qint64 mappedBytes(std::uintptr_t begin, std::uintptr_t end) {
  const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  QFile pagemap(QStringLiteral("/proc/self/pagemap"));
  if (!pagemap.open(QIODevice::ReadOnly)) return -1;
  qint64 mapped = 0;
  for (std::uintptr_t at = begin & ~(page - 1); at < end; at += page) {
    pagemap.seek(qint64(at / page * sizeof(quint64)));
    quint64 entry = 0;
    if (pagemap.read(reinterpret_cast<char*>(&entry), sizeof entry) != sizeof entry) return -1;
    if (entry >> 63) mapped += qint64(page);
  }
  return mapped;
}

/// Resident bytes of the font files mapped into this process, as the kernel counts them.
qint64 residentFontBytes() {
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
  qint64 bytes = 0;
  bool font = false;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    if (!line.isEmpty() && QByteArrayView("0123456789abcdef").contains(line[0])) {
      const QByteArray path = line.simplified().split(' ').value(5).toLower();
      font = path.endsWith(".ttf") || path.endsWith(".ttc") || path.endsWith(".otf");
    } else if (font && line.startsWith("Rss:")) {
      bytes += line.mid(4).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
  }
  return bytes;
}

QImage caption(const QString& family) {
  QImage image(400, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font(family);
  font.setPixelSize(48);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Apple 苹果"));
  return image;
}

TEST_F(ResidentPagesTest, AnUnpackedPictureLeavesNoPageOfItsPackedFormAndUnpacksTheSameAgain) {
  const QResource packed(PictureStore::resourcePath(pictures::kBackground));
  ASSERT_TRUE(packed.isValid());
  const auto begin = std::uintptr_t(packed.data());
  const auto end = begin + std::uintptr_t(packed.size());
  const QImage first = PictureStore::decode(pictures::kBackground);
  ASSERT_FALSE(first.isNull());
  // The first and last pages may hold the neighbours' bytes; the rest is the picture's own.
  const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  EXPECT_EQ(mappedBytes(begin + page, end - page), 0);
  EXPECT_EQ(PictureStore::decode(pictures::kBackground), first);
}

TEST_F(ResidentPagesTest, FontPagesGoBackAndTextPaintsTheSameAfter) {
  const QImage first = caption(QStringLiteral("Noto Sans CJK SC"));
  if (residentFontBytes() <= 0) GTEST_SKIP() << "no font file is mapped (Qt reads no font file here)";
  EXPECT_GT(residentPages::releaseFontFiles(), 0);
  // Asked again with nothing read since, it does not look for the fonts' pages at all.
  EXPECT_FALSE(residentPages::releaseFontFilesIfTouched());
  EXPECT_EQ(residentFontBytes(), 0);
  EXPECT_EQ(caption(QStringLiteral("Noto Sans CJK SC")), first);
}

}  // namespace
}  // namespace kids
