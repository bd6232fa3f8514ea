// The toolkit's message box and file chooser, answered by clicks and keys on the screen, in
// the words the program gives them.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Window.H>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gui_fixture.h"
// After the test framework, whose names the window system's headers would take as macros.
#include <FL/fl_draw.H>
#include "platform/toolkit_words.h"

namespace {

using FltkDialogs = GuiTest;

// What the user does to the box once it shows: click a button by its caption, or press a key.
std::string action;

// A box nobody could answer is closed, so the test fails instead of waiting for ever.
void give_up(void*) {
    if (Fl_Window* box = Fl::modal()) box->hide();
    ADD_FAILURE() << "the box was not answered by " << action;
}

void act_on_box(void*) {
    Fl_Window* box = Fl::modal();
    if (!box || !box->shown()) {
        Fl::repeat_timeout(0.05, act_on_box);
        return;
    }
    box->wait_for_expose();
    Fl::flush();
    GuiTest::focus_now(box);
    for (int i = 0; i < box->children(); ++i) {
        Fl_Widget* w = box->child(i);
        if (w->label() && action == w->label()) {
            GuiTest::press_now(box, w->x() + w->w() / 2, w->y() + w->h() / 2);
            return;
        }
    }
    GuiTest::key_now(action);
}

MessageResult answer(MessageButtons buttons, const std::string& what_user_does) {
    action = what_user_does;
    Fl::add_timeout(0.2, act_on_box);
    Fl::add_timeout(5, give_up);
    const MessageResult result = make_fltk_dialogs()->message_box(
        {"Voulez-vous sauver la partie ?", "Quorel", MessageIcon::question, buttons});
    Fl::remove_timeout(give_up);
    return result;
}

TEST_F(FltkDialogs, BoxReturnsTheButtonChosen) {
    EXPECT_EQ(answer(MessageButtons::yes_no, "Non"), MessageResult::no);
    EXPECT_EQ(answer(MessageButtons::yes_no_cancel, "Oui"), MessageResult::yes);
    EXPECT_EQ(answer(MessageButtons::ok_cancel, "Annuler"), MessageResult::cancel);
    EXPECT_EQ(answer(MessageButtons::ok, "Return"), MessageResult::ok);
}

TEST_F(FltkDialogs, EscapeGivesWhatClosingTheBoxGives) {
    EXPECT_EQ(answer(MessageButtons::yes_no, "Escape"), MessageResult::no);
    EXPECT_EQ(answer(MessageButtons::yes_no_cancel, "Escape"), MessageResult::cancel);
    EXPECT_EQ(answer(MessageButtons::ok, "Escape"), MessageResult::ok);
}

// The lines of the box's text as the toolkit draws it.
int text_lines_seen = 0;

// Every widget of the box as it shows lies inside it, and the box inside the screen's work
// area; the text, as the toolkit draws a label, fits its widget.
void check_box_fits(void*) {
    Fl_Window* box = Fl::modal();
    if (!box || !box->shown()) {
        Fl::repeat_timeout(0.05, check_box_fits);
        return;
    }
    box->wait_for_expose();
    Fl::flush();
    int x = 0, y = 0, w = 0, h = 0;
    Fl::screen_work_area(x, y, w, h);
    EXPECT_GE(box->x(), x);
    EXPECT_GE(box->y(), y);
    EXPECT_LE(box->x() + box->w(), x + w);
    EXPECT_LE(box->y() + box->h(), y + h);
    bool text_seen = false;
    for (int i = 0; i < box->children(); ++i) {
        Fl_Widget* child = box->child(i);
        EXPECT_TRUE(child->x() >= 0 && child->y() >= 0 && child->x() + child->w() <= box->w() &&
                    child->y() + child->h() <= box->h())
            << "a widget out of the box: " << (child->label() ? child->label() : "");
        Fl_Widget* text = child->as_group() ? child->as_group()->child(0) : child;
        if (!(text->align() & FL_ALIGN_WRAP)) continue;
        text_seen = true;
        // A label aligned to a side is drawn 3 pixels in from each edge.
        const int room = text->w() - 6;
        int text_w = room, text_h = 0;
        fl_font(text->labelfont(), text->labelsize());
        fl_measure(text->label(), text_w, text_h);
        EXPECT_LE(text_w, room);
        EXPECT_LE(text_h, text->h());
        text_lines_seen = text_h / fl_height();
        EXPECT_LE(text->x() + text->w(), box->w());
    }
    EXPECT_TRUE(text_seen);
    GuiTest::focus_now(box);
    GuiTest::key_now("Return");
}

std::string repeated(const std::string& part, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += part;
    return text;
}

// A box of a long text wraps it, across a word wider than the box (a long name, a path), and
// stays within the screen with its buttons; a text taller than the screen scrolls. A short
// text stands on one line.
TEST_F(FltkDialogs, ABoxWrapsItsTextAndStaysWithinTheScreen) {
    const std::string texts[] = {
        "Cannot create link " + repeated("Outil de dames ", 20),
        "Cannot create link " + repeated("Outil", 60),
        repeated("Impossible d'ouvrir ce fichier. ", 400),
        "Impossible d'ouvrir ce fichier",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        action = "Return";
        Fl::add_timeout(0.2, check_box_fits);
        Fl::add_timeout(5, give_up);
        make_fltk_dialogs()->message_box(
            {text, "Warning", MessageIcon::warning, MessageButtons::ok_cancel});
        Fl::remove_timeout(give_up);
    }
    EXPECT_EQ(text_lines_seen, 1);
}

// Words of another language, each told apart from the toolkit's own.
ToolkitWords italian() {
    ToolkitWords w;
    w.ok = "Va bene";
    w.cancel = "Annulla";
    w.yes = "Sì";
    w.no = "No";
    w.save_title = "Salva con nome";
    w.show = "Mostra:";
    w.all_files = "Tutti i file (*)";
    w.show_hidden = "Mostra i file nascosti";
    w.file_name = "Nome file:";
    w.close = "Chiudi";
    w.warning_title = "Attenzione";
    w.existing_file = "Scegliere un file esistente.";
    return w;
}

class Words {
  public:
    explicit Words(const ToolkitWords& words) : before_(toolkit_words()) {
        set_toolkit_words(words);
    }
    ~Words() { set_toolkit_words(before_); }

  private:
    ToolkitWords before_;
};

struct ChooserSeen {
    std::string title;
    std::string name_field;
    std::vector<std::string> words;  // the captions the window shows
    bool shown_again = false;
};
ChooserSeen seen;
// What the user does in the chooser once it shows, as xdotool commands ("key ctrl+a",
// "type partie"), before the Return that confirms.
std::vector<std::string> user_actions;
bool warning_expected = false;

void collect(Fl_Group& group) {
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget* w = group.child(i);
        if (w->label() && *w->label() && w->visible()) seen.words.push_back(w->label());
        if (auto* field = dynamic_cast<Fl_File_Input*>(w)) seen.name_field = field->value();
        if (Fl_Group* inner = w->as_group()) collect(*inner);
    }
}

// A chooser confirmed with its field as it came shows again, in the folder of the field.
void close_chooser_shown_again(void*) {
    Fl_Window* chooser = Fl::modal();
    if (chooser && chooser->shown()) {
        seen.shown_again = true;
        GuiTest::focus_now(chooser);
        GuiTest::key_now("Escape");
    }
}

// The toolkit's warning over the chooser: read, closed, and the chooser closed after it.
void read_warning(void*) {
    Fl_Window* warning = Fl::modal();
    seen = ChooserSeen{};
    if (warning) {
        seen.title = warning->label() ? warning->label() : "";
        collect(*warning);
        GuiTest::focus_now(warning);
    }
    GuiTest::key_now("Escape");
    Fl::add_timeout(0.5, [](void*) {
        if (Fl_Window* chooser = Fl::modal()) GuiTest::focus_now(chooser);
        GuiTest::key_now("Escape");
    });
}

// Reads the chooser as it shows, does what the test asks in its name field, and confirms.
void look_at_chooser(void*) {
    Fl_Window* chooser = Fl::modal();
    if (!chooser || !chooser->shown()) {
        Fl::repeat_timeout(0.05, look_at_chooser);
        return;
    }
    chooser->wait_for_expose();
    Fl::flush();
    seen = ChooserSeen{};
    seen.title = chooser->label() ? chooser->label() : "";
    collect(*chooser);
    GuiTest::focus_now(chooser);
    for (const std::string& command : user_actions)
        EXPECT_EQ(std::system(("xdotool " + command).c_str()), 0) << command;
    GuiTest::key_now("Return");
    if (warning_expected)
        Fl::add_timeout(0.5, read_warning);
    else if (user_actions.empty())
        Fl::add_timeout(1, close_chooser_shown_again);
}

std::optional<std::string> run_file_dialog(FileDialogKind kind, const std::string& folder,
                                           const std::vector<std::string>& actions) {
    user_actions = actions;
    warning_expected = kind == FileDialogKind::open;
    Fl::add_timeout(0.2, look_at_chooser);
    Fl::add_timeout(8, give_up);
    const std::optional<std::string> chosen = make_fltk_dialogs()->file_dialog(
        {kind, "", "parameters (*.dal)|*.DAL| ", "dal", folder, "*.dal"});
    Fl::remove_timeout(give_up);
    return chosen;
}

std::optional<std::string> run_save_dialog(const std::string& folder,
                                           const std::vector<std::string>& actions) {
    return run_file_dialog(FileDialogKind::save, folder, actions);
}

// A name typed in the chooser's name field after what it holds.
std::vector<std::string> typing(const std::string& name) {
    return {"type --delay 20 '" + name + "'"};
}

class ScratchFolder {
  public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("tramdek_chooser_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_ / "Parametres");
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string parametres() const { return (path_ / "Parametres").string(); }
    std::filesystem::path root() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The name field holds the folder and no name; confirmed as it came, it opens that folder
// again rather than naming a file, and a name typed lies in the folder.
TEST_F(FltkDialogs, SaveDialogStartsInItsFolderWithNoName) {
    ScratchFolder folder;
    EXPECT_EQ(run_save_dialog(folder.parametres(), {}), std::nullopt);
    EXPECT_EQ(seen.name_field, folder.parametres() + "/");
    EXPECT_TRUE(seen.shown_again);
    EXPECT_EQ(run_save_dialog(folder.parametres(), typing("appris")),
              (std::filesystem::path(folder.parametres()) / "appris").string());
}

// The user's home folder for a while, as "~" names it.
class Home {
  public:
    explicit Home(const std::string& folder) : before_(std::getenv("HOME")) {
        ::setenv("HOME", folder.c_str(), 1);
    }
    ~Home() {
        if (before_)
            ::setenv("HOME", before_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }

  private:
    std::optional<std::string> before_;
};

// Select all and type, the usual way to name a file: a name typed into the emptied field lies
// in the chooser's folder (the current folder is another), a path typed whole stands as typed,
// "~" and "$" included, and a folder's name opens that folder, where the name typed next lies.
TEST_F(FltkDialogs, ANameTypedIntoTheEmptiedFieldLiesInTheChoosersFolder) {
    ScratchFolder folder;
    const std::filesystem::path parametres = folder.parametres();
    std::filesystem::create_directories(parametres / "Anciens");
    // Longer than the chooser's folder and "~", which it replaces.
    const std::filesystem::path personal = folder.root() / "Dossier_personnel";
    std::filesystem::create_directories(personal);
    const Home home(personal.string());
    struct Case {
        std::vector<std::string> typed;  // after Ctrl+A and BackSpace
        std::filesystem::path chosen;
    };
    const Case cases[] = {
        {{"type partie"}, parametres / "partie"},
        {{"type " + (folder.root() / "partie.dal").string()}, folder.root() / "partie.dal"},
        {{"type Anciens", "key Return", "type partie"}, parametres / "Anciens" / "partie"},
        {{"type 'prix$2'"}, parametres / "prix$2"},
        {{"type '~/partie'"}, personal / "partie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.front());
        std::vector<std::string> actions = {"key ctrl+a BackSpace"};
        for (const std::string& command : c.typed) actions.push_back(command);
        EXPECT_EQ(run_save_dialog(parametres, actions), c.chosen.string());
    }
}

TEST_F(FltkDialogs, BoxesAndChooserSpeakTheWordsGiven) {
    Words italian_words(italian());
    EXPECT_EQ(answer(MessageButtons::yes_no_cancel, "Annulla"), MessageResult::cancel);
    EXPECT_EQ(answer(MessageButtons::ok_cancel, "Va bene"), MessageResult::ok);

    ScratchFolder folder;
    run_save_dialog(folder.parametres(), {});
    EXPECT_EQ(seen.title, "Salva con nome");
    for (const char* word :
         {"Mostra:", "Nome file:", "Annulla", "Va bene", "Mostra i file nascosti"})
        EXPECT_NE(std::find(seen.words.begin(), seen.words.end(), word), seen.words.end()) << word;
    for (const char* english : {"Show:", "Filename:", "Cancel", "Preview", "Show hidden files"})
        EXPECT_EQ(std::find(seen.words.begin(), seen.words.end(), english), seen.words.end())
            << english;
}

// The toolkit's own warning for a file that does not exist, in the words given.
TEST_F(FltkDialogs, TheChoosersWarningSpeaksTheWordsGiven) {
    Words italian_words(italian());
    ScratchFolder folder;
    EXPECT_EQ(run_file_dialog(FileDialogKind::open, folder.parametres(), typing("assente")),
              std::nullopt);
    EXPECT_EQ(seen.title, "Attenzione");
    for (const char* word : {"Scegliere un file esistente.", "Chiudi"})
        EXPECT_NE(std::find(seen.words.begin(), seen.words.end(), word), seen.words.end()) << word;
}

}  // namespace
