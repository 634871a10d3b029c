// SPDX-License-Identifier: MIT
#include "SoundSwitch.h"
#include "PlayerSettings.h"

TSoundSwitch::TSoundSwitch(const TPlayerSettings& Settings) : settings(Settings), inner(CurrentServices().Sound)
{
    CurrentServices().Sound = this;
}

TSoundSwitch::~TSoundSwitch()
{
    CurrentServices().Sound = inner;
}

// Silence is what the player asked for: reported as done.
bool TSoundSwitch::PlayWave(const void* Image)
{
    return !settings.Sound() || inner->PlayWave(Image);
}

bool TSoundSwitch::Beep()
{
    return !settings.Sound() || inner->Beep();
}
