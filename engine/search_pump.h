// Pumping the window's messages from inside a search.
#pragma once

#include <cstdint>

// Lets the window's handlers run. The moves of plies 1 to `plis_vivants`, the position with its
// path state, the list counters and the kings table come back as they were: a handler that
// generated moves or evaluated a position while the search was suspended (work it should hand
// to differer_commande) cannot change what the search goes on with or the list whose index
// reflechir returns.
void pomper_messages_recherche(uint8_t plis_vivants);
