// The states the game can be in between two commands.
#pragma once

#include <string>

#include "shell/game_state.h"

// Empty when the state is one the game can be in; otherwise what is wrong with it.
std::string FirstStateFault(const GameState& s);
