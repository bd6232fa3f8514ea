/*
 * Stands in for the person at the screen: the constructor sorts the answer file into one queue per
 * kind of question, and the overrides that ask something draw from those queues through Next.
 * After construction the queues only shrink, so the order of the questions decides which answer
 * each one gets. AskDestination reports its refusals through MessageBox, so the line of a refusal
 * comes before the dialog's own line in the transcript. Progress and waiting leave no trace.
 */
#include "installer/scripted_ui.h"

#include <optional>
#include <stdexcept>

#include "installer/destination_check.h"
#include "installer/message_text.h"
#include "installer/plain_text.h"

namespace installer {

namespace {

// The none case breaks out to the final return, which also covers a value outside the enumeration.
const char* IconName(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::information:
            return "information";
        case BoxIcon::warning:
            return "warning";
        case BoxIcon::error:
            return "error";
        case BoxIcon::question:
            return "question";
        case BoxIcon::none:
            break;
    }
    return "none";
}

const char* AnswerName(BoxAnswer answer) {
    switch (answer) {
        case BoxAnswer::cancel:
            return "cancel";
        case BoxAnswer::yes:
            return "yes";
        case BoxAnswer::no:
            return "no";
        case BoxAnswer::ok:
            break;
    }
    return "ok";
}

}  // namespace

// The stream is kept by reference and must outlive this object.
ScriptedUserInterface::ScriptedUserInterface(const std::filesystem::path& answers,
                                             std::ostream& transcript)
    : transcript_(transcript) {
    if (answers.empty()) return;
    std::ifstream in(answers);
    if (!in) throw std::runtime_error("Cannot open the answer file " + answers.string());
    std::string line;
    while (std::getline(in, line)) {
        // A file with CRLF line ends would otherwise yield "yes\r", which matches no button and
        // would count as no.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first "=" splits, so "group=A=B" gives the answer "A=B". Nothing is trimmed:
        // "box = yes" is filed under "box " and is not found as "box".
        size_t equals = line.find('=');
        if (equals != std::string::npos) {
            answers_[line.substr(0, equals)].push_back(line.substr(equals + 1));
        }
    }
}

// An answer left blank ("group=") and an exhausted queue both return an empty text; a caller that
// must tell them apart looks at the queue first.
std::string ScriptedUserInterface::Next(const std::string& kind) {
    auto& queue = answers_[kind];
    if (queue.empty()) return "";
    std::string answer = queue.front();
    queue.pop_front();
    return answer;
}

BoxAnswer ScriptedUserInterface::MessageBox(const std::string& text, const std::string& caption,
                                            BoxIcon icon, BoxButtons buttons) {
    BoxAnswer answer = BoxAnswer::ok;
    // A box with a single button takes no answer, so it does not shift the answers meant for later
    // questions.
    if (buttons != BoxButtons::ok) {
        std::string given = Next("box");
        if (buttons == BoxButtons::ok_cancel) {
            answer = given == "ok" ? BoxAnswer::ok : BoxAnswer::cancel;
        } else {
            answer = given == "yes" ? BoxAnswer::yes : BoxAnswer::no;
        }
    }
    transcript_ << "box [" << EscapeControls(DisplayText(caption)) << "] (" << IconName(icon)
                << ") " << EscapeControls(DisplayText(text)) << " -> " << AnswerName(answer)
                << '\n';
    transcript_.flush();
    return answer;
}

void ScriptedUserInterface::ShowBackdrop(const Backdrop& backdrop) {
    transcript_ << "backdrop " << EscapeControls(DisplayText(backdrop.title));
    if (!backdrop.logo_name.empty()) {
        transcript_ << " (logo " << EscapeControls(backdrop.logo_name) << ", "
                    << backdrop.logo_bytes.size() << " bytes)";
    }
    transcript_ << '\n';
}

void ScriptedUserInterface::SetScriptWords(const std::string&, const std::string&) {}

DestinationAnswer ScriptedUserInterface::AskDestination(const DestinationQuestion& question) {
    // The names typed, as a window shows them; none: the proposal stands.
    std::optional<std::string> typed_group, typed_destination;
    // The group is typed once per dialog and stays the same through repeated destinations.
    if (!answers_["group"].empty()) typed_group = DisplayText(Next("group"));
    // Each answer is typed over what the box holds and confirmed, with the dialog's checks; a
    // refused one leaves the proposal in the box and the next answer is typed over it. With
    // none left after a refusal, the dialog is cancelled, so no run goes where no answer asked.
    auto type_next = [&] {
        // With a locked destination the queued answers are left unused.
        if (question.destination_locked || answers_["destination"].empty()) return false;
        typed_destination = DisplayText(Next("destination"));
        return true;
    };
    // The result is ignored here: with nothing typed, the proposal is what gets checked.
    type_next();
    const auto refuse = [&](const std::string& text) {
        MessageBox(text, question.warning_caption, BoxIcon::warning, BoxButtons::ok);
    };
    // A name that the script cannot spell is refused as the dialog refuses it; with no one to
    // mend it, the installation stops there.
    const auto take = [&](const std::optional<std::string>& typed, std::string& name) {
        if (!typed) return true;
        if (!CheckSpelling(*typed, question.encoding, question.unspellable_text, refuse))
            return false;
        name = ScriptText(*typed, question.encoding);
        return true;
    };
    DestinationAnswer answer;
    answer.group = question.group;
    // Each pass draws one "dialog" answer, and an empty one confirms. With two destinations and a
    // single "dialog=ok", a refused first destination leads to a second pass, where Next returns
    // "" and the second destination is confirmed too.
    while (Next("dialog") != "cancel") {
        answer.destination = question.destination;
        // A refused destination skips the group, so only one of the two names is reported.
        answer.unspellable =
            !take(typed_destination, answer.destination) || !take(typed_group, answer.group);
        if (answer.unspellable) break;
        answer.accepted =
            CheckDestination(answer.destination, question.destination, question.no_destination_text,
                             question.drive_error_text, refuse);
        // The next destination is drawn only after a refusal; an accepted one leaves the rest
        // queued.
        if (answer.accepted || !type_next()) break;
    }
    const auto shown = [&](const std::string& text) {
        return EscapeControls(ShownText(text, question.encoding));
    };
    transcript_ << "destination [" << EscapeControls(DisplayText(question.caption)) << "] "
                << shown(question.destination) << " | " << shown(question.group) << " -> ";
    if (answer.accepted) {
        transcript_ << shown(answer.destination) << " | " << shown(answer.group) << '\n';
    } else {
        transcript_ << (answer.unspellable ? "refused\n" : "cancel\n");
    }
    transcript_.flush();
    return answer;
}

// Wait returns at once, so the installer's pauses cost a scripted run no time.
void ScriptedUserInterface::ShowProgress(const std::string&, const std::string&) {}
void ScriptedUserInterface::SetProgress(int) {}
void ScriptedUserInterface::CloseProgress() {}
void ScriptedUserInterface::Wait(int) {}

void ScriptedUserInterface::Note(const std::string& text) {
    transcript_ << "note " << EscapeControls(DisplayText(text)) << '\n';
    transcript_.flush();
}

}  // namespace installer
