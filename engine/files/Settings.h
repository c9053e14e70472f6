#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Files;

/// Persistent values by key. Every change is flushed at once; a missing value is false, zero or empty.
class Settings {
public:
    using Values = std::map<std::string, std::string>;

    /// From the data folder's file. One that is damaged or cannot be read is logged, and gives nothing; an empty one
    /// gives nothing.
    explicit Settings(Files& files);

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getText(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setText(const std::string& key, const std::string& value);

    /// Nothing at all from a damaged file.
    static Values parse(std::string_view file);

private:
    void flush() const;

    Files& files_;
    Values values_;
};

}  // namespace engine
