// The two printouts: the game's move list and the lines of the analysis, each under the
// players' names on the first page.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board_view/start_folder.h"
#include "game_window/analysis.h"
#include "game_window/form1.h"
#include "game_window/move_list.h"
#include "game_window/small_forms.h"
#include "game_window/window_state.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace {

// The printer canvas's font scaled for 400 pixels per inch, and the text whose height is the
// printouts' line height.
constexpr int PIXELS_PAR_POUCE = 400;
constexpr const char* TEXTE_MESURE = "String Grid Printout";
constexpr int MARGE_HAUTE = 150;
constexpr size_t LIGNES_PAR_LIGNE_IMPRIMEE = 6;
// Numbers and moves stand in columns only when every character has the same width.
constexpr const char* POLICE_COLONNES = "DejaVu Sans Mono";
constexpr const char* POLICE_TEXTE = "DejaVu Sans";

// Runs the print dialog, then a job on the chosen printer: the header, then the body drawn by
// `corps` with the line height. The header and the job's name are the players' names as the
// window shows them: the game's, whatever record the board shows.
void imprimer(TForm1& form, const char* fichier_pdf, const char* police,
              const std::function<void(Printer&, int)>& corps) {
    form.PrintDialog1.pdf_file = repertoire_depart + "/" + fichier_pdf;
    if (!form.PrintDialog1.execute()) return;
    const std::string joueurs = form.ui.Nom_blanc.caption() + "-" + form.ui.Nom_noir.caption();
    Printer imprimante;
    imprimante.font_face = police;
    bool imprime = imprimante.begin_doc(form.PrintDialog1.target, joueurs);
    if (imprime) {
        imprimante.font_pixels_per_inch = PIXELS_PAR_POUCE;
        const int lh = imprimante.text_height(TEXTE_MESURE);
        imprimante.text_out(5, 5, joueurs);
        corps(imprimante, lh);
        imprime = imprimante.end_doc();
    }
    // The box keeps its text and adds why, in the words of the system or the print server.
    const std::string& raison = imprimante.error();
    if (!imprime)
        message_box(raison.empty() ? "Impossible d'imprimer" : "Impossible d'imprimer\n" + raison,
                    "Erreur", MessageIcon::error);
}

// Where the move number ends: the list line's point.
size_t fin_du_numero(const std::string& coup) {
    return std::min(coup.find('.'), coup.size());
}

// The game up to the shown half-move, six list lines to a printed line, double-spaced. Each
// list line is padded in front so that the points after the move numbers stand one under the
// other: numbers right-aligned, and moves in six columns down the page.
void imprimer_partie(const ListBox& liste, Printer& imprimante, int lh) {
    const std::vector<std::string> coups = lignes_jusqu_au_coup(liste, coup_courant);
    const size_t n = coups.size();
    size_t numeros = 0;
    for (const std::string& coup : coups) numeros = std::max(numeros, fin_du_numero(coup));
    int rang = 0;
    for (size_t debut = 0; debut < n; debut += LIGNES_PAR_LIGNE_IMPRIMEE) {
        std::string ligne;
        for (size_t i = debut; i < std::min(debut + LIGNES_PAR_LIGNE_IMPRIMEE, n); ++i)
            ligne += std::string(numeros - fin_du_numero(coups[i]), ' ') + coups[i] +
                     (i == debut ? " " : "  ");
        int y = lh + MARGE_HAUTE + 2 * rang * lh;
        if (y + lh > imprimante.page_height()) {
            imprimante.new_page();
            rang = 0;
            y = lh + MARGE_HAUTE;
        }
        imprimante.text_out(1, y, ligne);
        ++rang;
    }
}

// The analysis lines, one to a row; a page holds as many rows as fit whole below its top
// margin.
void imprimer_analyse(const TForm1& form, Printer& imprimante, int h) {
    const ListBox& lignes = Form4->ListBox1();
    const int n = lignes_a_sortir(form);
    const int rangs = std::max(1, (imprimante.page_height() - MARGE_HAUTE - h) / h);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i % rangs == 0) imprimante.new_page();
        imprimante.text_out(1, (i % rangs) * h + h + MARGE_HAUTE, lignes.line(i));
    }
}

}  // namespace

void TForm1::Imprimer1Click(Component&) {
    imprimer(*this, "Partie.pdf", POLICE_COLONNES,
             [this](Printer& p, int lh) { imprimer_partie(ui.ListBox1, p, lh); });
}

void TForm1::Button3aClick(Component&) {
    imprimer(*this, "Analyse.pdf", POLICE_TEXTE,
             [this](Printer& p, int h) { imprimer_analyse(*this, p, h); });
}
