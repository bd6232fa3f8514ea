/*
 * Moves the parameter bytes between the engine's block and the window's edit boxes. Each
 * BoiteParametre ties a box to the byte it shows, with flags for signed and editable.
 * afficher_parametres writes bytes out as text; lire_parametres sends each editable text through
 * octet_saisi and stores nothing until all have passed. A box it returns is what signaler_refus
 * needs to word the message.
 */
#include "parameter_editor/parameter_boxes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/evaluation_parameters.h"
#include "parameter_editor/form6.h"
#include "platform/dialogs.h"

namespace {

constexpr int SIGNE_MIN = -128;
constexpr int SIGNE_MAX = 127;
constexpr int OCTET_MAX = 255;
// Past every bound: a longer number is out of range whatever its further digits.
constexpr int PLAFOND = 1000;

}  // namespace

void afficher_parametres(TForm6& form) {
    // The byte is stored unsigned, so a signed box needs the int8_t cast: 200 shows as -56, not
    // 200.
    for (const BoiteParametre& b : form.boites())
        b.boite->set_text(b.signe ? std::to_string(static_cast<int8_t>(*b.octet))
                                  : std::to_string(*b.octet));
}

const BoiteParametre* lire_parametres(TForm6& form) {
    std::vector<uint8_t> valeurs;
    for (const BoiteParametre& b : form.boites()) {
        if (!b.modifiable) continue;
        const std::optional<uint8_t> valeur = octet_saisi(b.boite->text(), b.signe);
        if (!valeur) return &b;
        valeurs.push_back(*valeur);
    }
    // The second pass meets the same editable boxes in the same order, so the values line up
    // without an index.
    auto valeur = valeurs.begin();
    for (const BoiteParametre& b : form.boites())
        if (b.modifiable) *b.octet = *valeur++;
    partager_scalaires();
    return nullptr;
}

void signaler_refus(const BoiteParametre& boite) {
    const std::string bornes = boite.signe
                                   ? std::to_string(SIGNE_MIN) + " à " + std::to_string(SIGNE_MAX)
                                   : "0 à " + std::to_string(OCTET_MAX);
    message_box("La valeur « " + boite.boite->text() + " » de « " + boite.libelle +
                    " » n'est pas un nombre entier de " + bornes +
                    ".\nAucune valeur n'a été changée.",
                "Erreur", MessageIcon::error);
}

std::optional<uint8_t> octet_saisi(std::string_view texte, bool signe) {
    const size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos) return std::nullopt;
    // Trims both ends: for "  12 " debut is 2 and the last non-blank is at 3, giving a length of
    // 2.
    texte = texte.substr(debut, texte.find_last_not_of(" \t") + 1 - debut);
    const bool negatif = texte.front() == '-';
    if (texte.front() == '-' || texte.front() == '+') texte.remove_prefix(1);
    if (texte.empty()) return std::nullopt;
    int valeur = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9') return std::nullopt;
        // The clamp keeps a long run of digits from overflowing int.
        valeur = std::min(valeur * 10 + (c - '0'), PLAFOND);
    }
    if (negatif) valeur = -valeur;
    if (signe ? valeur < SIGNE_MIN || valeur > SIGNE_MAX : valeur < 0 || valeur > OCTET_MAX)
        return std::nullopt;
    // A negative value is stored in two's complement: -1 becomes 255.
    return static_cast<uint8_t>(valeur);
}
