// The text the windows show, written to a file on request, for the end-to-end tests: with
// TRAMDEK_SCREEN_TEXT naming a file, a SIGUSR1 makes the next turn of any message loop write
// there, for every shown form, a line per shown control and per line of a list box
// ("Form1.ListBox1<TAB>x,y,w,h<TAB>text", the rectangle in the window's pixels) and a line per
// menu item ("Form1>Quitter1<TAB>flags<TAB>caption", flags c checked, d disabled, h hidden),
// and the title and text of a message box shown ("MessageBox.message_title",
// "MessageBox.message_text").
#pragma once

// Installs the signal handler and the loops' check when the variable is set.
void watch_screen_text_requests();
