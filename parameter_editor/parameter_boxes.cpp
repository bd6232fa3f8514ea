#include "parameter_editor/parameter_boxes.h"

#include <string>

#include "parameter_editor/form6.h"

void afficher_parametres(TForm6& form) {
    for (const BoiteParametre& b : form.boites())
        b.boite->set_text(b.signe ? std::to_string(static_cast<int8_t>(*b.octet))
                                  : std::to_string(*b.octet));
}

void lire_parametres(TForm6& form) {
    for (const BoiteParametre& b : form.boites()) *b.octet = octet_saisi(b.boite->text());
}

uint8_t octet_saisi(std::string_view texte) {
    size_t i = texte.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0;
    const bool negatif = texte[i] == '-';
    if (texte[i] == '-' || texte[i] == '+') ++i;
    // Only the low eight bits are kept, so the number is taken modulo 256 as it is read.
    unsigned valeur = 0;
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i)
        valeur = (valeur * 10 + static_cast<unsigned>(texte[i] - '0')) % 256;
    return static_cast<uint8_t>(negatif ? 256 - valeur : valeur);
}
