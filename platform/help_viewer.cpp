/*
 * Shows help pages in a single window that is created when first needed and reused for each later
 * page, its state held in one shared record.
 */
#include "platform/help_viewer.h"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Help_View.H>

#include <filesystem>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 520;

// Created at the first help command and kept, like the forms, until the program ends.
struct HelpWindow {
    Fl_Double_Window* window = nullptr;
    Fl_Help_View* view = nullptr;
    // Kept after hiding too; help_shown therefore checks the window before giving it.
    std::string path;
    // Holds the text for the window, because label stores only the pointer it is given.
    std::string title;
};

HelpWindow viewer;

void create_window() {
    viewer.window = new Fl_Double_Window(WIDTH, HEIGHT);
    viewer.view = new Fl_Help_View(0, 0, WIDTH, HEIGHT);
    viewer.window->resizable(viewer.view);
    viewer.window->end();
}

}  // namespace

void show_help(const std::string& name) {
    // Made absolute so that the stored path still names the same page after the current folder
    // changes.
    const std::filesystem::path path = std::filesystem::absolute(resolve_path(name));
    if (!std::filesystem::is_regular_file(path)) {
        message_box("Impossible de trouver le fichier d'aide " + name + ".", application().title,
                    MessageIcon::error);
        return;
    }
    if (!viewer.window) create_window();
    viewer.path = path.string();
    viewer.view->load(viewer.path.c_str());
    viewer.view->topline(0);
    // The page's own title names the window, else the file.
    const char* title = viewer.view->title();
    // A missing or empty page title falls back to the name as the caller wrote it.
    viewer.title = title && *title ? title : name;
    viewer.window->label(viewer.title.c_str());
    viewer.window->show();
}

std::string help_shown() {
    return viewer.window && viewer.window->visible() ? viewer.path : "";
}

void hide_help() {
    if (viewer.window) viewer.window->hide();
}

void Application::help_contents() const {
    show_help(help_file);
}
