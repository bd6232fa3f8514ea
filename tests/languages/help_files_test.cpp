// The nine help files as the build lays them out: each a page with a title and a contents
// list whose every entry leads to a heading of the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "languages/language.h"
#include "languages/run_time_texts.h"

namespace {

std::string lire(const std::string& nom) {
    std::ifstream in(std::string(std::getenv("TRAMDEK_DATA_DIR")) + "/" + nom);
    std::ostringstream texte;
    texte << in.rdbuf();
    return texte.str();
}

TEST(FichiersAide, EachFileHasATitleAndAContentsListThatLeadsToItsSections) {
    std::set<std::string> fichiers;
    for (int n = 0; n < NB_LANGUES; ++n) {
        fichiers.insert(fichier_aide_documentation(n));
        fichiers.insert(fichier_aide_regles(n));
    }
    ASSERT_EQ(fichiers.size(), 9u);
    const std::regex titre("<title>[^<]+</title>");
    const std::regex lien("<li><a href=\"#([a-z0-9_]+)\">");
    const std::regex ancre("<a name=\"([a-z0-9_]+)\">");
    for (const std::string& nom : fichiers) {
        SCOPED_TRACE(nom);
        const std::string page = lire(nom);
        ASSERT_FALSE(page.empty());
        EXPECT_TRUE(std::regex_search(page, titre));
        std::set<std::string> ancres;
        for (std::sregex_iterator a(page.begin(), page.end(), ancre), fin; a != fin; ++a)
            ancres.insert((*a)[1]);
        int entrees = 0;
        for (std::sregex_iterator l(page.begin(), page.end(), lien), fin; l != fin; ++l) {
            ++entrees;
            EXPECT_TRUE(ancres.count((*l)[1])) << (*l)[1];
        }
        EXPECT_GE(entrees, 5);
    }
}

}  // namespace
