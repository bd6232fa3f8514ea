// The caption sets: one row per translated control of the main window Form1, the opening-list
// editors Form2 and Form3 and the analysis window Form4, with its caption in each language. The
// three status panels of the position setup are re-captioned by their state instead
// (PANNEAUX_ETAT). Controls that no row names keep their layout caption in every language.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "languages/language.h"

struct TLibelle {
    const char* fenetre;
    const char* controle;  // a control, or a menu item of the window's menu
    Textes textes;
};

// A menu item and a tab of the new-game dialog.
inline constexpr Textes HUMAIN_CONTRE_HUMAIN = {"Humain contre humain", "Human against human",
                                                "Mens tegen mens",      "Humano contra humano",
                                                "Humano contra humano", "Umano contro umano"};
// The buttons that go on to the next position of an analysis.
inline constexpr Textes SUIVANT = {"Suivant", "Next", "Next", "Próximo", "Segùn", "Seguente"};
// The cancel buttons of every window.
inline constexpr Textes ANNULER = {"Annuler",  "Cancel",   "Annuleren",
                                   "Cancelar", "Cancelar", "Annulla"};

// A row written with fewer than six texts leaves a null text: the build refuses it. An empty
// caption is written as "".
template <size_t N>
constexpr bool textes_complets(const TLibelle (&lignes)[N]) {
    return std::all_of(lignes, lignes + N, [](const TLibelle& l) {
        return std::none_of(l.textes.begin(), l.textes.end(), [](const char* t) { return !t; });
    });
}

// Form1's menu items, Form1's other controls, and the small windows.
std::span<const TLibelle> libelles_menus();
std::span<const TLibelle> libelles_controles();
std::span<const TLibelle> libelles_petites_fenetres();

inline std::array<std::span<const TLibelle>, 3> table_des_libelles() {
    return {libelles_menus(), libelles_controles(), libelles_petites_fenetres()};
}
