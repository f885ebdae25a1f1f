#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {

void RealClock::Delay(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
