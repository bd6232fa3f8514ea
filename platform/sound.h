// Playing a wave file the way the game always has: synchronously, so the caller (and the
// window) waits until the sound has ended.
#pragma once

#include <string>

// `name` is a game file name, resolved like every other (see file_names.h). Returns false,
// having played nothing, when the file is missing or is not a PCM wave we accept (see
// wave_file.h). A machine without a usable sound device plays nothing and still returns true:
// the sound is a courtesy, and its absence is no error to the game.
bool play_wave(const std::string& name);
