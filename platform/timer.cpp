/*
 * Turns FLTK timeouts into a repeating on_timer event while running_ is set and the interval is
 * positive.
 */
#include "platform/timer.h"

#include <FL/Fl.H>

Timer::Timer(Form& form, std::string name)
    : Control(form, nullptr, std::move(name), ControlKind::timer) {
    restart();
}

Timer::~Timer() {
    Fl::remove_timeout(tick, this);
}

void Timer::set_interval(int milliseconds) {
    interval_ = milliseconds;
    restart();
}

void Timer::set_running(bool running) {
    running_ = running;
    restart();
}

void Timer::restart() {
    // Removing the pending timeout first keeps a restart from queuing a second one.
    Fl::remove_timeout(tick, this);
    if (running_ && interval_ > 0) Fl::add_timeout(interval_ / 1000.0, tick, this);
}

void Timer::tick(void* data) {
    auto& timer = *static_cast<Timer*>(data);
    // Queued before the handler runs, so a handler that stops the timer cancels this timeout too.
    Fl::repeat_timeout(timer.interval_ / 1000.0, tick, data);
    // Ticks that arrive while the handler runs a message loop are skipped, not nested.
    if (timer.in_handler_) return;
    timer.in_handler_ = true;
    timer.fire(timer.on_timer);
    timer.in_handler_ = false;
}
