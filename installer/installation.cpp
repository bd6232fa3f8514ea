/*
 * Carries out one installation: FormCreate opens the setup script, RunSequence takes the steps in
 * order, and EndOfRun saves the uninstall log and cleans up. InstallData supplies the settings and
 * message texts, and the steps hand results on through members such as AppName, DestDir and
 * UninstallLog, so their order matters. A step stops the run by returning false or by throwing;
 * FormCreate turns an exception into an error box. The outcome is then worked out from done_,
 * cancelled_ and the error texts.
 */
#include "installer/installation.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "installer/folders.h"
#include "installer/integrity.h"
#include "installer/message_text.h"
#include "installer/plain_text.h"
#include "installer/process_start.h"
#include "installer/stand_in_system.h"
#include "installer/zip_file.h"

namespace installer {

namespace {

constexpr const char* kApplication = "Application";
constexpr const char* kNoArgumentText =
    "Ce fichier ne peut pas être exécuté ici. Sa présence est nécessaire pour être compressé "
    "lors de la génération des supports d'installation";
constexpr const char* kNoScriptFrench =
    "Fichier INSTALL.DAT introuvable. Veuillez relancer INSTALL.EXE";
constexpr const char* kNoScriptEnglish = "File INSTALL.DAT not found. Please run INSTALL.EXE again";

// The logo is a picture on the backdrop; 16 MiB holds an uncompressed one larger than a screen
// of 2300 x 2300 pixels. A member that declares more is not read.
constexpr int64_t kMaxLogoBytes = int64_t{16} << 20;

std::string NotAnInteger(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}

}  // namespace

TForm1::TForm1(UserInterface& ui, std::filesystem::path program_folder)
    : ui_(ui), program_folder_(std::move(program_folder)) {}

TForm1::~TForm1() = default;

BoxAnswer TForm1::Box(const std::string& text, const std::string& caption, BoxIcon icon) {
    return ui_.MessageBox(text, caption, icon, BoxButtons::ok);
}

// outcome_ starts as failed and is changed only at the very end, so each early return here reports
// a failed run. EndOfRun is reached only once the script is open, because it reads its message
// from InstallData.
void TForm1::FormCreate(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) {
        Box(kNoArgumentText, "Erreur", BoxIcon::warning);
        return;
    }
    source_file_ = std::filesystem::absolute(arguments[1]);
    std::error_code error;
    // The archive counts as embedded in the setup source when no regular file disk.d01 lies beside
    // it.
    EmbeddedArchive =
        !std::filesystem::is_regular_file(source_file_.parent_path() / "disk.d01", error);
    try {
        ReadSystemFolders();
    } catch (const std::exception& failure) {
        Box(failure.what(), kApplicationTitle, BoxIcon::error);
        return;
    }

    const std::filesystem::path script = program_folder_ / "install.dat";
    if (!std::filesystem::is_regular_file(script, error)) {
        Box(IsFrenchSystem() ? kNoScriptFrench : kNoScriptEnglish, "Install", BoxIcon::error);
        return;
    }
    try {
        InstallData = std::make_unique<TInsFile>(script);
    } catch (const std::exception& failure) {
        Box(EscapeControls(failure.what()), kApplicationTitle, BoxIcon::error);
        return;
    }
    // The machine's paths are spelled in the script's code page from here on.
    SetCodePage(EncodingOf(*InstallData));
    SourceDir = WindowsPathOf(source_file_.parent_path());
    // An empty folder stays empty; adding the backslash anyway would turn it into the root path
    // "\".
    if (!SourceDir.empty()) SourceDir += "\\";

    std::string failure_text;
    try {
        // The result can be ignored: a step that returns false leaves done_ unset, and cancelled_
        // tells a declined question from a failure.
        RunSequence();
    } catch (const std::exception& failure) {
        failure_text = failure.what();
    }
    // This runs after a normal end and after an exception alike. It has to come before the boxes
    // below, because it also yields the second of the two texts.
    const std::string save_failure = EndOfRun();
    for (const std::string& text : {failure_text, save_failure}) {
        if (!text.empty()) Box(EscapeControls(text), kApplicationTitle, BoxIcon::error);
    }
    // An error ends a run as failed even after the installation counts as done: what follows
    // it (registry entries, registrations, the final command, the log) did not happen.
    if (failure_text.empty() && save_failure.empty()) {
        outcome_ = done_        ? InstallOutcome::finished
                   : cancelled_ ? InstallOutcome::cancelled
                                : InstallOutcome::failed;
    }
}

bool TForm1::RunSequence() {
    FileList.clear();
    // The captions are loaded before the first step, since CheckId already shows boxes that use
    // CaptionError.
    CaptionInformation = TitleText(*InstallData, "Information");
    CaptionError = TitleText(*InstallData, "Error");
    CaptionWarning = TitleText(*InstallData, "Warning");
    CaptionProgression = TitleText(*InstallData, "Progression");
    ui_.SetScriptWords(TitleText(*InstallData, "BtnCancel"), CaptionWarning);

    if (!CheckId()) return false;
    LoadLogo();
    ShowBackdrop();
    if (!ChooseDestination()) return false;

    if (!FolderExists(DestDir)) MakeFolderPath(DestDir);
    // The second test decides whether MakeFolderPath succeeded; its own result is not consulted.
    if (!FolderExists(DestDir)) {
        Box(FillMessage(MessageText(*InstallData, "FolderError"), {DestDir}), CaptionError,
            BoxIcon::none);
        return false;
    }
    // The fields must be read before UninstallWanted is tested below.
    ReadApplicationFields();
    SharedFileList.clear();
    RebootNeeded = false;
    ScanFileList();
    if (!CheckDiskSpace()) return false;

    // The log has to exist before files are copied, so that later steps find it open in
    // UninstallLog.
    if (UninstallWanted) PrepareUninstall();
    ui_.ShowProgress(TitleText(*InstallData, "Copying"), "");
    progress_shown_ = true;
    if (!CopyFiles()) return false;
    // A false result from CreateShortcuts does not stop the run, unlike one from CopyFiles.
    CreateShortcuts();
    // From here on EndOfRun no longer shows the InstallError message, whatever the later steps do.
    done_ = true;
    UpdateRegistry();
    RegisterActiveXFiles();

    ui_.ShowProgress(CaptionProgression, MessageText(*InstallData, "EndInstall"));
    ui_.Wait(800);
    RunCommandLine();
    return true;
}

// A failed save is returned as text instead of thrown, so the message, the removal of the
// temporary files and the release of the script still take place. The log is saved whenever
// PrepareUninstall opened it, also when the copy was stopped.
std::string TForm1::EndOfRun() {
    if (progress_shown_) ui_.CloseProgress();
    progress_shown_ = false;
    std::string save_failure;
    if (UninstallLog) {
        try {
            UninstallLog->Save();
        } catch (const std::exception& failure) {
            save_failure = failure.what();
        }
        UninstallLog.reset();
    }
    if (!done_) {
        // This message also appears after the user cancelled, since done_ is unset then too. It
        // needs InstallData, which is why the script is released last.
        Box(MessageText(*InstallData, "InstallError"), CaptionInformation, BoxIcon::information);
    }
    for (const char* name : {"install.dat", "msgins.dat"}) {
        if (auto file = HostPath(TempDir + name)) {
            std::error_code ignored;
            std::filesystem::remove(*file, ignored);
        }
    }
    InstallData.reset();
    return save_failure;
}

bool TForm1::CheckId() {
    const std::string decoded = DecodeStoredValue(InstallData->ReadString(kApplication, "ID", "0"));
    int32_t number;
    if (!ParseInteger(decoded, number)) throw std::runtime_error(NotAnInteger(decoded));
    if (number == 0) {
        Box(MessageText(*InstallData, "IncompleteDAT"), CaptionError, BoxIcon::warning);
        return false;
    }
    IdOffsetForm = number > kIdOffset;

    // These texts must be in place before CheckDataIntegrity, which sums the members and not the
    // script's lines. The defaults take part as well: a script without a Title is summed as
    // "Installation".
    AppName = InstallData->ReadString(kApplication, "Name", kApplicationTitle);
    AppTitle = InstallData->ReadString(kApplication, "Title", "Installation");
    AppCopyright = InstallData->ReadString(kApplication, "Copyright", "");
    backdrop_.title = AppTitle;
    backdrop_.comment1 = InstallData->ReadString(kApplication, "Comment1", "");
    backdrop_.copyright = AppCopyright;
    backdrop_.comment2 = InstallData->ReadString(kApplication, "Comment2", "");

    if (!CheckDataIntegrity(number)) {
        Box(MessageText(*InstallData, "InvalidDAT"), CaptionError, BoxIcon::warning);
        return false;
    }
    return true;
}

bool TForm1::CheckDataIntegrity(int32_t value) const {
    return IdMatches(value, PackageTextSum(AppName, AppTitle, AppCopyright));
}

// Every call builds a new reader and scans the source again, so the logo and the uninstaller share
// no archive state. The caller owns the reader.
std::unique_ptr<TZipFile> TForm1::OpenSourceArchive() {
    auto reader = std::make_unique<TZipFile>(source_file_, &ui_);
    reader->StartOffset = kArchiveStartOffset;
    reader->ScanHeaders();
    return reader;
}

// The logo is optional: no failure in here stops the run. The picture is read into backdrop_ as
// bytes, so the temporary folder can be deleted before ShowBackdrop passes it on.
void TForm1::LoadLogo() {
    const std::string logo = InstallData->ReadString(kApplication, "LogoFile", "");
    if (logo.empty()) return;
    // The logo goes into a folder of our own, so no file of the user's is ever replaced or
    // deleted on its way to the backdrop.
    auto temp = HostPath(TempDir);
    if (!temp) return;
    std::string pattern = (*temp / "kelvor-XXXXXX").string();
    // mkdtemp creates the folder and replaces the X characters in place, so pattern holds the real
    // folder name only after this call.
    if (!mkdtemp(pattern.data())) return;
    const std::filesystem::path folder = pattern;
    try {
        auto reader = OpenSourceArchive();
        reader->BaseDir = WindowsPathOf(folder) + "\\";
        long index = reader->IndexOf(logo);
        // The tests run from left to right: the index is checked before it is used, and the
        // declared size before anything is extracted.
        if (index >= 0 && reader->Items()[index].second.UncompressedSize <= kMaxLogoBytes &&
            reader->ExtractItem(static_cast<size_t>(index))) {
            const std::filesystem::path file = *reader->TargetPath(static_cast<size_t>(index));
            std::ifstream in(file, std::ios::binary);
            backdrop_.logo_bytes.assign(std::istreambuf_iterator<char>(in), {});
            backdrop_.logo_name = file.filename().string();
        }
    } catch (const std::exception&) {
        // A logo that cannot be read leaves the built-in picture, like a missing one.
    }
    std::error_code ignored;
    // Standing after the try block, this removes the folder whether the extraction worked, was
    // skipped or threw.
    std::filesystem::remove_all(folder, ignored);
}

void TForm1::ShowBackdrop() {
    // The cast keeps the bit pattern of a value that reads as negative. The masks below place red
    // in the lowest byte, then green, then blue: the default 8388608 is 0x800000, so only
    // GradientBlue becomes true.
    BackgroundColor =
        static_cast<uint32_t>(InstallData->ReadInteger(kApplication, "Colors", 8388608));
    PaintGradient = InstallData->ReadBool(kApplication, "GradColor", true);
    GradientBlue = (BackgroundColor & 0xFF0000) != 0;
    GradientGreen = (BackgroundColor & 0x00FF00) != 0;
    GradientRed = (BackgroundColor & 0x0000FF) != 0;
    backdrop_.background_color = BackgroundColor;
    backdrop_.paint_gradient = PaintGradient;
    backdrop_.gradient_red = GradientRed;
    backdrop_.gradient_green = GradientGreen;
    backdrop_.gradient_blue = GradientBlue;
    backdrop_.title_color =
        static_cast<uint32_t>(InstallData->ReadInteger(kApplication, "TitleColor", 65535));
    backdrop_.copyright_color =
        static_cast<uint32_t>(InstallData->ReadInteger(kApplication, "CopyrightColor", 16777215));
    ui_.ShowBackdrop(backdrop_);
}

bool TForm1::ChooseDestination() {
    // DestDir is emptied first because an answer that is not accepted leaves it alone, and the
    // return value depends on it being empty then.
    DestDir.clear();
    DestinationQuestion question;
    question.caption = TitleText(*InstallData, "Params");
    question.destination_label = TitleText(*InstallData, "DestFolder");
    question.group_label = TitleText(*InstallData, "GroupFolder");
    question.browse_button = TitleText(*InstallData, "BtnBrowse");
    question.ok_button = TitleText(*InstallData, "BtnContinue");
    question.cancel_button = TitleText(*InstallData, "BtnCancel");
    question.destination = ProposedDestination();
    question.group = InstallData->ReadString(kApplication, "DefaultGroup", "");
    // The script's default group always heads the list, even when it is empty or appears again
    // among the existing groups.
    question.groups.push_back(question.group);
    for (const std::string& group : ExistingProgramGroups()) question.groups.push_back(group);
    question.destination_locked = InstallData->ReadBool(kApplication, "UserNoChangeDir", false);
    question.no_destination_text = MessageText(*InstallData, "NoDest");
    question.drive_error_text = MessageText(*InstallData, "DriveError");
    question.unspellable_text = MessageText(*InstallData, "CodePageError");
    question.warning_caption = CaptionWarning;
    question.encoding = CodePage();

    DestinationAnswer answer = ui_.AskDestination(question);
    if (answer.accepted) {
        DestDir = answer.destination;
        GroupName = answer.group;
    }
    // Without a destination the user has stopped the installation, unless an answer could not
    // be taken.
    cancelled_ = DestDir.empty() && !answer.unspellable;
    return !DestDir.empty();
}

// Missing flags read as false, and a flag that is present is true unless its value is "0".
void TForm1::ReadApplicationFields() {
    const TInsFile& script = *InstallData;
    UninstallWanted = script.ReadBool(kApplication, "Uninstall", false);
    // A missing or unreadable index becomes -1, which cannot be confused with the valid index 0.
    AppExeIndex = script.ReadInteger(kApplication, "AppExeIndex", -1);
    RegAppKey = script.ReadString(kApplication, "RegAppKey", "");
    RegAppKeyLocal = script.ReadBool(kApplication, "RegAppKeyLocal", false);
    RegAppKeyUser = script.ReadBool(kApplication, "RegAppKeyUser", false);
    RegAppKeyDelete = script.ReadBool(kApplication, "RegAppKeyDelete", false);
    RegAppPath = script.ReadString(kApplication, "RegAppPath", "");
    RegDefAppPath = script.ReadBool(kApplication, "RegDefAppPath", false);
    RegAssociatedExt = script.ReadString(kApplication, "RegAssociatedExt", "");
    RegDocType = script.ReadString(kApplication, "RegDocType", "");
    RegDLLRefCount = script.ReadBool(kApplication, "RegDLLRefCount", false);
    TotalSize = script.ReadInteger(kApplication, "TotalSize", 0);
}

void TForm1::PrepareUninstall() {
    try {
        auto reader = OpenSourceArchive();
        long index = reader->IndexOf("uninstal.exe");
        if (index >= 0) {
            // The item's folder is set before the extraction so that the uninstaller goes into the
            // destination.
            reader->SetItemFolder(static_cast<size_t>(index), DestDir + "\\");
            reader->ExtractItem(static_cast<size_t>(index));
        }
    } catch (const std::exception&) {
        // The uninstaller is optional: a package without a readable one installs without it.
    }
    auto log = HostPath(DestDir + "\\uninstal.dat");
    // Without a usable log path the run ends here, before any file of the package is copied by
    // CopyFiles.
    if (!log) throw std::runtime_error("Cannot open file " + DestDir + "\\uninstal.dat");
    // An uninstal.dat already in the destination is loaded, not replaced: the writes below
    // overwrite equal keys, and entries from an earlier installation stay.
    UninstallLog = std::make_unique<TInsFile>(*log);
    UninstallLog->WriteString(kApplication, "Name", AppName);
    for (const char* key : {"Uninstall", "Confirmation", "Information", "Warning"}) {
        UninstallLog->WriteString("Titles", key, TitleText(*InstallData, key));
    }
    for (const std::string& key : InstallData->ReadSection(kUninstallMessagesSection)) {
        // Messages with an empty text are left out of the log. The others move from the script's
        // own section to one named "Messages".
        std::string text = InstallData->ReadString(kUninstallMessagesSection, key, "");
        if (!text.empty()) UninstallLog->WriteString("Messages", key, text);
    }
}

// The two kinds of failure differ: a missing destination folder throws and makes the run count as
// failed, while a program that does not start only brings up a warning, and the outcome can still
// be finished.
void TForm1::RunCommandLine() {
    const std::string command_line = InstallData->ReadString(kApplication, "CommandLine", "");
    if (command_line.empty()) return;
    auto folder = HostPath(DestDir);
    std::error_code error;
    if (!folder || !std::filesystem::is_directory(*folder, error)) {
        throw std::runtime_error("Cannot change to folder " + DestDir);
    }
    std::vector<std::string> words = SplitCommandLine(command_line);
    bool started = false;
    if (!words.empty()) {
        // The first word is the program; once it is removed, words holds just the arguments.
        const std::string program = words.front();
        words.erase(words.begin());
        // A program named with a drive or inside the destination runs from there; a bare
        // name not found there is looked up in the PATH.
        auto path = HostPath(program);
        if (!path) path = HostPath(DestDir + "\\" + program);
        if (path && std::filesystem::is_regular_file(*path, error)) {
            started = StartProgram(*path, words, *folder);
        } else if (program.find_first_of("\\/:") == std::string::npos) {
            started = StartProgram(program, words, *folder);
        }
    }
    if (!started) {
        Box(FillMessage(MessageText(*InstallData, "CmdLineError"), {command_line}), CaptionError,
            BoxIcon::warning);
    }
}

}  // namespace installer
