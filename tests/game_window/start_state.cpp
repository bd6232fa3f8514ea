#include "start_state.h"

#include <string>
#include <tuple>
#include <vector>

#include "board_view/display_state.h"
#include "engine/game_history.h"
#include "engine/game_settings.h"
#include "engine/search_driver.h"
#include "game_window/form1.h"
#include "game_window/small_forms.h"
#include "game_window/window_state.h"
#include "languages/language_switch.h"
#include "platform/basic_controls.h"
#include "platform/containers.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/timer.h"

namespace etat_de_depart {

namespace {

// The game and its settings as the window and the engine share them (the transposition
// table's size goes with its table: the tests that resize it put it back themselves).
auto reglages() {
    return std::tie(coup_courant, trait, case_depart, case_arrivee, dernier_coup, horloges,
                    nom_joueur_blanc, nom_joueur_noir, ordinateur_noir, temps_calcul, temps_limite,
                    minutes_autre, code_niveau, reflexion_adverse, analyse_en_cours, limite_analyse,
                    bibliotheques_actives, arret_calcul, calcul_abandonne, dernier_score,
                    calcul_en_cours, etat_match, historique, fenetre, affichage);
}
template <class... T>
std::tuple<T...> copie(const std::tuple<T&...>& references) {
    return references;
}
decltype(copie(reglages())) reglages_au_depart;
uint8_t langue_au_depart = 0;

// What a control shows and holds; the fields past `police` belong to one kind of control.
struct EtatControle {
    Form* form;
    std::string nom;
    bool visible, actif;
    std::string libelle;
    Bounds bornes;
    Colour couleur;
    TextFont police;
    std::string texte{};
    bool coche = false;
    std::vector<std::string> lignes{};
    int ligne_choisie = -1;
    int page = -1;
    bool en_marche = false;
};
std::vector<EtatControle> controles_au_depart;

struct EtatItem {
    MenuItem* item;
    std::string libelle;
    bool coche, actif, visible;
};
std::vector<EtatItem> menus_au_depart;

struct EtatForm {
    Form* form;
    std::string titre;
};
std::vector<EtatForm> forms_au_depart;

std::vector<Form*> forms() {
    return {Form1, Form2, Form3, Form4};
}

void noter_menus(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items) {
        menus_au_depart.push_back(
            {item, item->caption(), item->checked(), item->enabled(), item->visible()});
        noter_menus(item->items());
    }
}

EtatControle etat_de(Control& c) {
    EtatControle e{&c.form(),   c.name(),   c.visible(), c.enabled(),
                   c.caption(), c.bounds(), c.colour(),  c.font()};
    if (const auto* edit = dynamic_cast<const Edit*>(&c)) e.texte = edit->text();
    if (const auto* radio = dynamic_cast<const RadioButton*>(&c)) e.coche = radio->checked();
    if (const auto* liste = dynamic_cast<const ListBox*>(&c)) {
        e.lignes = liste->lines();
        e.ligne_choisie = liste->item_index();
    }
    if (const auto* onglets = dynamic_cast<const PageControl*>(&c))
        e.page = onglets->active_page_index();
    if (const auto* minuterie = dynamic_cast<const Timer*>(&c)) e.en_marche = minuterie->running();
    return e;
}

// Only what differs is set, so that nothing is redrawn or laid out again for nothing; the
// caption goes before the bounds, which a label fitted to its caption changes.
void remettre(const EtatControle& e) {
    Control* c = e.form->find(e.nom);
    if (!c) return;
    c->set_caption(e.libelle);
    if (c->font() != e.police) c->set_font(e.police);
    if (c->bounds() != e.bornes) c->set_bounds(e.bornes);
    if (c->colour() != e.couleur) c->set_colour(e.couleur);
    c->set_visible(e.visible);
    if (c->enabled() != e.actif) c->set_enabled(e.actif);
    if (auto* edit = dynamic_cast<Edit*>(c); edit && edit->text() != e.texte)
        edit->set_text(e.texte);
    if (auto* radio = dynamic_cast<RadioButton*>(c); radio && radio->checked() != e.coche)
        radio->set_checked(e.coche);
    if (auto* liste = dynamic_cast<ListBox*>(c)) {
        if (liste->lines() != e.lignes) liste->set_lines(e.lignes);
        if (liste->item_index() != e.ligne_choisie) liste->set_item_index(e.ligne_choisie);
    }
    if (auto* onglets = dynamic_cast<PageControl*>(c);
        onglets && onglets->active_page_index() != e.page)
        onglets->set_active_page_index(e.page);
    if (auto* minuterie = dynamic_cast<Timer*>(c); minuterie && minuterie->running() != e.en_marche)
        minuterie->set_running(e.en_marche);
}

}  // namespace

void noter() {
    reglages_au_depart = reglages();
    langue_au_depart = langue;
    for (Form* form : forms()) {
        forms_au_depart.push_back({form, form->caption()});
        for (Control* c : form->controls()) controles_au_depart.push_back(etat_de(*c));
        if (form->has_menu()) noter_menus(form->menu().menus());
    }
}

void remettre() {
    // The engine's memory of earlier searches goes, with any command one left waiting.
    reinitialiser_moteur();
    // The language first: its captions, the toolkit's own words and the checked item.
    selectionner_langue(*Form1, langue_au_depart);
    // The style stays the one whose images are loaded.
    const uint8_t style = affichage.style_damier;
    reglages() = reglages_au_depart;
    affichage.style_damier = style;
    for (const EtatForm& f : forms_au_depart)
        if (f.form->caption() != f.titre) f.form->set_caption(f.titre);
    for (const EtatControle& e : controles_au_depart) remettre(e);
    for (const EtatItem& e : menus_au_depart) {
        e.item->set_caption(e.libelle);
        e.item->set_checked(e.coche);
        e.item->set_enabled(e.actif);
        e.item->set_visible(e.visible);
    }
}

}  // namespace etat_de_depart
