// Captions of the two opening-list editors and of the analysis window. The window captions
// ("White", "Black", "Analyse") are the same in every language.
#include "languages/caption_table.h"

namespace {

// Texts stand in order of language number: appliquer_langue with 1 takes "Save" here. Form2 and
// Form3 share these four constants, so a change shows in both editors.
constexpr Textes ENREGISTRER = {"Enregistrer", "Save", "Bewaren", "Salvar", "Guardar", "Registra"};
constexpr Textes CONSTRUIRE = {"Construire et enregistrer", "Build and save",
                               "Compileren en bewaren",     "Construir e salvar",
                               "Construir y guardar",       "Costruisci e registra"};
constexpr Textes AJOUTER = {"Ajouter", "Add", "Toevoegen", "Adicionar", "Añadir", "Aggiungi"};
constexpr Textes EFFACER = {"Effacer", "Delete", "Uitwissen", "Excluir", "Borrar", "Cancella"};

// Both editors use the same control names and differ in the caption of Fiche_Ouvertures, which
// names the colour. The second string of a row is a control's name, such as "Effacer", and must
// stay untranslated: poser_libelle throws when the window has no such control.
constexpr TLibelle LIGNES[] = {
    {"Form2",
     "Fiche_Ouvertures",
     {"Ouvertures (Blancs)", "Opening (White)", "Opening (Wit)", "Aberturas (Brancas)",
      "Aperturas (Blancas)", "Aperture (Blanco)"}},
    {"Form2", "BitBtn2", ANNULER},
    {"Form2", "BitBtn1", ENREGISTRER},
    {"Form2", "BitBtn3", CONSTRUIRE},
    {"Form2", "Valide_Ouverture", AJOUTER},
    {"Form2", "Effacer", EFFACER},

    {"Form3",
     "Fiche_Ouvertures",
     {"Ouvertures (Noirs)", "Opening (Blacks)", "Opening (Zwart)", "Aberturas (Pretas)",
      "Aperturas (Negras)", "Aperture (Nero)"}},
    {"Form3", "BitBtn2", ANNULER},
    {"Form3", "BitBtn1", ENREGISTRER},
    {"Form3", "BitBtn3", CONSTRUIRE},
    {"Form3", "Valide_Ouverture", AJOUTER},
    {"Form3", "Effacer", EFFACER},

    {"Form4",
     "BitBtn4",
     {"Fin analyse", "Quit", "Einde", "Sair", "Final de analisis", "Fine analisi"}},
    {"Form4",
     "BitBtn3",
     {"Imprimer analyse", "Print analysis", "Afdrukken analyse", "Imprimir análise",
      "Imprimir analisis", "Stampa l'analisi"}},
    {"Form4",
     "BitBtn2",
     {"Editer analyse", "Edit analyse", "Bewerken", "Editar", "Editar analisis",
      "Modifica l'analisi"}},
    {"Form4", "BitBtn1", SUIVANT},
};
// This catches missing texts, not misspelled names; those show when the captions are applied.
static_assert(textes_complets(LIGNES));

}  // namespace

std::span<const TLibelle> libelles_petites_fenetres() {
    // The span refers to the constant array, which lasts as long as the program.
    return LIGNES;
}
