#pragma once
// A stand-in machine in a temporary folder, with a home folder of its own for the user's
// menus, desktop and start-up entries, packages built there by the test package builder, and
// installations run on them with the non-interactive interface.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "installer/installation.h"
#include "installer/scripted_ui.h"

namespace installer {

class PackageTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the package of the description into Package(), from source files given by name.
    void Build(const std::string& description, const std::map<std::string, std::string>& files);
    // Installs from the package with the answers; gives the transcript lines and keeps how the
    // run ended in outcome_.
    std::vector<std::string> Install(const std::string& answers = "");

    // Host path of a Windows path of the machine.
    std::filesystem::path Host(const std::string& windows_path) const;
    // Every file under the folder (relative path -> contents), the package folder and the
    // registry store left out.
    std::map<std::string, std::string> Tree(const std::filesystem::path& folder) const;

    static std::string Read(const std::filesystem::path& file);
    static std::vector<std::string> Lines(const std::string& text);
    static void Write(const std::filesystem::path& file, const std::string& bytes);

    std::filesystem::path root_;     // the test's own folder
    std::filesystem::path machine_;  // the stand-in drives
    std::filesystem::path package_;  // D:\setup
    std::filesystem::path home_;     // HOME, XDG_DATA_HOME and XDG_CONFIG_HOME below it
    InstallOutcome outcome_ = InstallOutcome::failed;
};

// A form in the middle of a run: its system folders read and its setup script open, with the
// boxes it shows kept in a transcript.
class FormTest : public PackageTest {
  protected:
    TForm1& Form(const std::string& script);
    std::vector<std::string> Transcript() const;

    std::ostringstream transcript_;
    ScriptedUserInterface ui_{"", transcript_};
    std::unique_ptr<TForm1> form_;
};

}  // namespace installer
