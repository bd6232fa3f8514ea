// The installer's windows on the screen: the backdrop's gradient at two heights, the
// destination dialog with its refusals and its browse button, and the progress window.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "installer/backdrop_form.h"
#include "installer/param_dlg.h"
#include "installer/stand_in_system.h"
#include "installer/windowed_ui.h"
#include "package_fixture.h"
#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/image_control.h"
#include "platform/list_box.h"
#include "platform/window_placement.h"
#include "tests/platform/gui_fixture.h"
// After the test framework, whose names the window system's headers would take as macros.
#include <FL/fl_draw.H>

namespace installer {
namespace {

// The platform's window tests' fixture, taken on beside the machine's: the display, its turn
// on it, and the scripted boxes and dialogs.
class Display : public GuiTest {
    void TestBody() override {}
};

class InstallerWindows : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        gui_.SetUp();
    }
    void TearDown() override {
        gui_.TearDown();
        PackageTest::TearDown();
    }

    // The boxes shown, as "caption: text".
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        for (const auto& shown : gui_.script_->transcript()) {
            if (const auto* box = std::get_if<MessageBoxRequest>(&shown)) {
                boxes.push_back(box->title + ": " + box->text);
            }
        }
        return boxes;
    }

    // A dialog as the installation fills it, proposing the destination.
    void Propose(TParamDlg& dialog, const std::string& destination) {
        dialog.InitialDest = destination;
        dialog.CaptionWarning = "Warning";
        dialog.NoDestText = "Destination needed";
        dialog.DriveErrorText = "Drive %s does not exist";
        dialog.UnspellableText = "%s holds a character that the installation's code page lacks";
        dialog.get<Edit>("Edit1").set_text(destination);
    }

    // Installs with the windows, as a person who confirms the destination dialog as proposed
    // once it is on the screen; the boxes are answered by the script.
    void InstallWithWindows() {
        WindowedUserInterface ui;
        TForm1 form(ui, package_);
        Fl::add_timeout(0.05, ConfirmDestination);
        Fl::add_timeout(30, GiveUp);
        form.FormCreate({"_Kelvor", (package_ / "setup.exe").string()});
        Fl::remove_timeout(ConfirmDestination);
        Fl::remove_timeout(GiveUp);
    }

    // The boxes' requests shown, of the kind given.
    std::vector<MessageBoxRequest> BoxRequests() const {
        std::vector<MessageBoxRequest> boxes;
        for (const auto& shown : gui_.script_->transcript()) {
            if (const auto* box = std::get_if<MessageBoxRequest>(&shown)) boxes.push_back(*box);
        }
        return boxes;
    }

    // What a person meets at the toolkit's windows during an installation: at each step the
    // window of that title comes up, the captions it shows are noted, and the button of that
    // caption is clicked, or the key pressed.
    struct Step {
        std::string window;
        std::string press;
        std::vector<std::string> seen = {};
        std::vector<std::string> cut = {};  // the buttons' captions wider than their buttons
        std::vector<std::string> overlapping = {};  // the captions of buttons over another
    };

    // Installs with the toolkit's own boxes and dialogs on the screen, taking the steps.
    void InstallAsAPerson(std::vector<Step>& steps) {
        steps_ = &steps;
        next_step_ = 0;
        std::unique_ptr<DialogBackend> scripted = set_dialog_backend(make_fltk_dialogs());
        WindowedUserInterface ui;
        TForm1 form(ui, package_);
        Fl::add_timeout(0.05, TakeStep);
        Fl::add_timeout(30, GiveUp);
        form.FormCreate({"_Kelvor", (package_ / "setup.exe").string()});
        Fl::remove_timeout(TakeStep);
        Fl::remove_timeout(GiveUp);
        set_dialog_backend(std::move(scripted));
        EXPECT_EQ(next_step_, steps.size()) << "steps taken";
    }

    Display gui_;

  private:
    static void Captions(Fl_Group& group, Step& step, std::vector<Fl_Widget*>& buttons) {
        for (int i = 0; i < group.children(); ++i) {
            Fl_Widget* child = group.child(i);
            if (child->label() && *child->label() && child->visible()) {
                step.seen.push_back(child->label());
                if (!Fits(*child)) step.cut.push_back(child->label());
                if (dynamic_cast<Fl_Button*>(child)) buttons.push_back(child);
            }
            if (Fl_Group* inner = child->as_group()) Captions(*inner, step, buttons);
        }
    }

    static void Overlapping(const std::vector<Fl_Widget*>& buttons, Step& step) {
        for (Fl_Widget* a : buttons) {
            for (Fl_Widget* b : buttons) {
                if (a != b && a->x() < b->x() + b->w() && b->x() < a->x() + a->w() &&
                    a->y() < b->y() + b->h() && b->y() < a->y() + a->h()) {
                    step.overlapping.push_back(a->label());
                    break;
                }
            }
        }
    }

    // A push button's caption fits inside its frame, beside the return arrow of a default
    // button, which takes the button's height or a third of its width.
    static bool Fits(Fl_Widget& widget) {
        if (!dynamic_cast<Fl_Button*>(&widget) || dynamic_cast<Fl_Light_Button*>(&widget))
            return true;
        const int arrow =
            dynamic_cast<Fl_Return_Button*>(&widget) ? std::min(widget.h(), widget.w() / 3) - 4 : 0;
        fl_font(widget.labelfont(), widget.labelsize());
        return fl_width(widget.label()) + 6 <= widget.w() - arrow;
    }

    static void TakeStep(void*) {
        if (next_step_ == steps_->size()) return;
        Step& step = (*steps_)[next_step_];
        Fl_Window* window = Fl::modal();
        if (!window || !window->shown() || !window->label() || step.window != window->label()) {
            Fl::repeat_timeout(0.05, TakeStep);
            return;
        }
        window->wait_for_expose();
        Fl::flush();
        std::vector<Fl_Widget*> buttons;
        Captions(*window, step, buttons);
        Overlapping(buttons, step);
        GuiTest::focus_now(window);
        if (Fl_Button* button = FindButton(*window, step.press)) {
            GuiTest::press_now(window, button->x() + button->w() / 2,
                               button->y() + button->h() / 2);
        } else {
            GuiTest::key_now(step.press);
        }
        ++next_step_;
        Fl::repeat_timeout(0.05, TakeStep);
    }

    static inline std::vector<Step>* steps_ = nullptr;
    static inline size_t next_step_ = 0;

    static Fl_Button* FindButton(Fl_Group& group, const std::string& caption) {
        for (int i = 0; i < group.children(); ++i) {
            Fl_Widget* child = group.child(i);
            if (child->label() && caption == child->label()) {
                if (auto* button = dynamic_cast<Fl_Button*>(child)) return button;
            }
            if (Fl_Group* inner = child->as_group()) {
                if (Fl_Button* button = FindButton(*inner, caption)) return button;
            }
        }
        return nullptr;
    }

    // A window nobody answered in time is closed, and so is every one that follows until the
    // installation returns, so that the test fails instead of waiting for ever.
    static void GiveUp(void*) {
        if (Fl_Window* window = Fl::modal()) {
            ADD_FAILURE() << "the window \"" << (window->label() ? window->label() : "")
                          << "\" was not answered";
            window->hide();
        }
        Fl::repeat_timeout(1, GiveUp);
    }

    // Clicks Continue once the dialog is on the screen, as a person does.
    static void ConfirmDestination(void*) {
        Fl_Window* dialog = Fl::modal();
        Fl_Button* button = nullptr;
        if (dialog && dialog->shown() && dialog->label() &&
            std::string(dialog->label()) == "Installation parameters") {
            button = FindButton(*dialog, "Continue");
        }
        if (!button) {
            Fl::repeat_timeout(0.05, ConfirmDestination);
            return;
        }
        dialog->wait_for_expose();
        Fl::flush();
        GuiTest::focus_now(dialog);
        GuiTest::press_now(dialog, button->x() + button->w() / 2, button->y() + button->h() / 2);
    }
};

Backdrop NavyBackdrop() {
    Backdrop backdrop;
    backdrop.title = "Tool Setup";
    backdrop.comment1 = "A long first comment that the backdrop wraps at the width of its label.";
    backdrop.copyright = "(c) Tests";
    backdrop.background_color = rgb(0, 0, 0x80);
    backdrop.title_color = rgb(0xFF, 0xFF, 0);
    backdrop.copyright_color = rgb(0xFF, 0xFF, 0xFF);
    backdrop.paint_gradient = true;
    backdrop.gradient_blue = true;
    return backdrop;
}

TEST_F(InstallerWindows, BackdropBandsFollowTheClientHeight) {
    WindowedUserInterface ui;
    ui.ShowBackdrop(NavyBackdrop());
    BackdropForm& backdrop = ui.Backdrop();
    GuiTest::show_and_wait(backdrop);
    const ScreenSize screen = screen_size();
    ASSERT_EQ(screen.height, 1024) << "run under xvfb-run -s \"-screen 0 1280x1024x24\"";

    // 1024 pixels high: bands of 3 up to band 255, which ends at 768; the plain colour below.
    Bitmap shot = GuiTest::screenshot(backdrop);
    ASSERT_EQ(shot.height(), 1024);
    const int x = shot.width() - 3;
    for (int y : {0, 2, 3, 299, 600, 767}) EXPECT_EQ(shot.pixel(x, y), rgb(0, 0, y / 3)) << y;
    for (int y : {768, 900, 1023}) EXPECT_EQ(shot.pixel(x, y), rgb(0, 0, 0x80)) << y;
    // The labels follow the size: the copyright line 90 pixels above the bottom.
    EXPECT_EQ(backdrop.get<Label>("Cp").bounds(), (Bounds{28, 934, 1280 - 56, 21}));
    EXPECT_EQ(backdrop.get<Label>("Comm1").bounds().width, 1280 - 112);

    // 480 pixels high: bands of 2, the last band 240 is cut by the bottom edge.
    place_window(backdrop, 0, 0, 800, 480);
    GuiTest::pump_until([] { return false; }, 0.3);
    shot = GuiTest::screenshot(backdrop);
    ASSERT_EQ(shot.height(), 480);
    for (int y : {0, 1, 2, 301, 479}) EXPECT_EQ(shot.pixel(797, y), rgb(0, 0, y / 2)) << y;

    // The title in yellow over its grey shadow, both letting the gradient show around them.
    int yellow = 0, grey = 0, gradient = 0;
    for (int y = 14; y < 38; ++y) {
        for (int px = 84; px < 240; ++px) {
            const Colour c = shot.pixel(px, y);
            yellow += c == rgb(0xFF, 0xFF, 0);
            grey += c == rgb(0x80, 0x80, 0x80);
            gradient += c == rgb(0, 0, y / 2);
        }
    }
    EXPECT_GT(yellow, 40);
    EXPECT_GT(grey, 10);
    EXPECT_GT(gradient, 1000);
}

TEST_F(InstallerWindows, BackdropWithoutGradientIsPlain) {
    WindowedUserInterface ui;
    Backdrop backdrop = NavyBackdrop();
    backdrop.paint_gradient = false;
    backdrop.background_color = rgb(0x20, 0x60, 0);
    ui.ShowBackdrop(backdrop);
    GuiTest::show_and_wait(ui.Backdrop());
    const Bitmap shot = GuiTest::screenshot(ui.Backdrop());
    for (int y : {0, 500, 1000}) EXPECT_EQ(shot.pixel(1270, y), rgb(0x20, 0x60, 0)) << y;
}

TEST_F(InstallerWindows, LogoIsStretchedOverItsPlace) {
    Bitmap logo(2, 2, rgb(0xFF, 0, 0));
    logo.set_pixel(1, 1, rgb(0, 0xFF, 0));
    logo.save_bmp((root_ / "logo.bmp").string());
    Backdrop backdrop = NavyBackdrop();
    backdrop.logo_name = "LOGO.BMP";
    backdrop.logo_bytes = Read(root_ / "logo.bmp");
    BackdropForm form;
    form.Apply(backdrop);
    const Bitmap& shown = form.get<Image>("Image1").picture();
    ASSERT_EQ(shown.width(), 64);
    EXPECT_EQ(shown.pixel(31, 31), rgb(0xFF, 0, 0));
    EXPECT_EQ(shown.pixel(32, 32), rgb(0, 0xFF, 0));

    backdrop.logo_name = "logo.gif";
    EXPECT_THROW(form.Apply(backdrop), std::runtime_error);
    backdrop.logo_name = "logo.bmp";
    backdrop.logo_bytes = "BM but no picture";
    EXPECT_THROW(form.Apply(backdrop), std::runtime_error);
}

TEST_F(InstallerWindows, DestinationDialogAsShown) {
    TParamDlg dialog;
    Propose(dialog, "C:\\Program Files\\Tool");
    dialog.get<Button>("OKBtn").set_caption(WithoutAccessKey("C&ontinue"));
    dialog.get<ListBox>("ListBox1").add("Tool");
    GuiTest::show_and_wait(dialog);
    const Bitmap shot = GuiTest::screenshot(dialog);
    ASSERT_EQ(shot.width(), 364);
    ASSERT_EQ(shot.height(), 261);
    const Colour face = rgb(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(shot.pixel(300, 150), face);
    EXPECT_EQ(shot.pixel(8 + 340, 28 + 10), rgb(0xFF, 0xFF, 0xFF));  // the edit boxes
    EXPECT_EQ(shot.pixel(8 + 225, 98 + 10), rgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(shot.pixel(8 + 200, 122 + 80), rgb(0xFF, 0xFF, 0xFF));  // the list
    EXPECT_NE(shot.pixel(100, 224), face);                            // the line above the buttons
    EXPECT_EQ(dialog.get<Button>("OKBtn").caption(), "Continue");
    EXPECT_EQ(WithoutAccessKey("Fish && &Chips"), "Fish & Chips");
}

TEST_F(InstallerWindows, DestinationIsRefusedAndTheProposalRestored) {
    struct Case {
        const char* proposal;
        const char* typed;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"C:\\Tool", "", {"Warning: Destination needed"}},
        {"Q:\\Tool", "", {"Warning: Destination needed", "Warning: Drive Q: does not exist"}},
        {"C:\\Tool", "q:\\elsewhere", {"Warning: Drive Q: does not exist"}},
        {"C:\\Tool", "\\\\server\\share", {"Warning: Drive \\: does not exist"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TParamDlg dialog;
        Propose(dialog, c.proposal);
        dialog.get<Edit>("Edit1").set_text(c.typed);
        const size_t shown = gui_.script_->transcript().size();
        dialog.get<Button>("OKBtn").click();
        EXPECT_EQ(dialog.modal_result(), ModalResult::none);
        EXPECT_EQ(dialog.get<Edit>("Edit1").text(), c.proposal);
        const std::vector<std::string> boxes = Boxes();
        EXPECT_EQ(std::vector<std::string>(boxes.begin() + static_cast<long>(shown), boxes.end()),
                  c.boxes);
    }
    TParamDlg dialog;
    Propose(dialog, "C:\\Tool");
    dialog.get<Edit>("Edit1").set_text("c:\\New\\Folder");
    dialog.get<Button>("OKBtn").click();
    EXPECT_EQ(dialog.modal_result(), ModalResult::ok);
    dialog.get<Button>("CancelBtn").click();
    EXPECT_EQ(dialog.modal_result(), ModalResult::cancel);
}

// A Windows-1252 script cannot spell every letter: a destination or group that holds one is
// refused and stays as typed, for the user to mend; the letters it has are taken.
TEST_F(InstallerWindows, NameTheScriptCannotSpellIsRefusedAndKeptToMend) {
    struct Case {
        const char* destination;
        const char* group;
        std::vector<std::string> boxes;
    };
    const std::string lacks = " holds a character that the installation's code page lacks";
    const Case cases[] = {
        {"C:\\Apps\\Łódź", "Tool", {"Warning: C:\\Apps\\Łódź" + lacks}},
        {"C:\\Apps\\Tool", "Łódź", {"Warning: Łódź" + lacks}},
        {"", "Łódź", {"Warning: Łódź" + lacks}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.destination) + " | " + c.group);
        TParamDlg dialog;
        Propose(dialog, "C:\\Tool");
        dialog.Encoding = ScriptEncoding::windows_1252;
        dialog.get<Edit>("Edit1").set_text(c.destination);
        dialog.get<Edit>("Edit2").set_text(c.group);
        const size_t shown = Boxes().size();
        dialog.get<Button>("OKBtn").click();
        EXPECT_EQ(dialog.modal_result(), ModalResult::none);
        EXPECT_EQ(dialog.get<Edit>("Edit1").text(), c.destination);
        EXPECT_EQ(dialog.get<Edit>("Edit2").text(), c.group);
        const std::vector<std::string> boxes = Boxes();
        EXPECT_EQ(std::vector<std::string>(boxes.begin() + static_cast<long>(shown), boxes.end()),
                  c.boxes);
    }
    TParamDlg dialog;
    Propose(dialog, "C:\\Tool");
    dialog.Encoding = ScriptEncoding::windows_1252;
    dialog.get<Edit>("Edit1").set_text("C:\\Apps\\Thé");
    dialog.get<Edit>("Edit2").set_text("Café");
    dialog.get<Button>("OKBtn").click();
    EXPECT_EQ(dialog.modal_result(), ModalResult::ok);
    EXPECT_EQ(dialog.Destination(), "C:\\Apps\\Th\xE9");
}

TEST_F(InstallerWindows, BrowseKeepsTheNewFoldersBelowTheFolderChosen) {
    std::filesystem::create_directories(Host("C:\\Apps"));
    std::filesystem::create_directories(Host("E:\\Work"));
    struct Case {
        const char* typed;
        std::optional<std::string> chosen;  // Windows path; none: cancelled
        std::string opened_on;              // Windows path, "" for the machine
        const char* result;
    };
    const Case cases[] = {
        {"C:\\Apps\\Firm\\Tool", "E:\\Work", "C:\\Apps", "E:\\Work\\Firm\\Tool"},
        {"C:\\Apps\\", "E:\\Work", "C:\\Apps", "E:\\Work"},
        {"C:\\Apps\\Firm\\Tool", std::nullopt, "C:\\Apps", "C:\\Apps\\Firm\\Tool"},
        {"Q:\\Firm\\Tool", "E:\\Work", "", "E:\\Work\\Firm\\Tool"},
        {"Tool", "C:\\Apps", "", "C:\\Apps\\Tool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TParamDlg dialog;
        Propose(dialog, c.typed);
        if (c.chosen) {
            gui_.script_->choose_file(Host(*c.chosen).string());
        } else {
            gui_.script_->cancel_file();
        }
        dialog.get<Button>("BtnBrowse").click();
        const auto& request = std::get<FolderDialogRequest>(gui_.script_->transcript().back());
        EXPECT_EQ(request.initial_folder,
                  c.opened_on.empty() ? machine_.string() : Host(c.opened_on).string());
        EXPECT_EQ(dialog.get<Edit>("Edit1").text(), c.result);
    }
    // A Windows-1252 script: the folders, named in UTF-8 here, are looked for, and the answer
    // given, in its bytes.
    std::filesystem::create_directories(machine_ / "C/Café");
    std::filesystem::create_directories(machine_ / "E/Thé");
    SetCodePage(ScriptEncoding::windows_1252);
    {
        TParamDlg dialog;
        dialog.Encoding = ScriptEncoding::windows_1252;
        dialog.SetDestination("C:\\Caf\xE9\\Tool");
        EXPECT_EQ(dialog.get<Edit>("Edit1").text(), "C:\\Caf\xC3\xA9\\Tool");
        gui_.script_->choose_file((machine_ / "E/Thé").string());
        dialog.get<Button>("BtnBrowse").click();
        const auto& request = std::get<FolderDialogRequest>(gui_.script_->transcript().back());
        EXPECT_EQ(request.initial_folder, (machine_ / "C/Café").string());
        EXPECT_EQ(dialog.get<Edit>("Edit1").text(), "E:\\Th\xC3\xA9\\Tool");
        EXPECT_EQ(dialog.Destination(), "E:\\Th\xE9\\Tool");

        // A folder whose name the code page cannot spell has no name on the machine.
        std::filesystem::create_directories(machine_ / "E/→");
        gui_.script_->choose_file((machine_ / "E/→").string());
        dialog.get<Button>("BtnBrowse").click();
        EXPECT_EQ(dialog.Destination(), "E:\\Th\xE9\\Tool");
    }
    SetCodePage(ScriptEncoding::utf8);
    // A folder outside the machine cannot be a destination, nor one whose name holds a
    // separator of the machine's paths, which would name other folders or none: nothing
    // changes.
    std::filesystem::create_directories(machine_ / "C/Apps/x\\y");
    std::filesystem::create_directories(machine_ / "C/Apps/a:b");
    for (const std::filesystem::path& chosen :
         {root_, machine_ / "C/Apps/x\\y", machine_ / "C/Apps/a:b"}) {
        SCOPED_TRACE(chosen);
        TParamDlg dialog;
        Propose(dialog, "C:\\Apps");
        gui_.script_->choose_file(chosen.string());
        dialog.get<Button>("BtnBrowse").click();
        EXPECT_EQ(dialog.get<Edit>("Edit1").text(), "C:\\Apps");
    }
}

// A script of either code page names its folders, files, group and shortcuts in UTF-8 on this
// system, the same with windows and without; the uninstall log keeps the script's bytes.
TEST_F(InstallerWindows, ScriptOfEitherCodePageInstallsAsWithoutWindows) {
    const std::filesystem::path menu = home_ / ".local/share/applications";
    const std::filesystem::path folder = machine_ / "C/Program Files/Café";
    for (const ScriptEncoding encoding : {ScriptEncoding::windows_1252, ScriptEncoding::utf8}) {
        SCOPED_TRACE(encoding == ScriptEncoding::utf8 ? "UTF-8" : "Windows-1252");
        const auto spelled = [&](const std::string& text) { return ScriptText(text, encoding); };
        Build(spelled("[Application]\r\nName=Café\r\nTitle=Café Setup\r\n"
                      "DefaultDir=<Program Files>\\Café\r\nDefaultGroup=Café Group\r\n"
                      "Uninstall=1\r\n"
                      "[Icons]\r\nTool=Café;<\\>\\<Application>\\tool.sh;;;;;0\r\n"
                      "[Package]\r\nLayout=embedded\r\n"
                      "[Content]\r\ntool.sh=tool.sh;<\\>\\<Application>;deflated\r\n"
                      "Thé.txt=tea.txt;<\\>\\<Application>\\Données;stored\r\n"),
              {{"tool.sh", "#!/bin/sh\n"}, {"tea.txt", "tea"}});
        const std::string log = spelled(
            "[Files]\r\n0=C:\\Program Files\\Café\\tool.sh\r\n"
            "1=C:\\Program Files\\Café\\Données\\Thé.txt\r\n\r\n"
            "[Folders]\r\n0=C:\\Program Files\\Café\\\r\n"
            "1=C:\\Program Files\\Café\\Données\\\r\n\r\n"
            "[Icons]\r\nCafé=C:\\Windows\\Start Menu\\Programs\\Café Group\\Café.desktop\r\n");

        Install();
        const auto without_windows = std::pair(Tree(machine_), Tree(menu));
        EXPECT_NE(Read(folder / "uninstal.dat").find(log), std::string::npos);
        EXPECT_EQ(Read(folder / "Données/Thé.txt"), "tea");
        EXPECT_TRUE(std::filesystem::exists(menu / "Café Group/Café.desktop"));
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(menu);

        InstallWithWindows();
        EXPECT_EQ(std::pair(Tree(machine_), Tree(menu)), without_windows);
        EXPECT_EQ(BoxRequests(), std::vector<MessageBoxRequest>{});
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(menu);
    }
}

// The toolkit's folder browser, its warning and the boxes speak the installer's language, the
// script's words among them, as every other window of the installer does.
TEST_F(InstallerWindows, TheToolkitsDialogsSpeakTheInstallersLanguage) {
    struct Language {
        std::string titles, cancel, warning;
    };
    for (const Language& language :
         {Language{"", "Cancel", "Warning"},
          Language{"[Titles]\r\nBtnCancel=&Abbrechen\r\nWarning=Warnung\r\n", "Abbrechen",
                   "Warnung"}}) {
        SCOPED_TRACE(language.cancel);
        Build("[Application]\r\nName=Tool\r\nDefaultDir=<Program Files>\\Tool\r\n" +
                  language.titles +
                  "[Package]\r\nLayout=volumes\r\nVolumeSize=100\r\n"
                  "[Content]\r\ntool.exe=tool.exe;<\\>\\<Application>;stored\r\n",
              {{"tool.exe", std::string(300, 't')}});
        std::filesystem::remove(package_ / "disk.d02");
        std::filesystem::remove_all(Host("C:\\Program Files\\Tool"));
        std::vector<Step> steps = {{"Installation parameters", "Browse..."},
                                   {"Choose Folder", "ctrl+a BackSpace A b s e n t Return"},
                                   {language.warning, "Escape"},
                                   {"Choose Folder", "Escape"},
                                   {"Installation parameters", "Continue"},
                                   {"Next disk", language.cancel},
                                   {"Information", "Return"}};
        InstallAsAPerson(steps);

        const auto shows = [&](size_t step, const std::string& caption) {
            const std::vector<std::string>& seen = steps[step].seen;
            return std::find(seen.begin(), seen.end(), caption) != seen.end();
        };
        for (const std::string& caption :
             {std::string("OK"), std::string("Show:"), std::string("Filename:"), language.cancel})
            EXPECT_TRUE(shows(1, caption)) << caption;
        EXPECT_FALSE(shows(1, "Annuler"));
        EXPECT_EQ(steps[1].cut, std::vector<std::string>{});
        EXPECT_TRUE(shows(2, "Please choose an existing file!"));
        EXPECT_TRUE(shows(5, "OK"));
        EXPECT_TRUE(shows(5, language.cancel));
        EXPECT_TRUE(shows(6, "Installation interrupted"));
    }
}

// The script's captions, longer than the buttons were drawn for, are shown whole, each button
// beside the others.
TEST_F(InstallerWindows, DestinationButtonsWidenToTheirCaptions) {
    Build(
        "[Application]\r\nName=Tool\r\nDefaultDir=<Program Files>\\Tool\r\n"
        "[Titles]\r\nBtnContinue=&Doorgaan met installeren\r\n"
        "BtnCancel=&Installatie annuleren\r\nBtnBrowse=&Bladeren naar map...\r\n"
        "[Package]\r\nLayout=embedded\r\n"
        "[Content]\r\ntool.exe=tool.exe;<\\>\\<Application>;stored\r\n",
        {{"tool.exe", "tool"}});
    std::vector<Step> steps = {{"Installation parameters", "Installatie annuleren"},
                               {"Information", "Return"}};
    InstallAsAPerson(steps);
    for (const char* caption :
         {"Doorgaan met installeren", "Installatie annuleren", "Bladeren naar map..."}) {
        EXPECT_NE(std::find(steps[0].seen.begin(), steps[0].seen.end(), caption),
                  steps[0].seen.end())
            << caption;
    }
    EXPECT_EQ(steps[0].cut, std::vector<std::string>{});
    EXPECT_EQ(steps[0].overlapping, std::vector<std::string>{});
}

TEST_F(InstallerWindows, GroupIsPickedFromTheList) {
    TParamDlg dialog;
    auto& list = dialog.get<ListBox>("ListBox1");
    for (const char* group : {"Tool", "Accessories", "Games"}) list.add(group);
    dialog.get<Edit>("Edit2").set_text("Tool");
    dialog.get<ListBox>("ListBox1").click();
    EXPECT_EQ(dialog.get<Edit>("Edit2").text(), "Tool");
    list.set_item_index(2);
    list.click();
    EXPECT_EQ(dialog.get<Edit>("Edit2").text(), "Games");
}

TEST_F(InstallerWindows, ProgressWindowShowsTheStepAndTheBar) {
    WindowedUserInterface ui;
    ui.ShowProgress("Copying files", "C:\\Program Files\\Tool\\tool.exe");
    ui.SetProgress(50);
    TProgForm& progress = *ui.Progress();
    GuiTest::show_and_wait(progress);
    Bitmap shot = GuiTest::screenshot(progress);
    ASSERT_EQ(shot.width(), 353);
    ASSERT_EQ(shot.height(), 98);
    const Colour bar = rgb(0, 0, 0x80);
    EXPECT_EQ(shot.pixel(20 + 313 / 4, 78), bar);
    EXPECT_NE(shot.pixel(20 + 313 * 3 / 4, 78), bar);
    int ink = 0;
    for (int y = 10; y < 61; ++y) {
        for (int x = 20; x < 333; ++x) ink += green_of(shot.pixel(x, y)) < 0x60;
    }
    EXPECT_GT(ink, 50);

    ui.SetProgress(100);
    GuiTest::pump_until([] { return false; }, 0.2);
    shot = GuiTest::screenshot(progress);
    EXPECT_EQ(shot.pixel(20 + 313 * 3 / 4, 78), bar);
    ui.CloseProgress();
    EXPECT_EQ(ui.Progress(), nullptr);
}

}  // namespace
}  // namespace installer
