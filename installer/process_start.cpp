/*
 * Splits a command line into words and starts a program with them, handing the list straight to
 * the system so that no shell interprets it.
 */
#include "installer/process_start.h"

#include <spawn.h>
#include <sys/types.h>

extern char** environ;

namespace installer {

std::vector<std::string> SplitCommandLine(const std::string& command_line) {
    std::vector<std::string> words;
    std::string word;
    // in_word tells an empty quoted word from a mere gap: blanks in a row add nothing, while ""
    // adds an empty word.
    bool quoted = false, in_word = false;
    for (char c : command_line) {
        if (c == '"') {
            // The quotes are dropped and may open inside a word: a" "b is the one word a b. A
            // quote left open runs to the end of the line.
            quoted = !quoted;
            in_word = true;
        } else if (c == ' ' && !quoted) {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) words.push_back(word);
    return words;
}

bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& folder) {
    std::vector<char*> argv;
    std::string program_text = program.string();
    argv.push_back(program_text.data());
    // argv points into these copies and into program_text, so both must stay unchanged until the
    // spawn call returns.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder changes in the child only; the installer keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child;
    int result =
        program.has_parent_path()
            ? posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ)
            : posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0;
}

}  // namespace installer
