// A host that keeps what the engine shows, and a clock the test sets.
#pragma once

#include <string>
#include <vector>

#include "engine/host.h"

// Installed as the engine's host for its lifetime.
class RecordingHost : public Host {
  public:
    RecordingHost() { set_host(this); }
    ~RecordingHost() override { set_host(nullptr); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    int32_t clock_seconds() override { return now; }
    void show_clock(int32_t seconds) override { clocks.push_back(seconds); }
    void clear_search_lines() override { search_lines.clear(); }
    void add_search_line(const std::string& text) override { search_lines.push_back(text); }
    void show_error(const std::string& text) override { errors.push_back(text); }
    int choose_text_game(const std::vector<std::string>& titles) override {
        chooser_titles = titles;
        return choice;
    }

    int32_t now = 0;
    std::vector<int32_t> clocks;
    std::vector<std::string> search_lines;
    std::vector<std::string> errors;
    std::vector<std::string> chooser_titles;
    int choice = 0;
};

