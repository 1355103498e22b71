// The one record of game state, for the whole run.
#include "shell/game_state.h"

GameState gs;
