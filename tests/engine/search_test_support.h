// Set-up shared by the search tests: the engine's tables once per program, a host whose clock,
// message pump and opening lists the test controls, and the settings of a plain computer move.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/endgame_databases.h"
#include "engine/game_settings.h"
#include "engine/host.h"
#include "engine/random.h"
#include "engine/search_driver.h"
#include "engine/transposition_table.h"
#include "position_fixture.h"

class SearchHost : public Host {
  public:
    int32_t clock_seconds() override { return horloge ? horloge() : 0; }
    void pump_messages() override {
        ++pompages;
        if (pendant_pompage) pendant_pompage();
    }
    void replace_root_line(int index, const std::string& texte) override {
        if (index >= static_cast<int>(lignes_racine.size())) lignes_racine.resize(index + 1);
        lignes_racine[index] = texte;
        if (pendant_ligne_racine) pendant_ligne_racine();
    }
    void clear_root_lines() override { lignes_racine.clear(); }
    void show_clock(int32_t secondes) override { horloges_montrees.push_back(secondes); }
    int opening_count(int side) override { return static_cast<int>(ouvertures[side].size()); }
    std::string opening_line(int side, int index) override { return ouvertures[side][index]; }

    std::function<int32_t()> horloge;
    std::function<void()> pendant_pompage;
    std::function<void()> pendant_ligne_racine;
    std::array<std::vector<std::string>, 2> ouvertures;
    std::vector<std::string> lignes_racine;
    std::vector<int32_t> horloges_montrees;
    int pompages = 0;
};

class SearchTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (capacite_hash() != 0) return;
        const std::filesystem::path precedent = std::filesystem::current_path();
        const char* donnees = std::getenv("TRAMDEK_DATA_DIR");
        std::filesystem::current_path(donnees ? donnees : ".");
        taille_hash = 10;
        allouer_hash();
        std::filesystem::current_path(precedent);
    }

    void SetUp() override {
        set_host(&hote);
        reinitialiser_moteur();
        semer_aleatoire(1);
        // The databases are not read here: positions of the tests keep five pieces or more.
        finales_chargees = 1;
        taille_hash = 10;  // the part of the table the recorded searches used
        temps_calcul = 160;
        temps_limite = 178;
        coup_courant = 0;
        horloges = {};
        bibliotheques_actives = 0;
        reflexion_adverse = 0;
        analyse_en_cours = 0;
        decalage_hash = 2;
        trait = BLANC;
    }
    // The other engine tests of the program expect the state of a fresh start.
    void TearDown() override {
        reinitialiser_moteur();
        set_host(nullptr);
    }

    // Puts the position on damier with its side to move in trait, and returns that side.
    static uint8_t placer(std::string_view texte) {
        trait = poser(texte);
        return trait;
    }

    SearchHost hote;
};
