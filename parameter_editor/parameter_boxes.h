// Between the parameter window's boxes and the engine's parameter block.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class TForm6;
struct BoiteParametre;

// Every box shows its byte in decimal: signed bytes from -128 to 127, table entries 0 to 255.
void afficher_parametres(TForm6& form);
// Reads every box that can be edited. When one of them does not hold a value of its range,
// nothing is stored and the first such box is returned; otherwise every value is stored, the
// shared table entries take the scalars' bytes as a file of the block would, and the result is
// null.
const BoiteParametre* lire_parametres(TForm6& form);
// The message box that names a refused box and the values it takes.
void signaler_refus(const BoiteParametre& boite);

// The byte a box's text stands for: a whole decimal number, blanks around it and one sign
// allowed, from -128 to 127 in a signed box and from 0 to 255 in a table entry; none for any
// other text.
std::optional<uint8_t> octet_saisi(std::string_view texte, bool signe);
