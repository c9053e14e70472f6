/*
 * Keeps settings as text in a map, loaded once by the constructor and written out whole at each
 * change. The typed getters and setters convert to and from text and go through getText and
 * setText. The file is parsed strictly, so a single bad line discards all of it and the game
 * starts from defaults.
 */
#include "engine/files/Settings.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

// Quoted keys and values stand between these two, which show that the file is ours and is whole.
constexpr std::string_view kFirstLine = "[settings]\n";
constexpr std::string_view kLastLine = "[end]\n";
constexpr const char* kFileName = "settings.txt";

}  // namespace

Settings::Settings(Files& files) : files_(files) {
    const std::string path = files.writablePath(kFileName);
    const auto file = readFile(path);
    if (!file) {
        // A first run has none; one that is there and cannot be read is worth a line.
        std::error_code unknown;
        // With an error code, exists answers false instead of throwing when the path cannot be
        // examined, so that case passes without a line.
        if (std::filesystem::exists(path, unknown)) {
            logWarning("{} cannot be read: the game starts from its defaults", path);
        }
        return;
    }
    values_ = parse(*file);
    // An empty result from parse means either damage or no settings, so the two harmless forms, an
    // empty file and the two marker lines alone, are told apart here.
    const bool holdsNothing = file->empty() || *file == fmt::format("{}{}", kFirstLine, kLastLine);
    if (values_.empty() && !holdsNothing) logWarning("{} is damaged: the game starts from its defaults", path);
}

Settings::Values Settings::parse(std::string_view file) {
    // The end of the first marker cannot double as the start of the last, so a file that passes
    // holds both and the two removals cannot overlap.
    if (!file.starts_with(kFirstLine) || !file.ends_with(kLastLine)) return {};
    file.remove_prefix(kFirstLine.size());
    file.remove_suffix(kLastLine.size());

    Values values;
    std::istringstream lines{std::string(file)};
    while (lines.peek() != EOF) {
        std::string key, value;
        // The peek is needed because std::quoted also accepts a bare word, and skips blank space
        // before it. A newline inside quotes is part of the value; the one after the value must
        // follow at once.
        if (lines.peek() != '"' || !(lines >> std::quoted(key) >> std::quoted(value)) || lines.get() != '\n') return {};
        values[key] = value;
    }
    return values;
}

bool Settings::getBool(const std::string& key) const {
    return getText(key) == "true";
}

int Settings::getInt(const std::string& key) const {
    return parseNumber<int>(getText(key)).value_or(0);
}

float Settings::getFloat(const std::string& key) const {
    return parseNumber<float>(getText(key)).value_or(0);
}

std::string Settings::getText(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

void Settings::setBool(const std::string& key, bool value) {
    setText(key, value ? "true" : "false");
}

void Settings::setInt(const std::string& key, int value) {
    setText(key, std::to_string(value));
}

void Settings::setFloat(const std::string& key, float value) {
    // The shortest text that reads back as the same float is written, so 0.1f is stored as 0.1.
    setText(key, fmt::format("{}", value));
}

void Settings::setText(const std::string& key, const std::string& value) {
    // A new key is written even if its value is empty, while setting an equal value again costs no
    // write.
    const auto [entry, isNew] = values_.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    flush();
}

void Settings::flush() const {
    std::ostringstream file;
    file << kFirstLine;
    // Quoting escapes quotation marks and backslashes, which lets parse read any key or value back
    // unchanged.
    for (const auto& [key, value] : values_) file << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    file << kLastLine;
    files_.writeData(kFileName, file.str());
}

}  // namespace engine
