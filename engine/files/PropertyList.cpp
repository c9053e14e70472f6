/*
 * Turns XML into a tree of Property values and gives checked access to it. The reader goes down
 * the elements: a container gets items, a leaf gets text, and a dictionary's entry also carries
 * its key. The tree owns its strings, so it outlives the XML document, which is local to parse.
 */
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

struct PropertyReader {
    static constexpr int kDeepestNesting = 16;

    static Property read(pugi::xml_node element, int depth) {
        // This bounds the recursion between read and readItems. The root is at depth 0, so an
        // element at depth 16 is still read and one at 17 is refused.
        if (depth > kDeepestNesting) throw BadFile("nested too deeply");
        const std::string_view kind = element.name();
        Property property;
        if (kind == "dict" || kind == "array") {
            readItems(property, element, depth);
        } else if (kind == "true" || kind == "false") {
            // These elements have their meaning in their name, which is stored as text for isTrue
            // to compare.
            property.text_ = kind;
        } else if (kind == "string" || kind == "real" || kind == "integer") {
            property.text_ = element.child_value();
        } else {
            // A document without a plist element also ends here, as a null node has an empty name.
            throw BadFile(fmt::format("unknown element <{}>", kind));
        }
        return property;
    }

    static void readItems(Property& parent, pugi::xml_node element, int depth) {
        std::string key;
        for (pugi::xml_node child : element.children()) {
            if (std::string_view(child.name()) == "key") {
                key = child.child_value();
            } else {
                parent.items_.push_back(read(child, depth + 1));
                // The exchange uses the key up, so a value that follows without one of its own, as
                // in an array, gets an empty key.
                parent.items_.back().key_ = std::exchange(key, "");
            }
        }
    }
};

Property Property::parse(std::string_view xml) {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw BadFile(result.description());
    return PropertyReader::read(document.child("plist").first_child(), 0);
}

const Property* Property::find(std::string_view key) const {
    // The search is in file order, so the first of two entries with the same key is found.
    const auto found = std::ranges::find(items_, key, &Property::key_);
    return found == items_.end() ? nullptr : &*found;
}

const Property& Property::operator[](std::string_view key) const {
    if (const Property* entry = find(key)) return *entry;
    throw BadFile(fmt::format("no entry \"{}\"", key));
}

const Property& Property::item(std::size_t index) const {
    if (index >= items_.size()) throw BadFile(fmt::format("\"{}\" is too short", key_));
    return items_[index];
}

float Property::number() const {
    const auto value = parseNumber<float>(text_);
    // NaN has to be stopped here: it compares false with both ends of a range, and would pass a
    // later range check.
    if (!value || !std::isfinite(*value)) throw BadFile(fmt::format("\"{}\" is not a number", text_));
    return *value;
}

}  // namespace engine
