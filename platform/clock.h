#pragma once
// The timer: a delay of a given number of milliseconds.

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void Delay(int milliseconds) = 0;
};

// Waits for real; a stop signal (stop_signal.h) ends the run at once.
class RealClock : public Clock {
 public:
  void Delay(int milliseconds) override;
};

}  // namespace platform
