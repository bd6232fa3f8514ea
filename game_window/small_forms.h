// The windows beside the main one: the two opening-list editors and the analysis window (the
// evaluation-parameter window is parameter_editor's). All are created at start and only shown
// and hidden.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/basic_controls.h"
#include "platform/form.h"
#include "platform/form_layout.h"
#include "platform/list_box.h"

// Form2 (White's openings, `camp` BLANC) and Form3 (Black's): mirror images, each editing the
// list of its own colour. The computer plays from the list in force, the one last loaded or
// saved, never from edits that were not saved.
class TFormOuvertures : public Form {
  public:
    explicit TFormOuvertures(uint8_t camp);

    void Valide_OuvertureClick(Component& sender);
    void EffacerClick(Component& sender);
    void Liste_OuverturesClick(Component& sender);
    void BitBtn1Click(Component& sender);
    void BitBtn2Click(Component& sender);

    uint8_t camp() const { return camp_; }
    ListBox& Liste_Ouvertures() const { return liste_ouvertures_; }
    Edit& Nouvelle_Ouverture() const { return nouvelle_ouverture_; }
    Control& Fiche_Ouvertures() const { return fiche_ouvertures_; }

    const std::vector<std::string>& liste_en_vigueur() const { return en_vigueur_; }
    // The list box's lines, as they are now, become the list in force.
    void mettre_en_vigueur() { en_vigueur_ = Liste_Ouvertures().lines(); }

  private:
    uint8_t camp_;
    std::vector<std::string> en_vigueur_;
    // Bound when the window is built: a control the layout lacks stops the start-up.
    ListBox& liste_ouvertures_;
    Edit& nouvelle_ouverture_;
    Control& fiche_ouvertures_;
};

// The analysis window, which stays above the others; its buttons act in the main window.
class TForm4 : public Form {
  public:
    TForm4();

    void BitBtn1Click(Component& sender);
    void BitBtn2Click(Component& sender);
    void BitBtn3Click(Component& sender);
    void BitBtn4Click(Component& sender);
    void ListBox1DblClick(Component& sender);

    ListBox& ListBox1() const { return liste_; }

  private:
    // Bound when the window is built, as the editors' controls are.
    ListBox& liste_;
};

extern TFormOuvertures* Form2;
extern TFormOuvertures* Form3;
extern TForm4* Form4;

// The editor of a colour's list.
TFormOuvertures& editeur(uint8_t camp);
