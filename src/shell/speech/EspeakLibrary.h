#pragma once

namespace speech {

// Starts espeak-ng for synchronous synthesis the first time it is called and
// returns its sample rate, 0 when its data is missing. espeak-ng hangs when
// started again after espeak_Terminate, so it starts once per process and
// stays until the process ends.
int startEspeak();

}  // namespace speech
