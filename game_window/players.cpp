// The players' panels: adding a player with an initial rating, deleting one, choosing names in
// the new-game lists, and renaming the two players of the current game.
#include "game_window/players.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "game_window/form1.h"
#include "game_window/player_names.h"
#include "game_window/players_files.h"
#include "game_window/window_state.h"
#include "platform/dialogs.h"

namespace {

void copier_ligne(const ListBox& l, Edit& edit) {
    if (l.item_index() >= 0) edit.set_text(l.line(l.item_index()));
}

// After line k is deleted, a line kept for a player follows that player; a kept line that was
// deleted is forgotten.
void suivre_suppression(int32_t& indice, int32_t k) {
    if (indice == k)
        indice = -1;
    else if (indice > k)
        --indice;
}

}  // namespace

void suivre_fichiers_joueurs(TForm1& form, int32_t effacee) {
    auto& ui = form.ui;
    const std::initializer_list<ListBox*> noms{&ui.ListBox8, &ui.ListBox9, &ui.ListBox10,
                                               &ui.ListBox11, &ui.ListBox15};
    struct TChoix {
        ListBox* liste;
        int32_t ligne;
        std::string nom;
    };
    std::vector<TChoix> choix;
    for (ListBox* liste : noms) {
        int32_t ligne = liste->item_index();
        if (ligne < 0) continue;
        const std::string nom = liste->line(ligne);
        if (effacee >= 0) suivre_suppression(ligne, effacee);
        choix.push_back({liste, ligne, nom});
    }
    montrer_joueurs(noms, {&ui.ListBox12, &ui.ListBox13, &ui.ListBox14});
    // Whatever else changed the files, a line is chosen again only while it holds its player.
    for (const TChoix& c : choix)
        if (c.ligne >= 0 && c.liste->line(c.ligne) == c.nom) c.liste->set_item_index(c.ligne);
}

void TForm1::ListBox8Click(Component&) {
    copier_ligne(ui.ListBox8, ui.Joueur0);
}
void TForm1::ListBox9Click(Component&) {
    copier_ligne(ui.ListBox9, ui.Joueur1);
}
void TForm1::ListBox10Click(Component&) {
    copier_ligne(ui.ListBox10, ui.Joueur2);
}
void TForm1::ListBox11Click(Component&) {
    copier_ligne(ui.ListBox11, ui.Joueur3);
}

void TForm1::Match21Click(Component&) {
    ui.Nouveau_joueur.set_visible(true);
    montrer_joueurs({&ui.ListBox9}, {&ui.ListBox14});
}

void TForm1::BitBtn7Click(Component&) {
    int32_t capital = 1800;
    if (ui.K1600.checked())
        capital = 1600;
    else if (ui.K1700.checked())
        capital = 1700;
    char points[8];
    std::snprintf(points, sizeof points, "%4d", capital);
    const std::string nom = ui.Joueur.text();
    if (nom.empty()) return;
    std::optional<TJoueurs> joueurs = lire_joueurs();
    if (!joueurs) return;
    joueurs->noms.push_back(nom);
    joueurs->points.push_back(points);
    if (!ecrire_joueurs(*joueurs)) return;
    suivre_fichiers_joueurs(*this);
    ui.Nouveau_joueur.set_visible(false);
    ui.Joueur.set_text("");
}

void TForm1::OClick(Component&) {
    ui.Nouveau_joueur.set_visible(false);
    placer_pions();
}

void TForm1::Effacerunjoueur1Click(Component&) {
    ui.Efface_j.set_visible(true);
    montrer_joueurs({&ui.ListBox15}, {});
}

void TForm1::ListBox7Click(Component&) {
    copier_ligne(ui.ListBox15, ui.joueur_efface);
}

// Deletes the selected line from both files; the computer's line 0 stays. The files are read
// again, and the line is deleted only when it still holds the name the list shows.
void TForm1::BitBtn20Click(Component&) {
    ListBox& noms = ui.ListBox15;
    const int k = noms.item_index();
    if (k > 0) {
        std::optional<TJoueurs> joueurs = lire_joueurs();
        if (joueurs &&
            (static_cast<size_t>(k) >= joueurs->noms.size() || joueurs->noms[k] != noms.line(k))) {
            message_box(
                "joueurs.dat a changé depuis que la liste a été lue : aucun joueur n'est "
                "effacé.",
                "Erreur", MessageIcon::error);
            montrer_joueurs({&ui.ListBox15}, {});
        } else if (joueurs) {
            joueurs->noms.erase(joueurs->noms.begin() + k);
            joueurs->points.erase(joueurs->points.begin() + k);
            if (ecrire_joueurs(*joueurs)) {
                ui.Efface_j.set_visible(false);
                suivre_fichiers_joueurs(*this, k);
                suivre_suppression(fenetre.indice_joueur_blanc, k);
                suivre_suppression(fenetre.indice_joueur_noir, k);
            }
        }
    }
    placer_pions();
}

void TForm1::BitBtn12Click(Component&) {
    ui.Efface_j.set_visible(false);
    placer_pions();
}

void TForm1::Changerlesnoms1Click(Component&) {
    ui.Edit2.set_text(ui.Nom_blanc.caption());
    ui.Edit3.set_text(ui.Nom_noir.caption());
    ui.Joueurs.set_visible(true);
}

void TForm1::OKjoueurClick(Component&) {
    ui.Joueurs.set_visible(false);
    nommer_joueurs(*this, ui.Edit2.text(), ui.Edit3.text());
}

void TForm1::Cancel_joueursClick(Component&) {
    ui.Joueurs.set_visible(false);
}
