/*
 * Looks up the installer's captions and messages and puts values into their places. A key is asked
 * of the script first, with the built-in text handed over as the default, so a script needs to
 * hold only the texts it changes. A text with places can then go through FillMessage, which
 * escapes each argument as it goes in. Titles and messages have separate tables because keys such
 * as NextDisk stand in both with different texts.
 */
#include "installer/message_text.h"

#include <array>
#include <utility>

namespace installer {

namespace {

using Default = std::pair<const char*, const char*>;

constexpr std::array<Default, 15> kTitleDefaults = {{
    {"Information", "Information"},
    {"Error", "Error"},
    {"Warning", "Warning"},
    {"Progression", "Progression"},
    {"Params", "Installation parameters"},
    {"DestFolder", "&Destination:"},
    {"GroupFolder", "&Program group:"},
    {"BtnBrowse", "&Browse..."},
    {"BtnContinue", "C&ontinue"},
    {"BtnCancel", "&Cancel"},
    {"Copying", "Copying files"},
    {"NextDisk", "Next disk"},
    {"Reboot", "Reboot"},
    {"Uninstall", "Uninstall"},
    {"Confirmation", "Confirmation"},
}};

constexpr std::array<Default, 18> kMessageDefaults = {{
    {"InstallError", "Installation interrupted"},
    {"IncompleteDAT", "Incomplete data"},
    {"InvalidDAT", "Corrupted data"},
    {"FolderError", "Cannot create folder %s"},
    {"SizeError", "Espace insuffisant (%d nécessaires, %d libres)"},
    {"NoDest", "Destination needed"},
    {"DriveError", "Drive %s does not exist"},
    {"CodePageError", "%s holds a character that the installation's code page lacks"},
    {"FileNotFound", "File %s not found"},
    {"CopyError", "Error uncompressing %s"},
    {"CreatingLinks", "Creating links"},
    {"LinkError", "Cannot create link %s"},
    {"ModifyingReg", "Updating registry"},
    {"RegisterActiveX", "Reigistering ActiveX"},
    {"EndInstall", "Installation completed"},
    {"CmdLineError", "Cannot run %s"},
    {"NextDisk", "Please insert disk #%d"},
    {"Reboot", "Reboot now?"},
}};

template <size_t N>
std::string DefaultOf(const std::array<Default, N>& defaults, const std::string& key) {
    // The first entry whose name equals the key, case included, gives the text.
    for (const auto& [name, text] : defaults) {
        if (key == name) return text;
    }
    // A key without an entry is its own default, so a window shows the key's name instead of a
    // blank.
    return key;
}

}  // namespace

std::string TitleText(const TInsFile& script, const std::string& key) {
    return script.ReadString(kTitlesSection, key, DefaultOf(kTitleDefaults, key));
}

std::string MessageText(const TInsFile& script, const std::string& key) {
    return script.ReadString(kInstallMessagesSection, key, DefaultOf(kMessageDefaults, key));
}

std::string EscapeControls(const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        // As an unsigned value a byte from 0x80 up stays above 0x20, so accented letters and UTF-8
        // sequences pass unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
        } else {
            // A line feed, 0x0A, splits into 0 and 10 and shows as "<0A>".
            shown += {'<', kDigits[byte >> 4], kDigits[byte & 0xF], '>'};
        }
    }
    return shown;
}

// A single pass over the text: what an argument brings in is not scanned again, so a folder named
// "%s" stays as it is. "%s" and "%d" are treated alike, which means numbers must arrive as text.
// With the argument "C:\A", "50%% of %s" becomes "50% of C:\A".
std::string FillMessage(const std::string& text, const std::vector<std::string>& arguments) {
    std::string filled;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The zero byte stands for "nothing follows", so a "%" at the very end is copied as it is.
        char after = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && after == '%') {
            filled += '%';
            ++i;
        } else if (text[i] == '%' && (after == 's' || after == 'd') && next < arguments.size()) {
            filled += EscapeControls(arguments[next++]);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace installer
