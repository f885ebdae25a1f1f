#pragma once
// The machine a run works on: the screen buffer and the console over it,
// the BIOS data words, dynamic memory and the printer, with the terminal
// and the clock handed in. One per run; tests make as many as they like.

#include "platform/arena.h"
#include "platform/bios_data.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "platform/screen_buffer.h"
#include "platform/terminal.h"

namespace platform {

struct Machine {
  Machine(Terminal& terminalIn, Clock& clockIn) : terminal(terminalIn), clock(clockIn), console(screen, terminal, clock) {
    bios.equipment = terminal.Monochrome() ? kEquipmentMonochrome : kEquipmentColour;
  }
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Terminal& terminal;
  Clock& clock;
  ScreenBuffer screen;
  BiosData bios;
  Console console;
  Arena arena;
  Printer printer;
};

}  // namespace platform
