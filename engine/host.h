// What the engine needs from the window that runs it. The game window implements it; tests,
// tools and benchmarks use the quiet host, which shows nothing and answers with defaults.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Host {
  public:
    virtual ~Host() = default;

    // Lets pending window events run (their handlers may raise arret_calcul).
    virtual void pump_messages() {}

    // Whole seconds of a clock that never jumps back; only differences are used.
    virtual int32_t clock_seconds();

    // The clock of the side to move, with its total seconds used (afficher_temps).
    virtual void show_clock(int32_t /*seconds*/) {}

    // The search read-out (ListBox2): emptied, then written line by line.
    virtual void clear_search_lines() {}
    virtual void add_search_line(const std::string& /*text*/) {}

    // The root-move lines (ListBox5): emptied before a search, line i replaced by the root node.
    virtual void clear_root_lines() {}
    virtual void replace_root_line(int /*index*/, const std::string& /*text*/) {}

    // The opening lists of one side (0 White, 1 Black), in their sorted order.
    virtual int opening_count(int /*side*/) { return 0; }
    virtual std::string opening_line(int /*side*/, int /*index*/) { return {}; }

    // The error box titled "Erreur".
    virtual void show_error(const std::string& /*text*/) {}

    // Lets the user pick one game of a text file by its line in the chooser. The titles hold
    // the players' names as the file's bytes (Windows-1252).
    // Returns the chosen index, -1 when none was selected, 255 when cancelled.
    virtual int choose_text_game(const std::vector<std::string>& /*titles*/) { return 0; }
};

// A quiet host whose clock stands still. A fixed-depth level also stops at its first whole
// second, so on the running clock a search that happens to cross one ends early: benchmarks and
// self-play search fixed depths on this clock so that they repeat whatever the machine's load.
class HorlogeArretee : public Host {
  public:
    int32_t clock_seconds() override { return 0; }
};

// The host in force; the quiet host until set_host is called.
Host& host();
void set_host(Host* h);
