#pragma once
// Folder and path helpers over Windows paths of the stand-in drives.
#include <string>

namespace installer {

bool FolderExists(const std::string& path);
bool FileExists(const std::string& path);
// Creates the folder and every missing parent; the caller tests FolderExists afterwards.
void MakeFolderPath(const std::string& path);

// The text after the last "\", "/" or ":" (a package may use either separator).
std::string FileNamePart(const std::string& path);
// The text up to and including the last "\", "/" or ":".
std::string FolderPart(const std::string& path);
// A name that may stand as one part of a path: not empty, not "." or "..".
bool IsPlainName(const std::string& name);

}  // namespace installer
