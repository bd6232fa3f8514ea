/*
 * Doubles the characters the toolkit would interpret, so that each pair is drawn as one: "A&B@"
 * becomes "A&&B@@" as a shortcut label and "A&B@@" as a plain one.
 */
#include "platform/toolkit_text.h"

namespace {

std::string doubled(const std::string& caption, const std::string& specials) {
    std::string out;
    for (char c : caption) {
        if (specials.find(c) != std::string::npos) out += c;
        out += c;
    }
    return out;
}

}  // namespace

std::string toolkit_label(const std::string& caption) {
    return doubled(caption, "@");
}

std::string toolkit_shortcut_label(const std::string& caption) {
    return doubled(caption, "@&");
}
