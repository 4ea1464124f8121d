#pragma once

#include "engine/audio/SoundSettings.h"
#include "engine/base/Playback.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Plays one piece of music and any number of effects, named by asset path. Without an audio device everything works
/// and nothing is heard; a missing or corrupt sound logs its path.
class Audio
{
public:
    static Audio& instance();

    /// Replaces the music, which starts from its beginning.
    void playMusic(const std::string& path, Playback playback = Playback::LOOP);
    void playEffect(const std::string& path, const SoundSettings& settings = {});

    /// Volumes run from 0 to 1.
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    /// Holds all sound while the application is in the background.
    void setPaused(bool paused);

    /// The observer is told the path of every music and effect asked for, whether or not it can be heard.
    void setObserver(std::function<void(const std::string& path)> observer) { observer_ = std::move(observer); }

private:
    Audio();
    ~Audio();

    class Device;
    std::unique_ptr<Device> device_; ///< Null when the machine has none.
    std::function<void(const std::string&)> observer_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

} // namespace engine
