#pragma once
// The installation: one sequence from the setup source and the setup script to the installed
// files and the uninstall log, holding the whole state of the run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "installer/ins_file.h"
#include "installer/user_interface.h"

namespace installer {

inline constexpr int64_t kArchiveStartOffset = 65536;
inline constexpr const char* kApplicationTitle = "Vantrel 3";

enum FileState : uint8_t { kNewFile = 0, kOverwrite = 1, kInUse = 2, kKeep = 3 };

struct TInstallObj {
    int64_t Size = 0;
    uint32_t FileDate = 0;  // DOS date and time
    int32_t Spare1 = 0, Spare2 = 0;
    FileState State = kNewFile;
    int64_t CompressedSize = 0;
    int64_t HeaderOffset = 0;
    int64_t HeaderLength = 0;
    uint32_t Attributes = 0;
    uint32_t Crc32 = 0;
    uint16_t Method = 0;
    bool SharedFlag = false;
};

// How a run ended; it is the program's exit status.
enum class InstallOutcome : int { finished = 0, failed = 1, cancelled = 2 };

struct InstalledFile {
    std::string target;  // full Windows path
    TInstallObj object;
};

class TForm1 {
  public:
    // The program folder holds install.dat.
    TForm1(UserInterface& ui, std::filesystem::path program_folder);
    ~TForm1();

    // The whole run. Arguments are those of the program, the program's own name first; only
    // argument 1, the setup source file, is used.
    void FormCreate(const std::vector<std::string>& arguments);
    // Finished only when the installation was done and no error ended the run; cancelled when
    // the user declined a question the installation cannot go on without.
    InstallOutcome Outcome() const { return outcome_; }

    void ReadSystemFolders();
    bool CheckDataIntegrity(int32_t value) const;
    void ExpandFolderMacros(std::string& path) const;
    std::string ProposedDestination() const;
    std::vector<std::string> ExistingProgramGroups() const;

    void ScanFileList();
    bool IsFileInUse(const std::string& path) const;
    bool CheckDiskSpace();
    bool CopyFiles();
    void ShowCopyProgress(int percent);
    void AskNextDisk(int disk_number, std::string& file_name);

    // Shortcuts from [Icons]: into the program group, then the other locations each asks for.
    bool CreateShortcuts();
    // One shortcut of an [Icons] value into the folder; number 0 for the group, 1 for the
    // start-up copy, 2 for another location (it only changes the uninstall log's key).
    bool CreateShortcut(const std::string& value, const std::string& folder, int number);
    // The application key, App Paths, the association, shared-file counts, the Uninstall key
    // and the [Registry] list; a registry error leaves it at once and ends the run.
    bool UpdateRegistry();
    // Self-registration of the shared files that the installation put in its destination.
    void RegisterActiveXFiles();

    // State of the run.
    bool GradientRed = false, GradientGreen = false, GradientBlue = false;
    uint32_t BackgroundColor = 0;
    bool PaintGradient = false;
    std::unique_ptr<TInsFile> UninstallLog;
    std::string WindowsDir, SystemDir, ProgramFilesDir, ProgramsDir, StartMenuDir, CommonFilesDir,
        DesktopDir, SendToDir, StartupDir;
    std::string AppName, AppTitle, AppCopyright;
    std::string SourceDir;  // Windows folder of the setup source, ending in "\"
    std::string DestDir, GroupName;
    int32_t AppExeIndex = -1;
    std::string RegAppKey;
    bool RegAppKeyLocal = false, RegAppKeyUser = false, RegAppKeyDelete = false;
    bool RegDefAppPath = false;
    std::string RegAppPath, RegAssociatedExt, RegDocType;
    bool RegDLLRefCount = false;
    int64_t TotalSize = 0;
    std::vector<InstalledFile> FileList;
    std::vector<std::string> SharedFileList;
    bool UninstallWanted = false;
    bool RebootNeeded = false;
    std::unique_ptr<TInsFile> InstallData;

    std::string TempDir;  // ending in "\"
    std::string CaptionInformation, CaptionError, CaptionWarning, CaptionProgression;
    bool EmbeddedArchive = false;
    bool IdOffsetForm = false;

  private:
    // Steps from the opened setup script to the final command; false: the run stops here.
    bool RunSequence();
    // What every way out after the setup script was opened passes through; gives the text of
    // an error met while saving the uninstall log, or "".
    std::string EndOfRun();
    bool CheckId();
    void LoadLogo();
    void ShowBackdrop();
    bool ChooseDestination();
    void ReadApplicationFields();
    void PrepareUninstall();
    void RunCommandLine();
    // A line of the uninstall log, when the log is wanted.
    void LogChange(const std::string& section, const std::string& key, const std::string& value);

    // The archive for the logo and the uninstaller, scanned from the setup source.
    std::unique_ptr<class TZipFile> OpenSourceArchive();
    BoxAnswer Box(const std::string& text, const std::string& caption, BoxIcon icon);

    UserInterface& ui_;
    std::filesystem::path program_folder_;
    std::filesystem::path source_file_;
    Backdrop backdrop_;
    bool progress_shown_ = false;
    bool done_ = false;
    bool cancelled_ = false;
    InstallOutcome outcome_ = InstallOutcome::failed;
};

}  // namespace installer
