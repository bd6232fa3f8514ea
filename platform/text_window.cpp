/*
 * Shows a file in one FLTK window that is built once and reused. show_file converts the bytes to
 * UTF-8, keeps the result in text_ and copies it into the buffer the display draws from. The
 * window owns the display as its child, while the buffer belongs to TextWindow.
 */
#include "platform/text_window.h"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/text_encoding.h"

namespace {

constexpr int LARGEUR = 720;  // a line of 90 characters
constexpr int HAUTEUR = 400;

}  // namespace

TextWindow& TextWindow::instance() {
    // Lives until the process ends, so no toolkit window is torn down at exit.
    static TextWindow* window = new TextWindow;
    return *window;
}

TextWindow::TextWindow()
    : window_(std::make_unique<Fl_Double_Window>(LARGEUR, HAUTEUR)), buffer_(new Fl_Text_Buffer) {
    // Created while the window is still the current group, which makes it the window's child;
    // end() below closes that group.
    display_ = new Fl_Text_Display(0, 0, LARGEUR, HAUTEUR);
    display_->buffer(buffer_);
    display_->textfont(FL_COURIER);
    display_->textsize(13);
    display_->wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
    window_->end();
    window_->resizable(display_);
}

TextWindow::~TextWindow() {
    // The display is destroyed with window_, after this body, so it must let go of the buffer
    // before the delete.
    display_->buffer(nullptr);
    delete buffer_;
}

bool TextWindow::show_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        hide();
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    text_.clear();
    // Dropping CR turns each CR LF into a single line break.
    for (const char c : cp1252_to_utf8(bytes))
        if (c != '\r') text_ += c;
    title_ = std::filesystem::path(path).filename().string();
    buffer_->text(text_.c_str());
    window_->copy_label(title_.c_str());
    window_->show();
    return true;
}

void TextWindow::hide() {
    window_->hide();
}

bool TextWindow::shown() const {
    return window_->shown() != 0;
}
