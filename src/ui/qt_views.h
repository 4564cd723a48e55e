#pragma once
// The core's view updates, forwarded to the windows that are open.

#include "core/interfaces.h"

namespace tavlo {

class Toolbar;

class QtViews : public Views {
  public:
    // The main window, once it exists; the calls before that have nothing to show.
    void SetToolbar(Toolbar* toolbar) { toolbar_ = toolbar; }

    void ShowInstrumentList() override;
    void ShowTuningList() override;
    void ShowCapoList() override;
    void ShowInstrumentMIDIPatch() override;
    void SetBusyPointer(bool busy) override;

  private:
    Toolbar* toolbar_ = nullptr;
    bool busy_ = false;
};

}  // namespace tavlo
