// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The microphone: recorded through Qt Multimedia in a plugin of its own
// (libtavlo-microphone.so), loaded at the first Listen. Qt Multimedia and the
// sound server's libraries it needs would otherwise slow every start.

#include <string>
#include <vector>

namespace tavlo {

class Microphone {
  public:
    virtual ~Microphone() = default;
    // The default input's description; empty when there is none.
    virtual std::string InputName() = 0;
    // Starts recording from the default input; false and why when it cannot.
    virtual bool Start(std::string& problem) = 0;
    // The loudest sample since the last call, 0 to 1.
    virtual float TakeLevel() = 0;
    // Stops and returns what was recorded, its channels mixed.
    virtual std::vector<float> Stop(int& sampleRate) = 0;
};

// The plugin's microphone, loaded once; nothing, and why, when the plugin
// cannot be loaded.
Microphone* OpenMicrophone(std::string& problem);

}  // namespace tavlo

// The plugin's one entry point.
extern "C" tavlo::Microphone* TavloCreateMicrophone();
