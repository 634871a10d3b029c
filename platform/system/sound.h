// SPDX-License-Identifier: MIT
#pragma once

// ALSA playback on the "default" PCM; without a sound device both return false at once.
bool PlayWaveImage(const void* Image);     // parses the RIFF WAVE image in place; blocks until played
bool PlayBeepAsync();                      // a short beep played on a worker; false once a beep found no device
void LoadSoundConfiguration();             // reads ALSA's configuration files ahead of the first sound; safe on any thread
