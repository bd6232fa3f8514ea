// A timer control: its handler runs every `interval` milliseconds while it is enabled and the
// message loop or the pump runs. A tick that comes while the handler still runs is dropped.
#pragma once

#include "platform/control.h"

class Timer : public Control {
  public:
    Timer(Form& form, std::string name);
    ~Timer() override;

    int interval() const { return interval_; }
    void set_interval(int milliseconds);
    bool running() const { return running_; }
    void set_running(bool running);

    void bind(Handler handler) override { on_timer = std::move(handler); }
    Handler on_timer;

  private:
    static void tick(void* timer);
    void restart();

    int interval_ = 1000;
    bool running_ = true;
    bool in_handler_ = false;
};
