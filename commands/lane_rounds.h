#pragma once
// Blocks of records gone through in rounds, side by side: while each lane
// of one round goes through its block on a helper thread that takes no
// signals, this thread says what the lanes of the round before made, in
// their order, and fills the lanes of the next. Two rounds of lanes are
// held; each lane is filled, gone through and said once a round.

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "commands/check_first.h"
#include "platform/side_by_side.h"

namespace commands {

// The lanes of a round: as many as the processors allow, at most 4.
inline std::size_t LanesARound() { return platform::SideBySideLanes(); }

// `lanes` holds two rounds of lanes. fill(lane) gives a lane its block and
// says whether it got any record; go(lane) goes through a block (on a
// helper; it touches only its lane); say(lane) says what it made (on this
// thread, in the lanes' order); before_round() is called on this thread
// before each round's lanes start. The first exception thrown, by this
// thread first, is thrown again here once the lanes have ended.
template <typename Lane, typename Fill, typename Go, typename Say, typename BeforeRound>
void GoInRounds(std::span<const std::unique_ptr<Lane>> lanes, Fill fill, Go go, Say say, BeforeRound before_round) {
  struct Round {
    std::size_t first = 0;
    std::size_t filled = 0;
  };
  const std::size_t a_round = lanes.size() / 2;
  auto fill_round = [&](Round& round) {
    round.filled = 0;
    while (round.filled < a_round && fill(*lanes[round.first + round.filled])) ++round.filled;
  };
  auto say_round = [&](Round& round) {
    for (std::size_t lane = 0; lane < round.filled; ++lane) say(*lanes[round.first + lane]);
    round.filled = 0;
  };
  Round going{0, 0}, made{a_round, 0};
  fill_round(going);
  while (going.filled > 0) {
    before_round();
    platform::DoSideBySide(going.filled + 1, [&](std::size_t piece) {
      if (piece > 0) return go(*lanes[going.first + piece - 1]);
      say_round(made);
      fill_round(made);
    });
    std::swap(going, made);
  }
  say_round(made);
}

// Fills a lane's block with up to `most` records of `pass` that read()
// gives (nullptr after the last, which sets `at_end`), each copied with
// its number; the number of records it got.
template <typename Record, typename Read>
std::size_t FillBlock(std::vector<Record>& records, std::vector<int>& numbers, std::size_t most, const CheckPass& pass,
                      Read read, bool& at_end) {
  records.clear();
  numbers.clear();
  while (!at_end && records.size() < most) {
    const Record* record = read();
    if (record == nullptr) {
      at_end = true;
      break;
    }
    records.push_back(*record);
    numbers.push_back(pass.Record());
  }
  return records.size();
}

// The counts and totals of the lanes' checks, added to the pass's own.
template <typename Lane>
void AddLaneChecks(CheckPass& pass, std::span<const std::unique_ptr<Lane>> lanes) {
  for (const std::unique_ptr<Lane>& lane : lanes) {
    pass.Check().AddCountsOf(lane->Check());
    pass.Check().AddTotalsOf(lane->Check());
  }
}

}  // namespace commands
