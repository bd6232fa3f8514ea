/*
 * Checks the text handling behind file dialogs: a filter string of descriptions and masks
 * separated by bars is parsed into entries, names are matched against the masks, and the same
 * string is translated into the pattern syntax of FLTK's chooser. The translation is also run
 * through FLTK's own matcher, so the expected strings are known to mean what the tests claim. The
 * last test covers the extension added to a name typed without one.
 */
#include "platform/file_filter.h"

#include <FL/filename.H>
#include <gtest/gtest.h>

namespace {

TEST(FileFilter, ParsesPairsAndDropsEntriesWithoutMasks) {
    // The blank after the last bar is a description with no masks behind it, so one entry remains.
    const auto game = parse_filter("Fichiers Quorel (*.dam)|*.DAM| ");
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0].description, "Fichiers Quorel (*.dam)");
    EXPECT_EQ(game[0].masks, std::vector<std::string>{"*.DAM"});

    const auto text =
        parse_filter("Fichiers texte (*.txt)|*.TXT|Fichiers commentaires (*.damt)|*.DAMT");
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(text[1].masks, std::vector<std::string>{"*.DAMT"});

    // Semicolons separate masks. The blank before the second mask is trimmed, and the empty piece
    // after the trailing semicolon is dropped.
    const auto several = parse_filter("Images|*.bmp; *.BMP;|Tout|*.*");
    ASSERT_EQ(several.size(), 2u);
    EXPECT_EQ(several[0].masks, (std::vector<std::string>{"*.bmp", "*.BMP"}));
    EXPECT_TRUE(parse_filter("").empty());
}

TEST(FileFilter, MasksMatchWithoutRegardToCase) {
    // A mask must cover the whole name: "*.DAM" refuses partie.damt. A question mark stands for
    // exactly one character, so "pv?_1.bmp" takes PV3_1.BMP but not pv10_1.bmp, while a star may
    // stand for nothing.
    const struct {
        const char* mask;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.DAM", "partie.dam", true},
        {"*.DAM", "Partie.Dam", true},
        {"*.DAM", "partie.damt", false},
        {"*.DAMT", "lecon.damt", true},
        {"*.dam", "dam", false},
        {"*.*", "last72.dam", true},
        {"pv?_1.bmp", "PV3_1.BMP", true},
        {"pv?_1.bmp", "pv10_1.bmp", false},
        {"*", "", true},
        {"*.bmp", ".bmp", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mask_matches(c.mask, c.name), c.matches) << c.mask << " " << c.name;
    // One matching mask is enough: X.DIB fails the first and fits the second.
    EXPECT_TRUE(entry_matches(parse_filter("Images|*.bmp;*.dib")[0], "X.DIB"));
}

TEST(FileFilter, ToolkitFilterMatchesEitherLetterCase) {
    EXPECT_EQ(toolkit_filter("Fichiers Quorel (*.dam)|*.DAM| "),
              "Fichiers Quorel (*.[dD][aA][mM])");
    // Entries are joined by a tab and several masks are grouped in braces. A mask already in the
    // description's brackets is replaced, not repeated.
    EXPECT_EQ(toolkit_filter("Picture (*.bmp)|*.BMP|Texte|*.txt;*.doc"),
              "Picture (*.[bB][mM][pP])\tTexte ({*.[tT][xX][tT],*.[dD][oO][cC]})");
    EXPECT_EQ(toolkit_filter(""), "");
    // The toolkit's own matcher reads the masks that way.
    EXPECT_TRUE(fl_filename_match("Partie.Dam", "*.[dD][aA][mM]"));
    EXPECT_TRUE(fl_filename_match("LECON.DOC", "{*.[tT][xX][tT],*.[dD][oO][cC]}"));
    EXPECT_FALSE(fl_filename_match("lecon.damt", "*.[dD][aA][mM]"));
}

TEST(FileFilter, DefaultExtensionOnlyForNamesWithoutOne) {
    EXPECT_EQ(with_default_extension("/jeux/partie", "dam"), "/jeux/partie.dam");
    EXPECT_EQ(with_default_extension("/jeux/partie.txt", "dam"), "/jeux/partie.txt");
    // The dot in the folder's name does not count as an extension.
    EXPECT_EQ(with_default_extension("/jeux.v2/partie", "dam"), "/jeux.v2/partie.dam");
    // An empty default adds nothing, not even a dot.
    EXPECT_EQ(with_default_extension("/jeux/partie", ""), "/jeux/partie");
}

}  // namespace
