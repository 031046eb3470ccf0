// SPDX-License-Identifier: MIT
// Hover highlights of the presentation buttons, and the help index, its pages and the back arrow.
#include "app/hover_help.h"

#include "app/element_arrays.h"
#include "app/form1.h"

#include <algorithm>
#include <array>

namespace kids {

namespace {

struct TopicPage {
  int topic;  ///< index of Label12 and Image17
  int page;   ///< index of Image18
};

/// The index lists its topics with gaps in the numbering; the pinyin topic is 7 with page 6.
constexpr std::array<TopicPage, 6> kTopicPages = {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 6}}};

void openTopic(Form1& form, int topic) {
  const auto* entry = std::find_if(kTopicPages.begin(), kTopicPages.end(),
                                   [topic](const TopicPage& t) { return t.topic == topic; });
  if (entry == kTopicPages.end()) return;
  ElementModel& model = form.model;
  Element& page = model.at(Image18, entry->page);
  page.visible = true;
  model.bringToFront(Image18, entry->page);
  const Rect& index = model.at(Image16).rect;
  page.rect.left = index.left;
  page.rect.top = index.top;
  model.show(Label13);
  model.bringToFront(Label13);
}

}  // namespace

void Label8_MouseMove(Form1& form, std::int16_t Index) {
  hideAll(form.model, Image9);
  if (form.model.find(Image9, Index)) form.model.show(Image9, Index);
}

void Label12_MouseMove(Form1& form, std::int16_t Index) {
  hideAll(form.model, Image17);
  if (!form.model.find(Image17, Index)) return;
  form.model.show(Image17, Index);
  form.model.bringToFront(Image17, Index);
}

void Image16_MouseMove(Form1& form) { hideAll(form.model, Image17); }

void Image17_Click(Form1& form, std::int16_t Index) { openTopic(form, Index); }
void Label12_Click(Form1& form, std::int16_t Index) { openTopic(form, Index); }

void Label13_MouseMove(Form1& form) {
  form.model.show(Image20);
  form.model.bringToFront(Image20);
}

void Image18_MouseMove(Form1& form, std::int16_t) { form.model.hide(Image20); }

void Image20_Click(Form1& form) {
  hideAll(form.model, Image18);
  form.model.hide(Image20);
  form.model.hide(Label13);
}

void connectHoverHelp(EventRouter& events) {
  auto move = [](void (*handler)(Form1&, std::int16_t)) {
    return [handler](Form1& form, std::int16_t index, MouseButton, double, double) { handler(form, index); };
  };
  events.onMouseMove(Label8, move(Label8_MouseMove));
  events.onMouseMove(Label12, move(Label12_MouseMove));
  events.onMouseMove(Image16, move([](Form1& form, std::int16_t) { Image16_MouseMove(form); }));
  events.onMouseMove(Label13, move([](Form1& form, std::int16_t) { Label13_MouseMove(form); }));
  events.onMouseMove(Image18, move(Image18_MouseMove));
  events.onClick(Image17, Image17_Click);
  events.onClick(Label12, Label12_Click);
  events.onClick(Image20, [](Form1& form, std::int16_t) { Image20_Click(form); });
}

}  // namespace kids
