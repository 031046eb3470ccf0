// SPDX-License-Identifier: MIT
#include "learning/pinyin_chart.h"

#include "app/element_arrays.h"
#include "app/main_window.h"
#include "sound/sound_names.h"

#include <array>

namespace kids::learning {

namespace {

/// Where a chart keeps its pictures and tags, and how its tag reads (fields numbered from 1).
struct Chart {
  Group illustration;  ///< left pane, also given to the canvas
  Group card;          ///< right pane
  Group tagHolder;
  int size;
  int characterField;
  int syllableField;
  QString (*tileCue)(const QString& key);
};

const Chart kFinals{FinalPicture, FinalCard, FinalHotspot, 24, 3, 2, sounds::pinyin};
const Chart kInitials{InitialPicture, InitialCard, InitialCard, 23, 2, 3, sounds::initialTile};

/// The four space-separated fields of a tag; the last takes the rest of the text.
std::array<QString, 4> splitTag(const QString& tag) {
  const QChar space(QLatin1Char(' '));
  return {tag.section(space, 0, 0), tag.section(space, 1, 1), tag.section(space, 2, 2), tag.section(space, 3)};
}

void show(MainWindow& form, const Chart& chart, std::int16_t index) {
  ElementModel& m = form.model;
  if (index < 0 || index >= chart.size) return;
  form.state.currentItem = index;
  hideRange(m, chart.illustration, 0, chart.size - 1);
  hideRange(m, chart.card, 0, chart.size - 1);
  Element& illustration = m.at(chart.illustration, index);
  Element& card = m.at(chart.card, index);
  illustration.rect.left = m.at(FinalPicture, 0).rect.left;
  illustration.rect.top = m.at(FinalPicture, 0).rect.top;
  card.rect.left = m.at(FinalCard, 0).rect.left;
  card.rect.top = m.at(FinalCard, 0).rect.top;
  m.bringToFront(chart.card, index);
  m.givePicture({Canvas, 0}, illustration.id);  // drops any drawing
  illustration.visible = true;
  card.visible = true;
  const auto field = splitTag(m.at(chart.tagHolder, index).tag);
  m.at(PinyinExample).caption = field[chart.characterField - 1] + field[chart.syllableField - 1] + QLatin1Char('(') +
                          field[3] + QStringLiteral("声)");
  m.hide(ChineseWord);
  m.hide(EnglishWord);
  form.PlayCue(chart.tileCue(field[0]));
  form.state.lastPinyinSound = field[0];
}

}  // namespace

void selectFinal(MainWindow& form, std::int16_t index) { show(form, kFinals, index); }

void selectInitial(MainWindow& form, std::int16_t index) { show(form, kInitials, index); }

void speakPinyinExample(MainWindow& form) {
  std::int32_t& item = form.state.currentItem;
  if (item == -1) item = 0;
  switch (form.state.screen) {
    case FinalsScreen:
      form.PlayCue(sounds::pinyin(QString::number(item + 1)));
      break;
    case InitialsScreen:
      if (item < 0 || item >= kInitials.size) return;  // no initial lies past the chart
      form.PlayCue(sounds::pinyin(splitTag(form.model.at(InitialCard, item).tag)[0]));
      break;
    default:
      break;  // the caption is hidden on the other screens
  }
}

void connectPinyinChart(EventRouter& events) {
  events.onClick(FinalHotspot, [](MainWindow& form, std::int16_t index) { selectFinal(form, index); });
  events.onClick(InitialHotspot, [](MainWindow& form, std::int16_t index) { selectInitial(form, index); });
  events.onClick(PinyinExample, [](MainWindow& form, std::int16_t) { speakPinyinExample(form); });
}

}  // namespace kids::learning
