#include "parameter_editor/parameter_commands.h"

#include "engine/evaluation_parameters.h"
#include "parameter_editor/form6.h"
#include "parameter_editor/parameter_boxes.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"

namespace {

void choisir_fichier_parametres(FileDialog& dialogue, const std::string& repertoire_depart,
                                void (*operation)(const std::string& chemin)) {
    // The start folder, current now, is current again however the command ends: the dialog
    // leaves the chosen file's folder current.
    FolderGuard retour;
    const std::string dossier = resolve_path(repertoire_depart + "/Parametres");
    // A missing folder is not checked for: the dialog then opens where it can.
    set_current_folder(dossier);
    dialogue.initial_folder = dossier;
    dialogue.filter = "parameters (*.par)|*.PAR| ";
    dialogue.default_extension = "par";
    dialogue.file_name = dossier + "/*.par";
    if (dialogue.execute()) operation(dialogue.file_name);
    dialogue.initial_folder = repertoire_depart;
}

}  // namespace

void Changer1Click(TForm6& form) {
    form.show();
    form.maximize();
    afficher_parametres(form);
}

void Sauverlesparamtres1Click(FileDialog& SaveDialog1, const std::string& repertoire_depart) {
    choisir_fichier_parametres(SaveDialog1, repertoire_depart, sauver_parametres);
}

void Chargerdesparamtres1Click(FileDialog& OpenDialog1, const std::string& repertoire_depart) {
    choisir_fichier_parametres(OpenDialog1, repertoire_depart, charger_parametres);
}
