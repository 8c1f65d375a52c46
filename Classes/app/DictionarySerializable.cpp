#include "app/DictionarySerializable.h"

#include "app/TextUtils.h"

namespace {

constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"
    "<plist version=\"1.0\"><dict>";
constexpr const char* kFooter = "</dict></plist>";

}  // namespace

void DictionarySerializable::setObject(const std::string& key, engine::Value value) {
    for (auto& [existing, old] : entries_) {
        if (existing == key) {
            old = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

void DictionarySerializable::setObject(const std::string& key, const Date& date) {
    setObject(key, date.text());
}

const engine::Value& DictionarySerializable::objectForKey(const std::string& key) const {
    static const engine::Value null;
    for (const auto& [existing, value] : entries_)
        if (existing == key) return value;
    return null;
}

std::string DictionarySerializable::archiveObject(const engine::Value& value) {
    // Nested dictionaries have no use in the game's files; their key stays and the value is left out.
    if (value.isNull() || value.isMap()) return {};
    if (value.isArray()) {
        // Written out in full even when empty, and up to the first null element, as the game's files always were.
        std::string text = "<array>";
        for (const engine::Value& element : value.asArray()) {
            if (element.isNull()) break;
            text += archiveObject(element);
        }
        return text + "</array>";
    }
    return engine::writePlistElement(value);
}

std::string DictionarySerializable::toXml() const {
    std::string text = kHeader;
    for (const auto& [key, value] : entries_) {
        text += "<key>";
        text += engine::escapeXml(key);
        text += "</key>";
        text += archiveObject(value);
    }
    text += kFooter;
    return text;
}

bool DictionarySerializable::writeToFile(const std::string& path) const {
    return util::writeToFile(path, toXml());
}
