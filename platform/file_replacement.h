// Files written whole under a temporary name beside their target and renamed over it, so that a
// failed or interrupted write never leaves half a file under the real name.
//
// The temporary file is always one that this write creates: exclusively, under a name no other
// writer can foresee. Whatever already stands beside the target (a file, or a link that
// someone who can write the folder planted at a name a writer might use) never takes the bytes.
#pragma once

#include <cstddef>
#include <string>

// Creates a new file beside the target for writing and gives its descriptor, -1 when it cannot;
// `temporary` receives its path, or is empty when nothing was created. The file gets the
// permissions of the file that stands at the target, or those of any new file.
int create_file_beside(const std::string& target, std::string& temporary);

class ReplacementFile {
  public:
    explicit ReplacementFile(std::string target);
    // Removes the temporary file unless it was put in place.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool is_open() const { return descriptor_ >= 0; }
    // The open temporary file, for what is set on it before it takes the target's place (times,
    // modes): set through the descriptor, never through a name that could be swapped meanwhile.
    int descriptor() const { return descriptor_; }
    // Appends the bytes; false when they could not all be written.
    bool write(const void* data, std::size_t size);
    // Puts the bytes on the disk, closes the file and renames it over the target, and puts the
    // folder's new entry on the disk. False when a write, the flush, the closing or the rename
    // failed: the target is then as it was.
    bool put_in_place();

  private:
    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
    bool failed_ = false;
};

// Writes the bytes as the whole new content of the target; false when that failed, and the
// target is then as it was.
bool replace_file(const std::string& target, const void* data, std::size_t size);
