// What the program itself costs, on the scripted terminal (no terminal I/O):
// drawing the title screen, the main menu, one typed digit, the farewell,
// and a 40-year monthly loan schedule computed and drawn through the screens.
// The terminal's side (bytes sent, idle CPU, start-up, memory) is measured by
// bench/pty_bench.py on the real binary; terminal_bench.cpp has its pure part.

#include <benchmark/benchmark.h>

#include "app/main_menu.h"
#include "app/program.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "widgets/farewell.h"
#include "widgets/field_editor.h"

namespace pvns {
namespace {

// Runs the program from start-up over the keys until it waits for one more.
void runUntilWaiting(Console& console) {
  try {
    runProgram(console);
  } catch (const ScriptExhausted&) {
  } catch (const ProgramEnd&) {
  }
}

std::string rowText(const Screen& screen, int row) {
  std::string text = screen.rowText(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

void titleScreenDrawn(benchmark::State& state) {
  for (auto _ : state) {
    ScriptedTerminal terminal;
    terminal.setIdleLimit(0);  // stop at the clock's first wait
    Console console(terminal);
    runUntilWaiting(console);
    benchmark::DoNotOptimize(console.screen().cell(23, 30));
  }
}
BENCHMARK(titleScreenDrawn);

void mainMenuDrawn(benchmark::State& state) {
  ScriptedTerminal terminal;
  Console console(terminal);
  FieldEditor editor(console);
  Ui ui{console, editor};
  MainMenu menu(ui, {});
  for (auto _ : state) {
    menu.draw();
    benchmark::DoNotOptimize(console.screen().cell(7, 3));
  }
}
BENCHMARK(mainMenuDrawn);

void digitTypedIntoField(benchmark::State& state) {
  ScriptedTerminal terminal;
  Console console(terminal);
  FieldEditor editor(console);
  for (auto _ : state) {
    terminal.type("7\r");
    console.moveCursor(20, 26);
    benchmark::DoNotOptimize(editor.run({.numericOnly = true, .upperCase = true, .width = 2}));
  }
}
BENCHMARK(digitTypedIntoField);

void farewell(benchmark::State& state) {
  ScriptedTerminal terminal;
  Console console(terminal);
  for (auto _ : state) {
    try {
      farewellAndExit(console);
    } catch (const ProgramEnd&) {
    }
  }
}
BENCHMARK(farewell);

// Start-up, the title, the main menu, the loan screens and both pages of a
// 40-year monthly schedule: 480 powers for the payment and two a row.
void loanSchedule40YearsMonthly(benchmark::State& state) {
  for (auto _ : state) {
    ScriptedTerminal terminal;
    terminal.type(" 7\r5\r100000\r40\r8\r ");
    Console console(terminal);
    runUntilWaiting(console);
    if (rowText(console.screen(), 24).substr(1, 4) != " 40 ") {
      state.SkipWithError("the schedule's second page does not end with year 40");
      break;
    }
  }
}
BENCHMARK(loanSchedule40YearsMonthly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pvns

BENCHMARK_MAIN();
