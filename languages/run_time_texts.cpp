/*
 * Supplies the texts written during play, each taken from a table with one entry per language
 * code. The accessors choose a table by state, such as whose turn it is, and then an entry by
 * language. Two tests work the other way and recognise a state from a caption in whatever language
 * it was written. ligne_analyse fills a format with the figures of one analysed move. The pointers
 * returned are to string literals, so callers never free them.
 */
#include "languages/run_time_texts.h"

#include <algorithm>
#include <cstdio>

namespace {

// Dutch, Spanish and Italian read the English legends.
constexpr const char* ATTENTE_FR =
    "(ne pas prendre en compte le dernier coup et les premiers). Attendre quelques secondes - "
    "Analyse en cours";
constexpr const char* ATTENTE_PT =
    "(nao considerar a primeira nem a ultima linha). Espere alguns segundos- Analisando";
constexpr const char* ATTENTE_EN =
    "(don't consider the last and the first moves). Wait a few second - Analysing";
// The position in the table is the language code, so a text shared by several languages is
// repeated in each of their places.
constexpr Textes ATTENTE = {ATTENTE_FR, ATTENTE_EN, ATTENTE_EN, ATTENTE_PT, ATTENTE_EN, ATTENTE_EN};

constexpr const char* SCORE_FR =
    "+100 gagne un pion ; -100 perd un pion ; * en début de ligne indique qu'il y avait un bien "
    "meilleur coup";
constexpr const char* SCORE_PT =
    "+100 ganha uma peça ; -100 perde uma peça ; * no começo significa que existia um lance "
    "melhor";
constexpr const char* SCORE_EN =
    "+100 wins a man ; -100 loses a man ; * at the begining means that there was a very better "
    "move";
constexpr Textes SCORE = {SCORE_FR, SCORE_EN, SCORE_EN, SCORE_PT, SCORE_EN, SCORE_EN};

// Line formats: move number, played move, its score, best move, its score. Dutch and Italian
// use the English ones.
struct TFormats {
    Textes noir;
    Textes blanc;
};
constexpr const char* FENETRE_NOIR_EN =
    "%2d Black : played : %s-%s; score : %2d; best : %s-%s; score : %2d";
constexpr const char* FENETRE_BLANC_EN =
    "%2d White : played : %s-%s; score : %2d; best : %s-%s; score : %2d";
// ligne_analyse passes the same seven arguments to whichever format is chosen, so each one must
// keep the order %2d, %s, %s, %2d, %s, %s, %2d. A translation may change the words between them
// but not the conversions, since the compiler cannot check a format picked at run time.
constexpr TFormats FORMATS_FENETRE = {
    {"%2d Noir : joué : %s-%s; score : %2d; meilleur : %s-%s; score : %2d", FENETRE_NOIR_EN,
     FENETRE_NOIR_EN, "%2d Pretas : jogou : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
     "%2d Negras : jogou : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d", FENETRE_NOIR_EN},
    {"%2d Blanc: joué : %s-%s; score : %2d; meilleur : %s-%s; score : %2d", FENETRE_BLANC_EN,
     FENETRE_BLANC_EN, "%2d Brancas: jogou : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
     "%2d Blancas: jogou : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d", FENETRE_BLANC_EN},
};
// The main window's list uses shorter lines than the analysis window, without the word for
// "played".
constexpr const char* LISTE_NOIR_EN = "%2d Black : %s-%s; score : %2d ; best : %s-%s; score : %2d";
constexpr const char* LISTE_BLANC_EN = "%2d White : %s-%s; score : %2d ; best : %s-%s; score : %2d";
constexpr TFormats FORMATS_LISTE = {
    {"%2d Noirs : %s-%s; score: %2d ; meilleur: %s-%s; score: %2d", LISTE_NOIR_EN, LISTE_NOIR_EN,
     "%2d Pretas : %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
     "%2d Negras : %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d", LISTE_NOIR_EN},
    {"%2d Blancs: %s-%s; score: %2d ; meilleur: %s-%s; score: %2d", LISTE_BLANC_EN, LISTE_BLANC_EN,
     "%2d Brancas: %s-%s; valor : %2d; melhor : %s-%s; valor : %2d",
     "%2d Blancas: %s-%s; Puntuación : %2d; melhor : %s-%s; valor : %2d", LISTE_BLANC_EN},
};

constexpr Textes AIDE_DOCUMENTATION = {"Quorel.hlp",   "Quorel_e.hlp",  "Quorel_nl.hlp",
                                       "Quorel_p.hlp", "Quorel_es.hlp", "Quorel_e.hlp"};
// Spanish has a documentation file of its own but shares the English rules; Italian shares the
// English file in both tables.
constexpr Textes AIDE_REGLES = {"Rquorel_f.hlp", "Rquorel_e.hlp", "Rquorel_nl.hlp",
                                "Rquorel_p.hlp", "Rquorel_e.hlp", "Rquorel_e.hlp"};

// Every text is picked through here, so no language code indexes past a table.
const char* dans_la_langue(const Textes& textes, int langue) {
    // A code of -1, which langue_cochee gives when nothing is checked, therefore reads the French
    // entry.
    return textes[langue_valide(langue) ? langue : FRANCAIS];
}

bool dans_une_langue(const Textes& textes, const std::string& caption) {
    // Comparing with a std::string compares the characters, not the addresses, so a caption read
    // back from a control can match. The match must be exact, including case and spaces.
    return std::find(textes.begin(), textes.end(), caption) != textes.end();
}

// The help commands start from the English file, which stays when no language is checked.
int langue_de_l_aide(int langue) {
    return langue_valide(langue) ? langue : ANGLAIS;
}

}  // namespace

const char* texte_orientation(int langue, bool inverse) {
    return dans_la_langue(inverse ? ORIENTATION_INVERSE : ORIENTATION_DROITE, langue);
}

const char* texte_tour(int langue, bool ordinateur) {
    return dans_la_langue(ordinateur ? TOUR_ORDINATEUR : TOUR_JOUEUR, langue);
}

const char* texte_couleur_ordinateur(int langue, bool noir) {
    return dans_la_langue(noir ? ORDINATEUR_NOIR : ORDINATEUR_BLANC, langue);
}

// "Ordenador juegue" is recognised even while French is checked. Any caption outside the table
// gives false, not just the player's texts, so false alone does not prove that it is the player's
// turn.
bool est_texte_tour_ordinateur(const std::string& caption) {
    return dans_une_langue(TOUR_ORDINATEUR, caption);
}

bool est_texte_ordinateur_blanc(const std::string& caption) {
    return dans_une_langue(ORDINATEUR_BLANC, caption);
}

const char* texte_entrainement(int langue) {
    return dans_la_langue(ENTRAINEMENT, langue);
}

const char* legende_attente_analyse(int langue) {
    return dans_la_langue(ATTENTE, langue);
}

const char* legende_score_analyse(int langue) {
    return dans_la_langue(SCORE, langue);
}

// With the English list format, move 12, played 32-28 scoring 15, best 33-29 scoring 40, Black
// gives "12 Black : 32-28; score : 15 ; best : 33-29; score : 40". The four square texts must be
// non-null strings.
std::string ligne_analyse(int langue, ListeAnalyse liste, bool noir, const TLigneAnalyse& l) {
    const TFormats& formats =
        liste == ListeAnalyse::fenetre_analyse ? FORMATS_FENETRE : FORMATS_LISTE;
    const char* format = dans_la_langue(noir ? formats.noir : formats.blanc, langue);
    char texte[192];
    // snprintf cuts a line that would pass 191 bytes and still ends it with a zero. The widths are
    // minimums, so a score of -100 is printed whole.
    std::snprintf(texte, sizeof texte, format, l.numero, l.joue_depart, l.joue_arrivee, l.score,
                  l.meilleur_depart, l.meilleur_arrivee, l.score_meilleur);
    // The return type makes a std::string copy, so the local buffer does not outlive its use.
    return texte;
}

const char* fichier_aide_documentation(int langue) {
    // Direct indexing stays within the table because langue_de_l_aide has already turned an
    // invalid code into English.
    return AIDE_DOCUMENTATION[langue_de_l_aide(langue)];
}

const char* fichier_aide_regles(int langue) {
    return AIDE_REGLES[langue_de_l_aide(langue)];
}
