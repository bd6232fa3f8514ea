// The help viewer: HTML help pages in a window of their own, opened at their top.
#pragma once

#include <string>

// `name` is relative to the current folder, any letter case. A file that cannot be found gives
// a box that names it, and the window is left as it was.
void show_help(const std::string& name);
// The path of the page the help window shows, or "" while it is hidden.
std::string help_shown();
void hide_help();
