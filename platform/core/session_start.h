// The start of a recording or a replay, for the backends (platform/record/answers.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/record/answers.h"

namespace backend {

// The program and the version it was built as: "finwater 1.3".
std::string ProgramAndVersion(std::string_view program);

// What a session needs of the machine: the timer's ticks and the screen of the graphics kit,
// and the backend's clock.
record::Machine SessionMachine(std::function<std::uint64_t()> nowMs);

// With FINWATER_RECORD=FILE set, starts recording the session into FILE (a word on standard
// error when it cannot, and the program plays on). `shipped` tells the data files shipped.
void RecordIfAsked(std::string_view program, std::uint64_t ticksOrigin,
                   std::function<std::uint64_t()> nowMs,
                   std::function<bool(std::uint64_t digest, std::uint64_t size)> shipped);

}  // namespace backend
