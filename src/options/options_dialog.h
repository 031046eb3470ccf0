// SPDX-License-Identifier: MIT
// The options window on Qt Widgets: real option buttons in framed groups, push buttons and the pen line.
#pragma once

#include "competitions/small_window.h"
#include "options/options_window.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kids {
class MainWindow;
}

namespace kids::options {

/// The pen line: a black horizontal line as thick as the pen.
class PenLine : public QWidget {
  Q_OBJECT
 public:
  explicit PenLine(QWidget* parent);
  void setLineWidth(int width);
  int lineWidth() const { return width_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int width_ = 1;
};

class OptionsDialog : public competitions::SmallWindow {
  Q_OBJECT
 public:
  OptionsDialog(MainWindow& form, PictureStore& pictures, QWidget* owner);

  /// The voice buttons by number (1 to 6): 1 and 2 for numbers, 3 to 6 for letters.
  QRadioButton* option(int number) const { return options_.at(static_cast<std::size_t>(number - 1)); }
  /// The push buttons by number (1 to 5): wider, thinner, then the three leaderboards.
  QPushButton* command(int number) const { return commands_.at(static_cast<std::size_t>(number - 1)); }
  PenLine* line() const { return line_; }
  /// "录我的声音".
  QPushButton* recordButton() const { return recordButton_; }
  /// True when the window was closed by "录我的声音".
  bool recordAsked() const { return recordAsked_; }
  const OptionsWindow& selection() const { return window_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  /// OK: the voices chosen become the main window's, and the window closes.
  void confirm();
  QGroupBox* addFrame(const Rect& twips, const QString& title);
  QRadioButton* addOption(QGroupBox* frame, const Rect& twips, const QString& text);
  QPushButton* addCommand(QWidget* frame, const Rect& twips, const QString& text, std::function<void()> action);
  void readSelection();

  MainWindow& form_;
  OptionsWindow window_;
  std::array<QRadioButton*, 6> options_{};
  std::array<QPushButton*, 5> commands_{};
  PenLine* line_ = nullptr;
  QPushButton* recordButton_ = nullptr;
  bool recordAsked_ = false;
};

/// Opens the options window modally; returns when it has closed.
void openOptions(MainWindow& form, PictureStore& pictures, QWidget* parent);

}  // namespace kids::options
