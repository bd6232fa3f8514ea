/*
 * Caches search results in one array where the first position key picks the slot, modulo the
 * usable entry count, and the second key confirms the match. Plies and iteration depths are stored
 * with coup_courant added, so entries stay comparable as the game advances. A store overwrites a
 * slot only if the replacement tests agree; a probe returns null unless key, ply and depth all
 * fit. A resize asked for while hash_en_usage is set waits until
 * appliquer_redimensionnement_differe runs.
 */
#include "engine/transposition_table.h"

#include <algorithm>
#include <memory>
#include <new>

#include "engine/board.h"
#include "engine/game_settings.h"
#include "engine/learned_positions.h"
#include "engine/position.h"
#include "engine/position_keys.h"
#include "engine/search_state.h"

uint8_t hash_en_usage = 0;

namespace {
std::unique_ptr<TEntreeHash[]> table_hash;
uint32_t capacite = 0;
bool redimensionnement_en_attente = false;

constexpr const char* ERREUR_ALLOCATION = "Erreur allocation Hash tables";
constexpr int PROFONDEUR_ABSOLUE_MAX = 254;
constexpr int ECART_PROFONDEUR_MAX = 16;
// Endings of three pieces or fewer come from the endgame databases.
constexpr int PIECES_MIN_STOCKAGE = 4;

// 0 counts as 100 and is written back; a negative size from a damaged file is read the same way.
int32_t unites() {
    if (taille_hash <= 0) taille_hash = TAILLE_HASH_DEFAUT;
    return taille_hash;
}

void reserver(int64_t octets) {
    const auto entrees = static_cast<uint32_t>(octets / sizeof(TEntreeHash));
    // The old table goes first, so the two never occupy memory together; capacity 0 meanwhile
    // makes lookups see no table.
    table_hash.reset();
    capacite = 0;
    table_hash.reset(new (std::nothrow) TEntreeHash[entrees]());
    if (!table_hash) erreur_fatale(ERREUR_ALLOCATION);
    capacite = entrees;
}

TEntreeHash* entree_courante() {
    const uint32_t n = nb_entrees_hash();
    return n == 0 ? nullptr : &table_hash[position.cles_position[0] % n];
}

bool decisif(uint8_t f) {
    return f >= DRAPEAU_DECISIF_MAX;
}
bool exact(uint8_t f) {
    return f == DRAPEAU_EXACT_MAX || f == DRAPEAU_EXACT_MAX + NOIR || f == DRAPEAU_EXACT_MIN ||
           f == DRAPEAU_EXACT_MIN + NOIR;
}
bool borne(uint8_t f) {
    return f != 0 && !decisif(f) && !exact(f);
}

// The replacement tests, in their order; the stored key is not looked at.
bool remplacable(const TEntreeHash& e, uint8_t f, int p, int d) {
    const uint8_t ef = e.drapeau;
    const int ep = e.noeud_absolu;
    const int ed = e.iteration_absolue;
    if (ef == 0) return true;
    if (decisif(f) && !decisif(ef)) return true;
    // Applies at any depth, even between two decisive entries.
    if (f == ef && p < ep) return true;
    if (!decisif(ef) && d > ed) return true;
    if (borne(ef) && d == ed) return true;
    // An exact score may replace a bound from one iteration deeper: d 30 against ed 31.
    if (borne(ef) && d == ed - 1 && exact(f)) return true;
    return d < ed - ECART_PROFONDEUR_MAX || d > ed + ECART_PROFONDEUR_MAX;
}

}  // namespace

uint32_t capacite_hash() {
    return capacite;
}

uint32_t nb_entrees_hash() {
    // Taking the smaller keeps a raised taille_hash from indexing past the allocation while a
    // resize is pending.
    return std::min(static_cast<uint32_t>(unites()) * ENTREES_PAR_UNITE, capacite);
}

void allouer_hash() {
    const int32_t quarts = std::max(unites() / 4, 1);
    reserver(quarts * OCTETS_PAR_CENT_UNITES);
    vider_table_lecons();
    if (const std::string erreur = lire_fichier_cles(FICHIER_CLES); !erreur.empty())
        erreur_fatale(erreur);
}

void redimensionner_hash() {
    if (hash_en_usage) {
        redimensionnement_en_attente = true;
        return;
    }
    redimensionnement_en_attente = false;
    reserver(unites() * OCTETS_PAR_CENT_UNITES / 100);
}

void appliquer_redimensionnement_differe() {
    // Cleared first, or the call below would only postpone the resize again.
    hash_en_usage = 0;
    if (redimensionnement_en_attente) redimensionner_hash();
}

void vider_hash() {
    const uint32_t n = nb_entrees_hash();
    // A zero flag is enough: probes reject such an entry and stores accept its slot.
    for (uint32_t i = 0; i < n; ++i) table_hash[i].drapeau = 0;
}

void liberer_hash() {
    table_hash.reset();
    capacite = 0;
    vider_table_lecons();
}

void stocker_hash(int16_t score, uint8_t ply, uint8_t drapeau, uint8_t depart, uint8_t arrivee) {
    TEntreeHash* e = entree_courante();
    if (!e) return;
    // At half-move 20, ply 3 gives 23, as does ply 1 at half-move 22.
    const int p = ply + coup_courant;
    const int d = calcul.profondeur_iteration + coup_courant;
    if (!remplacable(*e, drapeau, p, d)) return;
    // d is kept in one byte, so deeper results are dropped rather than wrapped.
    if (d > PROFONDEUR_ABSOLUE_MAX || nb_pieces_total() < PIECES_MIN_STOCKAGE) return;
    e->cle_verif = position.cles_position[1];
    e->score = score;
    e->depart = depart;
    e->arrivee = arrivee;
    e->drapeau = drapeau;
    e->noeud_absolu = static_cast<uint8_t>(p);
    e->iteration_absolue = static_cast<uint8_t>(d);
}

const TEntreeHash* sonder_hash(uint8_t ply) {
    const TEntreeHash* e = entree_courante();
    if (!e || e->drapeau == 0 || e->cle_verif != position.cles_position[1]) return nullptr;
    if (e->noeud_absolu != ply + coup_courant) return nullptr;
    // An entry stored at iteration 8 from half-move 20 holds 28; from half-move 22 it serves
    // iteration 6 but not 7.
    if (e->iteration_absolue < calcul.profondeur_iteration + coup_courant) return nullptr;
    return e;
}
