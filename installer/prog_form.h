#pragma once
// The progress window: the current file or step, and a bar.
#include "platform/form.h"

namespace installer {

class TProgForm : public Form {
  public:
    TProgForm();
};

}  // namespace installer
