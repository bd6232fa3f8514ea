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

using Lignes = std::vector<std::string>;

constexpr const char* NON_CONFIRME =
    "Le document est parti vers l'imprimante, mais le serveur d'impression n'a pas confirmé "
    "l'impression.\nRegardez la file d'attente de l'imprimante avant d'imprimer à nouveau.";

// Runs the print dialog, then a job on the chosen printer: the header, then the body, the lines
// laid out by `corps` with the line height. What is printed is read at OK: the window answers
// while the job waits for the print server, and a move or a new game made then is not part of
// it. The header and the job's name are the players' names as the window shows them: the
// game's, whatever record the board shows.
void imprimer(TForm1& form, const char* fichier_pdf, const char* police,
              const std::function<Lignes()>& lignes_a_imprimer,
              const std::function<void(const Lignes&, Printer&, int)>& corps) {
    form.PrintDialog1.pdf_file = repertoire_depart + "/" + fichier_pdf;
    if (!form.PrintDialog1.execute()) return;
    const std::string joueurs = form.ui.Nom_blanc.caption() + "-" + form.ui.Nom_noir.caption();
    const Lignes lignes = lignes_a_imprimer();
    Printer imprimante;
    imprimante.font_face = police;
    JobEnd fin = JobEnd::failed;
    if (imprimante.begin_doc(form.PrintDialog1.target, joueurs)) {
        imprimante.font_pixels_per_inch = PIXELS_PAR_POUCE;
        const int lh = imprimante.text_height(TEXTE_MESURE);
        imprimante.text_out(5, 5, joueurs);
        corps(lignes, imprimante, lh);
        fin = imprimante.end_doc();
    }
    // The failure box keeps its text and adds why, in the words of the system or the print
    // server.
    const std::string& raison = imprimante.error();
    if (fin == JobEnd::unconfirmed)
        message_box(NON_CONFIRME, "Impression", MessageIcon::warning);
    else if (fin == JobEnd::failed)
        message_box(raison.empty() ? "Impossible d'imprimer" : "Impossible d'imprimer\n" + raison,
                    "Erreur", MessageIcon::error);
}

// Where the move number ends: the list line's point.
size_t fin_du_numero(const std::string& coup) {
    return std::min(coup.find('.'), coup.size());
}

// The game's list lines, six to a printed line, double-spaced. Each list line is padded in
// front so that the points after the move numbers stand one under the other: numbers
// right-aligned, and moves in six columns down the page.
void imprimer_partie(const Lignes& coups, Printer& imprimante, int lh) {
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

// The lines of the analysis that are printed.
Lignes lignes_de_l_analyse(const TForm1& form) {
    const ListBox& liste = Form4->ListBox1();
    Lignes lignes;
    for (int i = 0, n = lignes_a_sortir(form); i < n; ++i) lignes.push_back(liste.line(i));
    return lignes;
}

// The analysis lines, one to a row; a page holds as many rows as fit whole below its top
// margin.
void imprimer_analyse(const Lignes& lignes, Printer& imprimante, int h) {
    const int rangs = std::max(1, (imprimante.page_height() - MARGE_HAUTE - h) / h);
    for (size_t i = 0; i < lignes.size(); ++i) {
        const int rang = static_cast<int>(i) % rangs;
        if (i > 0 && rang == 0) imprimante.new_page();
        imprimante.text_out(1, rang * h + h + MARGE_HAUTE, lignes[i]);
    }
}

}  // namespace

void TForm1::Imprimer1Click(Component&) {
    imprimer(
        *this, "Partie.pdf", POLICE_COLONNES,
        [this] { return lignes_jusqu_au_coup(ui.ListBox1, coup_courant); }, imprimer_partie);
}

void TForm1::Button3aClick(Component&) {
    imprimer(
        *this, "Analyse.pdf", POLICE_TEXTE, [this] { return lignes_de_l_analyse(*this); },
        imprimer_analyse);
}
