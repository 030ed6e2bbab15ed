/*
 * Runs espeak-ng as a child process, gathers the WAV it writes to standard output, and turns it
 * into float samples. The child must exit with status 0 and the header must match the expected
 * format, or speak reports failure.
 */
#include "tools/assetgen/SpeechVoice.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "tools/assetgen/Synth.h"

extern char** environ;

namespace {

bool runEspeak(const std::string& text, std::string& wav) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and the child closes the read end
    // it has no use for.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string textArg = text;
    char* argv[] = {const_cast<char*>("espeak-ng"), const_cast<char*>("-v"), const_cast<char*>("en-us+f3"),
                    const_cast<char*>("-p"), const_cast<char*>("72"), const_cast<char*>("-s"),
                    const_cast<char*>("135"), const_cast<char*>("--stdout"), textArg.data(), nullptr};
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own write end before reading, or the read loop would never see the
    // end of the output.
    close(pipeFds[1]);
    char buffer[8192];
    ssize_t n = 0;
    while (spawned == 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0) wav.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a child blocked on a full pipe would never exit.
    if (spawned == 0) waitpid(pid, &status, 0);
    return spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// 16-bit mono PCM after the "data" chunk header; espeak-ng streams, so the chunk's stated
// size is not to be trusted and the samples run to the end of the output.
bool readWav(const std::string& wav, std::vector<float>& samples) {
    size_t data = wav.find("data");
    if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0 || data == std::string::npos) return false;
    // Header fields are little-endian at fixed offsets: bytes 0x22 0x56 read as 22050. A file must
    // match the synthesiser's rate, as nothing here resamples.
    unsigned rate = static_cast<unsigned char>(wav[24]) | static_cast<unsigned char>(wav[25]) << 8;
    if (rate != static_cast<unsigned>(Synth::kRate) || wav[22] != 1 || wav[34] != 16) return false;
    samples.clear();
    // Skips the four-letter tag and the four-byte size; an odd byte left at the end is dropped.
    for (size_t i = data + 8; i + 1 < wav.size(); i += 2) {
        int16_t v = static_cast<int16_t>(static_cast<unsigned char>(wav[i]) | static_cast<unsigned char>(wav[i + 1]) << 8);
        // Maps the 16-bit range to -1 up to just below 1.
        samples.push_back(static_cast<float>(v / 32768.0));
    }
    return !samples.empty();
}

}  // namespace

bool SpeechVoice::speak(const std::string& text, std::vector<float>& samples) {
    std::string wav;
    if (!runEspeak(text, wav) || !readWav(wav, samples)) {
        std::fprintf(stderr, "assetgen: espeak-ng could not speak \"%s\" (is the espeak-ng package installed?)\n",
                     text.c_str());
        return false;
    }
    return true;
}
