// The three commands of the "Paramétrage" menu that belong to the parameter window. The main
// window binds them; `repertoire_depart` is the start folder it has just captured.
#pragma once

#include <string>

class FileDialog;
class TForm6;

// "Modifier les paramètres": shows the window, maximized, with every box filled afresh.
void Changer1Click(TForm6& form);
// "Sauver les paramètres" and "Charger des paramètres": a dialog opened on the Parametres
// folder of the start folder writes or reads the chosen .par file with the engine's routines.
// On every path the start folder is current again and the dialog's initial folder afterwards.
void Sauverlesparamtres1Click(FileDialog& SaveDialog1, const std::string& repertoire_depart);
void Chargerdesparamtres1Click(FileDialog& OpenDialog1, const std::string& repertoire_depart);
