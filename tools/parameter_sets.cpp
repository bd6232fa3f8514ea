/*
 * Moves parameter blocks between values and the engine's globals. The engine's file routines work
 * on those globals, so reading and writing a file borrow them: save the current block, run the
 * routine, put the block back.
 */
#include "tools/parameter_sets.h"

#include <cstring>

#include "engine/host.h"

namespace {

// Catches the error box of the engine's file routines while one of them runs.
class HoteFichier : public Host {
  public:
    // The host is replaced for the lifetime of this object, so it must be built before the file
    // routine is called.
    HoteFichier() : precedent_(&host()) { set_host(this); }
    ~HoteFichier() override { set_host(precedent_); }
    void show_error(const std::string&) override { echec = true; }
    bool echec = false;

  private:
    Host* precedent_;
};

}  // namespace

void TBlocParametres::aligner_table_7() {
    TTableCases& table_7 = tables[NB_TABLES_PIONS - 1];
    const auto copier = [&](const auto& scalaires, int offset) {
        // Offsets count from the start of the file, hence the subtraction; element counts serve as
        // byte counts because the scalars are `int8_t`.
        std::memcpy(table_7.data() + (offset - DEBUT_TABLE_7), scalaires.data(), scalaires.size());
    };
    copier(seuils, OFFSET_SEUILS);
    copier(structure_a, OFFSET_STRUCTURE_A);
    copier(structure_b, OFFSET_STRUCTURE_B);
    copier(tempo, OFFSET_POIDS_TEMPO);
}

void TBlocParametres::installer() const {
    tables_pions = tables;
    seuils_phase = seuils;
    cases_structure_a = structure_a;
    cases_structure_b = structure_b;
    poids_tempo = tempo;
}

TBlocParametres TBlocParametres::du_moteur() {
    return {tables_pions, seuils_phase, cases_structure_a, cases_structure_b, poids_tempo};
}

bool lire_parametres(const std::string& chemin, TBlocParametres& bloc) {
    HoteFichier hote;
    const TBlocParametres avant = TBlocParametres::du_moteur();
    charger_parametres(chemin);
    // Copied out before the old block returns, and even on failure, so `bloc` is overwritten
    // whatever the result.
    bloc = TBlocParametres::du_moteur();
    avant.installer();
    return !hote.echec;
}

bool ecrire_parametres(const std::string& chemin, const TBlocParametres& bloc) {
    HoteFichier hote;
    const TBlocParametres avant = TBlocParametres::du_moteur();
    bloc.installer();
    sauver_parametres(chemin);
    avant.installer();
    return !hote.echec;
}
