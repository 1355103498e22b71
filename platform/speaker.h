// The PC speaker and the timer tick.
//
// The tick handler is called 1193182 / 65536 (about 18.2) times a second. The backends run
// the ticks that are due on the program's own thread, inside every input poll, wait and
// delay, so the handler never runs between two statements of the game and needs no locks.
#pragma once

#include <cstdint>

namespace speaker {

void Sound(unsigned hz);  // the speaker sounds this frequency until NoSound or the next Sound
void NoSound();

using TickHandler = void (*)();
void InstallTickHandler(TickHandler handler);  // replaces any handler installed before
void RemoveTickHandler();
TickHandler CurrentTickHandler();  // nullptr when none

constexpr std::uint32_t kPitClock = 1193182;  // ticks per second = kPitClock / 65536

}  // namespace speaker
