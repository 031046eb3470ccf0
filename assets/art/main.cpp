// SPDX-License-Identifier: MIT
// kids-art: draws every picture of the program at 1x and 2x and lists them in a .qrc file.
// Usage: kids-art <emoji folder> <output folder>
#include "art_book.h"
#include "emoji_book.h"

#include "app/form1_catalogue.h"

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

qint64 save(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QImageWriter writer(path, "png");
  if (!writer.write(forSaving(image))) {
    std::fprintf(stderr, "kids-art: cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    std::exit(3);
  }
  return QFileInfo(path).size();
}

bool writeQrc(const QString& folder, const QStringList& files) {
  QString text = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/art\">\n");
  for (const QString& file : files) text += QStringLiteral("  <file>%1</file>\n").arg(file);
  text += QStringLiteral("</qresource>\n</RCC>\n");
  QSaveFile qrc(folder + QStringLiteral("/art.qrc"));
  return qrc.open(QIODevice::WriteOnly) && qrc.write(text.toUtf8()) >= 0 && qrc.commit();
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
  const kids::ElementModel form1 = kids::form1::makeCatalogue();
  const kids::art::EmojiBook emoji(args[1]);
  const kids::art::ArtContext context{form1, emoji};
  QString error;
  const kids::art::ArtList pieces = kids::art::allArt(context, &error);
  if (!error.isEmpty()) {
    std::fprintf(stderr, "kids-art: the drawings do not match the picture list:\n%s", qPrintable(error));
    return 1;
  }

  const QString out = args[2];
  QStringList files;
  qint64 bytes[2] = {0, 0};
  for (const auto& piece : pieces) {
    for (int scale : {1, 2}) {
      const QString file = piece.key + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
      bytes[scale - 1] += save(kids::art::render(piece, scale), out + QLatin1Char('/') + file);
      files << file;
    }
  }
  if (!writeQrc(out, files)) {
    std::fprintf(stderr, "kids-art: cannot write %s/art.qrc\n", qPrintable(out));
    return 3;
  }
  std::printf("kids-art: %zu pictures drawn in %.2f s; PNG bytes 1x %lld, 2x %lld\n", pieces.size(),
              clock.elapsed() / 1000.0, static_cast<long long>(bytes[0]), static_cast<long long>(bytes[1]));
  return 0;
}
