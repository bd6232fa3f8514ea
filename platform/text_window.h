// A read-only window that shows a text file, such as a lesson's comments. There is one such
// window; showing another file replaces its text. It never takes part in the game's forms.
#pragma once

#include <memory>
#include <string>

class Fl_Double_Window;
class Fl_Text_Buffer;
class Fl_Text_Display;

class TextWindow {
  public:
    static TextWindow& instance();
    ~TextWindow();

    // Shows the file's text (Windows-1252) titled with the file's name, without waiting for
    // the user. A file that cannot be read hides the window, so no other text stays up as if
    // it were this file's. Returns whether the file was read.
    bool show_file(const std::string& path);
    void hide();

    bool shown() const;
    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }

  private:
    TextWindow();

    std::unique_ptr<Fl_Double_Window> window_;
    Fl_Text_Buffer* buffer_;
    Fl_Text_Display* display_;
    std::string title_;
    std::string text_;
};
