/*
 * Resolves names against the current working directory, reads whole files through stdio, and
 * parses XML property lists with tinyxml2 into ValueMap trees. getValueMapFromFile reads the bytes
 * and checks for a plist root holding a dict. It then walks that dict with two mutually recursive
 * helpers that share one ok flag. Any unexpected element clears the flag, and the whole result is
 * dropped rather than returned partly filled.
 */
#include "platform/FileUtils.h"

#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/Log.h"

namespace cocos2d {

namespace {

// getcwd fails when the buffer is too small, so the buffer doubles from 4 KiB; once past 1 MiB it
// gives up and falls back to ".".
std::string currentDirectory() {
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (buffer.size() > (1u << 20)) {
            return ".";
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

Value plistValue(const tinyxml2::XMLElement* node, bool& ok);

// Expects key elements, each followed by its value element; child is moved onto the value, so the
// next loop step lands on the next key. A key without text maps to the empty string, and a
// repeated key keeps its last value.
ValueMap plistDict(const tinyxml2::XMLElement* dict, bool& ok) {
    ValueMap map;
    for (auto* child = dict->FirstChildElement(); child && ok;
         child = child->NextSiblingElement()) {
        if (std::string(child->Name()) != "key") {
            ok = false;
            break;
        }
        const char* key = child->GetText();
        const tinyxml2::XMLElement* valueNode = child->NextSiblingElement();
        if (valueNode == nullptr) {
            ok = false;
            break;
        }
        map[key ? key : ""] = plistValue(valueNode, ok);
        child = valueNode;
    }
    return map;
}

Value plistValue(const tinyxml2::XMLElement* node, bool& ok) {
    const std::string name = node->Name();
    const char* text = node->GetText();
    const std::string content = text ? text : "";
    if (name == "dict") {
        return Value(plistDict(node, ok));
    }
    if (name == "array") {
        ValueVector items;
        for (auto* child = node->FirstChildElement(); child && ok;
             child = child->NextSiblingElement()) {
            items.push_back(plistValue(child, ok));
        }
        return Value(std::move(items));
    }
    if (name == "string" || name == "date" || name == "data") {
        return Value(content);
    }
    if (name == "integer") {
        // Through a string Value: a number past int's range clamps instead of overflowing.
        return Value(Value(content).asInt());
    }
    if (name == "real") {
        // atof gives 0 for text that is not a number, with no error.
        return Value(std::atof(content.c_str()));
    }
    if (name == "true" || name == "false") {
        return Value(name == "true");
    }
    // Any other element name makes the whole document fail.
    ok = false;
    return Value();
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty() || filename[0] == '/') {
        return filename;
    }
    std::string directory = currentDirectory();
    if (directory.empty() || directory.back() != '/') {
        directory += '/';
    }
    return directory + filename;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    if (filename.empty()) {
        return false;
    }
    struct stat info {};
    // Directories and other non-regular entries count as missing.
    return stat(fullPathForFilename(filename).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<unsigned char> data;
    if (!isFileExist(filename)) {
        log("file: cannot read %s: no such file", filename.c_str());
        return data;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(
        std::fopen(fullPathForFilename(filename).c_str(), "rb"), &std::fclose);
    if (!file) {
        log("file: cannot read %s: cannot open", filename.c_str());
        return data;
    }
    unsigned char buffer[65536];
    size_t count = 0;
    // Reads in 64 KiB pieces until fread returns 0, at end of file or on error; ferror below tells
    // the two apart and discards any partial data.
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        data.insert(data.end(), buffer, buffer + count);
    }
    if (std::ferror(file.get())) {
        log("file: cannot read %s: read error", filename.c_str());
        data.clear();
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<unsigned char> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::vector<unsigned char> data = getDataFromFile(filename);
    // Covers an unreadable file, already logged, and an existing empty file, which returns empty
    // without a log line.
    if (data.empty()) {
        return ValueMap();
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(reinterpret_cast<const char*>(data.data()), data.size()) !=
        tinyxml2::XML_SUCCESS) {
        log("plist: cannot parse %s: %s", filename.c_str(), document.ErrorStr());
        return ValueMap();
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = root ? root->FirstChildElement("dict") : nullptr;
    if (dict == nullptr) {
        log("plist: cannot parse %s: no root dictionary", filename.c_str());
        return ValueMap();
    }
    bool ok = true;
    ValueMap map = plistDict(dict, ok);
    if (!ok) {
        log("plist: cannot parse %s: malformed dictionary", filename.c_str());
        return ValueMap();
    }
    return map;
}

}  // namespace cocos2d
