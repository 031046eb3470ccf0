// SPDX-License-Identifier: MIT
#include "sound/sound_names.h"

namespace kids::sounds {

namespace {
// Joins folder stem, part and suffix with no separator added; initialTile passes "1.wav" as the
// suffix, so initialTile("b") gives "/pinyin/" + "b" + "1.wav" = "/pinyin/b1.wav".
QString name(const char* folderAndStem, const QString& part, const char* suffix = ".wav") {
  return QLatin1String(folderAndStem) + part + QLatin1String(suffix);
}
}  // namespace

// Only the values 1 to 4 name a file; 0, negatives and anything above 4 give nullopt, and the
// caller plays nothing.
std::optional<QString> letterTile(int letterVoice, const QString& letter) {
  switch (letterVoice) {
    case 1: return letterName(letter);
    case 2: return letterWord(letter);
    case 3: return letterHan(letter);
    case 4: return letterSentence(letter);
    default: return std::nullopt;
  }
}

// Only 2 picks the Chinese file; every other value, out-of-range ones included, falls back to
// English, so a number tile always has a sound. Example: numberTile(2, 7) gives
// "/Numbers/Han_7.wav".
QString numberTile(int numberVoice, int number) {
  return numberVoice == 2 ? numberHan(number) : numberEnglish(number);
}

// The part goes in as given, with no change of case and no escaping.
QString letterName(const QString& part) { return name("/Alphabets/Basic_", part); }
QString letterWord(const QString& part) { return name("/Alphabets/Word_", part); }
QString letterHan(const QString& part) { return name("/Alphabets/Han_", part); }
QString letterSentence(const QString& part) { return name("/Alphabets/Sentence_", part); }
QString numberEnglish(int number) { return name("/Numbers/Basic_", QString::number(number)); }
QString numberHan(int number) { return name("/Numbers/Han_", QString::number(number)); }
QString numberSentence(const QString& part) { return name("/Numbers/Sentence_", part); }
QString pinyin(const QString& part) { return name("/pinyin/", part); }
QString initialTile(const QString& initial) { return name("/pinyin/", initial, "1.wav"); }

}  // namespace kids::sounds
