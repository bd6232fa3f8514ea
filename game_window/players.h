// The players' panels, and the lists of the new-game dialog that show the players' files.
#pragma once

#include <cstdint>

class TForm1;

// Every list that shows the players' files reads them again after a change, so that an open
// new-game dialog offers only lines that hold their players. A name chosen in a list stays
// chosen when its line moved up by the deletion of line `effacee`; it is no longer chosen when
// its line no longer holds it.
void suivre_fichiers_joueurs(TForm1& form, int32_t effacee = -1);
