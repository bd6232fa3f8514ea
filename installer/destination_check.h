#pragma once
// The destination dialog's checks on OK, one rule for the dialog on the screen and for the
// answers of a run without one.
#include <functional>
#include <string>

#include "installer/plain_text.h"

namespace installer {

// A destination or group as typed (UTF-8) that the script's encoding cannot spell would reach
// the machine with "?" in place of what it lacks: it is refused with the text, of the script's
// encoding, given to `refuse` as shown (UTF-8) with the name typed for its "%s". True when it
// may be taken.
bool CheckSpelling(const std::string& typed, ScriptEncoding encoding, const std::string& text,
                   const std::function<void(const std::string& text)>& refuse);

// An empty destination is refused with the no-destination text and the proposal is put back;
// then one whose first character names no drive of the machine (a network path names none) is
// refused with the drive text ("%s": the letter and ":") and the proposal is put back. Each
// refusal shows its text through `refuse` before the proposal is put back into `destination`.
// True when the destination may be taken.
bool CheckDestination(std::string& destination, const std::string& proposal,
                      const std::string& no_destination_text, const std::string& drive_error_text,
                      const std::function<void(const std::string& text)>& refuse);

}  // namespace installer
