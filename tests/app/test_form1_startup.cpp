// SPDX-License-Identifier: MIT
// The main window right after start-up: state, visible elements and their captions.
#include "support/rig.h"

#include "app/form1_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace kids {
namespace {

// A fresh Rig per test gives the form exactly as start-up leaves it: nothing selected (CurrentItem
// -1), no game chosen, no paint mode, none of the four timers running and no sound cue queued yet.
TEST(Form1Startup, StateAfterStartup) {
  test::Rig rig;
  const Form1State& s = rig.form.state;
  EXPECT_EQ(s.Draw_width, 10);
  EXPECT_EQ(s.Option1_Number, 2);
  EXPECT_EQ(s.Option2_Abc, 1);
  EXPECT_EQ(s.ContentMode, 1);
  EXPECT_EQ(s.CurrentItem, -1);
  EXPECT_EQ(s.WhichGame, 0);
  EXPECT_FALSE(s.key_Game);
  EXPECT_FALSE(s.paintMode);
  for (auto t : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3, TimerId::Timer4})
    EXPECT_FALSE(rig.form.timers.enabled(t));
  EXPECT_TRUE(rig.takeCues().isEmpty());
}

TEST(Form1Startup, CanvasCoversTheCardRectangle) {
  test::Rig rig;
  // Rect is left, top, width and height in twips, so the canvas spans 720 to 4620 across and 1120
  // to 3745 down.
  EXPECT_EQ(rig.form.model.at(Picture1).rect, (Rect{720, 1120, 3900, 2625}));
  // The canvas shows the same picture as Image2(0), the card it lies over.
  EXPECT_EQ(rig.form.model.at(Picture1).picture, rig.form.model.at(Image2, 0).picture);
}

TEST(Form1Startup, CaptionsShowTheCapitalAWithTheSmallLetterBoard) {
  test::Rig rig;
  const ElementModel& m = rig.form.model;
  // The small letter board opens on its first item: the capital, its English word and the Chinese
  // word.
  EXPECT_EQ(m.at(Label1).caption, "A");
  EXPECT_EQ(m.at(Label2).caption, "Apple");
  EXPECT_EQ(m.at(Label3).caption, QString::fromUtf8("苹果"));
}

TEST(Form1Startup, ExactlyTheStartupElementsAreVisible) {
  test::Rig rig;
  // Names follow elementName: a lone element by its bare name, an array member with its index in
  // parentheses.
  std::set<QString> expected = {"Label1", "Label2", "Label3", "Picture1", "Image2(0)", "Image3"};
  for (int i = 0; i < 6; ++i) {
    expected.insert(QStringLiteral("Image5(%1)").arg(i));
    expected.insert(QStringLiteral("Image23(%1)").arg(i));
  }
  // Thirty tile hotspots, thirty-five palette swatches and four presentation sensors make up the
  // rest.
  for (int i = 0; i < 30; ++i) expected.insert(QStringLiteral("Image1(%1)").arg(i));
  for (int i = 0; i < 35; ++i) expected.insert(QStringLiteral("Image8(%1)").arg(i));
  for (int i = 0; i < 4; ++i) expected.insert(QStringLiteral("Label8(%1)").arg(i));

  std::set<QString> visible;
  // Comparing whole sets fails on an extra visible element as much as on a missing one.
  for (const Element& e : rig.form.model.elements())
    if (e.visible) visible.insert(elementName(e.id));
  EXPECT_EQ(visible, expected);
}

TEST(Form1Catalogue, TagsAndTooltipsAreOnTheirElements) {
  // Built straight from the catalogue without a Rig, so these are the catalogue's own values.
  const ElementModel m = form1::makeCatalogue();
  EXPECT_EQ(m.at(Image2, 23).tag, QString::fromUtf8("Box 盒子"));
  EXPECT_EQ(m.at(Image6, 9).tag, QString::fromUtf8("Ten 十"));
  EXPECT_EQ(m.at(Image1, 26).tag, QString::fromUtf8("Twenty-seven 二十七"));
  // A member without a tag has an empty string rather than a missing element.
  EXPECT_TRUE(m.at(Image1, 9).tag.isEmpty());
  EXPECT_EQ(m.at(Image25, 19).tag, QString::fromUtf8("u2n1 jǖn 军 1"));
  EXPECT_EQ(m.at(Image29, 15).tag, QString::fromUtf8("ch 床 chuáng 2"));
  EXPECT_EQ(m.at(Image8, 21).tag, "000156156");
  EXPECT_EQ(m.at(Image23, 5).tooltip, QString::fromUtf8("字母数字排序比赛"));
  EXPECT_EQ(m.at(Image9, 2).tooltip, QString::fromUtf8("后退"));
  EXPECT_EQ(m.at(Image8, 0).pointer, Pointer::Swatch);
  // Arrays with gaps: the help topics are 0 to 4 and 7, the pages 0 to 4 and 6.
  EXPECT_EQ(m.find(Label12, 5), nullptr);
  EXPECT_NE(m.find(Label12, 7), nullptr);
  EXPECT_EQ(m.find(Image18, 5), nullptr);
  EXPECT_NE(m.find(Image18, 6), nullptr);
}

}  // namespace
}  // namespace kids
