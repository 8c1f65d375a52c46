#pragma once
// A dictionary that writes itself as a one-line XML property list, keys in the order they were first set.
#include <string>
#include <utility>
#include <vector>

#include "app/Date.h"
#include "engine/core/Object.h"
#include "engine/storage/Value.h"

class DictionarySerializable : public engine::Object {
public:
    static DictionarySerializable* create() { return engine::create<DictionarySerializable>(); }
    bool init() { return true; }

    // Setting a key again replaces its value and keeps its place.
    void setObject(const std::string& key, engine::Value value);
    // A date is kept as its text form.
    void setObject(const std::string& key, const Date& date);
    // A null value when the key is missing.
    const engine::Value& objectForKey(const std::string& key) const;
    std::size_t count() const { return entries_.size(); }

    // The whole file: declaration, document type, then the entries in order.
    std::string toXml() const;
    // Replaces the file as a whole; false (logged) when it could not be written.
    bool writeToFile(const std::string& path) const;

    // The property-list element of one value; nothing for a null value or a nested dictionary.
    static std::string archiveObject(const engine::Value& value);

private:
    std::vector<std::pair<std::string, engine::Value>> entries_;
};
