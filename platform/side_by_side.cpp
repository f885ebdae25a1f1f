#include "platform/side_by_side.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/quiet_thread.h"

namespace platform {

std::size_t SideBySideLanes() {
  constexpr std::size_t kMostLanes = 4;
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostLanes);
}

void DoSideBySide(std::size_t count, const std::function<void(std::size_t piece)>& work) {
  std::vector<std::exception_ptr> failures(count);
  auto attempt = [&](std::size_t piece) {
    try {
      work(piece);
    } catch (...) {
      failures[piece] = std::current_exception();
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(count);
  std::vector<std::size_t> leftOver;
  for (std::size_t piece = 1; piece < count; ++piece) {
    try {
      helpers.push_back(StartQuietThread("yearend piece", [&attempt, piece] { attempt(piece); }));
    } catch (const std::system_error&) {
      leftOver.push_back(piece);
    }
  }
  if (count > 0) attempt(0);
  for (std::size_t piece : leftOver) attempt(piece);
  for (std::thread& helper : helpers) helper.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace platform
