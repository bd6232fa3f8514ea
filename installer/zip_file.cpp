/*
 * Lists and unpacks the members of a ZIP-format stream that may run over several volume files.
 * Members come from ScanHeaders or AddItem; ExtractItem seeks to a member's header, sends its data
 * through CopyMemberData into a TargetWriter and puts the finished file in place. position_ is the
 * offset in the current volume, previous_volumes_size_ turns stream offsets into volume offsets,
 * and remaining_ counts the member's compressed bytes still to read. Volumes change forwards only,
 * so a member that starts in a volume already left can't be reached again.
 */
#include "installer/zip_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <system_error>

#include "installer/crc32.h"
#include "installer/dos_time.h"
#include "installer/folders.h"
#include "installer/inflate.h"
#include "installer/ins_file.h"
#include "installer/message_text.h"
#include "installer/plain_text.h"
#include "installer/stand_in_system.h"
#include "platform/file_replacement.h"

namespace installer {

namespace {

constexpr size_t kBlockSize = 32768;
// The fixed part of a local header; the name and the extra field follow, with their lengths at
// offsets 26 and 28.
constexpr size_t kLocalHeaderSize = 30;
constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr uint32_t kOtherAcceptedSignature = 0x50000000;
constexpr uint32_t kReadOnlyAttribute = 0x01;
constexpr uint32_t kArchiveAttribute = 0x20;
constexpr uint16_t kUtf8NameFlag = 0x0800;

// Low byte first, whatever the machine's own order: the bytes 34 12 give 0x1234.
uint16_t Get16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t Get32(const uint8_t* p) {
    // Without the cast the upper half would be shifted as an int, and a half of 0x8000 or more
    // would not fit.
    return Get16(p) | uint32_t(Get16(p + 2)) << 16;
}

// Writes the decoded bytes to the temporary target and keeps their CRC. Output beyond the
// size the member declares is refused, so no member fills a disk past what it announced.
class TargetWriter : public InflateSink {
  public:
    TargetWriter(ReplacementFile& out, int64_t declared_size)
        : out_(out), room_(std::max<int64_t>(declared_size, 0)) {}
    bool Write(std::span<const uint8_t> bytes) override {
        // A block that does not fit is refused whole: with room for 100 bytes, a first block of 60
        // leaves 40 and a second block of 60 fails.
        if (static_cast<int64_t>(bytes.size()) > room_) return false;
        room_ -= static_cast<int64_t>(bytes.size());
        if (!out_.write(bytes.data(), bytes.size())) return false;
        crc_ = UpdateCrc(crc_, bytes.data(), bytes.size());
        return true;
    }
    // The complement is the last step of the CRC. Taking it here leaves crc_ ready for further
    // blocks.
    uint32_t Crc() const { return ~crc_; }

  private:
    ReplacementFile& out_;
    int64_t room_;
    uint32_t crc_ = kCrcStart;
};

// A member's name, or a part of it, as this system spells it.
std::string HostSpelling(const std::string& name, uint16_t flags) {
    return flags & kUtf8NameFlag ? DisplayText(name) : HostName(name);
}

void SetTimeAndAttributes(const ReplacementFile& file, const TFileItem& item) {
    // A DOS time that gives no value leaves the file with the time of its writing.
    if (std::optional<std::time_t> time = DosDateTimeToTime(item.DosDateTime)) {
        struct timespec times[2] = {{*time, 0}, {*time, 0}};
        futimens(file.descriptor(), times);
    }
    fchmod(file.descriptor(), (item.Attributes & kReadOnlyAttribute) ? 0444 : 0644);
}

}  // namespace

// Feeds Inflate from the reader, one block at a time. The span points into block_ and holds until
// the next call. An empty span means the end of the member or a failed read; ExtractItem tells
// them apart by failed_.
class TZipFile::MemberInput : public InflateSource {
  public:
    explicit MemberInput(TZipFile& reader) : reader_(reader) {}
    std::span<const uint8_t> NextBlock() override {
        if (reader_.remaining_ <= 0) return {};
        size_t wanted = static_cast<size_t>(std::min<int64_t>(reader_.remaining_, kBlockSize));
        return std::span(block_.data(), reader_.ReadMemberData(block_.data(), wanted));
    }

  private:
    TZipFile& reader_;
    std::array<uint8_t, kBlockSize> block_;
};

TZipFile::TZipFile(const std::filesystem::path& file_name, UserInterface* ui) : ui_(ui) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_name, error)) return;
    // On an error file_size returns the largest value, not 0, so the error is tested as well.
    if (std::filesystem::file_size(file_name, error) == 0 || error) return;
    if (!OpenVolume(file_name) && ui_) {
        ui_->MessageBox(EscapeControls(file_name.string()), "Couldn't open...", BoxIcon::none,
                        BoxButtons::ok);
    }
}

TZipFile::~TZipFile() = default;

bool TZipFile::OpenVolume(const std::filesystem::path& file_name) {
    archive_.close();
    archive_.clear();
    archive_.open(file_name, std::ios::binary);
    std::error_code error;
    auto size = std::filesystem::file_size(file_name, error);
    if (!archive_ || error) return false;
    // These fields change after a successful opening. After a failed one they still describe the
    // former volume, though that is already closed.
    file_name_ = file_name;
    volume_size_ = static_cast<int64_t>(size);
    position_ = 0;
    return true;
}

void TZipFile::AddItem(std::string name, TFileItem item) {
    items_.emplace_back(std::move(name), std::move(item));
}

long TZipFile::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        const std::string member = HostSpelling(items_[i].first, items_[i].second.Flags);
        // The member is spelled by its own flag and the sought name by the code page. Among equal
        // names the first wins.
        if (SameTextIgnoringCase(member, HostName(name))) return static_cast<long>(i);
    }
    return -1;
}

std::optional<std::filesystem::path> TZipFile::TargetPath(size_t index) const {
    if (index >= items_.size()) return std::nullopt;
    const auto& [member, item] = items_[index];
    // The name comes from the list entry, not from item.FileName, so renaming a target means
    // giving AddItem another name.
    const std::string name = HostSpelling(FileNamePart(member), item.Flags);
    const auto folder = HostPath(item.DestDir.empty() ? BaseDir : item.DestDir);
    if (!folder || !IsPlainName(name)) return std::nullopt;
    return *folder / name;
}

void TZipFile::SetItemFolder(size_t index, const std::string& folder) {
    if (index < items_.size()) items_[index].second.DestDir = folder;
}

void TZipFile::ScanHeaders() {
    if (!archive_.is_open()) return;
    // The scanned stream lies in one file: running off its end ends the list.
    try {
        if (!SeekArchive(StartOffset, false)) return;
        // ReadLocalHeader stops at the data and leaves its size in remaining_, so the seek lands
        // on the next header: a header at 0 with an 8-byte name, no extra field and 100 bytes of
        // data puts the next at 138.
        while (ReadLocalHeader() && SeekArchive(remaining_, true)) {
        }
    } catch (const std::exception&) {
    }
}

bool TZipFile::ReadLocalHeader() {
    const int64_t header_position = position_;
    std::array<uint8_t, kLocalHeaderSize> header{};
    archive_.read(reinterpret_cast<char*>(header.data()), header.size());
    size_t got = static_cast<size_t>(archive_.gcount());
    position_ += static_cast<int64_t>(got);
    remaining_ = 0;
    // A header cut short by the end of the file counts as signature 0 and is refused.
    const uint32_t signature = got == header.size() ? Get32(&header[0]) : 0;
    if (signature != kLocalHeaderSignature && signature != kOtherAcceptedSignature) return false;

    const size_t name_length = Get16(&header[26]), extra_length = Get16(&header[28]);
    if (name_length > kMaxHeaderName || extra_length > kMaxHeaderName) return false;
    std::string name(name_length, '\0'), extra(extra_length, '\0');
    archive_.read(name.data(), static_cast<std::streamsize>(name_length));
    archive_.read(extra.data(), static_cast<std::streamsize>(extra_length));
    if (!archive_) return false;
    position_ += static_cast<int64_t>(name_length + extra_length);
    // The name ends at its first NUL; without one, find gives npos and min keeps the full length.
    // position_ has already counted the stored length, so the cut does not move the data.
    name.resize(std::min(name.size(), name.find('\0')));
    if (name.empty()) return false;

    TFileItem item;
    item.FileName = name;
    item.HeaderOffset = header_position;
    item.CompressedSize = Get32(&header[18]);
    item.UncompressedSize = Get32(&header[22]);
    item.Signature = signature;
    item.Flags = Get16(&header[6]);
    item.Method = Get16(&header[8]);
    // Time at offset 10 and date at offset 12 are read as one value, the date in the upper half.
    item.DosDateTime = Get32(&header[10]);
    item.Crc32 = Get32(&header[14]);
    item.Extra = extra;
    item.Attributes = kArchiveAttribute;
    remaining_ = item.CompressedSize;
    // The total that ReportProgress divides by. AddItem does not add to it, so a caller who lists
    // members that way must set it.
    TotalCompressed += item.CompressedSize;
    AddItem(name, std::move(item));
    return true;
}

// Moves within the volume or into the next. With a volume of 1000 bytes, position 900 and distance
// 250, the target 1150 becomes 150 in the next volume. A target equal to the size stays at the end
// of this one.
bool TZipFile::SeekArchive(int64_t distance, bool from_current) {
    int64_t target = from_current ? position_ + distance : distance;
    if (target > volume_size_) {
        // ChangeVolume overwrites volume_size_, so the old size is kept first.
        const int64_t left_size = volume_size_;
        if (!ChangeVolume()) return false;
        target -= left_size;
    }
    // One seek reaches at most into the next volume.
    if (target < 0 || target > volume_size_) return false;
    // A read that ran into the end leaves the stream failed, and seekg would then do nothing.
    archive_.clear();
    archive_.seekg(target);
    if (!archive_) return false;
    position_ = target;
    return true;
}

bool TZipFile::ChangeVolume() {
    // The volume number is the two characters after ".d" of the extension.
    const std::string extension = file_name_.extension().string();
    // For "disk.d01" the extension is ".d01" and the digits "01", so the handler is asked for
    // volume 2.
    const std::string digits = extension.size() > 2 ? extension.substr(2, 2) : "";
    int32_t number;
    if (!ParseInteger(digits, number)) {
        throw std::runtime_error("'" + digits + "' is not a valid integer value");
    }
    archive_.close();
    std::string next = file_name_.string();
    if (!OnNextDisk) return false;
    // The string goes in holding the current volume's path, so the handler must replace or empty
    // it. After a refusal no volume is open, and ExtractItem fails until one is.
    OnNextDisk(number + 1, next);
    if (next.empty()) return false;
    const int64_t left_size = volume_size_;
    if (!OpenVolume(next)) return false;
    // Counted once the next volume is open: after a first volume of 1000 bytes, header offset 1150
    // means 150 in the second.
    previous_volumes_size_ += left_size;
    return true;
}

size_t TZipFile::ReadMemberData(uint8_t* data, size_t size) {
    size_t got = 0;
    while (got < size) {
        archive_.read(reinterpret_cast<char*>(data + got),
                      static_cast<std::streamsize>(size - got));
        size_t read = static_cast<size_t>(archive_.gcount());
        archive_.clear();
        got += read;
        position_ += static_cast<int64_t>(read);
        if (got == size) break;
        // A short read before the volume's end is a real error; at the end, reading goes on in the
        // next volume. Of 300 bytes wanted with 100 left, 100 come from here and 200 from there.
        if (position_ < volume_size_ || !ChangeVolume()) {
            failed_ = true;
            remaining_ = 0;
            break;
        }
    }
    // After a failure remaining_ must stay 0, which makes MemberInput report the end.
    if (!failed_) remaining_ -= static_cast<int64_t>(got);
    bytes_done_ += static_cast<int64_t>(got);
    ReportProgress();
    return got;
}

void TZipFile::ReportProgress() {
    if (OnProgress && TotalCompressed > 0) {
        // bytes_done_ runs on over all extractions, so the percentage is for the whole job: 300 of
        // 1200 bytes give 25. Unpacking a member twice counts it twice, hence the limit of 100.
        OnProgress(static_cast<int>(std::min<int64_t>(100, bytes_done_ * 100 / TotalCompressed)));
    }
}

bool TZipFile::CopyMemberData(const TFileItem& item, InflateSink& target) {
    remaining_ = item.CompressedSize;
    if (remaining_ <= 0) return true;
    if (item.Method == 8) {
        MemberInput input(*this);
        return Inflate(input, target) == InflateStatus::ok;
    }
    // ExtractItem lets through methods 0 and 8 alone, so what arrives here is stored data.
    std::array<uint8_t, kBlockSize> block;
    while (remaining_ > 0) {
        size_t wanted = static_cast<size_t>(std::min<int64_t>(remaining_, kBlockSize));
        size_t got = ReadMemberData(block.data(), wanted);
        if (got < wanted || !target.Write(std::span(block.data(), got))) return false;
    }
    return true;
}

bool TZipFile::ExtractItem(size_t index) {
    failed_ = false;
    if (index >= items_.size()) return false;
    TFileItem& item = items_[index].second;
    // Tested before the method, so a skipped member succeeds even when its method is not
    // supported.
    if (item.Skip) return true;
    if (item.Method != 0 && item.Method != 8) return false;
    if (!archive_.is_open()) return false;

    if (!SeekArchive(item.HeaderOffset - previous_volumes_size_, false)) return false;
    if (item.HeaderLength > 0) {
        if (!SeekArchive(item.HeaderLength, true)) return false;
    } else {
        std::array<uint8_t, kLocalHeaderSize> header{};
        archive_.read(reinterpret_cast<char*>(header.data()), header.size());
        if (!archive_) return false;
        position_ += static_cast<int64_t>(header.size());
        // With a name of 8 bytes and an extra field of 4, this passes over 12 bytes to the data.
        if (!SeekArchive(int64_t{Get16(&header[26])} + Get16(&header[28]), true)) return false;
    }

    // Stored in the item, so the folder checks below look at the same folder that TargetPath uses.
    if (item.DestDir.empty()) item.DestDir = BaseDir;
    const std::optional<std::filesystem::path> target = TargetPath(index);
    if (!target) return false;
    if (!FolderExists(item.DestDir)) MakeFolderPath(item.DestDir);
    if (!FolderExists(item.DestDir)) return false;

    ReplacementFile out(target->string());
    if (!out.is_open()) return false;
    TargetWriter writer(out, item.UncompressedSize);
    // A volume whose name holds no number throws: the error goes to the caller, and the
    // half-written temporary file goes with the replacement.
    const bool complete = CopyMemberData(item, writer);
    // An empty member has no CRC, time or attributes to check or give.
    const bool checked = item.CompressedSize == 0 || item.Crc32 == 0 || item.Crc32 == writer.Crc();
    if (!complete || failed_ || !checked) return false;
    // Set through the descriptor before the rename, so the file appears under its final name with
    // its time and mode.
    if (item.CompressedSize > 0) SetTimeAndAttributes(out, item);
    return out.put_in_place();
}

}  // namespace installer
