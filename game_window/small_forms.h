// The windows beside the main one: the two opening-list editors, the analysis window and the
// three evaluation-parameter editors. All are created at start and only shown and hidden.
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

// The parameter editors are filled in with their dialog.
class TFormParametres : public Form {
  public:
    TFormParametres(const char* name, const char* caption);
};

extern TFormOuvertures* Form2;
extern TFormOuvertures* Form3;
extern TForm4* Form4;
extern TFormParametres* Form5;
extern TFormParametres* Form6;
extern TFormParametres* Form7;
