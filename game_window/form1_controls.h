// The main window's menu items and controls that its commands reach, bound once when the window
// is built: a name the layout lacks, or gives another kind, stops the start-up there instead of
// failing when its command first runs. The intro screen's controls, freed once a board is
// chosen, are not among them.
#pragma once

#include "platform/basic_controls.h"
#include "platform/containers.h"
#include "platform/image_control.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/timer.h"

class Form;

struct TControlesForm1 {
    // Throws std::invalid_argument naming the first item or control missing or of another kind;
    // the items the level and table-size tables name are checked with them.
    explicit TControlesForm1(const Form& form);

    // Menu items, in menu order.
    MenuItem& Fichier1;
    MenuItem& Nouveau2;
    MenuItem& Humaincontrehumain1;
    MenuItem& Ordinateurcontreordinateur1;
    MenuItem& Sauver1;
    MenuItem& Ouvrir1;
    MenuItem& Imprimer1;
    MenuItem& Quitter1;
    MenuItem& Edition1;
    MenuItem& Reprendrecoups1;
    MenuItem& Avancercoups1;
    MenuItem& Reveniraudbut1;
    MenuItem& Allerlafin1;
    MenuItem& Affichage1;
    MenuItem& Damier2D1;
    MenuItem& Joueurs1;
    MenuItem& Niveau1;
    MenuItem& Dbutant1;
    MenuItem& XSpecial1;
    MenuItem& Ouvertures1;
    MenuItem& Bibliothquesactives1;
    MenuItem& Analyse2;
    MenuItem& Dbuteruneanalyse1;
    MenuItem& Arrtercettephase1;
    MenuItem& Terminerlanalyse1;
    MenuItem& Apprentissage1;
    MenuItem& Lancerunesession1;
    MenuItem& Arrterlasession1;
    MenuItem& Options1;
    MenuItem& Numroterlescase1;
    MenuItem& Alphabeticalnumber1;
    MenuItem& Pause1;
    MenuItem& Horlogeszro1;
    MenuItem& Pause2;
    MenuItem& Rflexionsurtempsadverse1;
    MenuItem& Arretrflexionparclicsouris1;
    MenuItem& Dcomposerlesprises1;
    MenuItem& Bipchaquecoup2;
    MenuItem& Commentaires1;
    MenuItem& Jeuenaveugle1;
    MenuItem& Aide1;

    // Controls, in layout order.
    Panel& Panel6;
    Label& minnoir;
    Label& secnoir;
    Label& Nbpionsnoirs;
    Label& Nom_noir;
    Panel& Panel7;
    Label& minblanc;
    Label& secblanc;
    Label& Nbpionsblancs;
    Label& Nom_blanc;
    PageControl& Onglet;
    TabSheet& Liste;
    ListBox& ListBox1;
    Control& SpeedButton1;
    Control& SpeedButton2;
    Control& SpeedButton4;
    Control& SpeedButton5;
    Control& Abandon1;
    TabSheet& Calcul;
    ListBox& ListBox2;
    ListBox& ListBox5;
    Control& Button9;
    Control& Abandon2;
    Control& Joue;
    TabSheet& Probleme0;
    Control& Probleme;
    Image& Piontemoin;
    Panel& Bas_Haut;
    Panel& Couleurordi;
    Panel& Couleurjoue;
    Edit& Blancs;
    Edit& Noirs;
    Panel& Panel10;
    Image& Image5;
    Panel& Horlogenoir3d;
    Label& minnoir3d;
    Label& secnoir3d;
    Panel& Horlogeblanc3d;
    Label& minblanc3d;
    Label& secblanc3d;
    Label& N3D;
    Label& Nbn3d;
    Label& B3D;
    Label& Nbb3d;
    Label& Nbcoups3d;
    Panel& Panel11;
    Label& Label29;
    Label& Label30;
    Label& Label31;
    Control& Abandon;
    Panel& Proposernul;
    Panel& Nulrefus;
    Panel& Panel13;
    Panel& Panel14;
    Panel& Panel8;
    Label& Label5;
    Label& Label6;
    PageControl& Nouvelle_partie;
    TabSheet& Entrainement;
    Edit& Joueur0;
    ListBox& ListBox8;
    RadioButton& Sorvenda_noir;
    TabSheet& Match1;
    Edit& Joueur1;
    ListBox& ListBox9;
    ListBox& ListBox14;
    RadioButton& Sorvenda_noir1;
    Edit& Joueur2;
    Edit& Joueur3;
    ListBox& ListBox10;
    ListBox& ListBox12;
    ListBox& ListBox11;
    ListBox& ListBox13;
    Panel& Nouveau_joueur;
    Edit& Joueur;
    RadioButton& K1600;
    RadioButton& K1700;
    Panel& Efface_j;
    Edit& joueur_efface;
    ListBox& ListBox15;
    Panel& Joueurs;
    Edit& Edit2;
    Edit& Edit3;
    Panel& fin_de_parties;
    Label& qui_gagne;
    Label& Resultat_noir;
    Label& Resultat_blanc;
    Panel& Match_nul;
    Panel& Panel9;
    Edit& Nbminutes;
    Panel& Panel2;
    ListBox& ListBox16;
    Panel& Learn;
    Panel& Zut;
    ListBox& ListBox6;
    Timer& Timer1;
};
