// The level commands of the "Niveau" menu and the free time control "Autre" of Panel9.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/game_file.h"

class TForm1;

// One level item: what its command sets.
struct TNiveau {
    const char* item;
    int32_t temps_calcul;
    int32_t temps_limite;
    int32_t minutes;  // shown in Nbminutes
    uint8_t code_niveau;
};

// The sixteen items with fixed values, in menu order. The values are kept exactly as the game
// has always had them: level 2 has the depth of level 0 with a longer limit, levels 5 to 8 the
// budgets of the first four timed items, and "7: long, long" a budget above its limit.
std::span<const TNiveau> niveaux();

// "Autre": 50 moves in N minutes, N typed into Nbminutes.
constexpr const char* ITEM_AUTRE = "N8Autre1";
constexpr uint8_t CODE_AUTRE = 18;

// The item of a level code (0 to 8, 11 to 18), or nullptr for a code no item has.
const char* item_du_niveau(uint8_t code);

// Unchecks the seventeen level items.
void decocher_niveaux(TForm1& form);
// A level command: the row's settings and minutes, its item the only one checked.
void appliquer_niveau(TForm1& form, const TNiveau& niveau);
// Nbminutes shows the minutes in force, minutes_autre, which game files store.
void montrer_minutes(TForm1& form);
// After a game file is read: the minutes of the level read, its row's, or for "Autre" those its
// limit was set from (files of older versions stored the panel's text, not always the minutes
// in force); a level that no item has keeps the stored minutes.
void minutes_du_niveau_charge(TForm1& form);
// The budget back to what the checked level gives, after a learning session raised it.
void remettre_budget_du_niveau(const TForm1& form);

// The minutes as the panel reads them: leading blanks and one sign, then digits up to the first
// other character; a text without a leading number reads 0. Beyond the 32-bit range the value
// stops at its bound.
int32_t lire_minutes(std::string_view texte);
