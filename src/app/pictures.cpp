// SPDX-License-Identifier: MIT
#include "app/pictures.h"

#include <QHash>

namespace kids::pictures {

namespace {
// Builds a key as the stem, an underscore, and the index zero-padded to two digits. For example,
// stem "card/letter" with 3 gives "card/letter_03". An index of 100 or more keeps all its digits,
// because the field width only pads.
QString numbered(const char* stem, int i) {
  return QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(i, 2, 10, QLatin1Char('0'));
}

// The fixed keys come first, then each numbered family in loop order. This push order is the
// stable order that all() hands out.
std::vector<PictureInfo> buildList() {
  std::vector<PictureInfo> list = {
      {kBackground, 614, 456},  {kWindowIcon, 32, 32},    {kPaintPointer, 32, 32},
      {kBoardSmall, 518, 159},  {kBoardNumbers, 518, 159}, {kBoardPairs, 518, 159},
      {kBoardFinals, 518, 159}, {kBoardInitials, 518, 159}, {kRaceBoard, 518, 362},
      {kStripCover, 612, 82},   {kLeaderboardButton, 42, 44}, {kHelpIndex, 518, 362},
      {kBackArrowLit, 66, 49},
      {kLeaderboardBackground, 340, 369}, {kLeaderboardClose, 24, 23},
      {kNameEntryBackground, 340, 149},   {kOptionsBackground, 340, 369},
      {kOptionsClose, 24, 23},            {kOptionsOk, 74, 28},
      {kTypingStartBackground, 421, 251}, {kTypingStartLit, 173, 45},
  };
  // Each button's face and lit entries are interleaved: face_00, lit_00, face_01, lit_01 and so
  // on.
  for (int i = 0; i < 6; ++i) {
    list.push_back({toolbarFace(i), 31, 31});
    list.push_back({toolbarLit(i), 31, 31});
  }
  for (int i = 0; i < 26; ++i) list.push_back({letterCard(i), 260, 175});
  for (int i = 0; i < 10; ++i) list.push_back({numberCard(i), 261, 181});
  for (int i = 0; i < 24; ++i) {
    list.push_back({finalPicture(i), 260, 175});
    list.push_back({finalCard(i), 260, 175});
  }
  for (int i = 0; i < 23; ++i) {
    list.push_back({initialPicture(i), 260, 175});
    list.push_back({initialCard(i), 260, 175});
  }
  for (int i = 0; i < 4; ++i) list.push_back({presentationLit(i), 62, 24});
  // Each lit help topic has its own size, and only topics 0 to 4 and 7 exist. The pages (0 to 4
  // and 6) all share one size.
  const struct { int topic, width, height; } lit[] = {
      {0, 150, 29}, {1, 120, 29}, {2, 117, 29}, {3, 131, 31}, {4, 144, 32}, {7, 150, 29}};
  for (const auto& l : lit) list.push_back({helpLit(l.topic), l.width, l.height});
  for (int page : {0, 1, 2, 3, 4, 6}) list.push_back({helpPage(page), 518, 362});
  return list;
}
}  // namespace

QString toolbarFace(int button) { return numbered("toolbar/face", button); }
QString toolbarLit(int button) { return numbered("toolbar/lit", button); }
QString letterCard(int letter) { return numbered("card/letter", letter); }
QString numberCard(int index) { return numbered("card/number", index); }
QString finalPicture(int index) { return numbered("pinyin/final_picture", index); }
QString finalCard(int index) { return numbered("pinyin/final_card", index); }
QString initialPicture(int index) { return numbered("pinyin/initial_picture", index); }
QString initialCard(int index) { return numbered("pinyin/initial_card", index); }
QString presentationLit(int button) { return numbered("present/lit", button); }
QString helpLit(int topic) { return numbered("help/lit", topic); }
QString helpPage(int page) { return numbered("help/page", page); }

// The list is built once, on the first call, and never changed afterwards. So references and
// pointers into it stay valid for the rest of the program, and find() relies on that.
const std::vector<PictureInfo>& all() {
  static const std::vector<PictureInfo> list = buildList();
  return list;
}

const PictureInfo* find(const QString& key) {
  // The index maps each key to a pointer into the vector from all(). If two entries had the same
  // key, QHash::insert would keep the later one.
  static const QHash<QString, const PictureInfo*> index = [] {
    QHash<QString, const PictureInfo*> map;
    for (const auto& info : all()) map.insert(info.key, &info);
    return map;
  }();
  // A key that is not in the list gives nullptr.
  return index.value(key, nullptr);
}

}  // namespace kids::pictures
