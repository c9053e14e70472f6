#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list. The accessors throw BadFile when it is not what they ask for.
class Property {
public:
    static Property parse(std::string_view xml);

    /// A dictionary's entry, or null.
    const Property* find(std::string_view key) const;
    const Property& operator[](std::string_view key) const;
    /// An array's items; none for anything else.
    const std::vector<Property>& items() const { return items_; }
    const Property& item(std::size_t index) const;

    const std::string& text() const { return text_; }
    float number() const;
    bool isTrue() const { return text_ == "true"; }

private:
    friend struct PropertyReader;

    std::string key_;
    std::string text_;
    std::vector<Property> items_;
};

}  // namespace engine
