#pragma once
// Reader of a ZIP-format stream by its local file headers only (no central directory). The
// stream runs through the volume files disk.d01, disk.d02, ... in order, or lies inside one
// file from a start offset; header offsets count from the stream's first byte across volumes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "installer/inflate.h"
#include "installer/user_interface.h"

namespace installer {

inline constexpr size_t kMaxHeaderName = 260;

struct TFileItem {
    std::string FileName;  // member name, or the name the caller gives the target
    std::string DestDir;   // Windows folder ending in "\"; empty: the reader's BaseDir
    int64_t CompressedSize = 0;
    int64_t UncompressedSize = 0;  // the most bytes extraction may write
    uint32_t Signature = 0;
    uint16_t Flags = 0;
    uint16_t Method = 0;  // 0 stored, 8 deflated
    uint32_t DosDateTime = 0;
    uint32_t Crc32 = 0;  // 0: no check
    uint32_t Attributes = 0;
    bool Skip = false;  // extraction succeeds without touching anything
    int64_t HeaderOffset = 0;
    int64_t HeaderLength = 0;  // local header up to the data; 0: read the header again
    std::string Extra;
};

class TZipFile {
  public:
    // Asks for the next volume: the handler puts its path in the string, or empties it.
    using NextDiskEvent = std::function<void(int disk_number, std::string& file_name)>;
    using ProgressEvent = std::function<void(int percent)>;

    // Opens the first volume. A missing or empty file gives a reader without members; a file
    // that exists but cannot be opened is also shown in a box when there is an interface.
    TZipFile(const std::filesystem::path& file_name, UserInterface* ui);
    ~TZipFile();
    TZipFile(const TZipFile&) = delete;
    TZipFile& operator=(const TZipFile&) = delete;

    // Lists the members of a stream that lies in the first volume, by their local headers,
    // up to the first header that is refused.
    void ScanHeaders();
    // Unpacks the member: true when its target is in place with a matching CRC (or no CRC),
    // or when it is to be skipped. The target is written under a temporary name and renamed
    // only then, so a failed member leaves an earlier file of that name as it was. Output
    // beyond UncompressedSize fails the member.
    bool ExtractItem(size_t index);
    void SetItemFolder(size_t index, const std::string& folder);
    void AddItem(std::string name, TFileItem item);
    // Index of the member of that name (a name of the machine's code page, compared without
    // regard to case), or -1.
    long IndexOf(const std::string& name) const;
    // The file the member is unpacked to, named in UTF-8 from the member's name: UTF-8 when
    // the archive marks it so, else the machine's code page. No value for a name that is no
    // plain file name or a folder with no place on this system.
    std::optional<std::filesystem::path> TargetPath(size_t index) const;

    const std::vector<std::pair<std::string, TFileItem>>& Items() const { return items_; }
    // The last extraction failed on its input (a short read or a volume not supplied).
    bool Failed() const { return failed_; }

    int64_t StartOffset = 0;
    int64_t TotalCompressed = 0;
    std::string BaseDir;
    NextDiskEvent OnNextDisk;
    ProgressEvent OnProgress;

  private:
    class MemberInput;

    bool OpenVolume(const std::filesystem::path& file_name);
    bool ReadLocalHeader();
    bool SeekArchive(int64_t distance, bool from_current);
    bool ChangeVolume();
    // Reads up to `size` bytes of member data, going on into the next volume at the end of
    // this one; fewer bytes come back only when the input failed (Failed is then set).
    size_t ReadMemberData(uint8_t* data, size_t size);
    void ReportProgress();
    // Stored copy or decoding of the member's data into the target; false when the data
    // ended early, failed to decode, or could not be written.
    bool CopyMemberData(const TFileItem& item, InflateSink& target);

    UserInterface* ui_;
    std::ifstream archive_;
    std::filesystem::path file_name_;
    int64_t position_ = 0;
    int64_t volume_size_ = 0;
    int64_t previous_volumes_size_ = 0;
    int64_t remaining_ = 0;
    int64_t bytes_done_ = 0;
    bool failed_ = false;
    std::vector<std::pair<std::string, TFileItem>> items_;
};

}  // namespace installer
