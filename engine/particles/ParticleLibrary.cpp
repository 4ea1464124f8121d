/*
 * Parses an XML file once, in the constructor, into a map from effect names to lists of emitters.
 * Attributes that are missing keep the defaults of `ParticleEmitter`. The strings and numbers are
 * copied out, so the XML document is gone when the constructor returns.
 */
#include "engine/particles/ParticleLibrary.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace engine {
namespace {

// Text that is not a number gives 0, because a failed conversion leaves the value alone. The
// decimal point is a dot in any locale.
float toNumber(std::string_view text)
{
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Color toColor(std::string_view text)
{
    unsigned rgb = 0;
    std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    // Each cast keeps the lowest byte: "ffd040" gives ff, then ffd0 cut to d0, then 40.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

void readRange(pugi::xml_attribute attribute, ParticleEmitter::Range& range)
{
    const std::string_view text = attribute.value();
    if (text.empty())
        return;
    // "0.5..1" splits at index 3 into 0.5 and 1; a plain "2" gives the range 2 to 2.
    const std::size_t dots = text.find("..");
    range.low = toNumber(text.substr(0, dots));
    range.high = dots == std::string_view::npos ? range.low : toNumber(text.substr(dots + 2));
}

template <class Value>
void readList(pugi::xml_attribute attribute, Value (*convert)(std::string_view), std::vector<Value>& list)
{
    std::vector<Value> values;
    std::istringstream words{attribute.value()};
    for (std::string word; words >> word;)
        values.push_back(convert(word));
    // A missing or blank attribute leaves the default list in place. `ParticleSystem` depends on
    // lists never being empty: it takes a remainder by their size and indexes up to size minus
    // one.
    if (!values.empty())
        list = std::move(values);
}

ParticleEmitter readEmitter(pugi::xml_node node)
{
    ParticleEmitter emitter;
    emitter.image = node.attribute("image").value();
    // The default is passed on because it is 1, unlike the zeros that pugixml returns for the
    // missing attributes below.
    emitter.count = node.attribute("count").as_int(emitter.count);
    emitter.delay = node.attribute("delay").as_float();
    emitter.duration = node.attribute("duration").as_float();
    emitter.gravity = node.attribute("gravity").as_float();
    emitter.drag = node.attribute("drag").as_float();
    emitter.aligned = node.attribute("aligned").as_bool();
    readRange(node.attribute("life"), emitter.life);
    readRange(node.attribute("x"), emitter.x);
    readRange(node.attribute("y"), emitter.y);
    readRange(node.attribute("direction"), emitter.direction);
    readRange(node.attribute("radius"), emitter.radius);
    readRange(node.attribute("speed"), emitter.speed);
    readRange(node.attribute("rotation"), emitter.rotation);
    readRange(node.attribute("spin"), emitter.spin);
    readRange(node.attribute("size"), emitter.size);
    readList(node.attribute("scale"), toNumber, emitter.scale);
    readList(node.attribute("alpha"), toNumber, emitter.alpha);
    readList(node.attribute("colors"), toColor, emitter.colors);
    return emitter;
}

} // namespace

ParticleLibrary::ParticleLibrary(const std::string& path)
{
    pugi::xml_document document;
    const std::optional<std::string> text = files::read(path);
    if (!text || !document.load_buffer(text->data(), text->size())) {
        logError("cannot load the particle library " + path);
        return;
    }
    for (const pugi::xml_node node : document.child("effects").children("effect")) {
        // Effects of the same name share one entry, so their emitters add up.
        ParticleEffect& effect = effects_[node.attribute("name").value()];
        for (const pugi::xml_node emitter : node.children("emitter"))
            effect.emitters.push_back(readEmitter(emitter));
    }
}

// The pointer stays valid as long as the library, since only the constructor changes the map.
const ParticleEffect* ParticleLibrary::find(const std::string& name) const
{
    const auto found = effects_.find(name);
    return found == effects_.end() ? nullptr : &found->second;
}

} // namespace engine
