// SPDX-License-Identifier: MIT
// Hover highlights of the presentation buttons, and the help index, its pages and the back arrow.
#include "app/hover_help.h"

#include "app/element_arrays.h"
#include "app/main_window.h"

#include <algorithm>
#include <array>

namespace kids {

namespace {

// Maps a topic index on the help index to the page it opens.
struct TopicPage {
  int topic;  ///< index of HelpTopicSensor and HelpTopicLit
  int page;   ///< index of HelpTopicPage
};

/// The index lists its topics with gaps in the numbering; the pinyin topic is 7 with page 6.
constexpr std::array<TopicPage, 6> kTopicPages = {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 6}}};

// The lookup is linear over six entries. A topic not in the table (5 or 6) returns without change.
// Example: topic 7 finds page 6.
void openTopic(MainWindow& form, int topic) {
  const auto* entry = std::find_if(kTopicPages.begin(), kTopicPages.end(),
                                   [topic](const TopicPage& t) { return t.topic == topic; });
  if (entry == kTopicPages.end()) return;
  ElementModel& model = form.model;
  // The page is shown, raised and moved to the help index's top-left corner, so it covers the
  // index exactly. The back-arrow sensor is raised after the page, so it lies above it.
  Element& page = model.at(HelpTopicPage, entry->page);
  page.visible = true;
  model.bringToFront(HelpTopicPage, entry->page);
  const Rect& index = model.at(HelpIndex).rect;
  page.rect.left = index.left;
  page.rect.top = index.top;
  model.show(BackArrowSensor);
  model.bringToFront(BackArrowSensor);
}

}  // namespace

// All lit faces are hidden first, so at most one is lit. The find check skips indices that have no
// lit face.
void hoverPresentationButton(MainWindow& form, std::int16_t index) {
  hideAll(form.model, PresentationButton);
  if (form.model.find(PresentationButton, index)) form.model.show(PresentationButton, index);
}

// As with the presentation buttons, but the lit caption is also raised so it shows above the index
// picture.
void hoverHelpTopic(MainWindow& form, std::int16_t index) {
  hideAll(form.model, HelpTopicLit);
  if (!form.model.find(HelpTopicLit, index)) return;
  form.model.show(HelpTopicLit, index);
  form.model.bringToFront(HelpTopicLit, index);
}

void hoverHelpIndex(MainWindow& form) { hideAll(form.model, HelpTopicLit); }

// Both entries open the same topic, because the click may land on either the lit caption or its
// sensor.
void openLitHelpTopic(MainWindow& form, std::int16_t index) { openTopic(form, index); }
void openHelpTopic(MainWindow& form, std::int16_t index) { openTopic(form, index); }

void hoverBackArrow(MainWindow& form) {
  form.model.show(BackArrowLit);
  form.model.bringToFront(BackArrowLit);
}

// The page index is ignored: moving over any open page puts out the red arrow.
void hoverHelpTopicPage(MainWindow& form, std::int16_t) { form.model.hide(BackArrowLit); }

// Hides every page and both back-arrow elements. The index itself is left untouched and shows
// again.
void backToHelpIndex(MainWindow& form) {
  hideAll(form.model, HelpTopicPage);
  form.model.hide(BackArrowLit);
  form.model.hide(BackArrowSensor);
}

void connectHoverHelp(EventRouter& events) {
  // Adapts index-only handlers to the mouse signature and drops the button and coordinates.
  // Capture-free lambdas convert to the function pointer it takes.
  auto move = [](void (*handler)(MainWindow&, std::int16_t)) {
    return [handler](MainWindow& form, std::int16_t index, MouseButton, double, double) { handler(form, index); };
  };
  events.onMouseMove(PresentationSensor, move(hoverPresentationButton));
  events.onMouseMove(HelpTopicSensor, move(hoverHelpTopic));
  events.onMouseMove(HelpIndex, move([](MainWindow& form, std::int16_t) { hoverHelpIndex(form); }));
  events.onMouseMove(BackArrowSensor, move([](MainWindow& form, std::int16_t) { hoverBackArrow(form); }));
  events.onMouseMove(HelpTopicPage, move(hoverHelpTopicPage));
  events.onClick(HelpTopicLit, openLitHelpTopic);
  events.onClick(HelpTopicSensor, openHelpTopic);
  events.onClick(BackArrowLit, [](MainWindow& form, std::int16_t) { backToHelpIndex(form); });
}

}  // namespace kids
