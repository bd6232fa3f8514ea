/*
 * Returns the reference block unchanged; TJoueur takes it as its default.
 */
#include "tools/parameter_sets.h"

TBlocParametres parametres_accordes() {
    return parametres_reference();
}
