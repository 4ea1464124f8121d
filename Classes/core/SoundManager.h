#pragma once

#include "core/events/EventListener.h"

namespace verdalune::core {

/// Plays the music and one effect for each event that has a sound, and keeps the two volumes, which run from 0 to 1.
/// Which event sounds how is laid down in SoundCues.cpp.
class SoundManager : private events::EventListener
{
public:
    static SoundManager& getInstance();

    /// Restores the stored volumes and starts listening.
    void init();

    float getMusicVolumePercent() const;
    float getEffectsVolumePercent() const;
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

private:
    void listenForCues();

    template <class Event>
    void playOn(const char* fileName);
};

} // namespace verdalune::core
