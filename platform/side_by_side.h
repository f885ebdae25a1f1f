#pragma once
// Pieces of work that share nothing, done at once: the first on the
// calling thread, each other on a helper thread of its own that takes no
// signals (quiet_thread.h). Where no helper can be started, its piece is
// done on the calling thread after the others, so the outcome is the same
// either way, only later.

#include <cstddef>
#include <functional>

namespace platform {

// How many pieces a run does side by side: one a processor, at most 4
// (more leave the writes waiting for the disk, not the pieces), at least 1.
std::size_t SideBySideLanes();

// Calls work(0) .. work(count - 1), each once, and returns when all have
// returned. The first exception a piece throws, in piece order, is thrown
// again here once every piece has ended.
void DoSideBySide(std::size_t count, const std::function<void(std::size_t piece)>& work);

}  // namespace platform
