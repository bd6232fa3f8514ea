// The 3D picture Image5: its half of the square painting, the press handler and saving it.
//   dessiner_case_3d(form, square, code)   the tile of the square's screen position
//   marquer_case_3d(form, square)          the small marker of a marked square
//   DamierImage1Click(form, x, y)          a press on the picture: stop the search, queue a click
//   Editerlimagefichierbmp1Click(form, SaveDialog1)   saves the picture as a bitmap file
// The picture's pen, brush and font are never changed: markers are black on white, names are
// written on white.
#pragma once

class FileDialog;
class Form;
class Image;

Image& image_3d(Form& form);

void dessiner_case_3d(Form& form, int square, int code);
// While the computer's own move is marked and "Indication des mouvements" is off, nothing.
void marquer_case_3d(Form& form, int square);
void DamierImage1Click(Form& form, int x, int y);
// A file that cannot be written throws "Impossible de créer le fichier <name>".
void Editerlimagefichierbmp1Click(Form& form, FileDialog& SaveDialog1);
