/*
 * Prints through Printer into PDF files and reads them back with pdfinfo and pdftotext, to check
 * page count, text positions and what a failed job leaves on disk. The fixture gives each test a
 * scratch folder, and counting its entries shows whether a stray file stayed beside the document.
 * The last test runs PrintDialog against scripted answers and puts the former dialog backend back
 * at its end.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "platform/dialogs.h"
#include "tests/platform/command_output.h"

namespace {

namespace fs = std::filesystem;

class PrinterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        dossier_ = fs::temp_directory_path() / ("printer_" + std::to_string(::getpid()));
        fs::create_directories(dossier_);
    }
    void TearDown() override { fs::remove_all(dossier_); }

    std::string pdf(const char* nom) const { return (dossier_ / nom).string(); }
    fs::path dossier_;
};

// Where a word stands in the PDF, in printer pixels (the PDF's unit is the point).
struct Place {
    // Counted from 1; page 0 means the word was not found.
    int page;
    int x, y;
};

// Cuts the pdftotext output into pages and returns the top left corner of the first match. The
// word goes into the regular expression as it is, so it must hold no special characters.
Place place_du_mot(const std::string& fichier, const std::string& mot) {
    const std::string boites = sortie_de("pdftotext -bbox " + fichier + " -");
    int page = 0;
    for (size_t p = boites.find("<page"); p != std::string::npos; p = boites.find("<page", p + 1)) {
        ++page;
        const size_t fin = boites.find("</page>", p);
        const std::regex mot_re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + mot +
                                "</word>");
        std::smatch m;
        const std::string contenu = boites.substr(p, fin - p);
        if (std::regex_search(contenu, m, mot_re)) {
            // A point is 1/72 inch, so a word 36 points in lands at half of DOTS_PER_INCH. Adding
            // 0.5 makes the cast round to the nearest pixel.
            const double echelle = Printer::DOTS_PER_INCH / 72.0;
            return {page, static_cast<int>(std::stod(m[1]) * echelle + 0.5),
                    static_cast<int>(std::stod(m[2]) * echelle + 0.5)};
        }
    }
    return {0, 0, 0};
}

TEST_F(PrinterTest, PagesAreDrawnInPrinterPixelsAndSavedAsOnePdf) {
    Printer imprimante;
    // An A4 sheet at 600 pixels per inch, fraction dropped: 210 mm / 25.4 * 600 = 4960.6.
    EXPECT_EQ(imprimante.page_width(), 4960);
    EXPECT_EQ(imprimante.page_height(), 7015);
    ASSERT_TRUE(imprimante.begin_doc({"", pdf("deux.pdf")}, "Essai"));
    imprimante.font_pixels_per_inch = 400;
    const int h = imprimante.text_height("String Grid Printout");
    // 10 points at 400 pixels per inch: about 56 pixels of font, a little more of line.
    EXPECT_GT(h, 56);
    EXPECT_LT(h, 80);
    imprimante.text_out(600, 300, "Premier");
    imprimante.new_page();
    EXPECT_EQ(imprimante.page_number(), 2);
    imprimante.text_out(1200, 3000, "Second");
    ASSERT_EQ(imprimante.end_doc(), JobEnd::done);

    // The newline in the pattern keeps a count such as 20 from passing for 2.
    EXPECT_TRUE(
        std::regex_search(sortie_de("pdfinfo " + pdf("deux.pdf")), std::regex("Pages:\\s+2\\n")));
    // The sheet is scaled whole into the printable area: the layout keeps its proportions.
    const Place premier = place_du_mot(pdf("deux.pdf"), "Premier");
    EXPECT_EQ(premier.page, 1);
    const Place second = place_du_mot(pdf("deux.pdf"), "Second");
    EXPECT_EQ(second.page, 2);
    // Taking differences cancels the margin's offset. The words were drawn 600 pixels apart across
    // and 2700 down, so a scale of 0.9 would show 540 and 2430.
    const double echelle = (second.x - premier.x) / 600.0;
    EXPECT_GT(echelle, 0.85);
    EXPECT_LT(echelle, 1.0);
    EXPECT_NEAR((second.y - premier.y) / 2700.0, echelle, 0.01);
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator()), 1);
}

TEST_F(PrinterTest, AFileThatCannotBeWrittenFailsAndKeepsWhatWasThere) {
    Printer imprimante;
    EXPECT_FALSE(imprimante.begin_doc({"", pdf("absent/x.pdf")}, "Essai"));
    // A folder stands where the document should go: the old content stays.
    fs::create_directories(pdf("occupe.pdf"));
    std::ofstream(pdf("occupe.pdf") + "/garde") << "x";
    // Opening succeeds although a folder holds the name; the clash is reported by end_doc.
    ASSERT_TRUE(imprimante.begin_doc({"", pdf("occupe.pdf")}, "Essai"));
    imprimante.text_out(10, 10, "Perdu");
    EXPECT_EQ(imprimante.end_doc(), JobEnd::failed);
    EXPECT_TRUE(fs::exists(pdf("occupe.pdf") + "/garde"));
    // The one entry is the occupe.pdf folder itself: the failed job left no file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator()), 1);
}

TEST_F(PrinterTest, ThePrintDialogOffersTheQueuesAndMakesAPdfNameWhole) {
    auto scripted = std::make_unique<ScriptedDialogs>();
    // Taken before the move: ownership passes to the backend, but the object stays where it is.
    ScriptedDialogs& script = *scripted;
    auto avant = set_dialog_backend(std::move(scripted));
    PrintDialog dialogue;
    dialogue.pdf_file = pdf("Partie.pdf");
    script.choose_print_target({"", pdf("choisi")});
    ASSERT_TRUE(dialogue.execute());
    EXPECT_EQ(dialogue.target, (PrintTarget{"", pdf("choisi.pdf")}));
    script.choose_print_target({"bureau", ""});
    ASSERT_TRUE(dialogue.execute());
    EXPECT_EQ(dialogue.target.queue, "bureau");
    EXPECT_FALSE(dialogue.execute()) << "nothing queued: cancelled";
    // The cancelled call is recorded too, like the two that were answered.
    ASSERT_EQ(script.transcript().size(), 3u);
    const auto& demande = std::get<PrintDialogRequest>(script.transcript()[0]);
    EXPECT_EQ(demande.pdf_file, pdf("Partie.pdf"));
    // Without a print server the queues are none, and the PDF file remains.
    if (print_queues().empty()) {
        EXPECT_TRUE(demande.queues.empty());
    }
    set_dialog_backend(std::move(avant));
}

}  // namespace
