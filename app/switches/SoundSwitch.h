// SPDX-License-Identifier: MIT
#pragma once
#include "services.h"

class TPlayerSettings;

// The player's Sound switch in front of the sound service, for its lifetime: switched off, neither the beeps nor
// the timer panel's click are played.
class TSoundSwitch : public ISound {
public:
    explicit TSoundSwitch(const TPlayerSettings& Settings);     // installs itself in the current services
    ~TSoundSwitch() override;                                   // and puts the sound it found back
    TSoundSwitch(const TSoundSwitch&) = delete;
    TSoundSwitch& operator=(const TSoundSwitch&) = delete;
    bool PlayWave(const void* Image) override;
    bool Beep() override;

private:
    const TPlayerSettings& settings;
    ISound* inner;
};
