/*
 * Plays music and effects through SDL_mixer. Audio clamps and remembers volumes, tells the
 * observer and passes requests on to Device, if one could be opened. Device decodes an effect once
 * per path, then shapes a copy by its settings into the buffer of a free voice, which the mixer
 * reads while the channel plays.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 16;
constexpr int kAllVoices = -1;
constexpr int kForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Samples = std::vector<std::int16_t>;

int mixerVolume(float volume)
{
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

Samples decode(const std::string& path)
{
    const Chunk chunk{Mix_LoadWAV(files::fullPath(path).c_str()), Mix_FreeChunk};
    if (!chunk) {
        logError("cannot load the sound " + path);
        return {};
    }
    // Mix_LoadWAV converts to the format of the open device, so the bytes are 16-bit stereo
    // samples; alen counts bytes. The result is a copy, as the chunk is freed on return.
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(std::int16_t)};
}

} // namespace

class Audio::Device
{
public:
    static std::unique_ptr<Device> open()
    {
        // The final 0 allows no change of format: SDL converts for the hardware, and the rest of
        // the code can count on 16-bit stereo.
        const bool isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
        return isOpen ? std::make_unique<Device>() : nullptr;
    }

    // Channel numbers index voices_, so the mixer must not have more channels than that array has
    // entries.
    Device() { Mix_AllocateChannels(kVoices); }

    ~Device()
    {
        // Music and chunks have to be freed while the mixer is open; the members themselves are
        // destroyed only after this body.
        music_.reset();
        for (Voice& voice : voices_)
            voice.chunk.reset();
        Mix_CloseAudio();
    }

    void playMusic(const std::string& path, Playback playback)
    {
        // The old piece is freed even when the new one fails to load, which leaves silence.
        music_.reset(Mix_LoadMUS(files::fullPath(path).c_str()));
        if (music_)
            Mix_PlayMusic(music_.get(), playback == Playback::LOOP ? kForever : 0);
        else
            logError("cannot load the music " + path);
    }

    /// An effect that finds every voice busy is skipped.
    void playEffect(const std::string& path, const SoundSettings& settings)
    {
        const Samples& samples = effect(path);
        const int channel = Mix_GroupAvailable(kAllVoices);
        if (samples.empty() || channel < 0)
            return;

        Voice& voice = voices_[static_cast<std::size_t>(channel)];
        // The mixer reads this buffer in place, since Mix_QuickLoad_RAW does not copy. It may be
        // replaced only because the channel is idle, and must stay untouched while it plays.
        voice.samples = settings.applyTo(samples);
        voice.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(voice.samples.data()),
                                            static_cast<Uint32>(voice.samples.size() * sizeof(std::int16_t))));
        Mix_PlayChannel(channel, voice.chunk.get(), 0);
    }

private:
    /// What one mixer channel is playing, or played last.
    struct Voice
    {
        Samples samples;
        Chunk chunk{nullptr, Mix_FreeChunk};
    };

    const Samples& effect(const std::string& path)
    {
        // A sound that failed to load stays here as an empty list, so it is logged once and not
        // tried again.
        const auto [entry, isNew] = effects_.try_emplace(path);
        if (isNew)
            entry->second = decode(path);
        return entry->second;
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, Samples> effects_;
    std::array<Voice, kVoices> voices_;
};

Audio::Audio() : device_(Device::open()) {}

Audio::~Audio() = default;

Audio& Audio::instance()
{
    static Audio audio;
    return audio;
}

void Audio::playMusic(const std::string& path, Playback playback)
{
    if (observer_)
        observer_(path);
    if (device_)
        device_->playMusic(path, playback);
}

void Audio::playEffect(const std::string& path, const SoundSettings& settings)
{
    if (observer_)
        observer_(path);
    if (device_)
        device_->playEffect(path, settings);
}

void Audio::setMusicVolume(float volume)
{
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    if (device_)
        Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    if (device_)
        Mix_Volume(kAllVoices, mixerVolume(effectsVolume_));
}

void Audio::setPaused(bool paused)
{
    if (!device_)
        return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(kAllVoices);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(kAllVoices);
    }
}

} // namespace engine
