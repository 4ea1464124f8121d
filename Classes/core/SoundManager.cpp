#include "core/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/storage/KeyValueStore.h"

namespace verdalune::core {

SoundManager& SoundManager::getInstance()
{
    static SoundManager instance;
    return instance;
}

void SoundManager::init()
{
    const engine::KeyValueStore& store = engine::KeyValueStore::instance();
    setMusicVolume(store.getFloat("music_volume", 1));
    setEffectsVolume(store.getFloat("sound_volume", 1));
    removeAllListeners();
    listenForCues();
}

float SoundManager::getMusicVolumePercent() const
{
    return engine::Audio::instance().musicVolume();
}

float SoundManager::getEffectsVolumePercent() const
{
    return engine::Audio::instance().effectsVolume();
}

void SoundManager::setMusicVolume(float volume)
{
    engine::Audio::instance().setMusicVolume(volume);
}

void SoundManager::setEffectsVolume(float volume)
{
    engine::Audio::instance().setEffectsVolume(volume);
}

} // namespace verdalune::core
