// SPDX-License-Identifier: MIT
// Every sound name the program builds: "/" + sub-folder + "/" + stem + item part + ".wav".
#pragma once

#include <QString>

#include <optional>

namespace kids::sounds {

/// Letter tile: the voice option 1 to 4 picks letter name, English word, Chinese word or
/// sentence; any other value plays nothing. `letter` is the letter part, as shown.
std::optional<QString> letterTile(int letterVoice, const QString& letter);
/// Number tile for the number n: Chinese when numberVoice is 2, English otherwise.
QString numberTile(int numberVoice, int number);

QString letterName(const QString& letterPart);      // "/Alphabets/Basic_" + part + ".wav"
QString letterWord(const QString& letterPart);      // "/Alphabets/Word_" ...
QString letterHan(const QString& letterPart);       // "/Alphabets/Han_" ...
QString letterSentence(const QString& letterPart);  // "/Alphabets/Sentence_" ...
QString numberEnglish(int number);                   // "/Numbers/Basic_" + n + ".wav"
QString numberHan(int number);                       // "/Numbers/Han_" + n + ".wav"
QString numberSentence(const QString& numberPart);   // "/Numbers/Sentence_" + part + ".wav"
QString pinyin(const QString& part);                 // "/pinyin/" + part + ".wav"
QString initialTile(const QString& initial);         // "/pinyin/" + initial + "1.wav"

}  // namespace kids::sounds
