// Puts the captions of the main window, the opening-list editors and the analysis window into
// one language at once.
#pragma once

class Form;

// Sets every row of the caption table to language n (0..5), then re-captions each status panel
// of the position setup that shows one of its state texts in another language, keeping the
// state. Rows of Form2 to Form4 apply to the application's forms of those names.
void appliquer_langue(Form& form1, int langue);
