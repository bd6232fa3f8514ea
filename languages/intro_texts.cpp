/*
 * Keeps the title, credits, style names and display advice in one constant table with an entry for
 * each language, and hands out an entry by language number. The table is checked while compiling,
 * so a forgotten text stops the build instead of reaching the screen as a null pointer. The one
 * text that may be null is the translation credit, which the French and English entries lack; code
 * that shows it must test for that.
 */
#include "languages/intro_texts.h"

#include <algorithm>

namespace {

// The display hints speak of the screen settings of the system the game was first written for.
constexpr const char* CONSEIL_VGA_EN =
    "If picture is larger than screen, you are not in Super VGA (800x600)";
// The Dutch entry uses the English advice, so a change to this text shows in both languages. The
// advice lines written out inside the two entries have to be changed twice.
constexpr const char* CONSEIL_POLICES_EN =
    "If texts are larger than screen, you are not in 'Windows Standard' (or 'Small polices').";

// Entries stand in order of language number and are filled by position, so a new field must be
// added at the same place in all of them. Neighbouring string literals join into one text: a comma
// lost between two advice lines would leave five texts and a null sixth, which the check below
// refuses.
constexpr std::array<TTextesLangue, NB_LANGUES> TEXTES = {{
    {"Quorel 3D, le jeu",
     "Damier 2D",
     "Programme : l'équipe Quorel",
     "Images 3D : l'atelier Quorel",
     nullptr,
     12,
     {"Classique", "Nuit", "Luxe", "Grand luxe"},
     {"Si l'image déborde de l'écran, votre écran n'est pas réglé en Super VGA (800x600)",
      "Pour changer, vous devez aller dans :",
      "'Panneau de configuration', 'Affichage', 'Paramètres', 'Zone d'écran'.",
      "Si les textes débordent de leurs cadres, vous n'êtes pas en 'Windows Standard' (ou "
      "'Petites polices').",
      "Vous devez aller dans :",
      "'Panneau de configuration', 'Affichage', 'Paramètres', 'Avancé'."}},
    {"Quorel 3D, the game",
     "2D board",
     "Program: the Quorel team",
     "3D pictures: the Quorel workshop",
     nullptr,
     12,
     {"Classic", "Night", "DeLuxe", "DeLuxe++"},
     {CONSEIL_VGA_EN, "To change, you must go in :",
      "'Configuration Pannel', 'Video', 'Parameters', 'Screen zone'.", CONSEIL_POLICES_EN,
      "You must go in :", "'Configuration Pannel', 'Video', 'Parameters', 'Advanced'."}},
    {"Quorel 3D, the game",
     "2D bord",
     "Programma: het Quorel-team",
     "3D-beelden: het Quorel-atelier",
     "Nederlandse vertaling: het Quorel-team",
     12,
     {"Classic", "Night", "DeLuxe", "DeLuxe++"},
     {CONSEIL_VGA_EN, "To change, you must go in :",
      "'Configuration Pannel', 'Video', 'Parameters', 'Screen zone'.", CONSEIL_POLICES_EN,
      "You must go in :", "'Configuration Pannel', 'Video', 'Parameters', 'Advanced'."}},
    {"Quorel 3D, o jogo",
     "Tabuleiro 2D",
     "Programa: a equipe Quorel",
     "Imagens 3D: o ateliê Quorel",
     "Tradução portuguesa: a equipe Quorel",
     12,
     {"Clássico", "Noite", "Luxo", "Luxo++"},
     {"Se a imagem for maior que a tela, sua tela não está configurada para Super VGA (800x600)",
      "Para mudar você deve ir em:",
      "'Painel de controle', 'Vídeo', 'Configurações', 'Área de trabalho'.",
      "Se os textos saírem fora de seu espaço, você não está usando 'Fonte pequena'",
      "Para mudar você deve ir em:",
      "'Painel de controle', 'Vídeo', 'Configurações', 'Avançadas', 'Tamano da fonte'."}},
    {"Quorel 3D, el juego",
     "Tablero 2D",
     "Programa: el equipo Quorel",
     "Imágenes 3D: el taller Quorel",
     "Traducción española: el equipo Quorel",
     10,
     {"Clásico", "Noche", "Lujo", "Gran lujo"},
     {"Si la imagen desborda la pantalla, su configuración no es para Super VGA (800x600)",
      "Para cambiar, debe ir a :",
      "'Panel de configuración', 'Tableros', 'Parámetros', 'Pantalla'.",
      "Si los textos desbordan sus paneles, usted no está en 'Windows Standard' (o 'Petites "
      "polices').",
      "Debe ir a :", "'Panel de control','Pantalla', 'Configuración', 'Area de pantalla'"}},
    {"Quorel 3D, il gioco",
     "2D bord",
     "Programma: la squadra Quorel",
     "Immagini 3D: il laboratorio Quorel",
     "Traduzione italiana: la squadra Quorel",
     12,
     {"Classico", "Notte", "DeLuxe", "DeLuxe++"},
     {"Se le immagini sono più larghe dello schermo, questo vuol dire che non sei in modalità "
      "Super VGA (800x600)",
      "Per cambiare :",
      "'Start', 'Umpostazioni', 'Pannello di controllo', 'Schermo', 'Impostazioni'.",
      "Se il testo è piu' largo dello schermo, ciò significa che non sei in modalità 'Windows "
      "standard' (o 'caratteri piccoli').",
      "Per configurare, andare in :",
      "'Pannello di controllo', 'schermo', 'Impostazioni', 'Proprietà avanzate'."}},
}};

// Every text but the two rules of hyphens is written out: the build refuses a missing one.
constexpr bool complets(const TTextesLangue& t) {
    // Tests for null pointers, so an empty text would pass. The translation credit is left out
    // because it may be null, but its size must be positive in every entry.
    return t.titre && t.damier_2d && t.programme && t.images && t.taille_traduction > 0 &&
           std::none_of(t.styles.begin(), t.styles.end(), [](const char* s) { return !s; }) &&
           std::none_of(t.conseils.begin(), t.conseils.end(), [](const char* s) { return !s; });
}
// An entry left out of the table would be filled with nulls and zeros, and fails here too.
static_assert(std::all_of(TEXTES.begin(), TEXTES.end(), complets));

}  // namespace

const TTextesLangue& textes_langue(int langue) {
    // A number out of range, such as -1, gives the French texts, where appliquer_langue asserts
    // instead. The reference stays valid for the whole run.
    return TEXTES[langue_valide(langue) ? langue : FRANCAIS];
}
