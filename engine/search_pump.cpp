#include "engine/search_pump.h"

#include "engine/host.h"
#include "engine/move_generation.h"
#include "engine/root_list.h"
#include "engine/search_frame.h"

void pomper_messages_recherche() {
    TSauvegardeNoeud etat;
    etat.sauver();
    const auto dames = table_dames;
    const uint8_t ply = profondeur_noeud, prises = prises_max, prises_coup = nb_prises_coup;
    host().pump_messages();
    etat.restaurer();
    table_dames = dames;
    profondeur_noeud = ply;
    prises_max = prises;
    nb_prises_coup = prises_coup;
    restaurer_liste_racine();
}
