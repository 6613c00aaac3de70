#include "engine/platform/mixer_output.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/install_paths.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace quorvane {
namespace {

// A tenth of a second of a 440 Hz tone, as 16-bit mono PCM in a WAV file.
std::string Tone() {
    const std::uint32_t rate = 22050, count = rate / 10;
    std::string wav;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    wav += "RIFF";
    put(36 + count * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(count * 2, 4);
    for (std::uint32_t i = 0; i < count; ++i)
        put(static_cast<std::uint16_t>(
                static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate))),
            2);
    return wav;
}

// The real device path, on the sound system's silent driver.
TEST(MixerOutput, PlaysEffectsAndMusicOnADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<AudioOutput> output = OpenMixerOutput();
    ASSERT_NE(output, nullptr);
    TempFolder folder;
    FileSystem files;
    files.Write(folder.Path("tone.wav"), Tone());
    EXPECT_TRUE(output->Load("tone", folder.Path("tone.wav")));
    EXPECT_FALSE(output->Load("missing", folder.Path("missing.ogg")));
    output->PlayEffect("tone", 0.5f);
    output->PlayEffect("tone", 1.0f);  // overlapping
    output->PlayMusic("tone");
    output->SetMusicVolume(0.35f);
    output->StopEffects();
    output->StopMusic();
    output->PlayEffect("missing", 1.0f);  // never loaded: nothing, and no crash
    output.reset();

    // Open again, as a second application in the same process would.
    Sound sound(folder.Path(), OpenMixerOutput());
    EXPECT_TRUE(sound.HasDevice());
}

// What the build made from content/sound decodes, both as an effect and as music.
TEST(MixerOutput, TheBuiltSoundsDecode) {
    FileSystem files;
    if (!files.IsFolder(BuiltSoundFolder()))
        GTEST_SKIP() << "the sounds are made with the game, not the tests";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<AudioOutput> output = OpenMixerOutput();
    ASSERT_NE(output, nullptr);
    log::Capture capture;
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BuiltSoundFolder())) {
        if (entry.path().extension() != ".ogg")
            continue;
        const std::string name = entry.path().stem().string();
        ASSERT_TRUE(output->Load(name, entry.path().string())) << name;
        output->PlayEffect(name, 1.0f);
        output->PlayMusic(name);
        ++clips;
    }
    EXPECT_GE(clips, 4);
    EXPECT_FALSE(capture.Contains("Cannot")) << capture.Text();
}

}  // namespace
}  // namespace quorvane
