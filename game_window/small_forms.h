// The windows beside the main one: the two opening-list editors and the analysis window (the
// evaluation-parameter window is parameter_editor's). All are created at start and only shown
// and hidden.
#pragma once

#include "platform/form.h"
#include "platform/form_layout.h"
#include "platform/list_box.h"

// Form2 (White's openings) and Form3 (Black's).
class TFormOuvertures : public Form {
  public:
    TFormOuvertures(const char* name, const char* caption, const char* titre, int haut,
                    bool fiche_visible);
    ListBox& Liste_Ouvertures() const { return get<ListBox>("Liste_Ouvertures"); }
};

class TForm4 : public Form {
  public:
    TForm4();
};

extern TFormOuvertures* Form2;
extern TFormOuvertures* Form3;
extern TForm4* Form4;
