#include "installer/destination_check.h"

#include "installer/message_text.h"
#include "installer/stand_in_system.h"

namespace installer {

bool CheckSpelling(const std::string& typed, ScriptEncoding encoding, const std::string& text,
                   const std::function<void(const std::string& text)>& refuse) {
    if (CanSpell(typed, encoding)) return true;
    // The text as shown, so that it holds the name as typed.
    refuse(FillMessage(ShownText(text, encoding), {typed}));
    return false;
}

bool CheckDestination(std::string& destination, const std::string& proposal,
                      const std::string& no_destination_text, const std::string& drive_error_text,
                      const std::function<void(const std::string& text)>& refuse) {
    bool refused = false;
    if (destination.empty()) {
        refuse(no_destination_text);
        destination = proposal;
        refused = true;
    }
    // Runs on a proposal just put back too: an empty answer to a proposal on a missing drive
    // shows both texts.
    if (!destination.empty()) {
        char drive = destination[0];
        if (drive >= 'a' && drive <= 'z') drive = static_cast<char>(drive - 'a' + 'A');
        if (!DriveFreeBytes(drive)) {
            refuse(FillMessage(drive_error_text, {std::string(1, drive) + ":"}));
            destination = proposal;
            refused = true;
        }
    }
    return !refused;
}

}  // namespace installer
