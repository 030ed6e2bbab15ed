#pragma once

#include <string>
#include <vector>

// Speaks a word with espeak-ng (run as a program with fixed arguments; the text is one
// argument, never a shell line) and returns its samples at Synth::kRate. espeak-ng is
// deterministic, so the same word gives the same samples. False, with a message, when the
// program is missing or its output is not the WAV it should be.
class SpeechVoice {
public:
    static bool speak(const std::string& text, std::vector<float>& samples);
};
