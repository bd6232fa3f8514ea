// A disk that fills up: while one lives, a file of this process cannot grow past a few bytes, so
// a write fails partway as on a full disk (instead of the process being stopped for it).
#pragma once

#include <sys/resource.h>

#include <csignal>

class FullDisk {
  public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit full = before_;
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_before_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    void (*signal_before_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};
