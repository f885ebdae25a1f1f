// Stand-ins until the entry screens are built: each does nothing.

#include "entry/entry_screens.h"

namespace entry {

void EnterEmployer(data::Program&) {}
void EnterEmployees(data::Program&) {}
void EnterContractors(data::Program&) {}

}  // namespace entry
