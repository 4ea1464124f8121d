#pragma once

#include <map>
#include <string>

namespace engine {

/// Small settings that outlive the process, kept in an XML file. Every change replaces the file atomically at once;
/// a missing file reads as empty, and of a damaged one every entry that is still whole is kept. A value that is
/// absent, or not of the type asked for, gives the fallback.
class KeyValueStore
{
public:
    /// The application's store: "UserDefault.xml" in the writable folder, read at first use.
    static KeyValueStore& instance();
    static std::string defaultPath();

    explicit KeyValueStore(std::string file);

    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setBool(const std::string& key, bool value);

    void remove(const std::string& key);

private:
    void load();
    void salvage(const std::string& text);
    void save() const;

    std::string file_;
    std::map<std::string, std::string> values_;
};

} // namespace engine
