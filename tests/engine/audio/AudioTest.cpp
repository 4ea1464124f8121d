/*
 * Tests the sample arithmetic on its own, then the player with no usable device and with SDL's
 * dummy driver, which needs no hardware. The driver is chosen through the environment before the
 * player is asked for. Files that cannot be loaded must be logged without stopping later sounds.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "support/Paths.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Audio, PitchResamplesAndPanAndGainWeighTheSides)
{
    // Samples alternate left and right: the pairs are (0, 100), (40, 200), (80, 300) and (120,
    // 400). Pitch 2 takes every second pair, and 0.5 puts a midpoint such as (20, 150) between
    // two, repeating the last pair at the end.
    const std::vector<std::int16_t> sound{0, 100, 40, 200, 80, 300, 120, 400};
    EXPECT_THAT(SoundSettings{.pitch = 2}.applyTo(sound), ElementsAre(0, 100, 80, 300));
    EXPECT_THAT(SoundSettings{.pitch = 0.5f}.applyTo(std::span{sound}.first(4)),
                ElementsAre(0, 100, 20, 150, 40, 200, 40, 200));
    EXPECT_THAT((SoundSettings{.pan = 1, .gain = 0.5f}.applyTo(sound)), ElementsAre(0, 50, 0, 100, 0, 150, 0, 200));
}

TEST(Audio, WithoutADeviceVolumesAreStillKept)
{
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    Audio& audio = Audio::instance();
    audio.setMusicVolume(0.3f);
    // Volumes are limited to 1.
    audio.setEffectsVolume(7);
    audio.playMusic("sfx/bgm.mp3");
    audio.playEffect("sfx/30 harvest.ogg");
    EXPECT_EQ(audio.musicVolume(), 0.3f);
    EXPECT_EQ(audio.effectsVolume(), 1);
}

TEST(Audio, PlaysAtTheSetVolumeAndLogsWhatItCannotLoad)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const support::TemporaryFolder folder;
    const std::string tone = folder.path() / "a tone.ogg";
    const std::string corrupt = folder.path() / "corrupt.ogg";
    // Ten seconds keep the tone sounding until the checks below. The sox program must be
    // installed.
    ASSERT_EQ(std::system(("sox -n '" + tone + "' synth 10 sine 440").c_str()), 0);
    ASSERT_TRUE(files::write(corrupt, "OggS and no more"));
    std::vector<std::string> errors;
    setErrorSink([&](const std::string& error) { errors.push_back(error); });
    files::setAssetsFolder(support::assetsFolder());

    Audio& audio = Audio::instance();
    audio.setEffectsVolume(0.5f);
    audio.playEffect(corrupt);
    audio.playMusic("missing.mp3");
    audio.playEffect(tone);
    audio.playEffect(tone);
    audio.playMusic(tone);
    audio.playMusic("sfx/bgm.mp3");

    // The sink refers to the local list of errors, so it is removed before that list goes away.
    setErrorSink({});
    EXPECT_THAT(errors, ElementsAre(HasSubstr("corrupt.ogg"), HasSubstr("missing.mp3")));
    EXPECT_EQ(Mix_Playing(-1), 2);
    // A volume of -1 asks for the current value without changing it.
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(Mix_PlayingMusic());
}

} // namespace
} // namespace engine
