/*
 * Builds the window that edits the engine's evaluation parameters and ties each edit box to the
 * byte it shows. The constructor declares the labels, panels and buttons from a table, then adds
 * the boxes in two passes: thresholds, tempo weights and structure lists first, the men tables
 * second. Both passes go through ajouter_boite, which records the box, its byte and the name used
 * in messages in boites_. The records point straight into the engine's arrays, so no value is held
 * here. OK has lire_parametres read the boxes and closes the window unless one is refused; Cancel
 * just closes it.
 */
#include "parameter_editor/form6.h"

#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "engine/board.h"
#include "engine/evaluation_parameters.h"
#include "parameter_editor/parameter_boxes.h"
#include "platform/form_layout.h"

// Starts null, and the constructor does not set it.
TForm6* Form6 = nullptr;

namespace {

using K = ControlKind;
using R = ControlRow<TForm6>;

constexpr const char* PANNEAU = "parametre0";

// Everything but the edit boxes, which are declared with the bytes they show.
constexpr R CONTROLES[] = {
    {PANNEAU, K::panel, "", {5, 0, 796, 545}},

    {"Label39", K::label, PANNEAU, {8, 10, 0, 13}, "Début de partie : + de"},
    {"Label40", K::label, PANNEAU, {149, 10, 0, 13}, "pièces"},
    {"Label41", K::label, PANNEAU, {184, 10, 0, 13}, "Milieu de parties : + de "},
    {"Label42", K::label, PANNEAU, {333, 10, 0, 13}, "pièces"},
    {"Label43", K::label, PANNEAU, {438, 10, 0, 13}, "Préfinale : + de "},
    {"Label44", K::label, PANNEAU, {549, 10, 0, 13}, "pièces"},
    {"Label45", K::label, PANNEAU, {608, 10, 0, 13}, "Finale : (le reste)"},

    {"Label50", K::label, PANNEAU, {2, 34, 0, 13}, "Temps d'avance ="},
    {"Label55", K::label, PANNEAU, {125, 34, 0, 13}, "/200 de pion"},
    {"Label52", K::label, PANNEAU, {277, 34, 0, 13}, "/200 de pion"},
    {"Label53", K::label, PANNEAU, {525, 34, 0, 13}, "/200 de pion"},
    {"Label51", K::label, PANNEAU, {701, 34, 0, 13}, "/200 de pion"},

    {"parmetre1", K::panel, PANNEAU, {0, 48, 193, 193}},
    {"Panel1", K::panel, PANNEAU, {200, 48, 193, 193}},
    {"Panel2", K::panel, PANNEAU, {400, 48, 193, 193}},
    {"Panel3", K::panel, PANNEAU, {600, 48, 193, 193}},
    {"Label48", K::label, PANNEAU, {8, 242, 0, 13}, "Début par défaut"},
    {"Label61", K::label, PANNEAU, {208, 242, 0, 13}, "Milieu par défaut"},
    {"Label62", K::label, PANNEAU, {408, 242, 0, 13}, "Préfinale par défaut"},
    {"Label63", K::label, PANNEAU, {608, 242, 0, 13}, "Finale par défaut"},

    {"Label57", K::label, PANNEAU, {2, 258, 0, 13}, "Temps d'avance ="},
    {"Label54", K::label, PANNEAU, {125, 258, 0, 13}, "/200 de pion"},
    {"Label56", K::label, PANNEAU, {285, 258, 0, 13}, "/200 de pion"},
    {"Label69", K::label, PANNEAU, {501, 258, 0, 13}, "/200 de pion"},
    {"Label70", K::label, PANNEAU, {677, 258, 0, 13}, "/200 de pion"},

    {"Panel4", K::panel, PANNEAU, {0, 272, 193, 193}},
    {"Panel5", K::panel, PANNEAU, {200, 272, 193, 193}},
    {"Panel6", K::panel, PANNEAU, {400, 272, 193, 193}},
    {"Panel7", K::panel, PANNEAU, {600, 272, 193, 193}},
    {"Label46", K::label, PANNEAU, {8, 466, 0, 13}, "Début variante type 1 : "},
    {"Label60", K::label, PANNEAU, {208, 466, 0, 13}, "Milieu variante type 1 : "},
    {"Label64", K::label, PANNEAU, {408, 466, 0, 13}, "Début variante type 2 : "},
    {"Label65", K::label, PANNEAU, {608, 466, 0, 13}, "Milieu variante type 2 : "},

    {"Label59",
     K::label,
     PANNEAU,
     {8, 480, 0, 13},
     "Variante type 1 si 8 des 14 conditions  ci après sont vérifiées :"},
    {"Label66",
     K::label,
     PANNEAU,
     {432, 480, 0, 13},
     "Variante type 2 si 8 des 14 conditions  ci après sont vérifiées :"},
    {"Label47", K::label, PANNEAU, {4, 498, 0, 13}, "cases possiblement blanches"},
    {"Label49", K::label, PANNEAU, {4, 522, 0, 13}, "cases possiblement noires"},
    {"parametrecancel",
     K::button,
     PANNEAU,
     {648, 496, 65, 41},
     "Cancel",
     &TForm6::parametrecancelClick},
    {"parametreOK", K::button, PANNEAU, {712, 496, 65, 41}, "OK", &TForm6::parametreOKClick},
};

// The tables as their titles name them, table k at k.
constexpr const char* TITRES_TABLES[NB_TABLES_PIONS] = {
    "Début par défaut",      "Milieu par défaut",      "Préfinale par défaut",
    "Finale par défaut",     "Début variante type 1",  "Milieu variante type 1",
    "Début variante type 2", "Milieu variante type 2",
};

// These names stand in for the labels when a message has to say which box was refused; the dots
// mark the place of the number.
constexpr const char* TITRES_SEUILS[NB_SEUILS] = {
    "Début de partie : + de … pièces",
    "Milieu de parties : + de … pièces",
    "Préfinale : + de … pièces",
};

// The signed parameters outside the tables, each in its own box.
struct BoiteSignee {
    const char* nom;
    int left;
    int top;
};

constexpr BoiteSignee SEUILS[NB_SEUILS] = {
    {"phase0_bas", 120, 8}, {"phase1_bas", 304, 8}, {"phase2_bas", 520, 8}};
// Weight k belongs to table k, so the boxes follow the order of TITRES_TABLES, which also names
// them in messages.
constexpr BoiteSignee TEMPO[NB_POIDS_TEMPO] = {
    {"Edit320", 96, 32},  {"Edit321", 248, 32},  {"Edit322", 496, 32},  {"Edit323", 672, 32},
    {"Edit324", 96, 256}, {"Edit325", 256, 256}, {"Edit438", 472, 256}, {"Edit439", 648, 256},
};
constexpr int LARGEUR = 25;
constexpr int HAUTEUR = 17;

// Box names are "Edit" and a number; a row of boxes takes its numbers from up to two runs.
struct Tranche {
    int premier;
    int nombre;
};
using Numeros = std::array<Tranche, 2>;

// Walks the runs, taking off the length of each one it passes. With runs {289, 15} and {326, 57},
// i = 14 gives "Edit303" and i = 20 becomes 5 in the second run, giving "Edit331". An index past
// both runs gives an empty name, so the lengths must add up to the number of boxes in the row.
std::string nom_boite(const Numeros& numeros, int i) {
    for (const Tranche& t : numeros) {
        if (i < t.nombre) return "Edit" + std::to_string(t.premier + i);
        i -= t.nombre;
    }
    return {};
}

// Half of each list: seven boxes every 24 pixels.
struct DemiListe {
    Numeros numeros;
    int left;
    int top;
    int8_t* premier;
    const char* libelle;
};
// Each structure array holds the type 1 squares in its first half and the type 2 squares in its
// second. The runs in LISTES add up to seven and must follow if this count changes.
constexpr int CASES_PAR_VARIANTE = NB_CASES_STRUCTURE / 2;
// One pixel less than LARGEUR, so neighbouring boxes overlap by one pixel and share a border.
constexpr int PAS_LISTE = 24;

constexpr DemiListe LISTES[] = {
    {{{{304, 7}, {0, 0}}},
     152,
     496,
     cases_structure_a.data(),
     "cases possiblement blanches, variante type 1, n° "},
    {{{{318, 2}, {426, 5}}},
     424,
     496,
     cases_structure_a.data() + CASES_PAR_VARIANTE,
     "cases possiblement blanches, variante type 2, n° "},
    {{{{311, 7}, {0, 0}}},
     152,
     520,
     cases_structure_b.data(),
     "cases possiblement noires, variante type 1, n° "},
    {{{{431, 7}, {0, 0}}},
     424,
     520,
     cases_structure_b.data() + CASES_PAR_VARIANTE,
     "cases possiblement noires, variante type 2, n° "},
};

struct PanneauTable {
    const char* nom;
    int table;
    Numeros numeros;  // for squares 1 to 72 in order
};

// The split runs step around numbers used elsewhere: 304 to 325 and 426 to 439 name boxes of the
// structure lists and tempo weights. A number used twice would give two boxes the same name.
constexpr PanneauTable PANNEAUX[] = {
    {"parmetre1", 0, {{{1, 72}, {0, 0}}}},   {"Panel1", 1, {{{73, 72}, {0, 0}}}},
    {"Panel2", 2, {{{145, 72}, {0, 0}}}},    {"Panel3", 3, {{{217, 72}, {0, 0}}}},
    {"Panel4", 4, {{{289, 15}, {326, 57}}}}, {"Panel5", 5, {{{383, 43}, {440, 29}}}},
    {"Panel6", 6, {{{469, 72}, {0, 0}}}},    {"Panel7", 7, {{{541, 72}, {0, 0}}}},
};
constexpr int CELLULE = 16;
// A box is wider than its cell, so neighbours overlap by a pixel: in column 11 it would run from
// 176 to 193, the width of its panel.
constexpr int LARGEUR_CASE = 17;
constexpr int HAUTEUR_CASE = 18;
// DejaVu, which draws these faces, is wider than they are: a pixel less than 8 points and 8
// pixels keeps each label in the gap before its box and three digits inside a table box.
const TextFont POLICE{"MS Sans Serif", 10};
const TextFont POLICE_CASES{"MS Serif", 7};

}  // namespace

TForm6::TForm6()
    : Form("Form6", 812, 575, "Toutes les valeurs des tableaux sont en  1/200ème de pion") {
    set_font(POLICE);
    // The panels are declared before the boxes because ajouter_boite names them as parents.
    declare_controls<TForm6>(*this, CONTROLES);
    declarer_boites();
    declarer_tables();
}

// Callers leave the box pointer null in the record; it is filled in here once the control exists.
void TForm6::ajouter_boite(const std::string& nom, const char* parent, const Bounds& place,
                           BoiteParametre parametre) {
    // The cast is unchecked and relies on add creating an Edit for the kind K::edit.
    parametre.boite = &static_cast<Edit&>(add(K::edit, nom, parent, place));
    parametre.boite->set_enabled(parametre.modifiable);
    boites_.push_back(std::move(parametre));
}

// Adds 39 boxes: 3 thresholds, 8 tempo weights and 4 half lists of 7. The 8 tables of 72 squares
// bring the total to 615.
void TForm6::declarer_boites() {
    // Records hold a uint8_t pointer for both kinds of byte, and the signe flag tells them apart:
    // the bits 0xFF mean -1 in these boxes and 255 in a table box. The cast changes the pointer's
    // type only, so the box still refers to the engine's own byte.
    auto signe = [](int8_t& octet) { return reinterpret_cast<uint8_t*>(&octet); };
    for (int i = 0; i < NB_SEUILS; ++i)
        ajouter_boite(SEUILS[i].nom, PANNEAU, {SEUILS[i].left, SEUILS[i].top, LARGEUR, HAUTEUR},
                      {nullptr, signe(seuils_phase[i]), true, true, TITRES_SEUILS[i]});
    for (int k = 0; k < NB_POIDS_TEMPO; ++k)
        ajouter_boite(TEMPO[k].nom, PANNEAU, {TEMPO[k].left, TEMPO[k].top, LARGEUR, HAUTEUR},
                      {nullptr, signe(poids_tempo[k]), true, true,
                       std::string("Temps d'avance, ") + TITRES_TABLES[k]});
    // Message names count from 1 within each half, while l.premier already points at that half's
    // first byte. The fourth box of the first list is "Edit307" at left 152 + 24 * 3 = 224, and
    // its name ends in 4.
    for (const DemiListe& l : LISTES)
        for (int i = 0; i < CASES_PAR_VARIANTE; ++i)
            ajouter_boite(
                nom_boite(l.numeros, i), PANNEAU, {l.left + PAS_LISTE * i, l.top, LARGEUR, HAUTEUR},
                {nullptr, signe(l.premier[i]), true, true, l.libelle + std::to_string(i + 1)});
}

// Each panel pictures its table from White's side: the box on square s edits entry 73 - s,
// the entry a white man on s reads. The file gives the bytes of the shared entries to the
// scalars, so their boxes only show what the scalars put there.
void TForm6::declarer_tables() {
    for (const PanneauTable& p : PANNEAUX)
        for (int s = 1; s <= NB_CASES; ++s) {
            const int entree = miroir(s);
            // Both ends of the shared range are included, and the test uses the mirrored entry
            // rather than the square drawn. Testing s instead would grey the wrong boxes.
            const bool partagee = p.table == TABLE_PARTAGEE && entree >= PREMIERE_ENTREE_PARTAGEE &&
                                  entree <= DERNIERE_ENTREE_PARTAGEE;
            // In Panel4, square 1 is "Edit289" and edits entry 72 of table 4; square 16 starts the
            // second run as "Edit326" and edits entry 57. The message names the square as drawn,
            // not the entry.
            ajouter_boite(
                nom_boite(p.numeros, s - 1), p.nom,
                {CELLULE * colonne_case(s), CELLULE * ligne_case(s), LARGEUR_CASE, HAUTEUR_CASE},
                {nullptr, &tables_pions[p.table][entree], false, !partagee,
                 std::string(TITRES_TABLES[p.table]) + ", case " + std::to_string(s)});
            // back() is the box just added, so this must directly follow ajouter_boite.
            boites_.back().boite->set_font(POLICE_CASES);
        }
}

// A box that does not hold a value of its range keeps the window open, with nothing stored.
void TForm6::parametreOKClick(Component&) {
    // A null result means no box was refused. Otherwise the message comes first, then the focus
    // moves to the box to correct.
    if (const BoiteParametre* refusee = lire_parametres(*this)) {
        signaler_refus(*refusee);
        refusee->boite->set_focus();
        return;
    }
    hide();
}

// lire_parametres is not called, so the engine's block keeps its values whatever was typed.
void TForm6::parametrecancelClick(Component&) {
    hide();
}
