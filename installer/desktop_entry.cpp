#include "installer/desktop_entry.h"

#include <string_view>

#include "platform/text_encoding.h"

namespace installer {

namespace {

// Characters that make the desktop entry rules ask for a quoted argument.
constexpr const char* kReserved = " \t\n\r\"'\\><~|&;$*?#()`";

// The shell script that runs "$0" with "$@" as its arguments.
constexpr const char* kRunFirstArgument = "exec \"$0\" \"$@\"";

// A string value: backslashes doubled, the three control characters an entry can carry
// escaped, a leading blank kept; nothing for any other control character, or for text that is
// not UTF-8, which desktops refuse in an entry.
std::optional<std::string> EscapedValue(const std::string& text) {
    if (!is_utf8(text)) return std::nullopt;
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            return std::nullopt;
        } else if (c == ' ' && i == 0) {
            escaped += "\\s";
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

// One argument of an Exec line, before the line is escaped as a string value.
std::string QuotedArgument(const std::string& word) {
    std::string quoted;
    const bool needs_quotes = word.empty() || word.find_first_of(kReserved) != std::string::npos;
    for (char c : word) {
        if (c == '%') {
            quoted += "%%";  // never a field code
            continue;
        }
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return needs_quotes ? "\"" + quoted + "\"" : quoted;
}

}  // namespace

std::string CleanLinkName(const std::string& name) {
    std::string clean;
    for (char c : name) {
        if (std::string_view("*./:<>?\\|").find(c) == std::string_view::npos) clean += c;
    }
    return clean;
}

std::optional<std::string> ExecValue(const std::vector<std::string>& words) {
    std::vector<std::string> command = words;
    // Desktops that load an entry only when its program exists look the first word up as
    // written, before "%%" becomes "%": a program whose name holds a "%" is started by a shell
    // that runs its first argument with the others, and interprets none of them.
    if (!command.empty() && command.front().find('%') != std::string::npos) {
        command.insert(command.begin(), {"sh", "-c", kRunFirstArgument});
    }
    std::string line;
    for (const std::string& word : command) {
        if (!line.empty()) line += ' ';
        line += QuotedArgument(word);
    }
    return EscapedValue(line);
}

std::optional<std::string> DesktopEntryText(const DesktopEntry& entry) {
    const auto name = EscapedValue(entry.name);
    const auto exec = ExecValue(entry.command);
    const auto icon = EscapedValue(entry.icon);
    const auto folder = EscapedValue(entry.working_folder);
    if (!name || !exec || !icon || !folder) return std::nullopt;
    std::string text =
        "[Desktop Entry]\nType=Application\nName=" + *name + "\nExec=" + *exec + "\n";
    if (!icon->empty()) text += "Icon=" + *icon + "\n";
    if (!folder->empty()) text += "Path=" + *folder + "\n";
    text += "Terminal=false\n";
    return text;
}

}  // namespace installer
