// The engine's host on the game window's controls.
#pragma once

#include "engine/host.h"

class TForm1;

class WindowHost : public Host {
  public:
    // Only a reference to the form is kept, so the form must outlive this host. The host neither
    // creates nor deletes it.
    explicit WindowHost(TForm1& form) : form_(form) {}

    void pump_messages() override;
    void show_clock(int32_t seconds) override;
    void clear_search_lines() override;
    void add_search_line(const std::string& text) override;
    void clear_root_lines() override;
    void replace_root_line(int index, const std::string& text) override;
    int opening_count(int side) override;
    std::string opening_line(int side, int index) override;
    void show_error(const std::string& text) override;
    int choose_text_game(const std::vector<std::string>& titles) override;

  private:
    // The forward declaration of TForm1 is enough here, since a reference needs no complete type.
    TForm1& form_;
};
