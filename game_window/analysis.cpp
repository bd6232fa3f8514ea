#include "game_window/analysis.h"

#include <algorithm>
#include <cstdlib>

#include "board_view/display_state.h"
#include "engine/move_lists.h"
#include "engine/position.h"
#include "engine/principal_variation.h"
#include "engine/search_driver.h"
#include "game_window/clocks.h"
#include "game_window/engine_commands.h"
#include "game_window/form1.h"
#include "game_window/move_list.h"
#include "game_window/navigation.h"
#include "game_window/piece_counts.h"
#include "game_window/small_forms.h"
#include "game_window/window_state.h"
#include "game_window/work_folders.h"
#include "languages/run_time_texts.h"
#include "platform/file_names.h"

namespace {

// Engine units: a man is 200.
constexpr int32_t ECART_MARQUE = 100;
constexpr int32_t ECART_GAINS = 60000;
constexpr int32_t TEMPS_SESSION = 500;

int32_t affiche(int32_t score) {
    return score / 2;
}

const char* nom(uint8_t square) {
    return noms_cases[square].data();
}

uint8_t autre(uint8_t camp) {
    return camp == BLANC ? NOIR : BLANC;
}

bool camp_sans_piece() {
    const TComptePieces n = pieces_sur(position.damier);
    return n.du_camp(BLANC) == 0 || n.du_camp(NOIR) == 0;
}

// The side that plays from position p, whose board is given: the colour of the piece that
// moved next, or, at the end of the game, the side after the last half-move.
uint8_t camp_au_trait(int32_t p, const TDamier& damier) {
    const TDemiCoupJoue suivant = demi_coup_joue(p);
    if (suivant.depart != 0) return damier[suivant.depart] >= PION_NOIR ? NOIR : BLANC;
    return damier[historique[p].arrivee] > DAME_BLANCHE ? BLANC : NOIR;
}

// Once the analysis stops, the player moves from the position shown and the computer answers.
void trait_de_la_position_montree(const TDamier& damier) {
    trait = camp_au_trait(coup_courant, damier);
    ordinateur_noir = autre(trait);
}

void etat_des_menus(TForm1& form, bool en_cours) {
    form.ui.Dbuteruneanalyse1.set_enabled(!en_cours);
    form.ui.Arrtercettephase1.set_enabled(en_cours);
    form.ui.Terminerlanalyse1.set_enabled(en_cours);
}

// The commands as they were before the analysis began.
void retablir_commandes(TForm1& form) {
    form.ui.Rflexionsurtempsadverse1.set_checked(fenetre.reflexion_avant_analyse != 0);
    etat_des_menus(form, false);
}

void montrer_position(TForm1& form) {
    affichage.damier_affiche = position.damier;
    form.placer_pions();
}

// The next game of a learning session: the computer plays both sides from the start.
void partie_suivante(TForm1& form) {
    form.remplir(form);
    form.ui.Ordinateurcontreordinateur1.set_checked(true);
    passer_main_ordinateur();
}

// Steps 1 to 9 of one position. Returns false when the position gets no line: its search was
// abandoned by a command that replaces the game or moves in it.
bool analyser_position(TForm1& form, int32_t p) {
    form.Horlogeszro1Click(form);
    trait = camp_au_trait(p, position.damier);
    fenetre.dernier_analyse = p;
    int32_t s = dernier_score;
    compter_pions(form);
    case_arrivee = 0;
    const TChoixCoup m = reflechir(trait);
    calcul_abandonne = 0;
    if (m.issue == TIssueReflexion::abandon) return false;
    if (dernier_score == MARQUE_COUP_UNIQUE) dernier_score = static_cast<int16_t>(-s);
    if (p == fenetre.debut_analyse) s = 0;
    const TDemiCoupJoue joue = demi_coup_joue(p);
    TDemiCoupJoue choisi = joue;
    if (m.issue == TIssueReflexion::coup) {
        const TCoup& c = liste_coups[1][m.indice];
        choisi = {c.depart ? c.depart : joue.depart, c.arrivee ? c.arrivee : joue.arrivee};
    }
    if (choisi.depart == joue.depart && choisi.arrivee == joue.arrivee) s = -dernier_score;
    ligne_analyse(form, s, choisi.depart, choisi.arrivee);
    fenetre.evaluations[p] = dernier_score;
    return true;
}

// A board click, or a command that waits for the search to end (a take-back, a new game), ends
// the walk: the game record must not change under it.
bool interrompue() {
    return affichage.clic_en_attente != 0 || commandes_differees_en_attente();
}

void analyser_partie(TForm1& form) {
    const int32_t temps_garde = temps_calcul;
    if (coup_courant == 0) return;
    arreter_horloges(form);
    Form4->show();
    arret_calcul = 1;
    if (fenetre.session_apprentissage && temps_calcul < TEMPS_SESSION) temps_calcul = TEMPS_SESSION;
    etat_match = 0;
    reflexion_adverse = 0;
    fenetre.reflexion_avant_analyse = form.ui.Rflexionsurtempsadverse1.checked();
    form.ui.Rflexionsurtempsadverse1.set_checked(false);
    etat_des_menus(form, true);
    form.ui.ListBox6.clear();
    Form4->ListBox1().clear();

    position.damier = affichage.damier_affiche;
    fenetre.analyse_avant_prise_finale = camp_sans_piece();
    if (fenetre.analyse_avant_prise_finale) {
        trait = autre(trait);
        form.placer_pions();
        compter_pions(form);
        --coup_courant;
        restaurer_position();
    }
    fenetre.trait_debut_analyse = trait;
    analyse_en_cours = 1;
    fenetre.debut_analyse = coup_courant;
    int32_t p = coup_courant;
    entete_analyse(form);
    limite_analyse = coup_courant;
    // Left by a take-back or an import before the walk, it would make "Suivant" abandon a
    // search instead of shortening it.
    calcul_abandonne = 0;
    reflechir(trait);
    bool arretee = interrompue();

    while (p >= 0 && analyse_en_cours && !arretee) {
        const bool complete = analyser_position(form, p);
        arretee = interrompue();
        if (!complete) break;
        --p;
        if (coup_courant > 0) --coup_courant;
        restaurer_position();
        montrer_position(form);
    }
    const bool au_debut = p < 0 && analyse_en_cours;
    // Ended by a command that changes the game, not by "Fin analyse", which puts them back.
    if (!au_debut && analyse_en_cours) retablir_commandes(form);
    analyse_en_cours = 0;
    damier_de_la_fiche(coup_courant);
    trait_de_la_position_montree(position.damier);
    montrer_position(form);
    // The clocks read what the record holds for the position reached, and go on from there once
    // the player plays on: a walk that reached the start waits for "Fin analyse" first, unless
    // a click or a command ended it.
    reprendre_horloges_de_la_fiche(form, coup_courant);
    fenetre.analyse_en_attente = au_debut && !arretee && !fenetre.session_apprentissage;
    relancer_horloges(form);

    if (fenetre.session_apprentissage) {
        temps_calcul = temps_garde;
        if (au_debut) form.Apprendreposition1Click(form);
        Form4->hide();
        partie_suivante(form);
    }
    executer_commandes_differees();
}

}  // namespace

int lignes_a_sortir(const TForm1& form) {
    const int32_t n =
        fenetre.debut_analyse - coup_courant + (fenetre.analyse_avant_prise_finale ? 1 : 0);
    // ListBox6 holds the same lines without the legends.
    return std::clamp<int32_t>(n, 0, std::min(form.ui.ListBox6.count(), Form4->ListBox1().count()));
}

TDemiCoupJoue demi_coup_joue(int32_t p) {
    // Records past the game's end may still hold the half-moves of a longer game taken back.
    if (p < 0 || p >= dernier_coup || p + 1 >= NB_FICHES) return {};
    const TFichePartie& f = historique[p + 1];
    return {f.depart, f.arrivee};
}

void damier_de_la_fiche(int32_t h) {
    const auto& cases = historique[h].cases;
    std::copy(cases.begin(), cases.end(), position.damier.begin() + 1);
}

bool ligne_marquee(int32_t meilleur, int32_t s) {
    return std::abs(meilleur + s) > ECART_MARQUE && std::abs(meilleur - s) < ECART_GAINS;
}

TLignesAnalyse lignes_analyse(int langue, const TValeursAnalyse& v) {
    // Numbered and coloured as the move list shows the half-move played from position p.
    const TLigneAnalyse l{lignes_completes(v.p) + 1,
                          nom(v.joue.depart),
                          nom(v.joue.arrivee),
                          affiche(-v.s),
                          nom(v.depart),
                          nom(v.arrivee),
                          affiche(v.meilleur)};
    const bool noir = trait_apres(v.p, v.p % 2 == 0 ? BLANC : NOIR) == NOIR;
    TLignesAnalyse lignes{ligne_analyse(langue, ListeAnalyse::fenetre_analyse, noir, l),
                          ligne_analyse(langue, ListeAnalyse::ListBox6, noir, l)};
    if (!ligne_marquee(v.meilleur, v.s)) return lignes;
    const auto& [a, b] = v.variante;
    lignes.fenetre = "*" + lignes.fenetre + " ->( " + nom(a.depart) + "-" + nom(a.arrivee) + " " +
                     nom(b.depart) + "-" + nom(b.arrivee) + " ....)";
    lignes.liste = "*" + lignes.liste;
    return lignes;
}

void entete_analyse(const TForm1& form) {
    const int langue = langue_du_texte(form);
    ListBox& lignes = Form4->ListBox1();
    lignes.add(legende_attente_analyse(langue));
    lignes.insert(0, legende_score_analyse(langue));
}

void ligne_analyse(TForm1& form, int32_t s, uint8_t depart, uint8_t arrivee) {
    const TDemiCoupJoue joue = demi_coup_joue(coup_courant);
    if (joue.depart == 0) return;
    const TCoup& a = variante[1][1];
    const TCoup& b = variante[1][2];
    const TLignesAnalyse lignes =
        lignes_analyse(langue_du_texte(form), {coup_courant,
                                               joue,
                                               s,
                                               depart,
                                               arrivee,
                                               dernier_score,
                                               {{{a.depart, a.arrivee}, {b.depart, b.arrivee}}}});
    Form4->ListBox1().insert(0, lignes.fenetre);
    form.ui.ListBox6.insert(0, lignes.liste);
}

void TForm1::Analyser(Component&) {
    // A search on the player's time ends first: the walk's searches never run inside another.
    arret_calcul = 1;
    commande_moteur([this] { analyser_partie(*this); });
}

void TForm1::fin_analyse(Component&) {
    arreter_horloges(*this);
    const bool en_cours = analyse_en_cours != 0;
    analyse_en_cours = 0;
    // The learning question, or the session's next game, takes over.
    fenetre.analyse_en_attente = 0;
    retablir_commandes(*this);
    arret_calcul = 1;
    // A running walk gives the turn where it stops, once its search has returned.
    if (!en_cours) trait_de_la_position_montree(affichage.damier_affiche);
    Form4->hide();
    if (!fenetre.session_apprentissage) {
        ui.Learn.set_visible(true);
        return;
    }
    ui.Learn.set_visible(false);
    if (!en_cours) partie_suivante(*this);
}

void TForm1::Button4Click(Component& sender) {
    fin_analyse(sender);
}

// The lines of the analysed positions, down to the position shown now.
void TForm1::Button3Click(Component&) {
    SaveDialog1.default_extension = "txt";
    SaveDialog1.file_name = "*.txt";
    const FolderGuard retour;
    if (!SaveDialog1.execute()) return;
    const std::vector<std::string>& lignes = Form4->ListBox1().lines();
    const int n = lignes_a_sortir(*this);
    ecrire_liste(SaveDialog1.file_name, {lignes.begin(), lignes.begin() + n});
}

void TForm1::ListBox4Click(Component& sender) {
    fin_analyse(sender);
    const int k =
        ui.Damier2D1.checked() ? ui.ListBox6.item_index() : Form4->ListBox1().item_index();
    // Only a line of an analysed position leads somewhere; the legends do not.
    if (k < 0 || k >= ui.ListBox6.count() || fenetre.dernier_analyse + k > dernier_coup) return;
    abandonner_recherche();
    commande_moteur([this, k] {
        coup_courant = fenetre.dernier_analyse + k;
        restaurer_position();
        trait = (limite_analyse - coup_courant) % 2 == 0 ? fenetre.trait_debut_analyse
                                                         : autre(fenetre.trait_debut_analyse);
        montrer_position(*this);
        fenetre.piece_en_main = 0;
        montrer_horloges(*this);
    });
}
