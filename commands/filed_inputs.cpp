#include "commands/filed_inputs.h"

#include "commands/command_line.h"

namespace commands {

std::vector<filed::Entry> EntriesOf(const std::string& name) {
  try {
    return filed::ListEntries(name);
  } catch (const filed::EntryDamage& damage) {
    throw CommandFailure(damage.what());
  } catch (const filed::EntryFailure& failure) {
    throw CommandFailure(failure.what());
  }
}

filed::HeldW2s HeldOf(const std::string& name, const std::vector<filed::Entry>& entries) {
  try {
    return filed::HeldFromEntries(name, entries);
  } catch (const filed::EntryFailure& failure) {
    throw CommandFailure(failure.what());
  }
}

}  // namespace commands
