// The package's files: the scan of the [Files] list, the space check and the copy out of the
// archive, with the uninstall log and the renames of files in use at the next start.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "installer/dos_time.h"
#include "installer/folders.h"
#include "installer/installation.h"
#include "installer/message_text.h"
#include "installer/restart_renames.h"
#include "installer/stand_in_system.h"
#include "installer/zip_file.h"

namespace installer {

namespace {

// Sizes and offsets of the archive stream stand for 32-bit fields of its headers: a value
// outside 0 to kLargestStreamValue means nothing in a package, and is refused like a text that
// does not convert, so the sums and positions built from them stay far inside 64 bits.
constexpr int64_t kLargestStreamValue = 0xFFFFFFFFLL;
constexpr int64_t kLargestMethod = 0xFFFF;

int64_t ToNumber(const std::string& text, bool hexadecimal,
                 int64_t smallest = std::numeric_limits<int64_t>::min(),
                 int64_t largest = std::numeric_limits<int64_t>::max()) {
    int64_t value;
    if (!ParseInteger64(hexadecimal ? "$" + text : text, value) || value < smallest ||
        value > largest) {
        throw std::runtime_error("'" + text + "' is not a valid integer value");
    }
    return value;
}

// Cuts the next field, ended by ";", off the rest of a [Files] value; false when no ";"
// follows, and the rest then stays whole.
bool NextField(std::string& rest, std::string& field) {
    size_t semicolon = rest.find(';');
    if (semicolon == std::string::npos) return false;
    field = rest.substr(0, semicolon);
    rest.erase(0, semicolon + 1);
    return true;
}

TInstallObj ReadFileFields(std::string rest) {
    TInstallObj object;
    std::string field;
    if (NextField(rest, field)) object.Size = ToNumber(field, false, 0, kLargestStreamValue);
    int64_t date = 0;
    if (NextField(rest, field)) date = ToNumber(field, true);
    object.FileDate = static_cast<uint32_t>(date);
    if (date < 0 || date > 0xFFFFFFFFLL || !DosDateTimeToTime(object.FileDate)) {
        throw std::runtime_error("Invalid argument to date encode");
    }
    if (NextField(rest, field)) object.Spare1 = static_cast<int32_t>(ToNumber(field, false));
    if (NextField(rest, field)) object.Spare2 = static_cast<int32_t>(ToNumber(field, false));
    if (NextField(rest, field)) {
        object.CompressedSize = ToNumber(field, true, 0, kLargestStreamValue);
    }
    if (NextField(rest, field)) {
        object.HeaderOffset = ToNumber(field, true, 0, kLargestStreamValue);
    }
    if (NextField(rest, field)) object.Attributes = static_cast<uint32_t>(ToNumber(field, true));
    if (NextField(rest, field)) object.Crc32 = static_cast<uint32_t>(ToNumber(field, true));
    if (NextField(rest, field)) {
        object.HeaderLength = ToNumber(field, true, 0, kLargestStreamValue);
    }
    std::string method = rest;
    if (NextField(rest, method)) {
        int64_t shared;
        object.SharedFlag = ParseInteger64(rest, shared) && shared != 0;
    }
    object.Method = static_cast<uint16_t>(ToNumber(method, true, 0, kLargestMethod));
    return object;
}

// The size of an existing file, 0 for a missing one; a file that cannot be read throws.
int64_t FileSizeOf(const std::string& path) {
    auto host = HostPath(path);
    std::error_code error;
    if (!host || !std::filesystem::is_regular_file(*host, error)) return 0;
    int handle = open(host->c_str(), O_RDONLY);
    if (handle < 0) throw std::runtime_error("I/O error reading " + path);
    struct stat info;
    fstat(handle, &info);
    close(handle);
    return info.st_size;
}

// Beside the target, its extension replaced by ".~" and the extension's first two characters.
std::string InUseTemporaryPath(const std::string& target) {
    const size_t name_start = target.size() - FileNamePart(target).size();
    size_t dot = target.rfind('.');
    if (dot == std::string::npos || dot < name_start) return target + ".~";
    return target.substr(0, dot) + ".~" + target.substr(dot + 1, 2);
}

// The list of renames the next start carries out is the machine's own: no file of a package
// takes its place, whatever the case of its name.
bool IsRenameList(const std::string& target) {
    const auto host = HostPath(target);
    const auto list = HostPath(RenameListPath());
    return host && list && SameTextIgnoringCase(host->string(), list->string());
}

std::string Kilobytes(double bytes) {
    return std::to_string(static_cast<int64_t>(std::nearbyint(bytes / 1024)));
}

}  // namespace

void TForm1::ScanFileList() {
    const std::vector<std::string> lines = InstallData->ReadSectionValues("Files");
    for (const std::string& key : InstallData->ReadSection("Files")) {
        std::string value;
        for (const std::string& line : lines) {
            size_t equals = line.find('=');
            if (SameTextIgnoringCase(line.substr(0, equals), key)) {
                value = line.substr(equals + 1);
                break;
            }
        }
        size_t separator = value.find(";;");
        if (separator == std::string::npos) continue;
        const std::string name = FileNamePart(value.substr(0, separator));
        std::string rest = value.substr(separator + 2);
        std::string folder;
        NextField(rest, folder);
        ExpandFolderMacros(folder);

        InstalledFile file{"", ReadFileFields(rest)};
        TInstallObj& object = file.object;
        if (folder.empty()) {
            // No folder, no target: the file is passed over as if a later copy stood there.
            object.State = kKeep;
            TotalSize -= object.Size;
            file.target = name;
            FileList.push_back(file);
            continue;
        }
        if (folder.back() != '\\') folder += '\\';
        file.target = folder + name;
        if (FileExists(file.target)) {
            struct stat info;
            if (IsFileInUse(file.target)) {
                // Both copies stand side by side until the next start.
                object.State = kInUse;
                TotalSize += FileSizeOf(file.target);
            } else if (stat(HostPath(file.target)->c_str(), &info) == 0 &&
                       TimeToDosDateTime(info.st_mtime) > object.FileDate) {
                object.State = kKeep;
                TotalSize -= object.Size;
            } else {
                object.State = kOverwrite;
            }
        }
        FileList.push_back(file);
    }
}

bool TForm1::IsFileInUse(const std::string& path) const {
    if (ListedAsInUse(path)) return true;
    auto host = HostPath(path);
    if (!host) return false;
    // The test opens nothing: a link is replaced by the copy, never what it points to, and a
    // file that this user may not write (read-only, whoever runs the installer, or another
    // user's) is in use as one that cannot be opened for writing.
    struct stat info;
    if (lstat(host->c_str(), &info) != 0) return true;
    if (S_ISLNK(info.st_mode)) return false;
    return !S_ISREG(info.st_mode) || !(info.st_mode & S_IWUSR) ||
           faccessat(AT_FDCWD, host->c_str(), W_OK, AT_EACCESS) != 0;
}

bool TForm1::CheckDiskSpace() {
    if (TotalSize <= 0 || DestDir.empty()) return true;
    char letter = DestDir[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    std::optional<uint64_t> free = DriveFreeBytes(letter);
    if (!free || *free >= static_cast<uint64_t>(TotalSize)) return true;
    ui_.MessageBox(FillMessage(MessageText(*InstallData, "SizeError"),
                               {Kilobytes(static_cast<double>(TotalSize)),
                                Kilobytes(static_cast<double>(*free))}),
                   CaptionWarning, BoxIcon::warning, BoxButtons::ok);
    return false;
}

void TForm1::ShowCopyProgress(int percent) {
    ui_.SetProgress(percent);
}

void TForm1::AskNextDisk(int disk_number, std::string& file_name) {
    const std::filesystem::path name = std::filesystem::path(file_name).replace_extension(
        ".d" + std::string(disk_number < 10 ? "0" : "") + std::to_string(disk_number));
    const std::string text =
        FillMessage(MessageText(*InstallData, "NextDisk"), {std::to_string(disk_number)});
    std::error_code error;
    while (!std::filesystem::is_regular_file(name, error)) {
        if (ui_.MessageBox(text, TitleText(*InstallData, "NextDisk"), BoxIcon::none,
                           BoxButtons::ok_cancel) == BoxAnswer::cancel) {
            cancelled_ = true;
            file_name.clear();
            return;
        }
    }
    file_name = name.string();
}

bool TForm1::CopyFiles() {
    const std::filesystem::path archive_path =
        EmbeddedArchive ? source_file_ : source_file_.parent_path() / "disk.d01";
    std::error_code error;
    if (!std::filesystem::is_regular_file(archive_path, error)) {
        ui_.MessageBox(
            FillMessage(MessageText(*InstallData, "FileNotFound"), {archive_path.string()}),
            CaptionWarning, BoxIcon::warning, BoxButtons::ok);
        return false;
    }
    TZipFile reader(archive_path, &ui_);
    if (EmbeddedArchive) reader.StartOffset = kArchiveStartOffset;
    std::vector<std::pair<std::string, std::string>> renames;
    int64_t total = 0;
    for (const InstalledFile& file : FileList) {
        const TInstallObj& object = file.object;
        std::string path = file.target;
        if (object.State == kInUse) {
            path = InUseTemporaryPath(file.target);
            renames.emplace_back(file.target, path);
        }
        TFileItem item;
        item.FileName = FileNamePart(path);
        item.DestDir = FolderPart(path);
        item.CompressedSize = object.CompressedSize;
        item.UncompressedSize = object.Size;
        item.Method = object.Method;
        item.DosDateTime = object.FileDate;
        item.Crc32 = object.Crc32;
        item.Attributes = object.Attributes;
        item.Skip = object.State == kKeep;
        item.HeaderOffset = object.HeaderOffset + reader.StartOffset;
        item.HeaderLength = object.HeaderLength;
        if (!item.Skip) total += object.CompressedSize;
        std::string member = item.FileName;
        reader.AddItem(std::move(member), std::move(item));
    }
    reader.TotalCompressed = total;
    reader.OnProgress = [this](int percent) { ShowCopyProgress(percent); };
    reader.OnNextDisk = [this](int number, std::string& name) { AskNextDisk(number, name); };
    SharedFileList.clear();
    std::vector<std::string> folders;

    for (size_t i = 0; i < FileList.size(); ++i) {
        const InstalledFile& file = FileList[i];
        ui_.ShowProgress(TitleText(*InstallData, "Copying"), EscapeControls(file.target));
        if (IsRenameList(file.target) || !reader.ExtractItem(i)) {
            if (!reader.Failed()) {
                ui_.MessageBox(FillMessage(MessageText(*InstallData, "CopyError"), {file.target}),
                               CaptionWarning, BoxIcon::warning, BoxButtons::ok);
            }
            return false;
        }
        if (!UninstallWanted || !FileExists(file.target)) continue;
        if (file.object.SharedFlag) SharedFileList.push_back(file.target);
        if (file.object.State == kInUse) continue;
        UninstallLog->WriteString("Files", std::to_string(i), file.target);
        const std::string folder = FolderPart(file.target);
        auto same = [&](const std::string& known) { return SameTextIgnoringCase(known, folder); };
        if (std::none_of(folders.begin(), folders.end(), same)) folders.push_back(folder);
    }

    if (UninstallWanted) {
        std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
            return LowerAscii(a) < LowerAscii(b);
        });
        for (size_t n = 0; n < folders.size(); ++n) {
            UninstallLog->WriteString("Folders", std::to_string(n), folders[n]);
        }
    }
    if (!renames.empty()) {
        auto list = HostPath(WindowsDir + "\\WININIT.INI");
        if (!list) throw std::runtime_error("Cannot write " + WindowsDir + "\\WININIT.INI");
        TInsFile restart_renames(*list);
        for (const auto& [target, temporary] : renames) {
            restart_renames.WriteString("Rename", target, temporary);
        }
        restart_renames.Save();
        RebootNeeded = true;
    }
    return true;
}

}  // namespace installer
