// The program's windows, made once at start in the order the game depends on.
#pragma once

// Form1 to Form4 and the parameter window Form6, with the application's title and help file.
void creer_fenetres();
