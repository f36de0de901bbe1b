// Makes the built-in drum kit, one Ogg Vorbis file named after its drum for each General MIDI percussion note, from a
// soundfont:
//
//   drum-kit FLUIDSYNTH SOUNDFONT FOLDER SOURCE
//
// It also writes a C++ source that embeds the files.
// The synthesiser plays a score that strikes each note once, and this cuts its rendering into the sounds.

#include "Kit.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

extern char** environ;

namespace
{
using namespace drumkit;

/** The folder holds the kit and nothing else, so that a build after a change of names leaves no sound twice. */
void clearSounds (const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator (folder))
        if (entry.is_regular_file() && entry.path().extension() == ".ogg")
            std::filesystem::remove (entry.path());
}

void writeFile (const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out (path, std::ios::binary | std::ios::trunc);
    out.write (reinterpret_cast<const char*> (bytes.data()), std::streamsize (bytes.size()));

    if (! out.flush())
        throw std::runtime_error ("cannot write " + path.string());
}

/** The synthesiser, writing raw 32-bit float stereo to a pipe; reverb and chorus stay off, so each sound is dry.
    Its messages go to standard error, where they cannot mix with the audio. */
class Synthesiser
{
public:
    Synthesiser (const std::string& program, const std::string& soundfont, const std::string& score)
    {
        int ends[2];

        if (pipe (ends) != 0)
            throw std::runtime_error ("cannot make a pipe");

        const auto rate = std::to_string (sampleRate);
        const auto audio = "/dev/fd/" + std::to_string (audioOutput);
        const char* arguments[] = { program.c_str(),
                                    "-n",
                                    "-i",
                                    "-q",
                                    "-R",
                                    "0",
                                    "-C",
                                    "0",
                                    "-g",
                                    "1",
                                    "-r",
                                    rate.c_str(),
                                    "-T",
                                    "raw",
                                    "-O",
                                    "float",
                                    "-F",
                                    audio.c_str(),
                                    soundfont.c_str(),
                                    score.c_str(),
                                    nullptr };

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_addclose (&actions, ends[0]);
        posix_spawn_file_actions_adddup2 (&actions, ends[1], audioOutput);
        posix_spawn_file_actions_adddup2 (&actions, STDERR_FILENO, STDOUT_FILENO);
        const auto failed =
            posix_spawn (&child, program.c_str(), &actions, nullptr, const_cast<char* const*> (arguments), environ);
        posix_spawn_file_actions_destroy (&actions);
        close (ends[1]);

        if (failed != 0)
        {
            close (ends[0]);
            throw std::runtime_error ("cannot start " + program);
        }

        output = fdopen (ends[0], "rb");
    }

    ~Synthesiser() { finish(); }

    Synthesiser (const Synthesiser&) = delete;
    Synthesiser& operator= (const Synthesiser&) = delete;

    /** One slot; the synthesiser may end before the last slot does, once every sound has died away. */
    void read (std::vector<float>& frames)
    {
        frames.assign (frames.size(), 0.0f);
        std::fread (frames.data(), sizeof (float), frames.size(), output);
    }

    bool finish()
    {
        if (output != nullptr)
        {
            // What follows the last slot is only the end of the score, but it has to be taken off the pipe.
            char rest[4096];
            while (std::fread (rest, 1, sizeof (rest), output) > 0)
                continue;

            std::fclose (std::exchange (output, nullptr));
        }

        int status = 0;
        return child > 0 && waitpid (std::exchange (child, 0), &status, 0) > 0 && WIFEXITED (status)
               && WEXITSTATUS (status) == 0;
    }

private:
    static constexpr int audioOutput = 3;

    pid_t child = 0;
    std::FILE* output = nullptr;
};

std::vector<Sound> render (const std::string& program, const std::string& soundfont,
                           const std::filesystem::path& folder)
{
    const auto score = folder / "score.mid";
    writeFile (score, makeScore());

    Synthesiser synthesiser (program, soundfont, score.string());
    std::vector<Sound> kit;
    std::vector<float> slot (2 * slotFrames);

    for (int note = firstNote; note <= lastNote; ++note)
    {
        synthesiser.read (slot);
        kit.push_back (foldToMono (slot.data(), slotFrames));
    }

    const auto finished = synthesiser.finish();
    std::filesystem::remove (score);

    if (! finished)
        throw std::runtime_error (program + " failed to render " + soundfont);

    return kit;
}
} // namespace

int main (int argc, char** argv)
{
    try
    {
        if (argc != 5)
            throw std::runtime_error ("usage: drum-kit FLUIDSYNTH SOUNDFONT FOLDER SOURCE");

        const std::filesystem::path folder = argv[3];
        std::filesystem::create_directories (folder);

        auto kit = render (argv[1], argv[2], folder);
        balance (kit);
        clearSounds (folder);
        std::vector<std::vector<unsigned char>> files;

        for (int note = firstNote; note <= lastNote; ++note)
        {
            auto& sound = kit[std::size_t (note - firstNote)];

            if (std::ranges::all_of (sound, [] (float x) { return x == 0.0f; }))
                throw std::runtime_error (std::string (argv[2]) + " has no sound for note " + std::to_string (note));

            trim (sound);
            files.push_back (encode (sound, note));
            writeFile (folder / fileNameOf (note), files.back());
        }

        const auto source = embed (files);
        writeFile (argv[4], { source.begin(), source.end() });

        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "drum-kit: " << error.what() << "\n";
        return 1;
    }
}
