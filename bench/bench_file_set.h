#pragma once
// The file sets the command benchmarks run on: a bookkeeper's large file
// as it would be, every SSN and TIN its own, most records clean and a few
// with what the check warns about (a social security tax off by 5.00, a
// street too long for EFW2, an accented name, a TIN without hyphens, a
// 1099 below the threshold), some employees with allocated tips (an RO),
// a third of the contractors with a 1099-MISC besides the NEC.

#include <string>

namespace bench {

// Writes NAME.MPR, NAME.MPE (`count` employees), NAME.CTR (`count`
// contractors) and a complete NAME.toml for tax year 2026 in `folder`
// (made when missing), unless they are there already at their sizes.
void WriteBenchFileSet(const std::string& folder, const std::string& name, int count);

// The folder the benchmarks work in: $YEAREND_BENCH_DIR, else a folder
// of the system's temporary folder; its file system is what the limits
// are measured on.
std::string BenchFolder(const std::string& leaf);

}  // namespace bench
