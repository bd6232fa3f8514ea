// The level commands. A level chosen during a search takes effect at the engine's next reading
// of the settings; nothing else changes: not the clocks, not the game, not the search.
#include "game_window/levels.h"

#include <algorithm>
#include <string>

#include "engine/game_settings.h"
#include "game_window/form1.h"
#include "platform/dialogs.h"

namespace {

// Columns follow TNiveau: item, budget, limit, minutes, code. Codes must stay unique, since the
// lookups below match rows by code. Codes 9 and 10 have no row.
constexpr TNiveau NIVEAUX[] = {
    {"Dbutant1", 5, 58, 1, 0},
    {"Niveau01", 2, 58, 1, 1},
    {"Niveau02", 5, 158, 1, 2},
    {"Niveau03", 6, 358, 1, 3},
    {"Niveau04", 10, 600, 1, 4},
    {"Niveau05", 160, 178, 3, 5},
    {"Niveau06", 270, 298, 5, 6},
    {"Niveau07", 540, 598, 10, 7},
    {"Niveau081", 1680, 1798, 30, 8},
    {"N150coupsen3mn1", 160, 178, 3, 11},
    {"N250coupsen5mn1", 270, 298, 5, 12},
    {"N350coupsen10mn1", 540, 598, 10, 13},
    {"N450coupsen30mn1", 1680, 1798, 30, 14},
    {"N550coupsen1h1", 3360, 3598, 60, 15},
    {"N650coupsen2h1", 6700, 7198, 120, 16},
    {"N7longlong1", 320000, 319998, 500, 17},
};

// A line break is not a blank here, so a text that starts with one reads 0.
bool blanc(char c) {
    return c == ' ' || c == '\t';
}

// The panel stays open, back at the minutes in force; the box says what was wrong.
void refuser_minutes(TForm1& form, const std::string& raison) {
    message_box(raison, "Autre", MessageIcon::warning);
    montrer_minutes(form);
}

}  // namespace

std::span<const TNiveau> niveaux() {
    return NIVEAUX;
}

// Callers must expect nullptr: code 9, for example, matches neither CODE_AUTRE nor a row.
const char* item_du_niveau(uint8_t code) {
    if (code == CODE_AUTRE) return ITEM_AUTRE;
    for (const TNiveau& n : NIVEAUX)
        if (n.code_niveau == code) return n.item;
    return nullptr;
}

void decocher_niveaux(TForm1& form) {
    for (const TNiveau& n : NIVEAUX) form.menu_item(n.item).set_checked(false);
    form.menu_item(ITEM_AUTRE).set_checked(false);
}

// Choosing "Niveau05" sets budget 160 and limit 178, and Nbminutes shows 3. minutes_autre must be
// set before montrer_minutes, which reads it.
void appliquer_niveau(TForm1& form, const TNiveau& niveau) {
    decocher_niveaux(form);
    temps_calcul = niveau.temps_calcul;
    temps_limite = niveau.temps_limite;
    minutes_autre = niveau.minutes;
    montrer_minutes(form);
    form.menu_item(niveau.item).set_checked(true);
    code_niveau = niveau.code_niveau;
}

void montrer_minutes(TForm1& form) {
    form.ui.Nbminutes.set_text(std::to_string(minutes_autre));
}

void minutes_du_niveau_charge(TForm1& form) {
    for (const TNiveau& n : NIVEAUX)
        if (n.code_niveau == code_niveau) minutes_autre = n.minutes;
    // Undoes the formula of BitBtn24Click: for 7 minutes the limit is 7 times the constant less 2,
    // so adding 2 and dividing gives 7 again. The test keeps out limits that would give less than
    // one minute.
    if (code_niveau == CODE_AUTRE && temps_limite >= LIMITE_PAR_MINUTE_AUTRE - 2)
        minutes_autre = (temps_limite + 2) / LIMITE_PAR_MINUTE_AUTRE;
    montrer_minutes(form);
}

// Goes by the checked menu item, not by code_niveau, and leaves temps_limite alone. With no level
// checked the budget stays as it is.
void remettre_budget_du_niveau(const TForm1& form) {
    for (const TNiveau& n : NIVEAUX)
        if (form.coche(n.item)) temps_calcul = n.temps_calcul;
    if (form.coche(ITEM_AUTRE)) temps_calcul = BUDGET_PAR_MINUTE_AUTRE * minutes_autre;
}

int32_t lire_minutes(std::string_view texte) {
    size_t i = 0;
    while (i < texte.size() && blanc(texte[i])) ++i;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';
    // One past the largest count, so that a minus sign still reaches the smallest one.
    constexpr int64_t PLAFOND = int64_t{INT32_MAX} + 1;
    int64_t n = 0;
    // Capping at each digit keeps the product within 64 bits however long the text is.
    // "3000000000" stops at 2147483648, which the clamp turns into 2147483647.
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i)
        n = std::min(n * 10 + (texte[i] - '0'), PLAFOND);
    return static_cast<int32_t>(std::clamp<int64_t>(negatif ? -n : n, INT32_MIN, INT32_MAX));
}

// Serves the items with fixed values through the sender's tag, which must equal the row's code; a
// tag without a row changes nothing.
void TForm1::choisir_niveau(Component& sender) {
    for (const TNiveau& n : NIVEAUX)
        if (sender.tag == n.code_niveau) appliquer_niveau(*this, n);
}

void TForm1::N8Autre1Click(Component&) {
    montrer_minutes(*this);
    ui.Panel9.set_visible(true);
}

// The checks come before the first setting is written, so a refused entry leaves the level in
// force. "12abc" is accepted as 12.
void TForm1::BitBtn24Click(Component&) {
    const std::string texte = ui.Nbminutes.text();
    if (texte.empty()) return refuser_minutes(*this, "Indiquez le nombre de minutes.");
    const int32_t n = lire_minutes(texte);
    // Also catches a text without a leading number, which lire_minutes reads as 0.
    if (n <= 0)
        return refuser_minutes(*this,
                               "Le nombre de minutes doit être un nombre entier supérieur à 0.");
    if (n > MINUTES_AUTRE_MAX)
        return refuser_minutes(*this, "Le nombre de minutes ne peut dépasser " +
                                          std::to_string(MINUTES_AUTRE_MAX) + ".");
    ui.Panel9.set_visible(false);
    decocher_niveaux(*this);
    temps_calcul = BUDGET_PAR_MINUTE_AUTRE * n;
    temps_limite = LIMITE_PAR_MINUTE_AUTRE * n - 2;
    minutes_autre = n;
    montrer_minutes(*this);
    menu_item(ITEM_AUTRE).set_checked(true);
    code_niveau = CODE_AUTRE;
}

// Cancelling drops the typed text: the box goes back to minutes_autre and no setting changes.
void TForm1::BitBtn25Click(Component&) {
    ui.Panel9.set_visible(false);
    montrer_minutes(*this);
    placer_pions();
}
