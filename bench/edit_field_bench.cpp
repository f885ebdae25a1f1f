// Typing an amount into a field: time per field, and how many screen cells
// each keystroke writes (the field is filled once at the first key, then
// every key writes only its own cells).

#include <benchmark/benchmark.h>

#include "forms/edit_field.h"
#include "platform/machine.h"
#include "platform/scripted_terminal.h"

namespace {

void TypeAmountIntoField(benchmark::State& state) {
  platform::ScriptedTerminal terminal;
  platform::FakeClock clock;
  platform::Machine machine(terminal, clock);
  std::string text;
  data::Real6 amount;
  forms::FieldExit exit = forms::ExitSkip;
  constexpr int kKeys = 9;  // "123456789" fills a width-10 field with 2 decimals
  std::uint64_t writes = 0;
  for (auto _ : state) {
    terminal.Type("123456789");
    std::uint64_t before = machine.screen.Generation();
    forms::EditField(machine, 10, 5, 10, 'R', '2', text, amount, exit);
    writes += machine.screen.Generation() - before;
    benchmark::DoNotOptimize(text);
  }
  state.counters["cell_writes_per_key"] =
      benchmark::Counter(static_cast<double>(writes) / (static_cast<double>(state.iterations()) * kKeys));
  state.counters["keys"] = benchmark::Counter(static_cast<double>(state.iterations()) * kKeys,
                                              benchmark::Counter::kIsRate);
}
BENCHMARK(TypeAmountIntoField);

}  // namespace

BENCHMARK_MAIN();
