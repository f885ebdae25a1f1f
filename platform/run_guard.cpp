#include "platform/run_guard.h"

#include "platform/run_end.h"

namespace platform {

RunOutcome RunGuarded(Console& console, const std::function<void()>& body) {
  try {
    body();
    // The run's last screen reaches the terminal before the terminal is
    // left: without an alternate screen it is what stays on it.
    console.Refresh();
    return {};
  } catch (const RunEnd& end) {
    try {
      if (end.ShowOnConsole()) console.WriteLine(end.Text());
      console.Refresh();
    } catch (const RunEnd&) {
      // The screen could not be brought up to date; the outcome stands.
    }
    return {end.ExitCode(), end.Text(), end.Reason()};
  }
}

}  // namespace platform
