// The evaluation-parameter window: one edit box for each of the 615 bytes of the engine's
// parameter block, laid out as the block reads (thresholds, tempo weights, the eight men
// tables pictured from White's side, the two structure lists), with OK and Cancel. It keeps
// no copy of the block: the boxes are filled from it and read back into it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/basic_controls.h"
#include "platform/form.h"

// An edit box and the parameter byte it shows.
struct BoiteParametre {
    Edit* boite;
    uint8_t* octet;
    bool signe;  // thresholds, structure squares and tempo weights; table entries are unsigned
    // Greyed when the file gives its byte to another parameter: it only shows that byte.
    bool modifiable;
    std::string libelle;  // how a message names it
};

class TForm6 : public Form {
  public:
    TForm6();

    void parametreOKClick(Component& sender);
    void parametrecancelClick(Component& sender);

    // The 615 boxes, each bound to its own byte of the block.
    const std::vector<BoiteParametre>& boites() const { return boites_; }

  private:
    void ajouter_boite(const std::string& nom, const char* parent, const Bounds& place,
                       BoiteParametre parametre);
    void declarer_boites();
    void declarer_tables();

    std::vector<BoiteParametre> boites_;
};

extern TForm6* Form6;
