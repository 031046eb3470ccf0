// SPDX-License-Identifier: MIT
#include "learning/pinyin_chart.h"

#include "app/element_arrays.h"
#include "app/form1.h"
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

const Chart kFinals{Image21, Image22, Image25, 24, 3, 2, sounds::pinyin};
const Chart kInitials{Image28, Image29, Image29, 23, 2, 3, sounds::initialTile};

/// The four space-separated fields of a tag; the last takes the rest of the text.
std::array<QString, 4> splitTag(const QString& tag) {
  const QChar space(QLatin1Char(' '));
  return {tag.section(space, 0, 0), tag.section(space, 1, 1), tag.section(space, 2, 2), tag.section(space, 3)};
}

void show(Form1& form, const Chart& chart, std::int16_t Index) {
  ElementModel& m = form.model;
  if (Index < 0 || Index >= chart.size) return;
  form.state.CurrentItem = Index;
  hideRange(m, chart.illustration, 0, chart.size - 1);
  hideRange(m, chart.card, 0, chart.size - 1);
  Element& illustration = m.at(chart.illustration, Index);
  Element& card = m.at(chart.card, Index);
  illustration.rect.left = m.at(Image21, 0).rect.left;
  illustration.rect.top = m.at(Image21, 0).rect.top;
  card.rect.left = m.at(Image22, 0).rect.left;
  card.rect.top = m.at(Image22, 0).rect.top;
  m.bringToFront(chart.card, Index);
  m.givePicture({Picture1, 0}, illustration.id);  // drops any drawing
  illustration.visible = true;
  card.visible = true;
  const auto field = splitTag(m.at(chart.tagHolder, Index).tag);
  m.at(Label14).caption = field[chart.characterField - 1] + field[chart.syllableField - 1] + QLatin1Char('(') +
                          field[3] + QStringLiteral("声)");
  m.hide(Label3);
  m.hide(Label2);
  form.PlayCue(chart.tileCue(field[0]));
  form.state.PinyinSoundName = field[0];
}

}  // namespace

void Image25_Click(Form1& form, std::int16_t Index) { show(form, kFinals, Index); }

void Image27_Click(Form1& form, std::int16_t Index) { show(form, kInitials, Index); }

void Label14_Click(Form1& form) {
  std::int32_t& item = form.state.CurrentItem;
  if (item == -1) item = 0;
  switch (form.state.ContentMode) {
    case 5:
      form.PlayCue(sounds::pinyin(QString::number(item + 1)));
      break;
    case 0:
      if (item < 0 || item >= kInitials.size) return;  // no initial lies past the chart
      form.PlayCue(sounds::pinyin(splitTag(form.model.at(Image29, item).tag)[0]));
      break;
    default:
      break;  // the caption is hidden on the other screens
  }
}

void connectPinyinChart(EventRouter& events) {
  events.onClick(Image25, [](Form1& form, std::int16_t index) { Image25_Click(form, index); });
  events.onClick(Image27, [](Form1& form, std::int16_t index) { Image27_Click(form, index); });
  events.onClick(Label14, [](Form1& form, std::int16_t) { Label14_Click(form); });
}

}  // namespace kids::learning
