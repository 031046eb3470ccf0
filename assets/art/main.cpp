// SPDX-License-Identifier: MIT
// kids-art: draws every picture of the program at 1x and 2x, packed as the program stores them,
// and lists them in a .qrc file; the desktop icons are PNGs.
// Usage: kids-art <emoji folder> <output folder>
#include "art_book.h"
#include "emoji_book.h"

#include "app/catalogue.h"
#include "app/picture_pixels.h"
#include "app/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace {

/// Drops the alpha channel of a picture that covers every pixel: smaller files, same look.
QImage forSaving(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return image.convertToFormat(QImage::Format_ARGB32);
    }
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

/// Writes a file only when its bytes change, so that a run that changes no picture leaves the
/// files, and so the embedding steps after it, alone. Returns whether it wrote.
bool writeIfChanged(const QString& path, const QByteArray& bytes) {
  QFile old(path);
  if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes) return false;
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    std::fprintf(stderr, "kids-art: cannot write %s\n", qPrintable(path));
    std::exit(3);
  }
  return true;
}

/// The picture as the program stores it: its pixels as they are painted, packed with zstd.
QByteArray packed(const QImage& image) {
  QImage pixels = forSaving(image);
  if (pixels.hasAlphaChannel()) pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
  const kids::pixels::Header header{static_cast<std::uint32_t>(pixels.width()), static_cast<std::uint32_t>(pixels.height()),
                                    static_cast<std::uint32_t>(pixels.format())};
  QByteArray bytes = kids::pixels::pack(header, QByteArrayView(pixels.constBits(), pixels.sizeInBytes()));
  if (bytes.isEmpty()) {
    std::fprintf(stderr, "kids-art: cannot pack a picture\n");
    std::exit(3);
  }
  return bytes;
}

QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(forSaving(image))) {
    std::fprintf(stderr, "kids-art: cannot encode a picture: %s\n", qPrintable(writer.errorString()));
    std::exit(3);
  }
  return bytes;
}

QByteArray qrc(const QStringList& files) {
  QString text = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/art\">\n");
  for (const QString& file : files) text += QStringLiteral("  <file>%1</file>\n").arg(file);
  text += QStringLiteral("</qresource>\n</RCC>\n");
  return text.toUtf8();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: kids-art <emoji folder> <output folder>\n");
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  const kids::ElementModel mainWindow = kids::catalogue::makeCatalogue();
  const kids::art::EmojiBook emoji(args[1]);
  const kids::art::ArtContext context{mainWindow, emoji};
  QString error;
  const kids::art::ArtList pieces = kids::art::allArt(context, &error);
  if (!error.isEmpty()) {
    std::fprintf(stderr, "kids-art: the drawings do not match the picture list:\n%s", qPrintable(error));
    return 1;
  }

  const QString out = args[2];
  QStringList files;
  qint64 bytes[2] = {0, 0};
  int changed = 0;
  for (const auto& piece : pieces) {
    for (int scale : {1, 2}) {
      const QString file = piece.key + (scale == 2 ? QStringLiteral("@2x.pixels") : QStringLiteral(".pixels"));
      const QByteArray encoded = packed(kids::art::render(piece, scale));
      bytes[scale - 1] += encoded.size();
      changed += writeIfChanged(out + QLatin1Char('/') + file, encoded) ? 1 : 0;
      files << file;
    }
  }
  // The desktop icon is the window icon drawn larger, for launchers and menus.
  for (const auto& piece : pieces) {
    if (piece.key != kids::pictures::kWindowIcon) continue;
    for (int scale : {2, 4, 8})
      writeIfChanged(out + QStringLiteral("/icons/%1/io.github.kidsabc.KidsAbc.png").arg(32 * scale),
                     png(kids::art::render(piece, scale)));
  }
  // The list is rewritten whenever a picture changed: the embedding steps watch it alone.
  const QString list = out + QStringLiteral("/art.qrc");
  if (changed > 0) QFile::remove(list);
  writeIfChanged(list, qrc(files));
  std::printf("kids-art: %zu pictures drawn in %.2f s, %d files changed; packed bytes 1x %lld, 2x %lld\n",
              pieces.size(), clock.elapsed() / 1000.0, changed, static_cast<long long>(bytes[0]),
              static_cast<long long>(bytes[1]));
  return 0;
}
