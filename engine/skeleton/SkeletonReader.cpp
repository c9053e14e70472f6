// The only file that includes the JSON library, which is slow to compile.
#include <algorithm>
#include <charconv>
#include <memory_resource>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Numbers up to this size fit an int, so a draw order offset converts without overflow, and a
// float still holds every whole number in the range exactly.
constexpr double kLargestNumber = 1e6;

// The general JSON library takes a rig's file a character at a time and builds a tree of maps and strings, which
// costs most of a scene's build. Our rigs are plain: text without escapes, and little nesting. For them a quick
// reading keeps the strings where they lie in the file and the tree in one block. Anything else it leaves alone:
// then, and on any error, the file is read again the general way, so that every file gives the same data as before
// and every error reads as it did.

/// A value in a quick reading.
struct QuickValue {
    // A Boolean does not record which one it was: the reader asks for none, so it only has to be
    // recognised as the wrong kind.
    enum class Kind : std::uint8_t { Null, Boolean, Number, Text, Array, Object };
    Kind kind = Kind::Null;
    std::uint32_t count = 0;
    double number = 0;
    std::string_view text;
    /// Items of an array, or members of an object in the order of their keys, each key once.
    const void* children = nullptr;
};

// Takes the shape of a map entry, so that the reader's loops over a key and a value work on both
// kinds of document.
struct QuickMember {
    std::string_view first;
    QuickValue second;
};

/// The file was not read quickly; the general reading will decide.
struct NotQuick {};

/// Strict JSON, for plain text only. The strings stay in the text, which must outlive the document.
class QuickDocument {
public:
    explicit QuickDocument(std::string_view text) : text_(text) {}

    /// Throws NotQuick.
    QuickValue parse() {
        skipSpace();
        const QuickValue root = value(0);
        skipSpace();
        // Anything but white space after the root value is an error in JSON, so it goes to the
        // library.
        if (at_ != text_.size()) throw NotQuick{};
        return root;
    }

private:
    // Bounds the recursion of value(), array() and object(), and with it the use of the call
    // stack.
    static constexpr int kDeepest = 64;

    // The end of the text reads as a zero byte, which no rule of the grammar accepts, so a file
    // cut short ends in NotQuick and not in a read past the end.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void skipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    void expect(char c) {
        if (peek() != c) throw NotQuick{};
        ++at_;
    }

    void word(std::string_view expected) {
        if (text_.substr(at_, expected.size()) != expected) throw NotQuick{};
        at_ += expected.size();
    }

    // Chooses by the first character alone. Whatever starts no other kind is tried as a number,
    // where the lack of a digit throws.
    QuickValue value(int depth) {
        if (depth > kDeepest) throw NotQuick{};
        QuickValue result;
        switch (peek()) {
            case '{': return object(depth);
            case '[': return array(depth);
            case '"':
                result.kind = QuickValue::Kind::Text;
                result.text = string();
                return result;
            case 't':
                word("true");
                result.kind = QuickValue::Kind::Boolean;
                return result;
            case 'f':
                word("false");
                result.kind = QuickValue::Kind::Boolean;
                return result;
            case 'n': word("null"); return result;
            default:
                result.kind = QuickValue::Kind::Number;
                result.number = number();
                return result;
        }
    }

    /// Plain printable text only: an escape or a byte outside ASCII is for the library.
    std::string_view string() {
        expect('"');
        const std::size_t first = at_;
        for (; at_ < text_.size() && text_[at_] != '"'; ++at_) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c < 0x20 || c >= 0x80 || c == '\\') throw NotQuick{};
        }
        const std::string_view text = text_.substr(first, at_ - first);
        expect('"');
        return text;
    }

    // Checks the grammar by hand before converting, because std::from_chars is laxer than JSON: it
    // would take "01" or "1." without complaint.
    double number() {
        const std::size_t first = at_;
        const auto digits = [this] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            if (at_ == from) throw NotQuick{};
        };
        if (peek() == '-') ++at_;
        // A leading zero stands alone. Of "01" only the 0 is taken, and the caller then finds a 1
        // where a comma, a closing bracket or the end must be.
        if (peek() == '0') {
            ++at_;
        } else {
            digits();
        }
        bool whole = true;
        if (peek() == '.') {
            ++at_;
            digits();
            whole = false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-') ++at_;
            digits();
            whole = false;
        }
        const char* begin = text_.data() + first;
        const char* end = text_.data() + at_;
        // The library keeps a whole number as an integer and converts it on reading, so "-0" reads as 0.
        if (whole && *begin == '-') return converted<std::int64_t>(begin, end);
        // Unsigned, to cover whole numbers up to the top of 64 bits. A longer one fails to convert
        // and is left to the library.
        if (whole) return converted<std::uint64_t>(begin, end);
        return converted<double>(begin, end);
    }

    template <class Number>
    static double converted(const char* begin, const char* end) {
        Number number{};
        const auto [stop, error] = std::from_chars(begin, end, number);
        // Catches a number too large for its type, such as 1e999, as well as one that was not used
        // up to its end.
        if (error != std::errc() || stop != end) throw NotQuick{};
        return static_cast<double>(number);
    }

    /// Reads `open`, elements parted by commas, each by `element`, and `close`.
    template <class Element>
    void elements(char open, char close, const Element& element) {
        expect(open);
        skipSpace();
        if (peek() != close) {
            // After a comma another element has to follow, so "[1,]" fails when the element meets
            // the bracket.
            for (;;) {
                skipSpace();
                element();
                skipSpace();
                if (peek() != ',') break;
                ++at_;
            }
        }
        expect(close);
    }

    QuickValue array(int depth) {
        // Elements of the outer arrays may already be waiting below this index. In [1,[2,3]] the
        // inner array starts at 1, keeps 2 and 3, and leaves only the 1, on top of which the outer
        // array then puts the finished inner one.
        const std::size_t first = items_.size();
        elements('[', ']', [&] { items_.push_back(value(depth + 1)); });
        QuickValue result;
        result.kind = QuickValue::Kind::Array;
        result.count = static_cast<std::uint32_t>(items_.size() - first);
        result.children = keep(items_, first);
        return result;
    }

    QuickValue object(int depth) {
        const std::size_t first = members_.size();
        elements('{', '}', [&] {
            const std::string_view key = string();
            skipSpace();
            expect(':');
            skipSpace();
            QuickValue member = value(depth + 1);
            members_.push_back({key, member});
        });
        // As the library's map: in the order of the keys, and a repeated key keeps its last value.
        const auto mine = members_.begin() + static_cast<std::ptrdiff_t>(first);
        // It has to be stable: equal keys must stay in the order of the file for the loop below to
        // find the last of them. {"b":1,"a":2,"b":3} sorts to a 2, b 1, b 3, and the loop keeps a
        // 2 and b 3.
        std::stable_sort(mine, members_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        auto kept = mine;
        for (auto member = mine; member != members_.end(); ++member) {
            if (std::next(member) != members_.end() && std::next(member)->first == member->first) continue;
            *kept++ = *member;
        }
        members_.erase(kept, members_.end());
        QuickValue result;
        result.kind = QuickValue::Kind::Object;
        result.count = static_cast<std::uint32_t>(members_.size() - first);
        result.children = keep(members_, first);
        return result;
    }

    /// Moves the newest entries of `pending`, from `first` on, into the block.
    template <class Entry>
    const Entry* keep(std::vector<Entry>& pending, std::size_t first) {
        const std::size_t count = pending.size() - first;
        if (count == 0) return nullptr;
        // The block never runs destructors, which is fine for these entries, as they hold only
        // numbers, views and plain pointers.
        auto* kept = static_cast<Entry*>(block_.allocate(count * sizeof(Entry), alignof(Entry)));
        std::uninitialized_copy(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end(), kept);
        // Only shrinks, so the vector keeps its memory for the next array or object.
        pending.resize(first);
        return kept;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    // These two serve as stacks for all levels of nesting. An inner array or object has taken its
    // entries off again before the outer one adds it as a single value.
    std::vector<QuickValue> items_;
    std::vector<QuickMember> members_;
    // Grows without moving what it holds, so the children's pointers stay good until the document
    // goes, and then frees everything together.
    std::pmr::monotonic_buffer_resource block_;
};

// A range over children in the block. Value-initialised, it has two null pointers and is empty.
template <class Entry>
struct Entries {
    const Entry* first;
    const Entry* last;
    const Entry* begin() const { return first; }
    const Entry* end() const { return last; }
};

// What the reader asks of a value, answered alike for the library's values and quick ones. The library's answers
// are its own calls, so that its errors read as before; a quick value that does not fit throws NotQuick.

const Json::object_t& membersOf(const Json& value) {
    return value.get_ref<const Json::object_t&>();
}

const Json::array_t& itemsOf(const Json& value) {
    return value.get_ref<const Json::array_t&>();
}

// Null also when the value is not an object, since the library's find() then gives end(). The
// quick version below does the same.
const Json* fieldOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Throws the library's own error if the field is missing or the value is not an object.
const Json& fieldAt(const Json& object, const char* key) {
    return object.at(key);
}

double numberIn(const Json& value) {
    return value.get<double>();
}

std::string textOf(const Json& value) {
    return value.get<std::string>();
}

bool isText(const Json& value, const char* text) {
    return value == text;
}

bool isNull(const Json& value) {
    return value.is_null();
}

bool isArrayOf(const Json& value, std::size_t size) {
    return value.is_array() && value.size() == size;
}

const Json& itemAt(const Json& array, std::size_t index) {
    return array.at(index);
}

Entries<QuickMember> membersOf(const QuickValue& value) {
    if (value.kind != QuickValue::Kind::Object) throw NotQuick{};
    const auto* first = static_cast<const QuickMember*>(value.children);
    return {first, first + value.count};
}

Entries<QuickValue> itemsOf(const QuickValue& value) {
    if (value.kind != QuickValue::Kind::Array) throw NotQuick{};
    const auto* first = static_cast<const QuickValue*>(value.children);
    return {first, first + value.count};
}

const QuickValue* fieldOf(const QuickValue& object, const char* key) {
    if (object.kind != QuickValue::Kind::Object) return nullptr;
    // A plain scan, as objects here have few fields. The longer lists of names are walked from end
    // to end by the reader and not searched by key.
    for (const auto& [name, value] : membersOf(object)) {
        if (name == key) return &value;
    }
    return nullptr;
}

const QuickValue& fieldAt(const QuickValue& object, const char* key) {
    const QuickValue* found = fieldOf(object, key);
    if (!found) throw NotQuick{};
    return *found;
}

double numberIn(const QuickValue& value) {
    if (value.kind != QuickValue::Kind::Number) throw NotQuick{};
    return value.number;
}

std::string textOf(const QuickValue& value) {
    if (value.kind != QuickValue::Kind::Text) throw NotQuick{};
    return std::string(value.text);
}

bool isText(const QuickValue& value, const char* text) {
    return value.kind == QuickValue::Kind::Text && value.text == text;
}

bool isNull(const QuickValue& value) {
    return value.kind == QuickValue::Kind::Null;
}

bool isArrayOf(const QuickValue& value, std::size_t size) {
    return value.kind == QuickValue::Kind::Array && value.count == size;
}

// The index is not checked, so the caller makes sure of the size first, as curveOf() does with
// isArrayOf().
const QuickValue& itemAt(const QuickValue& array, std::size_t index) {
    return itemsOf(array).first[index];
}

/// Checks that `value` is an object with no field but those listed.
template <class Json>
const Json& objectOf(const Json& value, std::initializer_list<std::string_view> fields) {
    // membersOf() throws for anything but an object, so this loop checks the kind as well as the
    // fields. Returning the value lets the check be wrapped around it where it is used.
    for (const auto& [key, ignored] : membersOf(value)) {
        if (std::ranges::find(fields, key) == fields.end()) throw BadFile(fmt::format("unknown field \"{}\"", key));
    }
    return value;
}

/// An object's entries under `key`; none if it is absent.
template <class Json>
auto optionalMembers(const Json& object, const char* key) -> decltype(membersOf(object)) {
    // Static because for the library's values the return type is a reference, which has to outlive
    // the call. Only an absent key gives it: a null under the key is the wrong kind and throws.
    static const std::remove_cvref_t<decltype(membersOf(object))> none{};
    const Json* found = fieldOf(object, key);
    return found ? membersOf(*found) : none;
}

/// An array's items under `key`; none if it is absent.
template <class Json>
auto optionalItems(const Json& object, const char* key) -> decltype(itemsOf(object)) {
    static const std::remove_cvref_t<decltype(itemsOf(object))> none{};
    const Json* found = fieldOf(object, key);
    return found ? itemsOf(*found) : none;
}

template <class Json>
float numberOf(const Json& value) {
    const auto number = numberIn(value);
    // Compared as a double, before narrowing to float could change the value.
    if (std::abs(number) > kLargestNumber) throw BadFile("a number is out of range");
    return static_cast<float>(number);
}

template <class Json>
float numberOf(const Json& object, const char* key, float otherwise) {
    const Json* found = fieldOf(object, key);
    return found ? numberOf(*found) : otherwise;
}

template <class Json>
Colour colourOf(const Json& value) {
    const auto text = textOf(value);
    std::uint32_t bits = 0;
    // Looks at where the conversion stopped, so that eight characters with a stray one among them,
    // such as "ff80zz00", are refused.
    if (text.size() != 8 || std::from_chars(text.data(), text.data() + 8, bits, 16).ptr != text.data() + 8) {
        throw BadFile(fmt::format("\"{}\" is not a colour", text));
    }
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    // Takes the bytes in the order of the text: "ff800040" gives 255, 128, 0 and 64.
    return {byte(24), byte(16), byte(8), byte(0)};
}

template <class Json>
Curve curveOf(const Json& key) {
    const Json* curve = fieldOf(key, "curve");
    // Without the field the way is linear, the default of Curve.
    if (!curve) return {};
    if (isText(*curve, "stepped")) return {Curve::Kind::Stepped};
    if (!isArrayOf(*curve, 4)) throw BadFile("unknown kind of curve");
    // The four numbers are x and y of the first control, then of the second, so the controls start
    // at items 0 and 2.
    const auto control = [&](int i) { return Vec2{numberOf(itemAt(*curve, i)), numberOf(itemAt(*curve, i + 1))}; };
    return {Curve::Kind::Bezier, {control(0), control(2)}};
}

int required(std::optional<int> index, const char* kind, const std::string& name) {
    if (!index) throw BadFile(fmt::format("unknown {} \"{}\"", kind, name));
    return *index;
}

// Builds the data from either kind of document: `Json` is here the template's parameter and hides
// the alias above. Names are turned into indices as they are read, so what is referred to must be
// in data_ already. One reader reads one file, since read() moves the data out.
template <class Json>
class Reader {
public:
    Reader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale == 0 ? 1 : scale) {}

    SkeletonData read(const Json& file) {
        objectOf(file, {"bones", "slots", "attachments", "animations"});
        data_.pages = atlas_.pages;
        // The order matters: slots look up their bones, and animations look up both bones and
        // slots.
        for (const Json& bone : optionalItems(file, "bones")) readBone(bone);
        for (const Json& slot : optionalItems(file, "slots")) readSlot(slot, file);
        // Each slot has already fetched its own attachments, so this only refuses entries for a
        // slot that does not exist.
        for (const auto& [name, ignored] : optionalMembers(file, "attachments")) slotNamed(std::string(name));
        for (const auto& [name, animation] : optionalMembers(file, "animations"))
            readAnimation(std::string(name), animation);
        return std::move(data_);
    }

private:
    int boneNamed(const std::string& name) const { return required(data_.findBone(name), "bone", name); }
    int slotNamed(const std::string& name) const { return required(data_.findSlot(name), "slot", name); }

    static int attachmentNamed(const SlotData& slot, const Json& name) {
        // An explicit null means that the slot shows nothing; it is not an error like an unknown
        // name.
        if (isNull(name)) return kNoAttachment;
        const auto found = std::ranges::find(slot.attachments, textOf(name), &Attachment::name);
        if (found == slot.attachments.end()) throw BadFile(fmt::format("unknown attachment in slot \"{}\"", slot.name));
        return found - slot.attachments.begin();
    }

    Placement placementOf(const Json& object) const {
        // Only the position is scaled. The scale factors are ratios and pass on to child bones, so
        // scaling them here would multiply the size again at each level.
        return {Vec2{numberOf(object, "x", 0), numberOf(object, "y", 0)} * scale_,
                numberOf(object, "rotation", 0),
                {numberOf(object, "scaleX", 1), numberOf(object, "scaleY", 1)}};
    }

    void readBone(const Json& json) {
        objectOf(json, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        BoneData bone{textOf(fieldAt(json, "name")), std::nullopt, placementOf(json)};
        // Looked up before the bone itself is added, so a parent must come earlier in the file.
        // That keeps parents before children and rules out a bone that is its own ancestor.
        if (const Json* parent = fieldOf(json, "parent")) bone.parent = boneNamed(textOf(*parent));
        data_.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& json, const Json& file) {
        objectOf(json, {"name", "bone", "attachment", "color"});
        SlotData slot{textOf(fieldAt(json, "name")), boneNamed(textOf(fieldAt(json, "bone"))), kWhite, {}};
        if (data_.findSlot(slot.name)) throw BadFile(fmt::format("two slots are named \"{}\"", slot.name));
        if (const Json* colour = fieldOf(json, "color")) slot.colour = colourOf(*colour);
        if (const Json* attachments = fieldOf(file, "attachments")) {
            // Both kinds of document give the members in the order of their keys, so an attachment
            // has the same index whichever reading succeeds.
            for (const auto& [name, attachment] : optionalMembers(*attachments, slot.name.c_str())) {
                slot.attachments.push_back(readAttachment(std::string(name), attachment));
            }
        }
        // Has to follow the loop above, because the name is looked up among the attachments just
        // read.
        if (const Json* attachment = fieldOf(json, "attachment"))
            slot.setupAttachment = attachmentNamed(slot, *attachment);
        data_.slots.push_back(std::move(slot));
    }

    Attachment readAttachment(const std::string& name, const Json& json) const {
        objectOf(json, {"region", "x", "y", "rotation", "scaleX", "scaleY"});
        const auto region = atlas_.regions.find(textOf(fieldAt(json, "region")));
        if (region == atlas_.regions.end()) throw BadFile(fmt::format("the atlas has no region for \"{}\"", name));
        Attachment attachment{name, region->second, placementOf(json)};
        // A picture's size comes from the atlas in pixels, which `scale` has not touched. At a
        // scale of 0.5 a region 100 wide placed at x 40 becomes 50 wide at x 20.
        attachment.placement.scale = attachment.placement.scale * scale_;
        return attachment;
    }

    void readAnimation(const std::string& name, const Json& json) {
        objectOf(json, {"bones", "slots", "drawOrder"});
        // Added before its keys are read, because keysOf() lengthens the last animation in the
        // list. The reference stays good as no other animation is added meanwhile.
        Animation& animation = data_.animations.emplace_back();
        animation.name = name;
        for (const auto& [bone, timelines] : optionalMembers(json, "bones")) {
            readBoneTimelines(animation, boneNamed(std::string(bone)),
                              objectOf(timelines, {"rotate", "translate", "scale"}));
        }
        for (const auto& [slot, timelines] : optionalMembers(json, "slots")) {
            readSlotTimelines(animation, slotNamed(std::string(slot)), objectOf(timelines, {"attachment", "color"}));
        }
        animation.drawOrder = keysOf(json, "drawOrder", {"time", "offsets"}, [this](const Json& key) {
            // A key without offsets gives an empty map, so no slot is out of its setup order. A
            // slot listed twice keeps its last offset.
            std::map<int, int> offsets;
            for (const Json& entry : optionalItems(key, "offsets")) {
                offsets[slotNamed(textOf(fieldAt(objectOf(entry, {"slot", "offset"}), "slot")))] =
                    numberOf(entry, "offset", 0);
            }
            return offsets;
        });
    }

    void readBoneTimelines(Animation& animation, int bone, const Json& json) {
        const auto angle = [](const Json& key) { return numberOf(key, "angle", 0); };
        // Goes through placementOf() so that the skeleton's scale applies to movements too.
        // Missing coordinates count as 0 here, but as 1 among the scale factors below.
        const auto offset = [this](const Json& key) { return placementOf(key).position; };
        const auto factors = [](const Json& key) { return Vec2{numberOf(key, "x", 1), numberOf(key, "y", 1)}; };
        keep(animation.rotations, bone, keysOf(json, "rotate", {"time", "curve", "angle"}, angle));
        keep(animation.translations, bone, keysOf(json, "translate", {"time", "curve", "x", "y"}, offset));
        keep(animation.scales, bone, keysOf(json, "scale", {"time", "curve", "x", "y"}, factors));
    }

    void readSlotTimelines(Animation& animation, int slot, const Json& json) {
        const auto attachment = [&](const Json& key) {
            // The name is looked up in this slot's own list, since the key stores an index into
            // it. The field must be there, and null hides the slot's picture.
            return attachmentNamed(data_.slots[slot], fieldAt(key, "name"));
        };
        const auto colour = [](const Json& key) { return colourOf(fieldAt(key, "color")); };
        keep(animation.attachments, slot, keysOf(json, "attachment", {"time", "name"}, attachment));
        keep(animation.colours, slot, keysOf(json, "color", {"time", "curve", "color"}, colour));
    }

    /// Also stretches the animation being read to its latest key.
    template <class ValueOf, class Value = std::invoke_result_t<ValueOf, const Json&>>
    std::vector<Key<Value>> keysOf(const Json& json, const char* kind, std::initializer_list<std::string_view> fields,
                                   ValueOf valueOf) {
        std::vector<Key<Value>> keys;
        for (const Json& key : optionalItems(json, kind)) {
            const float time = numberOf(objectOf(key, fields), "time", 0);
            // The first key is compared with 0, so negative times are refused. Two keys may share
            // a time.
            if (time < (keys.empty() ? 0 : keys.back().time)) throw BadFile("keys are out of order");
            keys.push_back({time, valueOf(key), curveOf(key)});
            // Every kind of timeline comes through here, so the longest decides: rotations that
            // end at 0.5 and colours that end at 1.2 give a duration of 1.2.
            data_.animations.back().duration = std::max(data_.animations.back().duration, time);
        }
        return keys;
    }

    template <class Value>
    static void keep(std::vector<Timeline<Value>>& timelines, int target, std::vector<Key<Value>> keys) {
        // A list without keys is dropped, so each timeline that is stored has at least one.
        if (!keys.empty()) timelines.push_back({target, std::move(keys)});
    }

    const Atlas& atlas_;
    float scale_;
    SkeletonData data_;
};

}  // namespace

SkeletonData SkeletonData::parse(std::string_view json, const Atlas& atlas, float scale) {
    try {
        // Must outlive the reading, as the quick values point into it. The result does not:
        // textOf() copies each string that is kept.
        QuickDocument document(json);
        return Reader<QuickValue>(atlas, scale).read(document.parse());
    } catch (const NotQuick&) {
    } catch (const BadFile&) {
    }
    try {
        // A new reader, so nothing half read in the first attempt gets into the result. A BadFile
        // thrown here passes straight to the caller.
        return Reader<Json>(atlas, scale).read(Json::parse(json));
    } catch (const Json::exception& error) {
        // What the library says, without the tag in brackets that it puts first.
        const std::string_view message = error.what();
        // "[json.exception.type_error.302] type must be string" becomes "type must be string". A
        // message without such a tag is kept whole.
        const std::size_t tag = message.find("] ");
        throw BadFile(std::string(tag == std::string_view::npos ? message : message.substr(tag + 2)));
    }
}

}  // namespace engine
