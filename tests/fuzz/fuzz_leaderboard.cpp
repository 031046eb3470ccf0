// SPDX-License-Identifier: MIT
// libFuzzer target for the leaderboard reader: any bytes must read without a crash, and what
// was read must write back as a well-formed file that reads back exactly the same, also after
// a new entry is inserted.
#include "competitions/leaderboard_file.h"
#include "competitions/player_name.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace kids::competitions;

void roundTrip(const Leaderboard& entries, QStringView header) {
  const ParsedLeaderboard again = parseLeaderboard(formatLeaderboard(entries, header), header);
  if (!again.complete || again.entries != entries) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));
  for (const QStringView header : {u"[123]", u"[ABC]", u"[key]"}) {
    const Leaderboard read = parseLeaderboard(bytes, header).entries;
    roundTrip(read, header);
    // A winner whose name and time also come from the input.
    const double race = size == 0 ? 0.0 : data[0] / 10.0;
    const QString name = safePlayerName(decodeGbk(bytes.first(std::min<qsizetype>(bytes.size(), 24))));
    const Leaderboard inserted = insertEntry(read, race, name);
    if (qualifies(read, race) && std::find(inserted.begin(), inserted.end(), LeaderboardEntry{name, timeText(race)}) == inserted.end()) {
      std::abort();
    }
    roundTrip(inserted, header);
  }
  return 0;
}
