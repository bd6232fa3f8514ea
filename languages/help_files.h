// The two help commands: they open the documentation or the rules in the help viewer, in the
// language whose menu item is checked (English when none is).
#pragma once

class Form;

// The documentation help file of the checked language.
void ouvrir_aide(const Form& form1);
// The rules help file of the checked language. The help file stays the rules file until another
// help command sets it.
void ouvrir_regles(const Form& form1);
