// A progress bar: a position within a range, shown as the filled part of the bar.
#pragma once

#include "platform/control.h"

class ProgressBar : public Control {
  public:
    ProgressBar(Form& form, Control* parent, std::string name);

    int position() const { return position_; }
    // Positions outside the range show as its nearest end.
    void set_position(int position);
    void set_range(int minimum, int maximum);

  private:
    void show_position();

    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};
