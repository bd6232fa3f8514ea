// What the start-up of the game window leaves, noted once and put back before every test, so
// that a test starts from it whatever the tests before it switched, showed or typed: the
// game's settings and flags, the window's and the view's state, the interface language, each
// control, menu item and caption of the four forms, and an engine that remembers no search.
#pragma once

namespace etat_de_depart {

// Notes the state as it is now, just after the start-up.
void noter();
// Puts the noted state back.
void remettre();

}  // namespace etat_de_depart
