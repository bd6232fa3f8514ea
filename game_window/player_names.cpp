/*
 * Takes the players' names from UTF-8 text to the labels, the shared Windows-1252 buffers and the
 * current record, and from the buffers back to the labels. The test for the computer's name reads
 * those buffers, not the labels.
 */
#include "game_window/player_names.h"

#include <algorithm>
#include <string_view>

#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "game_window/form1.h"
#include "platform/text_encoding.h"

namespace {

TNom nom_fiche(const std::string& texte) {
    const std::string octets = utf8_to_cp1252(texte);
    TNom nom{};
    // The last byte stays zero, so data() can be read as a C string; a 25-byte name keeps its
    // first 19.
    std::copy_n(octets.begin(), std::min<size_t>(octets.size(), TAILLE_NOM - 1), nom.begin());
    return nom;
}

void montrer_noms(TForm1& form, const std::string& blanc, const std::string& noir) {
    form.ui.Nom_blanc.set_caption(blanc);
    form.ui.Nom_noir.set_caption(noir);
    form.ui.B3D.set_caption(blanc + " : ");
    form.ui.N3D.set_caption(noir + " : ");
}

}  // namespace

void nommer_joueurs(TForm1& form, const std::string& blanc, const std::string& noir) {
    montrer_noms(form, blanc, noir);
    nom_joueur_blanc = nom_fiche(blanc);
    nom_joueur_noir = nom_fiche(noir);
    // With no valid record index, the names are still shown and kept; only the copy into
    // historique is skipped.
    if (coup_courant < 0 || coup_courant >= NB_FICHES) return;
    copier_nom(historique[coup_courant].nom_blanc, nom_joueur_blanc);
    copier_nom(historique[coup_courant].nom_noir, nom_joueur_noir);
}

int camp_du_nom_ordinateur() {
    // The string_view makes == compare characters rather than pointers.
    const bool blanc = std::string_view(nom_joueur_blanc.data()) == NOM_ORDINATEUR;
    const bool noir = std::string_view(nom_joueur_noir.data()) == NOM_ORDINATEUR;
    if (blanc == noir) return -1;
    return blanc ? BLANC : NOIR;
}

// Names are kept as Windows-1252 bytes.
void montrer_noms_gardes(TForm1& form) {
    montrer_noms(form, cp1252_to_utf8(nom_joueur_blanc.data()),
                 cp1252_to_utf8(nom_joueur_noir.data()));
}
