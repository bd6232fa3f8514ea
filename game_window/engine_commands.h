// Commands that use the engine (its board, move lists or tables) may be chosen while a search
// is suspended in its message pumping: they stop the search and run once it has returned.
#pragma once

#include <functional>

void commande_moteur(std::function<void()> commande);

// For a command that moves in the game record or replaces the game: the running search stops
// and its result is dropped, and a move still being shown is abandoned.
void abandonner_recherche();
