#pragma once
// The store for the install data file format: sections of key=value lines held in memory,
// used for the setup script install.dat and the uninstall log uninstal.dat.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace installer {

class TInsFile {
  public:
    // Loads the file when it exists; a missing file gives an empty store, an unreadable one
    // throws std::runtime_error.
    explicit TInsFile(std::filesystem::path file_name);
    TInsFile(const TInsFile&) = delete;
    TInsFile& operator=(const TInsFile&) = delete;

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& default_value) const;
    bool ReadBool(const std::string& section, const std::string& key, bool default_value) const;
    int32_t ReadInteger(const std::string& section, const std::string& key,
                        int32_t default_value) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    std::vector<std::string> ReadSection(const std::string& section) const;
    std::vector<std::string> ReadSectionValues(const std::string& section) const;

    // Writes the lines back, one per entry ended by CR LF, when anything was written; the
    // owner calls it when it frees the store. Throws std::runtime_error when it cannot write.
    void Save();

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Modified() const { return modified_; }
    const std::filesystem::path& FileName() const { return file_name_; }

  private:
    // Index of the first header line of the section, or -1.
    long FindHeader(const std::string& section) const;
    // Index of the body line matching the key, or -1.
    long FindKey(const std::string& section, const std::string& key) const;

    std::vector<std::string> lines_;
    bool modified_ = false;
    std::filesystem::path file_name_;
};

// Integer values: decimal, or hexadecimal after a leading "$", in the signed 32-bit range.
bool ParseInteger(const std::string& text, int32_t& value);
// The same reading for sizes and offsets, in 64 bits.
bool ParseInteger64(const std::string& text, int64_t& value);

// Letters A to Z lowered; other bytes kept (texts are ANSI bytes, never converted).
std::string LowerAscii(std::string text);
bool SameTextIgnoringCase(const std::string& a, const std::string& b);

}  // namespace installer
