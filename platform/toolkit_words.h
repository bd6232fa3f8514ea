// The words of the dialogs the toolkit draws (the file chooser, the buttons of every box) and
// of our own print dialog. The program sets them in its language; until it does, the boxes and
// the print dialog speak French and the file chooser the toolkit's own English.
#pragma once

struct ToolkitWords {
    const char* ok = "OK";
    const char* cancel = "Annuler";
    const char* yes = "Oui";
    const char* no = "Non";
    const char* close = "Close";
    // Title of the toolkit's own warnings, which have none of their own.
    const char* warning_title = nullptr;
    // Titles of the file dialogs whose command gives none.
    const char* open_title = "Open";
    const char* save_title = "Save";
    const char* folder_title = "Choose Folder";
    // The file chooser.
    const char* show = "Show:";
    const char* all_files = "All Files (*)";
    const char* custom_filter = "Custom Filter";
    const char* show_hidden = "Show hidden files";
    const char* file_name = "Filename:";
    const char* favorites = "Favorites";
    const char* add_favorite = "Add to Favorites";
    const char* manage_favorites = "Manage Favorites";
    const char* file_systems = "File Systems";
    const char* save = "Save";
    const char* new_folder = "New Directory?";
    const char* new_folder_tip = "Create a new directory.";
    const char* existing_file = "Please choose an existing file!";
    // The print dialog.
    const char* print_title = "Imprimer";
    const char* printer = "Imprimante :";
    const char* pdf_file = "Fichier PDF";
    const char* file = "Fichier :";
};

// The words stay those given until the next call; they must outlive it.
void set_toolkit_words(const ToolkitWords& words);
const ToolkitWords& toolkit_words();
