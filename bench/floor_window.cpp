// SPDX-License-Identifier: MIT
// The floor for start-up: a bare frameless Qt window the size of the main window that paints a
// red background, one line of Latin and CJK text and a large capital in the faces the start
// screen uses, and does nothing else. bench/startup.sh measures the program against it.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

QFont face(const char* family, int pixels, QFont::Weight weight = QFont::Normal) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

class FloorWindow : public QWidget {
 public:
  FloorWindow() : QWidget(nullptr, Qt::FramelessWindowHint) { setFixedSize(612, 455); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 0, 0));
    painter.setFont(face("Liberation Sans", 48));
    painter.drawText(QPoint(20, 50), QStringLiteral("Apple"));
    painter.setFont(face("Noto Sans CJK SC", 48));
    painter.drawText(QPoint(190, 50), QStringLiteral("苹果"));
    painter.setFont(face("Liberation Sans", 96, QFont::Black));
    painter.drawText(QRect(307, 75, 256, 175), Qt::AlignCenter, QStringLiteral("A"));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  FloorWindow window;
  window.show();
  return app.exec();
}
