/*
 * Writes a one-emitter effect to XML, loads it as a library, steps a particle system and examines
 * the sprites it draws. Sixty steps make one second of effect time. The system keeps its state
 * between calls of after, so the step counts within a test add up.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/storage/Files.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The library is returned after the local folder has gone, so its constructor has to read all it
// needs.
ParticleLibrary libraryWith(const std::string& attributes)
{
    const support::TemporaryFolder folder;
    const std::string path = folder.path() / "effects.xml";
    files::write(path, "<effects><effect name='test'><emitter image='dot' " + attributes + "/></effect></effects>");
    return ParticleLibrary{path};
}

std::vector<ParticleSprite> after(int steps, ParticleSystem& system)
{
    for (int step = 0; step < steps; ++step)
        system.step();
    std::vector<ParticleSprite> sprites;
    system.draw([&](const ParticleSprite& sprite) { sprites.push_back(sprite); });
    return sprites;
}

TEST(ParticleSystem, AParticleFliesFallsAndFadesAsItsEmitterSays)
{
    const ParticleLibrary library = libraryWith("life='2' direction='180' radius='10' speed='60' gravity='100' "
                                                "spin='90' size='2' scale='0 3 0' alpha='1 0' colors='ff8000'");
    ParticleSystem system{10};
    system.start(*library.find("test"), {500, 300});

    // After 1 s of a life of 2 s, x is 500 - 10 - 60 = 430 and y is 300 + 100 / 2 = 350. The scale
    // peaks at mid-life, 3 times size 2 being 6, and alpha is halfway from 1 to 0.
    const ParticleSprite sprite = after(60, system).at(0);
    EXPECT_LT(sprite.position.distanceTo({430, 350}), 1);
    EXPECT_NEAR(sprite.rotation, 90, 0.01);
    EXPECT_NEAR(sprite.scaleY, 6, 0.01);
    EXPECT_NEAR(sprite.alpha, 0.5, 0.01);
    EXPECT_EQ(sprite.color, (Color{255, 128, 0}));
    EXPECT_TRUE(after(61, system).empty());
}

TEST(ParticleSystem, EmitsEvenlyAfterTheDelayAndNeverBeyondItsCapacity)
{
    const ParticleLibrary library = libraryWith("count='60' delay='1' duration='1' life='2..3'");
    ParticleSystem system{40};
    system.start(*library.find("test"), {});

    EXPECT_EQ(after(59, system).size(), 0u);
    // Step 90 is half a second into emission, so half of the 60 particles are out.
    EXPECT_NEAR(static_cast<double>(after(31, system).size()), 30, 1);
    EXPECT_EQ(after(60, system).size(), 40u);
    // The 40th particle appears at about 1.67 s and lives 3 s at most, so all are gone by step
    // 280; this is step 285. None dies before 3 s, when emission has long ended, so no freed place
    // is filled again.
    EXPECT_EQ(after(135, system).size(), 0u);
}

TEST(ParticleSystem, ACorruptLibraryIsEmpty)
{
    EXPECT_EQ(libraryWith("count=").find("test"), nullptr);
}

} // namespace
} // namespace engine
