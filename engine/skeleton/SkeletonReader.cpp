/*
 * Turns the atlas text and the skeleton JSON into a SkeletonData. readAtlas() must run first,
 * since it creates the attachments that readSkeleton() places and looks up. Small typed accessors
 * supply defaults for absent members and throw on wrong types, and names are resolved to indexes
 * or pointers while reading, so playing needs no lookups. A failure throws std::runtime_error and
 * leaves the data partly filled.
 */
#include "engine/skeleton/SkeletonReader.h"

#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

using Value = rapidjson::Value;

void require(bool holds, const std::string& problem)
{
    if (!holds)
        throw std::runtime_error(problem);
}

/// Null when the member is absent or null; it must pass `hasType` otherwise.
const Value* member(const Value& object, const char* key, bool (Value::*hasType)() const = nullptr)
{
    // FindMember needs an object, so the type is checked before the search.
    if (!object.IsObject())
        throw std::runtime_error(std::string("expected an object around ") + key);
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd() || found->value.IsNull())
        return nullptr;
    if (hasType && !(found->value.*hasType)())
        throw std::runtime_error(std::string("wrong type of ") + key);
    return &found->value;
}

float number(const Value& object, const char* key, float fallback = 0)
{
    const Value* value = member(object, key, &Value::IsNumber);
    return value ? value->GetFloat() : fallback;
}

std::string text(const Value& object, const char* key)
{
    // Absent and null both give an empty string, which callers take as no name.
    const Value* value = member(object, key, &Value::IsString);
    return value ? value->GetString() : "";
}

Value::ConstArray elements(const Value& object, const char* key)
{
    // The returned array is only a view, so the empty one behind it has to outlive the call.
    static const Value kNone{rapidjson::kArrayType};
    const Value* value = member(object, key, &Value::IsArray);
    return (value ? *value : kNone).GetArray();
}

Value::ConstObject entries(const Value& object, const char* key)
{
    static const Value kNone{rapidjson::kObjectType};
    const Value* value = member(object, key, &Value::IsObject);
    return (value ? *value : kNone).GetObject();
}

template <class Named>
std::size_t indexOf(const std::vector<Named>& list, const std::string& name)
{
    // With duplicate names the first one wins.
    const auto found = std::find_if(list.begin(), list.end(), [&](const Named& item) { return item.name == name; });
    require(found != list.end(), "unknown bone or slot " + name);
    return static_cast<std::size_t>(found - list.begin());
}

/// Null for an empty name.
const Attachment* attachmentNamed(const SkeletonData& data, const std::string& name)
{
    const auto found = data.attachments.find(name);
    require(name.empty() || found != data.attachments.end(), "unknown region " + name);
    // The pointer stays valid while more regions are added, because map elements do not move. An
    // empty name is tested first, as found may then be the end.
    return name.empty() ? nullptr : &found->second;
}

Placement readPlacement(const Value& object)
{
    // An absent scale means 1, so a bone or picture without one keeps its size.
    return {{number(object, "x"), number(object, "y")},
            number(object, "rotation"),
            {number(object, "scaleX", 1), number(object, "scaleY", 1)}};
}

Color readColor(const Value& object)
{
    const std::string hex = text(object, "color");
    if (hex.empty())
        return colors::kWhite;
    std::uint32_t rgba = 0;
    const char* end = hex.data() + hex.size();
    // Eight hex digits fill 32 bits exactly, so the value cannot overflow. The comparison with end
    // rejects text that stops being hex partway.
    require(hex.size() == 8 && std::from_chars(hex.data(), end, rgba, 16).ptr == end, "bad colour " + hex);
    // The cast keeps the lowest byte after the shift: ff800040 gives red 255, green 128, blue 0
    // and alpha 64.
    const auto channel = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Curve readCurve(const Value& key)
{
    // No type is asked for here because a curve may be a string or an array; elements() below
    // throws on anything else.
    const Value* curve = member(key, "curve");
    if (!curve)
        return {};
    if (curve->IsString())
        return {text(key, "curve") == "stepped" ? Curve::Kind::STEPPED : Curve::Kind::LINEAR};

    std::vector<float> handles;
    for (const Value& handle : elements(key, "curve")) {
        require(handle.IsNumber(), "a curve needs numbers");
        handles.push_back(handle.GetFloat());
    }
    require(handles.size() == 4, "a curve needs four numbers");
    return {Curve::Kind::BEZIER, handles[0], handles[1], handles[2], handles[3]};
}

/// Adds the timeline of one property, if it has keys, and returns the time of its last key.
template <class Type, class Read>
float readTimeline(const Value::ConstArray& keys, std::size_t target, std::vector<Timeline<Type>>& timelines,
                   Read readValue)
{
    Timeline<Type> timeline{target};
    float end = 0;
    for (const Value& key : keys) {
        // The fallback of -1 lies below the initial end of 0, so a key without a time fails the
        // next check, as does a negative one. Equal times pass: 0, 0.5, 0.5 is in order.
        const float time = number(key, "time", -1);
        require(time >= end, "keys need times, in order");
        timeline.keys.push_back({time, readValue(key), readCurve(key)});
        end = time;
    }
    // Leaving out empty timelines lets the pose read the first key without a check.
    if (!timeline.keys.empty())
        timelines.push_back(std::move(timeline));
    return end;
}

SkeletonAnimation readAnimation(const std::string& name, const Value& object, const SkeletonData& data)
{
    const auto angle = [](const Value& key) { return number(key, "angle"); };
    const auto offset = [](const Value& key) { return Vec2(number(key, "x"), number(key, "y")); };
    // Scale keys multiply the set-up scale, so a missing axis is 1 and leaves it alone, while a
    // missing angle or offset is 0.
    const auto scale = [](const Value& key) { return Vec2(number(key, "x", 1), number(key, "y", 1)); };
    // A null or absent name gives a null attachment, which hides the slot's picture from that key
    // on.
    const auto attachment = [&](const Value& key) { return attachmentNamed(data, text(key, "name")); };

    SkeletonAnimation animation{name};
    for (const auto& entry : entries(object, "bones")) {
        const std::size_t bone = indexOf(data.bones, entry.name.GetString());
        // The duration is the latest last key of all timelines: rotation ending at 0.8 and colour
        // at 1.2 give 1.2. A property without keys returns 0 and does not count.
        animation.duration = std::max({
            animation.duration,
            readTimeline(elements(entry.value, "rotate"), bone, animation.rotations, angle),
            readTimeline(elements(entry.value, "translate"), bone, animation.translations, offset),
            readTimeline(elements(entry.value, "scale"), bone, animation.scales, scale),
        });
    }
    for (const auto& entry : entries(object, "slots")) {
        const std::size_t slot = indexOf(data.slots, entry.name.GetString());
        animation.duration = std::max({
            animation.duration,
            readTimeline(elements(entry.value, "color"), slot, animation.colors, readColor),
            readTimeline(elements(entry.value, "attachment"), slot, animation.attachments, attachment),
        });
    }
    return animation;
}

SkeletonData::Bone readBone(const Value& object, const SkeletonData& data)
{
    SkeletonData::Bone bone{text(object, "name"), std::nullopt, readPlacement(object)};
    if (const std::string parent = text(object, "parent"); !parent.empty())
        bone.parent = indexOf(data.bones, parent);
    return bone;
}

SkeletonData::Slot readSlot(const Value& object, const SkeletonData& data)
{
    // The bone is looked up even when its name is absent, so a slot that names no bone is normally
    // rejected.
    return {text(object, "name"), indexOf(data.bones, text(object, "bone")),
            attachmentNamed(data, text(object, "attachment")), readColor(object),
            text(object, "blend") == "additive" ? Blend::ADDITIVE : Blend::NORMAL};
}

} // namespace

void readAtlas(const std::string& text, SkeletonData& data)
{
    constexpr std::string_view kSeparator = " = ";

    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t separator = line.find(kSeparator);
        // Lines without the separator, such as blank ones, are passed over.
        if (separator == std::string::npos)
            continue;
        // In "hand = a.png" the separator starts at 4 and is 3 long, so the path begins at 7.
        const Picture* picture = pictures::find(line.substr(separator + kSeparator.size()));
        require(picture != nullptr, "no picture for " + line);
        const Vec2 centre = picture->size.centre();
        // Moves the picture's centre to the origin: 40 by 20 is shifted by -20 and -10. A region
        // listed twice takes the later line.
        data.attachments[line.substr(0, separator)] = {picture, {.tx = -centre.x, .ty = -centre.y}};
    }
}

void readSkeleton(const std::string& json, SkeletonData& data)
{
    rapidjson::Document document;
    require(!document.Parse(json.c_str()).HasParseError(), "not JSON");

    for (const auto& entry : entries(document, "attachments")) {
        const auto found = data.attachments.find(entry.name.GetString());
        // Regions that the atlas lacks are ignored here; naming one in a slot or a key is an
        // error.
        if (found != data.attachments.end())
            found->second.toBone = readPlacement(entry.value).toTransform() * found->second.toBone;
    }
    // Bones, slots and animations are read in this order because each step looks up names from
    // those before it. Each bone is added before the next is read, so that children find their
    // parents.
    for (const Value& bone : elements(document, "bones"))
        data.bones.push_back(readBone(bone, data));
    for (const Value& slot : elements(document, "slots"))
        data.slots.push_back(readSlot(slot, data));
    for (const auto& entry : entries(document, "animations"))
        data.animations[entry.name.GetString()] = readAnimation(entry.name.GetString(), entry.value, data);
}

} // namespace engine
