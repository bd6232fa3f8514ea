// The registry entries of an installation, in the order the uninstaller expects to find them
// logged: the application's own key, App Paths, the file association, the shared-file counts,
// the Uninstall key and the script's [Registry] list.
#include <stdexcept>

#include "installer/folders.h"
#include "installer/installation.h"
#include "installer/message_text.h"
#include "installer/registry.h"

namespace installer {

namespace {

constexpr const char* kCreateKey = "Reg_CreateKey";
constexpr const char* kWindowsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\";
constexpr int kRegistryPause = 300;  // milliseconds, so the step can be read

// [Registry] value: root\key path (a key to create) or root\key path\value name;data.
struct RegistryEntry {
    std::string root_name;
    std::string key_path;
    bool has_value = false;
    std::string value_name;
    std::string data;
};

bool ParseRegistryEntry(const std::string& value, RegistryEntry& entry) {
    const size_t slash = value.find('\\');
    if (value.empty() || value.find("HKEY_") == std::string::npos || slash == std::string::npos) {
        return false;
    }
    entry.root_name = value.substr(0, slash);
    const std::string rest = value.substr(slash + 1);
    const size_t semicolon = rest.find(';');
    if (semicolon == std::string::npos) {
        entry.key_path = rest;
        if (!entry.key_path.empty() && entry.key_path.back() == '\\') entry.key_path.pop_back();
        return true;
    }
    entry.has_value = true;
    entry.data = rest.substr(semicolon + 1);
    if (semicolon > 0 && rest[semicolon - 1] == '\\') {
        entry.key_path = rest.substr(0, semicolon - 1);
        return true;
    }
    // Without a "\" before the ";" the value lies in the root key itself.
    const size_t last_slash = semicolon == 0 ? std::string::npos : rest.rfind('\\', semicolon - 1);
    const size_t name_start = last_slash == std::string::npos ? 0 : last_slash + 1;
    entry.value_name = rest.substr(name_start, semicolon - name_start);
    entry.key_path = last_slash == std::string::npos ? "" : rest.substr(0, last_slash);
    return true;
}

std::string FirstComponent(const std::string& key) {
    return key.substr(0, key.find('\\'));
}

std::string UnderRoot(const std::string& root_name, const std::string& key) {
    return key.empty() ? root_name : root_name + "\\" + key;
}

}  // namespace

bool TForm1::UpdateRegistry() {
    ui_.ShowProgress(CaptionProgression, MessageText(*InstallData, "ModifyingReg"));
    ui_.Wait(kRegistryPause);
    TRegistry registry;

    // 1. The application's own key, for the machine and for the user.
    if (!RegAppKey.empty()) {
        const std::string own_key = "SOFTWARE\\" + RegAppKey;
        const std::pair<bool, RegistryRoot> roots[] = {
            {RegAppKeyLocal, RegistryRoot::HKEY_LOCAL_MACHINE},
            {RegAppKeyUser, RegistryRoot::HKEY_CURRENT_USER}};
        for (const auto& [wanted, root] : roots) {
            if (!wanted) continue;
            registry.RootKey = root;
            registry.CreateKey(own_key);
            if (RegAppKeyDelete) {
                LogChange(
                    kCreateKey,
                    root == RegistryRoot::HKEY_LOCAL_MACHINE ? "RegAppKeyLocal" : "RegAppKeyUser",
                    std::string(RootName(root)) + "\\Software\\" + FirstComponent(RegAppKey));
            }
        }
    }

    // 2. The main program: its path for the system, and the documents it opens.
    if (AppExeIndex >= 0) {
        if (static_cast<size_t>(AppExeIndex) >= FileList.size()) {
            throw std::runtime_error("List index out of bounds (" + std::to_string(AppExeIndex) +
                                     ")");
        }
        const std::string program = FileList[AppExeIndex].target;
        if (RegDefAppPath || !RegAppPath.empty()) {
            registry.RootKey = RegistryRoot::HKEY_LOCAL_MACHINE;
            const std::string key =
                std::string(kWindowsKey) + "App Paths\\" + FileNamePart(program);
            if (registry.OpenKey(key, true)) {
                registry.WriteString("", program);
                if (!RegAppPath.empty()) {
                    ExpandFolderMacros(RegAppPath);
                    registry.WriteString("Path", RegAppPath);
                }
                registry.CloseKey();
                LogChange(kCreateKey, "RegAppPath", "HKEY_LOCAL_MACHINE\\" + key);
            }
        }
        if (!RegAssociatedExt.empty()) {
            registry.RootKey = RegistryRoot::HKEY_CLASSES_ROOT;
            if (RegAssociatedExt.find('.') == std::string::npos) {
                RegAssociatedExt = std::string(".").append(RegAssociatedExt);
            }
            if (registry.OpenKey(RegAssociatedExt, true)) {
                registry.WriteString("", AppName);
                registry.CloseKey();
                LogChange(kCreateKey, "AssociatedExt", "HKEY_CLASSES_ROOT\\" + RegAssociatedExt);
            }
            if (registry.OpenKey(AppName, true)) {
                if (RegDocType.empty()) RegDocType = "Fichier " + AppName;
                registry.WriteString("", RegDocType);
                registry.CloseKey();
                LogChange(kCreateKey, "AppID", "HKEY_CLASSES_ROOT\\" + AppName);
                if (registry.OpenKey(AppName + "\\DefaultIcon", true)) {
                    registry.WriteString("", program + ",0");
                    registry.CloseKey();
                }
                if (registry.OpenKey(AppName + "\\Shell\\Open\\Command", true)) {
                    registry.WriteString("", program + " %1");
                    registry.CloseKey();
                }
            }
        }
    }

    // 3. One more user of each shared file; the key exists on every machine, and where it
    // does not, nothing is counted.
    if (!SharedFileList.empty()) {
        registry.RootKey = RegistryRoot::HKEY_LOCAL_MACHINE;
        if (registry.OpenKey(std::string(kWindowsKey) + "SharedDLLs", false)) {
            for (const std::string& path : SharedFileList) {
                const int32_t count = registry.ValueExists(path) ? registry.ReadInteger(path) : 0;
                // A count is an unsigned 32-bit value; it wraps like one.
                registry.WriteInteger(path, static_cast<int32_t>(static_cast<uint32_t>(count) + 1));
                LogChange("Reg_SharedDLLs", path, std::to_string(count));
            }
            registry.CloseKey();
        }
    }

    // 4. The entry of the system's list of programs that can be removed.
    if (UninstallWanted && FileExists(DestDir + "\\uninstal.exe")) {
        registry.RootKey = RegistryRoot::HKEY_LOCAL_MACHINE;
        if (registry.OpenKey(std::string(kWindowsKey) + "Uninstall\\" + AppName, true)) {
            registry.WriteString("DisplayName", AppName);
            registry.WriteString("UninstallString", DestDir + "\\uninstal.exe");
            registry.CloseKey();
        }
    }

    // 5. The script's own entries. A root name that is not one of the four keeps the root of
    // the entry or step before it.
    const std::vector<std::string> keys = InstallData->ReadSection("Registry");
    if (keys.empty()) return true;
    for (size_t i = 0; i < keys.size(); ++i) {
        RegistryEntry entry;
        if (!ParseRegistryEntry(InstallData->ReadString("Registry", keys[i], ""), entry)) continue;
        RegistryRoot root;
        if (RootByName(entry.root_name, root)) registry.RootKey = root;
        const std::string index = std::to_string(i);
        const std::string logged_key = UnderRoot(entry.root_name, entry.key_path);
        if (!entry.has_value) {
            registry.CreateKey(entry.key_path);
            LogChange(kCreateKey, index, logged_key);
            continue;
        }
        const bool existed = registry.KeyExists(entry.key_path);
        if (!existed) {
            registry.CreateKey(entry.key_path);
            LogChange(kCreateKey, index, logged_key);
        }
        registry.OpenKey(entry.key_path, false);
        if (existed && !registry.ValueExists(entry.value_name)) {
            LogChange("Reg_CreateValue", index, logged_key + "\\" + entry.value_name);
        }
        ExpandFolderMacros(entry.data);
        registry.WriteString(entry.value_name, entry.data);
        registry.CloseKey();
    }
    ui_.Wait(kRegistryPause);
    return true;
}

}  // namespace installer
