/*
 * Paints squares, marks and names on the 2D canvas and passes each square and mark on to the 3D
 * picture. placer_pions repaints everything from affichage.damier_affiche; the name toggle and the
 * flip change a flag in affichage and then paint through it. Squares are turned into screen
 * positions at the moment of painting, so the stored board is the same in both orientations.
 */
#include "board_view/painting_2d.h"

#include <array>
#include <string>

#include "board_view/board_images.h"
#include "board_view/display_state.h"
#include "board_view/painting_3d.h"
#include "platform/form.h"

namespace {

constexpr Colour BLANC = 0xFFFFFF;
constexpr Colour GRIS = 0x808080;

// One square outline through the corners, back to the first.
void contour(Canvas& canvas, const std::array<Point, 4>& coins) {
    canvas.move_to(coins[0].x, coins[0].y);
    // The index wraps at i = 4, which brings the line back to the first corner.
    for (int i = 1; i <= 4; ++i) canvas.line_to(coins[i % 4].x, coins[i % 4].y);
}

// The frame of the 2D board, two nested squares drawn only once the game has started.
void dessiner_cadre(Canvas& canvas) {
    canvas.pen_colour = BLANC;
    contour(canvas, {{{7, 7}, {503, 7}, {503, 503}, {7, 503}}});
    // The grey square lies one pixel up and to the left and is drawn second, so it covers the
    // white one where they cross. The twelve 41-pixel cells span 9 to 500, inside both.
    canvas.pen_colour = GRIS;
    contour(canvas, {{{6, 6}, {502, 6}, {502, 502}, {6, 502}}});
}

void dessiner_les_cases(Form& form) {
    for (int t = 1; t <= NB_CASES; ++t) dessiner_case(form, t, affichage.damier_affiche[t]);
}

// Each clock panel goes to the other of its two places, judged by where it is now.
void echanger_horloge(Form& form, const char* nom, int haut, int bas) {
    Control& panneau = form.get<Control>(nom);
    // A panel found anywhere but at bas goes to bas, so two panels swap only if they start at
    // opposite places.
    panneau.set_top(panneau.bounds().top == bas ? haut : bas);
}

}  // namespace

void dessiner_case(Form& form, int square, int code) {
    if (square == 0) return;
    Canvas& canvas = form.canvas();
    const int p = position_ecran(square, affichage.damier_inverse != 0);
    const Point2 origine = origine_case_2d(p);
    if (code >= 0 && code < NB_CODES)
        canvas.draw(origine.x, origine.y, images_damier.images2d[code]);
    // The name is written after the tile, which would cover it. In the top row the tile starts at
    // y = 9 and the name at y = 41, near the cell's lower edge at 49.
    if (affichage.numeros_affiches == 1)
        canvas.text_out(origine.x, PAS_2D * ligne_case(p) + PAS_2D, noms_cases[square].data());
    dessiner_case_3d(form, square, code);
}

void marquer_case(Form& form, int square, Colour colour) {
    Canvas& canvas = form.canvas();
    canvas.pen_colour = colour;
    const int p = position_ecran(square, affichage.damier_inverse != 0);
    const int x = PAS_2D * colonne_case(p);
    const int y = PAS_2D * ligne_case(p);
    // One unbroken stroke draws both outlines, 9 to 49 and then 10 to 50, giving a border two
    // pixels thick. The square must be 1 to 72, as 0 is not turned away here.
    canvas.move_to(x + 9, y + 9);
    for (const Point& coin :
         {Point{x + 49, y + 9}, Point{x + 49, y + 49}, Point{x + 10, y + 49}, Point{x + 10, y + 10},
          Point{x + 50, y + 10}, Point{x + 50, y + 50}, Point{x + 9, y + 50}, Point{x + 9, y + 9}})
        canvas.line_to(coin.x, coin.y);
    marquer_case_3d(form, square);
}

void placer_pions(Form& form) {
    Canvas& canvas = form.canvas();
    if (form.menu_item("Fichier1").visible()) dessiner_cadre(canvas);
    for (int t = 1; t <= NB_CASES; ++t) {
        const Point2 claire = origine_case_claire(t);
        canvas.draw(claire.x, claire.y, images_damier.image_cache);
        dessiner_case(form, t, affichage.damier_affiche[t]);
    }
    // Light cells painted later in the loop cover the lower part of names already written above
    // them, so the names need a second pass. The flag is cleared first because numerotation
    // toggles: at 1 it would hide the names and call back here.
    if (affichage.numeros_affiches == 1) {
        affichage.numeros_affiches = 0;
        numerotation(form);
    }
    // The frame leaves the pen grey and marquer_case leaves it in the colour of its mark, so both
    // colours are set again here.
    canvas.pen_colour = NOIR_TRAIT;
    canvas.brush_colour = ARGENT;
}

void numerotation(Form& form) {
    MenuItem& item = form.menu_item("Numroterlescase1");
    if (affichage.numeros_affiches == 0) {
        affichage.numeros_affiches = 1;
        item.set_checked(true);
        form.canvas().brush_colour = ARGENT;
        dessiner_les_cases(form);
    } else {
        affichage.numeros_affiches = 0;
        item.set_checked(false);
        // A name reaches below its cell into the light cell there and over the frame: only a
        // full repaint takes all of it away.
        placer_pions(form);
    }
}

void Inverser(Form& form) {
    affichage.damier_inverse = static_cast<uint8_t>(1 - affichage.damier_inverse);
    placer_pions(form);
    if (affichage.numeros_affiches == 1) {
        affichage.numeros_affiches = 0;
        numerotation(form);
    }
    echanger_horloge(form, "Panel6", 8, 428);
    echanger_horloge(form, "Panel7", 8, 428);
    echanger_horloge(form, "Horlogeblanc3d", 56, 448);
    echanger_horloge(form, "Horlogenoir3d", 56, 448);
}
