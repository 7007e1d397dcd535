// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace peldo {

class OpenAlSoundDevice;

// The cues are heard only while the game is the application in front: mutes `device` while another
// application has the focus and restores it on return. Voices keep running meanwhile, so a waiting cue
// still takes its length. The connection lasts as long as `context`; the device must outlive it.
void muteWhileInBackground(OpenAlSoundDevice& device, QObject* context);

} // namespace peldo
