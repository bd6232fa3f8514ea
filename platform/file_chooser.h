// The toolkit's file chooser as the file dialogs, the folder browser and the print dialog's
// browse button show it: in the words of toolkit_words(), with a name field that takes a name
// typed without a folder in the folder the chooser shows.
#pragma once

#include <FL/Fl_File_Chooser.H>

#include <optional>
#include <string>

// Room for the labels of the words in use, and no preview, which writes some words of its own
// that cannot be translated (our files are no pictures to preview anyway).
void prepare_chooser(Fl_File_Chooser& chooser);

// Shows the chooser and waits until it closes; the path confirmed, or nothing when cancelled.
// With a name, the field starts with the chooser's folder followed by that name, so that the
// field confirmed as it came names the folder, never a file beside it.
std::optional<std::string> run_chooser(Fl_File_Chooser& chooser, const std::string* name);
