// SPDX-License-Identifier: MIT
#include "options/options_dialog.h"

#include "app/element_painter.h"
#include "app/fonts.h"
#include "app/pictures.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace kids::options {

namespace {

constexpr Rgb kFace{175, 213, 174};

/// The voice options, by number: their frame (0 numbers, 1 letters), place and caption.
struct OptionSpec {
  int frame;
  Rect twips;
  const char16_t* text;
};
constexpr std::array<OptionSpec, 6> kOptions = {{
    {0, {480, 240, 1095, 375}, u"英语朗读"},
    {0, {2160, 240, 1095, 375}, u"汉语朗读"},
    {1, {480, 240, 1095, 375}, u"朗读字母"},
    {1, {2160, 240, 1695, 375}, u"朗读英语单词"},
    {1, {480, 720, 1095, 375}, u"朗读汉字"},
    {1, {2160, 720, 1575, 375}, u"朗读英语句子"},
}};
/// The leaderboard buttons inside their frame.
constexpr std::array<Rect, 3> kLeaderboardButtonPlaces = {{
    {360, 240, 975, 375}, {1680, 240, 975, 375}, {3000, 240, 975, 375}}};

void paintFace(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, toQColor(kFace));
  palette.setColor(QPalette::Button, toQColor(kFace));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

PenLine::PenLine(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void PenLine::setLineWidth(int width) {
  width_ = width;
  update();
}

void PenLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, width_, Qt::SolidLine, Qt::FlatCap));
  const int y = height() / 2;
  painter.drawLine(0, y, width(), y);
}

OptionsDialog::OptionsDialog(MainWindow& form, PictureStore& pictures, QWidget* owner)
    : SmallWindow(pictures, pictures::kOptionsBackground, owner), form_(form), window_(openWindow(form)) {
  setFont(toQFont(kDialogFont));
  addLabel(this, {120, 120, 975, 495}, QStringLiteral("选项"), FontSpec{QStringLiteral("黑体"), 20.25}, Rgb{});
  const std::array<QGroupBox*, 2> voiceFrames = {addFrame({360, 840, 4335, 735}, QStringLiteral("数字学习")),
                                                 addFrame({360, 1680, 4335, 1215}, QStringLiteral("字母学习"))};
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    const OptionSpec& spec = kOptions[i];
    options_[i] = addOption(voiceFrames[spec.frame], spec.twips, QString::fromUtf16(spec.text));
  }
  option(window_.numberVoice)->setChecked(true);
  option(2 + window_.letterVoice)->setChecked(true);

  QGroupBox* pen = addFrame({360, 3000, 4335, 735}, QStringLiteral("画笔粗细"));
  line_ = new PenLine(pen);  // the pen line, from (240, 405) to (1440, 405) in the frame
  line_->setGeometry(pixels({240, 405 - 120, 1200, 240}));
  line_->setLineWidth(window_.lineWidth);
  commands_[0] = addCommand(pen, {1680, 240, 975, 375}, QStringLiteral("变粗"), [this] {
    widenPen(form_, window_);
    line_->setLineWidth(window_.lineWidth);
  });
  commands_[1] = addCommand(pen, {3000, 240, 975, 375}, QStringLiteral("变细"), [this] {
    narrowPen(form_, window_);
    line_->setLineWidth(window_.lineWidth);
  });

  QGroupBox* boards = addFrame({360, 3840, 4335, 735}, QStringLiteral("查看排行榜"));
  for (int b = 0; b < 3; ++b) {
    commands_[2 + b] = addCommand(boards, kLeaderboardButtonPlaces[b], kLeaderboardButtons[b].caption,
                                  [this, b] { showLeaderboard(form_, b); });
  }

  addClickArea({4560, 120, 360, 345}, pictures::kOptionsClose, [this] { reject(); });  // the cross
  addClickArea({3600, 4800, 1110, 420}, pictures::kOptionsOk, [this] { confirm(); });  // OK
  // Left of OK, on its line: the parent records their own voice in the main window.
  recordButton_ = addCommand(this, {360, 4800, 1815, 420}, QStringLiteral("录我的声音"), [this] {
    readSelection();
    recordAsked_ = true;
    accept();
  });
}

void OptionsDialog::confirm() {
  readSelection();
  applyVoices(form_, window_);
  accept();
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
  // Enter confirms, as in every other small window of the program; Esc is the cross.
  if (isEnter(event)) confirm();
  else SmallWindow::keyPressEvent(event);
}

QGroupBox* OptionsDialog::addFrame(const Rect& twips, const QString& title) {
  auto* frame = new QGroupBox(title, this);
  frame->setGeometry(pixels(twips));
  paintFace(frame);
  // The caption sits on the frame's top line, as a framed group draws it, so the controls
  // placed inside the frame stay inside its box.
  frame->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid #6f8f6e; border-radius: 4px; margin-top: 7px; }"
      "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px;"
      " padding: 0 3px; background-color: %1; }").arg(toQColor(kFace).name()));
  return frame;
}

QRadioButton* OptionsDialog::addOption(QGroupBox* frame, const Rect& twips, const QString& text) {
  // Transparent over its frame, which has the same face colour, so the frame's line stays whole.
  auto* button = new QRadioButton(text, frame);
  button->setGeometry(pixels(twips));
  button->setFont(font());  // a frame's style sheet would give it the platform's font
  return button;
}

QPushButton* OptionsDialog::addCommand(QWidget* frame, const Rect& twips, const QString& text,
                                       std::function<void()> action) {
  auto* button = new QPushButton(text, frame);
  button->setGeometry(pixels(twips));
  button->setFont(font());  // a frame's style sheet would give it the platform's font
  // No button is the window's default: Enter means OK here, never "变粗" once more.
  button->setAutoDefault(false);
  paintFace(button);
  connect(button, &QPushButton::clicked, this, std::move(action));
  return button;
}

void OptionsDialog::readSelection() {
  window_.numberVoice = option(1)->isChecked() ? 1 : 2;
  for (int voice = 1; voice <= 4; ++voice) {
    if (option(2 + voice)->isChecked()) {
      window_.letterVoice = voice;
      break;
    }
  }
}

void openOptions(MainWindow& form, PictureStore& pictures, QWidget* parent) {
  OptionsDialog dialog(form, pictures, competitions::ownerFor(parent));
  dialog.exec();
  if (dialog.recordAsked()) recordOwnVoice(form, dialog.selection());
}

}  // namespace kids::options
