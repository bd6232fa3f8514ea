// The toolkit's message box, answered by clicks and keys on the screen.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <cstring>
#include <string>
#include <vector>

#include "gui_fixture.h"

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

MessageResult answer(MessageButtons buttons, const std::string& what_user_does,
                     const std::vector<std::string>& captions = {}) {
    action = what_user_does;
    Fl::add_timeout(0.2, act_on_box);
    Fl::add_timeout(5, give_up);
    const MessageResult result = make_fltk_dialogs()->message_box(
        {"Voulez-vous sauver la partie ?", "Quorel", MessageIcon::question, buttons, captions});
    Fl::remove_timeout(give_up);
    return result;
}

TEST_F(FltkDialogs, BoxReturnsTheButtonChosen) {
    EXPECT_EQ(answer(MessageButtons::yes_no, "Non"), MessageResult::no);
    EXPECT_EQ(answer(MessageButtons::yes_no_cancel, "Oui"), MessageResult::yes);
    EXPECT_EQ(answer(MessageButtons::ok_cancel, "Annuler"), MessageResult::cancel);
    EXPECT_EQ(answer(MessageButtons::ok, "Return"), MessageResult::ok);
}

TEST_F(FltkDialogs, BoxOfAnotherLanguageShowsTheCaptionsGiven) {
    EXPECT_EQ(answer(MessageButtons::ok_cancel, "Cancel", {"OK", "Cancel"}), MessageResult::cancel);
    EXPECT_EQ(answer(MessageButtons::yes_no, "No", {"Yes", "No"}), MessageResult::no);
}

TEST_F(FltkDialogs, EscapeGivesWhatClosingTheBoxGives) {
    EXPECT_EQ(answer(MessageButtons::yes_no, "Escape"), MessageResult::no);
    EXPECT_EQ(answer(MessageButtons::yes_no_cancel, "Escape"), MessageResult::cancel);
    EXPECT_EQ(answer(MessageButtons::ok, "Escape"), MessageResult::ok);
}

}  // namespace
