// Stand-ins until the printing runs are built: each prints nothing.

#include "print/print_runs.h"

namespace print {

void PrintW2Form(data::Program&, std::int16_t) {}
void PrintAllW2Forms(data::Program&) {}
void Print1099Form(data::Program&) {}
void PrintAll1099Forms(data::Program&) {}

}  // namespace print
