/*
 * Turns each request into a Call appended to one list, and runs a small state machine for the
 * music beside it. The volumes and the music state can be read back at any time, which lets a real
 * device take over later. Clearing the list leaves that state and the effect counter untouched.
 */
#include "engine/audio/SilentAudioPlayer.h"

#include <algorithm>

namespace eng {

namespace {
// Fields not set by the caller keep their defaults, so whole calls can be compared with ==.
SilentAudioPlayer::Call named(const char* name, const std::string& path = "") {
    SilentAudioPlayer::Call call;
    call.name = name;
    call.path = path;
    return call;
}
}  // namespace

void SilentAudioPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    Call call = named("playBackgroundMusic", path);
    call.loop = loop;
    record(call);
    // An empty name replaces the music with silence.
    _musicPath = path;
    _musicLoop = loop;
    _musicState = path.empty() ? MusicState::STOPPED : MusicState::PLAYING;
}

// The loop flag keeps its last value; the state and the empty path are what mark the music as
// stopped.
void SilentAudioPlayer::stopBackgroundMusic() {
    record(named("stopBackgroundMusic"));
    _musicState = MusicState::STOPPED;
    _musicPath.clear();
}

void SilentAudioPlayer::pauseBackgroundMusic() {
    record(named("pauseBackgroundMusic"));
    // Pausing stopped music is recorded but changes nothing, so a later resume cannot start it.
    if (_musicState == MusicState::PLAYING) _musicState = MusicState::PAUSED;
}

void SilentAudioPlayer::resumeBackgroundMusic() {
    record(named("resumeBackgroundMusic"));
    if (_musicState == MusicState::PAUSED) _musicState = MusicState::PLAYING;
}

void SilentAudioPlayer::setBackgroundMusicVolume(float volume) {
    // Clamped before recording, so a request for 1.5 appears in the list as 1.
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    Call call = named("setBackgroundMusicVolume");
    call.volume = _musicVolume;
    record(call);
}

unsigned int SilentAudioPlayer::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // An empty name uses up no id: the first two named effects get 1 and 2 whatever came between
    // them.
    unsigned int id = path.empty() ? 0 : _nextEffectId++;
    Call call = named("playEffect", path);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.id = id;
    record(call);
    return id;
}

void SilentAudioPlayer::stopEffect(unsigned int id) {
    Call call = named("stopEffect");
    call.id = id;
    record(call);
}

void SilentAudioPlayer::stopAllEffects() { record(named("stopAllEffects")); }

void SilentAudioPlayer::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    Call call = named("setEffectsVolume");
    call.volume = _effectsVolume;
    record(call);
}

void SilentAudioPlayer::preloadEffect(const std::string& path) { record(named("preloadEffect", path)); }

// Returns copies, which stay valid after clearCalls(); the result is empty when nothing matches.
std::vector<SilentAudioPlayer::Call> SilentAudioPlayer::callsNamed(const std::string& name) const {
    std::vector<Call> found;
    std::copy_if(_calls.begin(), _calls.end(), std::back_inserter(found),
                 [&name](const Call& call) { return call.name == name; });
    return found;
}

}  // namespace eng
